/*
 * Builds a scene's objects from JSON and throws a SceneError that says where the input is wrong.
 * It works in two phases: objects and components are created first while their field values are
 * queued, and the values are written once the ids are known, so a field may refer to an object
 * further down the file. Included files come first, then the scene's own templates, then its
 * objects. Template fields are written before the objects are read, because instances are copies
 * of the finished templates. The results stay in the builder's members.
 */
#include "platform/internal/scene_builder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/internal/files.h"

#include "platform/internal/json_color.h"
#include "platform/text_checks.h"

namespace eng {

using nlohmann::json;
using IdMap = std::unordered_map<std::string, GameObject*>;

namespace {

// Keys outside this set are refused, so a misspelt key stops the load. A new key needs an entry
// here as well as code in read_object.
const std::set<std::string> kObjectKeys = {"id",   "name",     "tag",      "layer",      "active",
                                           "position", "rotation", "scale", "components", "children",
                                           "template", "set",      "survives_loads"};

// Names an entry in messages by its id, else its name, else "?". It runs before the entry has been
// checked, so it tests each type itself before reading.
std::string object_where(const std::string& file, const json& entry) {
  std::string id = entry.is_object() && entry.contains("id") && entry["id"].is_string()
                       ? entry["id"].get<std::string>()
                       : (entry.is_object() && entry.contains("name") && entry["name"].is_string()
                              ? entry["name"].get<std::string>()
                              : "?");
  return file + ": object '" + excerpt(id) + "'";
}

// Being noreturn, it lets functions such as color_of end in a call to it without returning a
// value.
[[noreturn]] void fail(const std::string& where, const std::string& what) { throw SceneError(where + ": " + what); }

float number(const json& v, const std::string& where) {
  // Compared as a double before the cast: 1e39 is a valid JSON number but exceeds the largest
  // float, about 3.4e38.
  if (!v.is_number() || std::fabs(v.get<double>()) > std::numeric_limits<float>::max())
    fail(where, "expected a number in float range, got " + json_excerpt(v));
  return static_cast<float>(v.get<double>());
}

template <int N>
glm::vec<N, float> vector_of(const json& v, const std::string& where) {
  if (!v.is_array() || v.size() != N) fail(where, "expected an array of " + std::to_string(N) + " numbers, got " + json_excerpt(v));
  glm::vec<N, float> out;
  for (int i = 0; i < N; ++i) out[i] = number(v[static_cast<size_t>(i)], where);
  return out;
}

Color color_of(const json& v, const std::string& where) {
  if (auto c = parse_color(v)) return *c;
  fail(where, "expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or an array of 3 or 4 numbers, got " + json_excerpt(v));
}

}  // namespace

json SceneBuilder::read_include(const std::string& file, const std::string& include) {
  std::string error;
  std::optional<json> doc = read_json_file(scenes_dir_ / include, error);
  if (!doc) throw SceneError(file + ": include " + quote(include) + ": " + error);
  return std::move(*doc);
}

void SceneBuilder::build_scene(const json& doc, const std::string& file) {
  if (!doc.is_object()) throw SceneError(file + ": a scene file holds a JSON object");
  for (auto& [key, _] : doc.items())
    if (key != "scene" && key != "objects" && key != "templates" && key != "include")
      throw SceneError(file + ": unknown key " + quote(key));
  if (!doc.contains("scene") || !doc["scene"].is_string() || doc["scene"].get<std::string>().empty())
    throw SceneError(file + ": \"scene\" must name the scene");
  scene_name_ = doc["scene"];
  // One map serves the scene, its templates and the included files, so an id may be used only once
  // across all of them.
  IdMap ids;
  read_includes(doc, file, ids);
  read_templates(doc, file, ids);
  // Templates get their fields before any copy is made of them.
  for (const auto& a : template_fields_) assign(a, ids);
  if (doc.contains("objects")) {
    if (!doc["objects"].is_array()) throw SceneError(file + ": \"objects\" must be an array");
    for (const auto& entry : doc["objects"])
      roots_.push_back(&read_object(entry, file, nullptr, false, ids, object_where(file, entry)));
  }
  // Runs last, when every object of the scene is in `ids`; a reference can therefore point to an
  // entry listed later. The queue holds pointers into the JSON, so `doc` has to stay unchanged
  // until here.
  for (const auto& a : object_fields_) assign(a, ids);
}

// Works depth first: a file's own includes and then its templates are read before the next name in
// the list, so what a file includes is in `ids` ahead of its own templates.
void SceneBuilder::read_includes(const json& doc, const std::string& file, IdMap& ids) {
  if (!doc.contains("include")) return;
  if (!doc["include"].is_array()) throw SceneError(file + ": \"include\" must be an array of file names");
  for (const auto& name : doc["include"]) {
    if (!name.is_string()) throw SceneError(file + ": \"include\" must be an array of file names");
    std::string include = name;
    // A test on the text alone: ".." is refused anywhere in the name, even in "a..b.json", and so
    // is a leading slash.
    if (include.find("..") != std::string::npos || (!include.empty() && include[0] == '/'))
      throw SceneError(file + ": include " + quote(include) + " must be a path inside the scenes folder");
    // Each name is read once, however many files include it. It is entered before its file is
    // read, so two files that include each other end here and do not recurse forever.
    if (!included_.insert(include).second) continue;
    auto included = std::make_unique<json>(read_include(file, include));
    const json& inc = *included;
    // Queued fields point into this document, so the builder keeps it. Only the unique_ptr moves;
    // the JSON stays at its address and `inc` remains valid, also when the vector grows.
    include_docs_.push_back(std::move(included));
    if (!inc.is_object()) throw SceneError(include + ": a template file holds a JSON object");
    for (auto& [key, _] : inc.items())
      if (key != "templates" && key != "include") throw SceneError(include + ": unknown key " + quote(key));
    read_includes(inc, include, ids);
    read_templates(inc, include, ids);
  }
}

void SceneBuilder::read_templates(const json& doc, const std::string& file, IdMap& ids) {
  if (!doc.contains("templates")) return;
  if (!doc["templates"].is_array()) throw SceneError(file + ": \"templates\" must be an array");
  for (const auto& entry : doc["templates"]) {
    std::string where = object_where(file, entry);
    if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string())
      fail(where, "a template needs an \"id\"");
    // The file is part of the key, so the same id in two files gives two cache entries, such as
    // "a.json#crate" and "b.json#crate".
    std::string key = file + "#" + entry["id"].get<std::string>();
    // A template the world already has is not built again and queues no fields. Its stored ids
    // still have to join this scene's map, so that they can be referred to and clashes are found.
    if (auto it = world_.template_cache_.find(key); it != world_.template_cache_.end()) {
      for (const auto& [id, object] : it->second.ids)
        if (!ids.emplace(id, object).second) fail(where, "the id '" + excerpt(id) + "' is used twice");
      templates_.push_back(it->second.root);
      continue;
    }
    // The template's ids are gathered in a map of their own first, since the asset must list
    // exactly these and not the ids that the scene already had.
    IdMap own;
    GameObject& root = read_object(entry, file, nullptr, true, own, where);
    TemplateAsset asset{&root, {}};
    for (const auto& [id, object] : own) {
      if (!ids.emplace(id, object).second) fail(where, "the id '" + excerpt(id) + "' is used twice");
      asset.ids.emplace_back(id, object);
    }
    // Held in the builder and not put into the world's cache at this point, so an error later in
    // the build leaves no entry for it there.
    new_templates_.emplace_back(key, std::move(asset));
    templates_.push_back(&root);
  }
}

