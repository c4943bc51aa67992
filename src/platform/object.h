#pragma once
// Base of everything a weak handle can name: scene objects and their components. Each one holds its
// own handle; the engine's slot table maps a handle back to the live object, or to none once it is
// destroyed.
#include <string>

#include "platform/handle.h"

namespace eng {

struct TypeInfo;

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  Handle handle() const { return handle_; }
  // Set when the engine has destroyed it; the memory lives until the end of the frame.
  bool destroyed() const { return destroyed_; }

 private:
  friend class World;
  Handle handle_;
  bool destroyed_ = false;
};

}  // namespace eng
