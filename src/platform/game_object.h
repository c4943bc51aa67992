#pragma once
// A scene object: name, tag, layer, its own active flag, a transform and ordered components.
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/fault.h"
#include "platform/ref.h"
#include "platform/transform.h"

namespace eng {

class Behaviour;
struct TypeInfo;
template <class T>
const TypeInfo& type_of();

class GameObject : public Object {
 public:
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool compare_tag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void set_layer(int layer);

  bool active_self() const { return active_self_; }
  // Active when it and all its parents are active, and it belongs to the running world (templates
  // kept as assets never are).
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void set_active(bool active);
  bool is_template() const { return is_template_; }

  Transform& transform() const { return *transform_; }

  // Adds a component of a registered type; it wakes inside this call when the object is active.
  template <class T>
  T& add_component() {
    return static_cast<T&>(add_component(type_of<T>()));
  }
  Component& add_component(const TypeInfo& type);

  // First component of the type or of a type derived from it; nullptr when there is none.
  template <class T>
  T* get_component() const {
    return static_cast<T*>(find_component(type_of<T>()));
  }
  // Like get_component, but a missing component faults.
  template <class T>
  T& require_component() const {
    T* c = get_component<T>();
    if (!c) fault("'" + name_ + "' has no " + std::string(type_name(type_of<T>())));
    return *c;
  }
  template <class T>
  std::vector<T*> get_components() const {
    std::vector<T*> out;
    for (Component* c : components_of(type_of<T>())) out.push_back(static_cast<T*>(c));
    return out;
  }
  // Searches this object, then its children depth first; inactive objects only when asked.
  template <class T>
  T* get_component_in_children(bool include_inactive = false) const {
    return static_cast<T*>(find_component_in_children(type_of<T>(), include_inactive));
  }
  template <class T>
  std::vector<T*> get_components_in_children(bool include_inactive = false) const {
    std::vector<T*> out;
    for (Component* c : components_in_children(type_of<T>(), include_inactive))
      out.push_back(static_cast<T*>(c));
    return out;
  }

  Component* find_component(const TypeInfo& type) const;
  std::vector<Component*> components_of(const TypeInfo& type) const;
  Component* find_component_in_children(const TypeInfo& type, bool include_inactive) const;
  std::vector<Component*> components_in_children(const TypeInfo& type, bool include_inactive) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Hierarchy path of names from the root, "Canvas/Pause/Resume".
  std::string path() const;

 private:
  friend class World;
  friend class SceneBuilder;
  static std::string_view type_name(const TypeInfo& type);
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool is_template_ = false;
  bool destroying_ = false;
  bool survives_loads_ = false;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace eng
