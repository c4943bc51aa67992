/*
 * Collects the end state of a run into one JSON object. make_report reads the engine, several
 * engine-wide registries and the hashes gathered by the caller, and hands typed values to
 * value_json, which turns a raw address plus a field's kind and shape into JSON. Static state and
 * the fields of watched objects both go through that one conversion, so a new field kind needs
 * handling there alone. run_game calls make_report after the engine's shutdown, while the engine
 * object still exists.
 */
#include "report.h"

#include "platform/audio.h"
#include "platform/host_activity.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "platform/state_hash.h"
#include "platform/skinned_mesh_renderer.h"
#include "platform/ui.h"

namespace sniper {

using nlohmann::json;

namespace {

// Reads n floats in a row from v. Callers pass the address of a vector's first member, so the type
// must hold at least n floats side by side in the order they should appear.
json vector_json(const float* v, int n) {
  json out = json::array();
  for (int i = 0; i < n; ++i) out.push_back(v[i]);
  return out;
}

// A handle that resolves to nothing becomes null, a game object its path, and a component its
// object's path, a colon and its type name. The static cast relies on whatever is not a game
// object being a component.
json reference_json(eng::Handle h) {
  eng::Object* o = eng::resolve_handle(h);
  if (!o) return nullptr;
  if (auto* g = dynamic_cast<eng::GameObject*>(o)) return g->path();
  auto* c = static_cast<eng::Component*>(o);
  return c->game_object().path() + ":" + c->type().name;
}

// The address must point at a live value of the type that kind names, because the casts are
// unchecked. Kind is passed apart from the shape so that a list can call this again for its
// elements with shape.element, while the same shape still supplies the reference and resource
// accessors.
json value_json(const void* address, eng::FieldKind kind, const eng::FieldShape& shape) {
  using eng::FieldKind;
  switch (kind) {
    case FieldKind::Bool: return *static_cast<const bool*>(address);
    case FieldKind::Int: return *static_cast<const int*>(address);
    case FieldKind::Float: return *static_cast<const float*>(address);
    case FieldKind::Double: return *static_cast<const double*>(address);
    case FieldKind::String: return *static_cast<const std::string*>(address);
    case FieldKind::Vec2: return vector_json(&static_cast<const eng::Vec2*>(address)->x, 2);
    case FieldKind::Vec3: return vector_json(&static_cast<const eng::Vec3*>(address)->x, 3);
    case FieldKind::Vec4: return vector_json(&static_cast<const eng::Vec4*>(address)->x, 4);
    // Rotations are reported as three Euler angles, not as the four quaternion components.
    case FieldKind::Quat: {
      eng::Vec3 e = eng::euler_angles(*static_cast<const eng::Quat*>(address));
      return vector_json(&e.x, 3);
    }
    case FieldKind::Color: return vector_json(&static_cast<const eng::Color*>(address)->r, 4);
    case FieldKind::Ref: return reference_json(shape.ref_handle(address));
    case FieldKind::Resource: {
      const std::string& name = shape.resource_name(address);
      return name.empty() ? json(nullptr) : json(name);
    }
    case FieldKind::List: {
      json out = json::array();
      // The const is cast away for the shape's list accessors; this loop only reads through the
      // pointer.
      void* list = const_cast<void*>(address);
      for (size_t i = 0; i < shape.list_size(list); ++i)
        out.push_back(value_json(shape.list_element(list, i), shape.element, shape));
      return out;
    }
  }
  return nullptr;
}

const char* level_name(eng::LogLevel level) { return eng::to_string(level); }

// Every registered field of every component on the object, as "Type.field", and each component's
// enabled flag as "Type.enabled".
json fields_json(const eng::GameObject& object) {
  // Keys hold the type name and no index, so when two components of an object share a type, the
  // later one's values stand.
  json fields = json::object();
  for (const auto& c : object.components()) {
    fields[c->type().name + ".enabled"] = c->enabled();
    for (const eng::FieldInfo* f : c->type().all_fields())
      fields[c->type().name + "." + f->name] = value_json(f->address(*c), f->shape.kind, f->shape);
  }
  return fields;
}

// Every skinned renderer of the scene by its object's path, active or not.
json renderers_json(eng::Engine& engine) {
  json out = json::object();
  for (eng::GameObject* root : engine.root_objects())
    for (auto* r : root->get_components_in_children<eng::SkinnedMeshRenderer>(true)) {
      // Empty material and bone slots are kept as null, so an index in the report matches the
      // index in the renderer's own list.
      json materials = json::array(), bones = json::array();
      for (const auto& m : r->materials) materials.push_back(m ? json(m->name) : json(nullptr));
      for (const auto& b : r->bones) bones.push_back(b ? json(b->name()) : json(nullptr));
      out[r->game_object().path()] = {{"active", r->game_object().active_in_hierarchy()},
                                      {"mesh", r->shared_mesh ? json(r->shared_mesh.name()) : json(nullptr)},
                                      {"materials", materials}, {"bones", bones}, {"skinned", r->skinned()}};
    }
  return out;
}

}  // namespace

json make_report(eng::Engine& engine, int64_t frames, const std::vector<std::string>& watch,
                 const std::vector<FrameHash>& hashes) {
  json r;
  r["program"] = engine.options().program;
  r["frames"] = frames;
  r["build"] = engine.scene_build_index();
  r["scene"] = engine.scene_name();
  r["time"] = eng::Time::time();
  r["real_time"] = eng::Time::real_time_since_startup();
  r["clock"] = engine.clock_text();
  r["time_scale"] = eng::Time::time_scale();
  r["fixed_delta"] = eng::Time::fixed_delta_time();

  json store = json::object();
  for (const auto& e : engine.store().entries()) {
    // The visit converts whichever alternative the entry holds, so a number stays a JSON number
    // and a string a JSON string.
    json value = std::visit([](const auto& v) { return json(v); }, e.value);
    store[e.key] = {{"type", std::string(e.type)}, {"value", value}};
  }
  r["store"] = store;
  json texts = json::object();
  for (auto& [path, text] : eng::Ui::texts()) texts[path] = text;
  r["texts"] = texts;

  json log = json::array();
  for (const auto& line : engine.log().lines()) {
    json l = {{"frame", line.frame}, {"level", level_name(line.level)}, {"source", line.source}, {"text", line.text}};
    // The key is left out for a line logged once, so a reader should take a missing count as 1.
    if (line.repeats > 1) l["repeats"] = line.repeats;
    log.push_back(std::move(l));
  }
  r["log"] = log;
  r["log_dropped"] = engine.log().dropped();

  json loads = json::array();
  for (const auto& l : engine.scene_loads()) loads.push_back({{"frame", l.frame}, {"build", l.build}, {"scene", l.scene}});
  r["scene_loads"] = loads;
  json host_calls = json::array();
  for (const auto& c : eng::host_activity().calls())
    host_calls.push_back({{"frame", c.frame}, {"method", c.method}, {"args", c.args}});
  r["host_calls"] = host_calls;
  json audio = json::array();
  for (const auto& a : eng::played_audio())
    audio.push_back({{"frame", a.frame}, {"kind", eng::to_string(a.event.kind)}, {"clip", a.event.clip},
                     {"pitch", a.event.pitch}, {"volume", a.event.volume}});
  r["audio"] = audio;

  json state = json::object();
  // A static field has one fixed address, so no object is needed here, unlike the component
  // fields, whose address is worked out per component.
  for (const eng::StaticFieldInfo* s : eng::TypeRegistry::global().statics())
    state[s->name] = value_json(s->address, s->shape.kind, s->shape);
  r["state"] = state;
  json every = json::array();
  for (const FrameHash& f : hashes) every.push_back({{"frame", f.frame}, {"hash", eng::hash_text(f.hash)}});
  // The final hash is computed now, while the others were taken during the run: 25 frames with a
  // hash every 10 list frames 10 and 20. As text, 64-bit hashes also survive JSON readers that
  // store numbers as doubles, which are exact only up to 2^53.
  r["state_hash"] = {{"final", eng::hash_text(engine.state_hash())}, {"every", every}};

  json watched = json::object();
  for (const auto& path : watch) {
    eng::GameObject* o = engine.find_any(path);
    if (!o) {
      // A path without an object still gets its key, so a missing object can be told from a path
      // that was not watched.
      watched[path] = nullptr;
      continue;
    }
    eng::Vec3 p = o->transform().position();
    eng::Vec3 e = o->transform().euler_angles_world();
    json children = json::array();
    // Children are listed one level deep with their own active flag, while the watched object
    // reports its state in the hierarchy, so a child can read as active under an inactive parent.
    for (const eng::Transform* c : o->transform().children())
      children.push_back({{"name", c->name()}, {"active", c->game_object().active_self()}});
    watched[path] = {{"active", o->active_in_hierarchy()}, {"position", vector_json(&p.x, 3)}, {"euler", vector_json(&e.x, 3)},
                     {"fields", fields_json(*o)}, {"children", children}};
  }
  r["watch"] = watched;
  r["renderers"] = renderers_json(engine);
  return r;
}

}  // namespace sniper
