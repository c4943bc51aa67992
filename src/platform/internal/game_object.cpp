/*
 * Searches an object's components and its hierarchy, and passes changes of state on to the current
 * world. Lookups match derived types through is_a and skip components marked destroyed, which can
 * still be in the list. Component takes its name, tag and transform from the object that holds it.
 */
#include "platform/game_object.h"

#include <functional>

#include "platform/internal/world.h"

namespace eng {

GameObject::~GameObject() = default;

void GameObject::set_layer(int layer) {
  // Checked before the store, so a fault leaves the old layer in place.
  if (layer < 0 || layer > 31) fault("layer " + std::to_string(layer) + " is outside 0..31");
  layer_ = layer;
}

void GameObject::set_active(bool active) { current_world().set_active(*this, active); }

Component& GameObject::add_component(const TypeInfo& type) { return current_world().add_component(*this, type); }

std::string_view GameObject::type_name(const TypeInfo& type) { return type.name; }

Component* GameObject::find_component(const TypeInfo& type) const {
  for (const auto& c : components_)
    if (!c->destroyed() && c->type().is_a(type)) return c.get();
  return nullptr;
}

std::vector<Component*> GameObject::components_of(const TypeInfo& type) const {
  std::vector<Component*> out;
  for (const auto& c : components_)
    if (!c->destroyed() && c->type().is_a(type)) out.push_back(c.get());
  return out;
}

Component* GameObject::find_component_in_children(const TypeInfo& type, bool include_inactive) const {
  // Uses the full search, so the result follows its order: the object itself first, then its
  // children depth first.
  auto all = components_in_children(type, include_inactive);
  return all.empty() ? nullptr : all.front();
}

std::vector<Component*> GameObject::components_in_children(const TypeInfo& type, bool include_inactive) const {
  std::vector<Component*> out;
  // A std::function, because the lambda has to call itself by name.
  std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
    // The starting object is searched even when inactive; below it, an inactive object ends its
    // whole branch.
    if (!include_inactive && !o.active_in_hierarchy_ && &o != this) return;
    for (Component* c : o.components_of(type)) out.push_back(c);
    for (Transform* child : o.transform_->children()) walk(child->game_object());
  };
  walk(*this);
  return out;
}

std::string GameObject::path() const {
  std::string out = name_;
  // Builds from the leaf up: for C under B under A, out goes from "C" to "B/C" to "A/B/C".
  for (Transform* t = transform_->parent(); t; t = t->parent()) out = t->game_object().name() + "/" + out;
  return out;
}

void Component::set_enabled(bool enabled) { current_world().set_enabled(*this, enabled); }
Transform& Component::transform() const { return object_->transform(); }
const std::string& Component::name() const { return object_->name(); }
std::string to_string(const Component& component) {
  return component.name() + " (" + component.type().name + ")";
}
const std::string& Component::tag() const { return object_->tag(); }
bool Component::compare_tag(std::string_view tag) const { return object_->compare_tag(tag); }

}  // namespace eng
