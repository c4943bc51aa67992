#pragma once
// What the engine knows of a reflected field's C++ type: its shape (for scene loading and the report)
// and how to copy it into a template's copy, remapping references that point inside the template.
#include <string>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/handle.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/resources.h"

namespace eng {

struct TypeInfo;
class GameObject;
class Transform;
template <class T>
struct TypeSlot;

enum class FieldKind { Bool, Int, Float, Double, String, Vec2, Vec3, Vec4, Quat, Color, Ref, Resource, List };

struct FieldShape {
  FieldKind kind = FieldKind::Int;
  FieldKind element = FieldKind::Int;       // for lists
  const TypeInfo* const* ref_type = nullptr;  // for references (and lists of them): the target type
  bool ref_to_object = false;                // a reference to a scene object rather than a component
  bool is_enum = false;
  // References: stores a handle into the Ref<T> field.
  void (*ref_assign)(void* field, Handle h) = nullptr;
  Handle (*ref_handle)(const void* field) = nullptr;
  // Resources: the resource type, and stores a found resource (or none) with its name.
  const std::type_info* resource_type = nullptr;
  void (*resource_assign)(void* field, std::string name, std::shared_ptr<const void> resource) = nullptr;
  const std::string& (*resource_name)(const void* field) = nullptr;
  // Lists: resize and element access, type-erased.
  void (*list_resize)(void* list, size_t n) = nullptr;
  void* (*list_element)(void* list, size_t i) = nullptr;
  size_t (*list_size)(const void* list) = nullptr;
};

// Handles of a template's objects and components mapped to those of its copy.
struct RefRemap {
  std::unordered_map<Handle, Handle> map;
  Handle operator()(Handle h) const {
    auto it = map.find(h);
    return it == map.end() ? h : it->second;
  }
};

template <class M, class = void>
struct FieldTraits;

template <class M, FieldKind K>
struct ValueFieldTraits {
  static FieldShape shape() {
    FieldShape s;
    s.kind = K;
    s.is_enum = std::is_enum_v<M>;
    return s;
  }
  static void copy(M& to, const M& from, const RefRemap&) { to = from; }
};

template <> struct FieldTraits<bool> : ValueFieldTraits<bool, FieldKind::Bool> {};
template <> struct FieldTraits<int> : ValueFieldTraits<int, FieldKind::Int> {};
template <> struct FieldTraits<float> : ValueFieldTraits<float, FieldKind::Float> {};
template <> struct FieldTraits<double> : ValueFieldTraits<double, FieldKind::Double> {};
template <> struct FieldTraits<std::string> : ValueFieldTraits<std::string, FieldKind::String> {};
template <> struct FieldTraits<Vec2> : ValueFieldTraits<Vec2, FieldKind::Vec2> {};
template <> struct FieldTraits<Vec3> : ValueFieldTraits<Vec3, FieldKind::Vec3> {};
template <> struct FieldTraits<Vec4> : ValueFieldTraits<Vec4, FieldKind::Vec4> {};
template <> struct FieldTraits<Quat> : ValueFieldTraits<Quat, FieldKind::Quat> {};
template <> struct FieldTraits<Color> : ValueFieldTraits<Color, FieldKind::Color> {};
// Enums are stored as their integer value.
template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> : ValueFieldTraits<E, FieldKind::Int> {
  static_assert(sizeof(E) == sizeof(int), "reflected enums are stored as int");
};

template <class T>
struct FieldTraits<Ref<T>> {
  static FieldShape shape() {
    FieldShape s;
    s.kind = FieldKind::Ref;
    s.ref_to_object = std::is_same_v<T, GameObject>;
    if constexpr (!std::is_same_v<T, GameObject>) s.ref_type = &TypeSlot<T>::info;
    s.ref_assign = [](void* field, Handle h) { *static_cast<Ref<T>*>(field) = Ref<T>::from_handle(h); };
    s.ref_handle = [](const void* field) { return static_cast<const Ref<T>*>(field)->handle(); };
    return s;
  }
  static void copy(Ref<T>& to, const Ref<T>& from, const RefRemap& remap) {
    to = Ref<T>::from_handle(remap(from.handle()));
  }
};

template <class T>
struct FieldTraits<ResourceRef<T>> {
  static FieldShape shape() {
    FieldShape s;
    s.kind = FieldKind::Resource;
    s.resource_type = &typeid(T);
    s.resource_assign = [](void* field, std::string name, std::shared_ptr<const void> resource) {
      *static_cast<ResourceRef<T>*>(field) = ResourceRef<T>(std::move(name), std::static_pointer_cast<const T>(resource));
    };
    s.resource_name = [](const void* field) -> const std::string& { return static_cast<const ResourceRef<T>*>(field)->name(); };
    return s;
  }
  static void copy(ResourceRef<T>& to, const ResourceRef<T>& from, const RefRemap&) { to = from; }
};

template <class E>
struct FieldTraits<std::vector<E>> {
  static_assert(!std::is_same_v<E, bool>, "use std::vector<int> for a reflected list of flags");
  static FieldShape shape() {
    FieldShape s = FieldTraits<E>::shape();
    s.element = s.kind;
    s.kind = FieldKind::List;
    s.list_resize = [](void* list, size_t n) { static_cast<std::vector<E>*>(list)->resize(n); };
    s.list_element = [](void* list, size_t i) -> void* { return &(*static_cast<std::vector<E>*>(list))[i]; };
    s.list_size = [](const void* list) { return static_cast<const std::vector<E>*>(list)->size(); };
    return s;
  }
  static void copy(std::vector<E>& to, const std::vector<E>& from, const RefRemap& remap) {
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) FieldTraits<E>::copy(to[i], from[i], remap);
  }
};

}  // namespace eng