// Creates the object, or copies a template, then applies the entry's keys and descends into its
// children. Field values are only queued here. The order matters: components are attached before
// "set" looks them up, and children are read after it, so a path in "set" reaches what the copy
// brought along, not the children that this entry adds.
GameObject& SceneBuilder::read_object(const json& entry, const std::string& file, Transform* parent, bool as_template,
                                      IdMap& ids, const std::string& where) {
  if (!entry.is_object()) fail(where, "an object entry must be a JSON object");
  for (auto& [key, _] : entry.items())
    if (!kObjectKeys.count(key)) fail(where, "unknown key " + quote(key));
  // The names are checked before either is used as the new object's name.
  if (entry.contains("name") && !entry["name"].is_string())
    fail(where + ", field 'name'", "expected a string, got " + json_excerpt(entry["name"]));
  if (entry.contains("id") && (!entry["id"].is_string() || entry["id"].get<std::string>().empty()))
    fail(where + ", field 'id'", "expected a non-empty string, got " + json_excerpt(entry["id"]));
  GameObject* object = nullptr;
  if (entry.contains("template")) {
    if (as_template) fail(where, "templates cannot be made of template instances");
    if (!entry["template"].is_string()) fail(where, "\"template\" must name a template id");
    // Only ids read so far are in the map. Templates are read before the scene's objects, so an
    // instance finds them wherever it stands in the list.
    auto it = ids.find(entry["template"].get<std::string>());
    if (it == ids.end() || !it->second->is_template())
      fail(where, "no template '" + excerpt(entry["template"].get<std::string>()) + "'");
    object = &world_.copy_hierarchy(*it->second, parent);
    // Ids inside the template are reached from the instance by path: "instance/Child".
  } else {
    // The name falls back to the id, then to "GameObject".
    object = &world_.create_object(entry.value("name", entry.value("id", std::string("GameObject"))), parent,
                                   as_template);
    // A new object starts out inactive in the hierarchy; the "active" key below sets only its own
    // flag.
    object->active_in_hierarchy_ = false;
  }
  // An instance is staged once, by its root; the objects copied along with it get no entry here.
  staged_.push_back(object);
  if (entry.contains("name")) object->name_ = entry["name"];
  if (entry.contains("id") && !ids.emplace(entry["id"].get<std::string>(), object).second)
    fail(where, "the id '" + excerpt(entry["id"].get<std::string>()) + "' is used twice");
  if (entry.contains("tag")) {
    if (!entry["tag"].is_string()) fail(where + ", field 'tag'", "expected a string");
    object->tag_ = entry["tag"];
  }
  if (entry.contains("layer")) {
    const json& l = entry["layer"];
    // Read as 64 bits, so that 4294967297 is refused and not cut down to 1.
    if (!l.is_number_integer() || l.get<int64_t>() < 0 || l.get<int64_t>() > 31)
      fail(where + ", field 'layer'", "expected an integer 0..31");
    object->layer_ = l;
  }
  if (entry.contains("active")) {
    if (!entry["active"].is_boolean()) fail(where + ", field 'active'", "expected true or false");
    object->active_self_ = entry["active"];
  }
  if (entry.contains("survives_loads")) {
    // A child or a template is refused even when the value is false.
    if (!entry["survives_loads"].is_boolean() || parent || as_template)
      fail(where + ", field 'survives_loads'", "expected true or false on a root scene object");
    object->survives_loads_ = entry["survives_loads"];
  }
  read_pose(*object, entry, where);
  // The two queues are written at different times: template fields before any instance is copied,
  // object fields after all objects have been read.
  auto& fields = as_template ? template_fields_ : object_fields_;
  if (entry.contains("components")) read_components(*object, entry["components"], where, fields);
  if (entry.contains("set")) {
    if (!object->is_template_ && !entry.contains("template")) fail(where, "\"set\" applies to template instances");
    if (!entry["set"].is_array()) fail(where + ", field 'set'", "expected an array");
    for (const auto& s : entry["set"]) read_set(*object, s, where, fields);
  }
  if (entry.contains("children")) {
    if (!entry["children"].is_array()) fail(where + ", field 'children'", "expected an array");
    for (const auto& child : entry["children"])
      read_object(child, file, &object->transform(), as_template, ids, object_where(file, child));
  }
  return *object;
}

