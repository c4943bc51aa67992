#pragma once
// The handlers of a UI event (a click, a toggle's or a slider's new value). Scene files bind them as
// {target object, method name, optional argument}; they are resolved by reflection when the control
// enters the world, and an unknown method is an error line. Code adds more with add_listener. Each
// handler runs guarded: a fault ends that handler only.
//
// A method bound without an argument takes either nothing or the event's value (bool, float); with
// an argument it takes one int, float, bool or string parsed from the argument's text.
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <vector>

#include "platform/handle.h"
#include "platform/ref.h"

namespace eng {

class Component;
class GameObject;
struct MethodInfo;

class UiEventCore {
 public:
  // `value_type` is the event's value type, typeid(void) for a click.
  UiEventCore(const char* name, std::type_index value_type) : name_(name), value_type_(value_type) {}

  // Replaces the scene bindings with those of the lists (targets, methods and arguments by index;
  // a missing argument is none). Returns false when one could not be resolved (each an error line).
  bool bind(const Component& owner, const std::vector<Ref<GameObject>>& targets,
            const std::vector<std::string>& methods, const std::vector<std::string>& arguments);
  // A method of a component by name; false (with an error line) when it has no such method.
  bool add(Component& target, std::string_view method, std::string_view argument);
  void add(std::function<void(const std::any&)> call) { calls_.push_back(std::move(call)); }
  void remove_all_listeners() { listeners_.clear(); calls_.clear(); }
  // Scene bindings first, then listeners in the order they were added.
  void invoke(Component& owner, const std::any& value) const;
  size_t size() const { return bound_.size() + listeners_.size() + calls_.size(); }

 private:
  struct Handler {
    Handle target;
    const MethodInfo* method;
    std::vector<std::any> fixed;  // the parsed argument
    bool pass_value;              // the method takes the event's value
  };
  bool resolve(Component& target, std::string_view method, std::string_view argument, Handler& out,
               std::string& error) const;
  void call(const Handler& h, const std::any& value) const;

  const char* name_;
  std::type_index value_type_;
  std::vector<Handler> bound_;
  std::vector<Handler> listeners_;
  std::vector<std::function<void(const std::any&)>> calls_;
};

template <class... Value>
class UiEvent {
  static_assert(sizeof...(Value) <= 1);

 public:
  explicit UiEvent(const char* name) : core_(name, value_type()) {}
  bool add_listener(Component& target, std::string_view method, std::string_view argument = {}) {
    return core_.add(target, method, argument);
  }
  void add_listener(std::function<void(Value...)> call) {
    core_.add([call = std::move(call)](const std::any& v) {
      if constexpr (sizeof...(Value) == 0) {
        (void)v;
        call();
      } else {
        call(std::any_cast<ValueType>(v));
      }
    });
  }
  void remove_all_listeners() { core_.remove_all_listeners(); }
  UiEventCore& core() { return core_; }
  const UiEventCore& core() const { return core_; }

 private:
  using ValueType = std::tuple_element_t<0, std::tuple<Value..., void>>;
  static std::type_index value_type() { return typeid(ValueType); }
  UiEventCore core_;
};

}  // namespace eng
