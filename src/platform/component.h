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

  // Plain components have no enabled flag; behaviours and enableable services override these.
  virtual bool enabled() const { return true; }
  virtual void set_enabled(bool) {}

 private:
  friend class World;
  GameObject* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
};

}  // namespace eng