// One "set" entry of a template instance: fields and the enabled flag of a component of the copy,
// and the active flag of the object at the path.
void SceneBuilder::read_set(GameObject& instance, const json& s, const std::string& where,
                            std::vector<FieldAssignment>& fields) {
  // All messages but those on a component's own fields or flag start with this prefix.
  const std::string sw = where + ", field 'set'";
  if (!s.is_object()) fail(sw, "each entry is an object with \"path\", \"type\", \"fields\", \"enabled\", \"active\"");
  for (auto& [key, _] : s.items())
    if (key != "path" && key != "type" && key != "fields" && key != "enabled" && key != "active")
      fail(sw, "unknown key " + quote(key));
  if (!s.contains("fields") && !s.contains("enabled") && !s.contains("active"))
    fail(sw, "each entry needs \"fields\", \"enabled\" or \"active\"");
  if (s.contains("path") && !s["path"].is_string()) fail(sw, "\"path\" must be a string, got " + json_excerpt(s["path"]));
  const std::string path = s.value("path", std::string());
  // An empty or absent path means the instance itself.
  Transform* t = path.empty() ? &instance.transform() : instance.transform().find(path);
  if (!t) fail(sw, "no child '" + excerpt(path) + "' in the instance");
  GameObject& target = t->game_object();
  if (s.contains("active")) {
    if (!s["active"].is_boolean()) fail(sw, "\"active\" must be true or false");
    target.active_self_ = s["active"];
  }
  // An entry that only sets "active" ends here, which is why it needs no "type".
  if (!s.contains("fields") && !s.contains("enabled")) return;
  if (!s.contains("type") || !s["type"].is_string()) fail(sw, "\"fields\" and \"enabled\" need the component's \"type\"");
  const TypeInfo* type = TypeRegistry::global().find(s["type"].get<std::string>());
  // An unknown type name and a component the target lacks both give null, and so the same message.
  Component* c = type ? target.find_component(*type) : nullptr;
  if (!c) fail(sw, "'" + target.path() + "' has no component " + json_excerpt(s["type"]));
  if (s.contains("enabled")) {
    if (!s["enabled"].is_boolean()) fail(where + ", " + c->type().name + ".enabled", "expected true or false");
    // Flags are written at once because they need no ids; the fields below wait in the queue.
    c->enabled_ = s["enabled"];
  }
  if (!s.contains("fields")) return;
  if (!s["fields"].is_object()) fail(sw, "\"fields\" must be an object");
  for (auto& [name, value] : s["fields"].items()) {
    const FieldInfo* f = c->type().field(name);
    std::string fw = where + ", " + c->type().name + "." + excerpt(name);
    if (!f) fail(fw, "unknown field");
    // Queued in reading order, so if two entries set the same field, the later one wins.
    fields.push_back({c, f, &value, fw});
  }
}

