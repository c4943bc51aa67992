#pragma once
// Ref<T>: a weak, generation-checked reference to a scene object or a component. A reference to
// something destroyed reads as none, exactly like one never set; dereferencing none throws the
// engine's fault.
#include <string>
#include <typeinfo>

#include "platform/fault.h"
#include "platform/handle.h"
#include "platform/object.h"

namespace eng {

// Looks a handle up in the current engine's slot table; nullptr when it names nothing alive.
Object* resolve_handle(Handle h);
[[noreturn]] void fault_none_ref(const std::type_info& type);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : handle_(object ? object->handle() : Handle{}) {}
  template <class U>
    requires std::is_base_of_v<T, U>
  Ref(const Ref<U>& other) : handle_(other.handle()) {}

  static Ref from_handle(Handle h) {
    Ref r;
    r.handle_ = h;
    return r;
  }

  T* get() const {
    if (!handle_) return nullptr;
    return static_cast<T*>(resolve_handle(handle_));
  }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* p = get();
    if (!p) fault_none_ref(typeid(T));
    return *p;
  }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

  Handle handle() const { return handle_; }
  void reset() { handle_ = {}; }

 private:
  Handle handle_;
};

}  // namespace eng
