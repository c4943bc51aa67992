#pragma once
// Components live on scene objects. A behaviour is a component with an enabled flag and the engine's
// hooks; plain components (colliders, cameras, texts) carry data the engine's services read.
#include <string>

#include "platform/object.h"

namespace eng {

class GameObject;
class Transform;
struct TypeInfo;

class Component : public Object {
 public:
  GameObject& game_object() const { return *object_; }
  Transform& transform() const;
  const TypeInfo& type() const { return *type_; }
  const std::string& name() const;
  const std::string& tag() const;
  bool compare_tag(std::string_view tag) const;

  bool enabled() const { return enabled_; }
  // Enabling an enabled component changes nothing. For a behaviour the enable or disable hook runs
  // when its object is active.
  void set_enabled(bool enabled);
  // Enabled, on an object active in the hierarchy and not destroyed: the component takes part in
  // the world (colliders collide, cameras draw, sources play).
  bool in_world() const { return in_world_; }

 protected:
  // Called by the engine when the component enters or leaves the world; the engine's service
  // components register with their service here.
  virtual void on_world_enter() {}
  virtual void on_world_exit() {}

 private:
  friend class World;
  friend class SceneBuilder;
  GameObject* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool in_world_ = false;
};

// The text form for log lines: the object's name and the type, "hair-1 (SkinnedMeshRenderer)".
std::string to_string(const Component& component);

}  // namespace eng
