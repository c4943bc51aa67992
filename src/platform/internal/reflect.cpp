/*
 * Answers lookups on registered types by walking from a type through its bases, and keeps those
 * types in one global registry that owns them. A separate map ties method keys to names, which
 * registered_name reads to turn a key back into a name. Registration has to come before lookup: an
 * unknown type or field gives null, while an unknown method key is a fault.
 */
#include "platform/reflect.h"

#include <algorithm>
#include <unordered_map>

#include "platform/fault.h"
#include "platform/transform.h"

namespace eng {

std::vector<const FieldInfo*> TypeInfo::all_fields() const {
  std::vector<const FieldInfo*> out;
  // Base fields go in first, so the list runs from the root type down to this one.
  if (const TypeInfo* b = base()) out = b->all_fields();
  for (const auto& f : fields) out.push_back(&f);
  return out;
}

const FieldInfo* TypeInfo::field(std::string_view name) const {
  // The search starts at the type itself, so a derived field hides a base field of the same name.
  for (const TypeInfo* t = this; t; t = t->base())
    for (const auto& f : t->fields)
      if (f.name == name) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::method(std::string_view name) const {
  // With overloads, the first one listed in the most derived type that has the name wins.
  for (const TypeInfo* t = this; t; t = t->base())
    for (const auto& m : t->methods)
      if (m.name == name) return &m;
  return nullptr;
}

const MethodInfo* TypeInfo::method(std::string_view name, const std::vector<std::type_index>& params) const {
  // Parameter types must match exactly and in order; an overload with other parameters does not
  // hide a matching one in a base.
  for (const TypeInfo* t = this; t; t = t->base())
    for (const auto& m : t->methods)
      if (m.name == name && m.params == params) return &m;
  return nullptr;
}

bool TypeInfo::is_a(const TypeInfo& other) const {
  // Types are compared by address, not by name, and a type counts as being itself.
  for (const TypeInfo* t = this; t; t = t->base())
    if (t == &other) return true;
  return false;
}

TypeRegistry& TypeRegistry::global() {
  // Built on the first call, so it is ready even for a caller that runs during static
  // initialisation.
  static TypeRegistry registry;
  return registry;
}

void TypeRegistry::add(std::unique_ptr<TypeInfo> type) { types_.push_back(std::move(type)); }

const TypeInfo* TypeRegistry::find(std::string_view name) const {
  // When two types share a name, the one added first is found.
  for (const auto& t : types_)
    if (t->name == name) return t.get();
  return nullptr;
}

std::vector<const StaticFieldInfo*> TypeRegistry::statics() const {
  std::vector<const StaticFieldInfo*> out;
  for (const auto& t : types_)
    for (const auto& s : t->statics) out.push_back(&s);
  for (const auto& s : free_statics_) out.push_back(&s);
  return out;
}

void TypeRegistry::reset_statics() const {
  for (const StaticFieldInfo* s : statics()) s->reset();
}

namespace detail {

std::string scene_field_name(std::string_view member) {
  // Drops one trailing underscore: "speed_" becomes "speed", while a lone "_" stays.
  if (member.size() > 1 && member.back() == '_') member.remove_suffix(1);
  return std::string(member);
}

static std::unordered_map<const void*, std::string>& method_names() {
  static std::unordered_map<const void*, std::string> names;
  return names;
}

// A key that is registered twice keeps its first name, since emplace does not overwrite.
void register_method_key(const void* key, const std::string& name) { method_names().emplace(key, name); }

// The pointer must refer to a value of exactly the type that kind names, as it is cast unchecked.
// A vector counts as below zero when one component is.
bool below_zero(const void* value, FieldKind kind) {
  const auto any_below = [](const float* v, int n) { return std::any_of(v, v + n, [](float x) { return x < 0; }); };
  switch (kind) {
    case FieldKind::Int: return *static_cast<const int*>(value) < 0;
    case FieldKind::Float: return *static_cast<const float*>(value) < 0;
    case FieldKind::Double: return *static_cast<const double*>(value) < 0;
    case FieldKind::Vec2: return any_below(&static_cast<const Vec2*>(value)->x, 2);
    case FieldKind::Vec3: return any_below(&static_cast<const Vec3*>(value)->x, 3);
    default: return false;
  }
}

}  // namespace detail

const std::string& Behaviour::registered_name(const void* method_key) {
  const auto& names = detail::method_names();
  auto it = names.find(method_key);
  if (it == names.end()) fault("a timed call or routine names a method that is not registered");
  return it->second;
}

void fault_unregistered(const char* cpp_name) {
  fault(std::string("component type ") + cpp_name + " is not registered");
}

ENG_REGISTER_TYPE(Transform, Component) {}
ENG_REGISTER_TYPE(Behaviour, Component) {}

}  // namespace eng