// Keys that are absent leave the transform as it is, so an instance keeps the pose it was copied
// with. Rotation is given as three angles that euler() turns into a quaternion. The members are
// written directly, so touch() comes after the last of them.
void SceneBuilder::read_pose(GameObject& object, const json& entry, const std::string& where) {
  Transform& t = object.transform();
  if (entry.contains("position")) t.local_position_ = vector_of<3>(entry["position"], where + ", field 'position'");
  if (entry.contains("rotation")) t.local_rotation_ = euler(vector_of<3>(entry["rotation"], where + ", field 'rotation'"));
  if (entry.contains("scale")) t.local_scale_ = vector_of<3>(entry["scale"], where + ", field 'scale'");
  t.touch();
}

void SceneBuilder::read_components(GameObject& object, const json& list, const std::string& where,
                                   std::vector<FieldAssignment>& out) {
  if (!list.is_array()) fail(where + ", field 'components'", "expected an array");
  for (const auto& entry : list) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
      fail(where, "each component needs a \"type\"");
    std::string type_name = entry["type"];
    for (auto& [key, _] : entry.items())
      if (key != "type" && key != "fields" && key != "enabled")
        fail(where + ", component " + excerpt(type_name), "unknown key " + quote(key));
    const TypeInfo* type = TypeRegistry::global().find(type_name);
    if (!type) fail(where, "unknown component type " + quote(type_name));
    // Refuses types without a factory, and Transform, because an object already has one when it is
    // created.
    if (!type->create || type->name == "Transform") fail(where, "component type \"" + type_name + "\" cannot be added");
    world_.attach_component(object, type->create(), *type, false);
    // The component just attached is the last in the list, so nothing else may be attached between
    // these two lines.
    Component& c = *object.components_.back();
    if (entry.contains("enabled")) {
      if (!entry["enabled"].is_boolean()) fail(where + ", " + type_name + ".enabled", "expected true or false");
      c.enabled_ = entry["enabled"];
    }
    if (!entry.contains("fields")) continue;
    if (!entry["fields"].is_object()) fail(where + ", component " + type_name, "\"fields\" must be an object");
    for (auto& [name, value] : entry["fields"].items()) {
      const FieldInfo* f = type->field(name);
      std::string fw = where + ", " + type_name + "." + excerpt(name);
      if (!f) fail(fw, "unknown field");
      // The queue keeps the addresses of the component and of the JSON value; both must stay in
      // place until assign() runs.
      out.push_back({&c, f, &value, fw});
    }
  }
}

// Writes the value first and then runs the field's own check, since that check reads the typed
// field and not the JSON. A refused value is therefore already in the field when the error is
// thrown.
void SceneBuilder::assign(const FieldAssignment& a, const IdMap& ids) {
  void* address = a.field->address(*a.component);
  write_value(address, a.field->shape.kind, a.field->shape, *a.value, ids, a.where);
  if (a.field->valid && !a.field->valid(address)) fail(a.where, a.field->refusal + ", got " + json_excerpt(*a.value));
}

GameObject* SceneBuilder::resolve_ref(const json& v, const IdMap& ids, const std::string& where) {
  if (v.is_null()) return nullptr;
  if (!v.is_object() || v.size() != 1 || !v.contains("ref") || !v["ref"].is_string())
    fail(where, "expected a reference {\"ref\": \"id\"} or null, got " + json_excerpt(v));
  std::string ref = v["ref"];
  // For "car/Wheel" the id is "car". Without a slash, find() gives npos and substr takes the whole
  // text.
  std::string id = ref.substr(0, ref.find('/'));
  auto it = ids.find(id);
  if (it == ids.end()) fail(where, "dangling reference to '" + excerpt(ref) + "'");
  GameObject* object = it->second;
  // The id is shorter than the reference only if there was a slash; the + 1 skips it, which leaves
  // "Wheel" to look up below the object "car".
  if (id.size() < ref.size()) {
    Transform* t = object->transform().find(ref.substr(id.size() + 1));
    if (!t) fail(where, "dangling reference to '" + excerpt(ref) + "'");
    object = &t->game_object();
  }
  return object;
}

// Checks the JSON against the kind and writes through the untyped address, which must point to a
// field of exactly that kind. `kind` is passed apart from `shape` so that a list can call this
// again for its elements: they use shape.element as the kind and the same shape for their
// reference or resource details.
void SceneBuilder::write_value(void* address, FieldKind kind, const FieldShape& shape, const json& v, const IdMap& ids,
                               const std::string& where) {
  switch (kind) {
    case FieldKind::Bool:
      if (!v.is_boolean()) fail(where, "expected true or false, got " + json_excerpt(v));
      *static_cast<bool*>(address) = v;
      return;
    case FieldKind::Int:
      // A number written with a fraction, even 3.0, is not an integer to the JSON library and is
      // refused.
      if (!v.is_number_integer() || v.get<int64_t>() < INT32_MIN || v.get<int64_t>() > INT32_MAX)
        fail(where, "expected an integer, got " + json_excerpt(v));
      *static_cast<int*>(address) = v.get<int>();
      return;
    case FieldKind::Float:
      *static_cast<float*>(address) = number(v, where);
      return;
    case FieldKind::Double:
      if (!v.is_number()) fail(where, "expected a number, got " + json_excerpt(v));
      *static_cast<double*>(address) = v.get<double>();
      return;
    case FieldKind::String:
      if (!v.is_string()) fail(where, "expected a string, got " + json_excerpt(v));
      *static_cast<std::string*>(address) = v.get<std::string>();
      return;
    case FieldKind::Vec2:
      *static_cast<Vec2*>(address) = vector_of<2>(v, where);
      return;
    case FieldKind::Vec3:
      *static_cast<Vec3*>(address) = vector_of<3>(v, where);
      return;
    case FieldKind::Vec4:
      *static_cast<Vec4*>(address) = vector_of<4>(v, where);
      return;
    // Written in JSON as three angles, like an object's "rotation", not as four quaternion parts.
    case FieldKind::Quat:
      *static_cast<Quat*>(address) = euler(vector_of<3>(v, where));
      return;
    case FieldKind::Color:
      *static_cast<Color*>(address) = color_of(v, where);
      return;
    case FieldKind::Ref: {
      GameObject* object = resolve_ref(v, ids, where);
      // Stays at its default for a null reference and is still assigned below, so that null
      // replaces a reference the field held before, such as one copied from a template.
      Handle h;
      if (object && shape.ref_to_object) {
        h = object->handle();
      } else if (object) {
        // The reference names an object, but the field wants a component, so the object must have
        // one of the field's type.
        const TypeInfo* target = *shape.ref_type;
        Component* c = target ? object->find_component(*target) : nullptr;
        if (!c) fail(where, "'" + object->path() + "' has no " + (target ? target->name : std::string("such component")));
        h = c->handle();
      }
      shape.ref_assign(address, h);
      return;
    }
    case FieldKind::Resource: {
      // Null clears both the name and the resource.
      if (v.is_null()) {
        shape.resource_assign(address, "", nullptr);
        return;
      }
      if (!v.is_string()) fail(where, "expected a resource name, got " + json_excerpt(v));
      // This lookup may run the type's loader, so a resource need not have been added beforehand.
      std::shared_ptr<const void> found = world_.resources().find(*shape.resource_type, v.get<std::string>());
      if (!found) fail(where, "no resource named " + json_excerpt(v) + " of this field's kind");
      shape.resource_assign(address, v.get<std::string>(), std::move(found));
      return;
    }
    case FieldKind::List: {
      if (!v.is_array()) fail(where, "expected an array, got " + json_excerpt(v));
      // Resizing comes first because each element is written into an existing slot. The array
      // replaces the old list and is not appended: two values over a copied list of five leave
      // two. A bad element is reported with its index, as in "[1]".
      shape.list_resize(address, v.size());
      for (size_t i = 0; i < v.size(); ++i)
        write_value(shape.list_element(address, i), shape.element, shape, v[i], ids, where + "[" + std::to_string(i) + "]");
      return;
    }
  }
}

}  // namespace eng
