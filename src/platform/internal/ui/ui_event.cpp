// UI event handlers: scene bindings resolved by reflection, listeners added by code, guarded calls.
#include "platform/ui_event.h"

#include <charconv>

#include <fmt/format.h>

#include "platform/internal/world.h"

namespace eng {

namespace {

// The argument's text as the value of a parameter type; empty when it does not read as one.
std::any parse_argument(std::type_index type, std::string_view text) {
  // The parameter's type picks the from_chars overload; its initial value is irrelevant. The whole
  // text has to be consumed: "12" reads as an int, while "12px", " 12" and "+12" do not.
  auto number = [text](auto value) -> std::any {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return {};
    return value;
  };
  if (type == typeid(std::string)) return std::string(text);
  if (type == typeid(int)) return number(0);
  if (type == typeid(float)) return number(0.0f);
  if (type == typeid(bool)) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
  }
  return {};
}

}  // namespace

// Two kinds of failure come back as false: with error left empty the component has no fitting
// method, with error filled a method exists but the argument does not read as its parameter.
// Callers depend on that difference, so error must be empty on entry.
bool UiEventCore::resolve(Component& target, std::string_view method, std::string_view argument,
                          Handler& out, std::string& error) const {
  const TypeInfo& type = target.type();
  out = {target.handle(), nullptr, {}, false};
  if (argument.empty()) {
    // For an event that carries a value, a method taking that value wins over one of the same name
    // without parameters. pass_value then makes call() hand over the event's value instead of the
    // fixed list.
    if (value_type_ != typeid(void)) {
      out.method = type.method(method, {value_type_});
      out.pass_value = out.method != nullptr;
    }
    if (!out.method) out.method = type.method(method, {});
    return out.method != nullptr;
  }
  // The order settles overloads, and the first one that exists is final. Given both an int and a
  // float overload, "1.5" is an error at int; float is not tried.
  for (std::type_index param : {std::type_index(typeid(int)), std::type_index(typeid(float)),
                                std::type_index(typeid(bool)), std::type_index(typeid(std::string))}) {
    const MethodInfo* m = type.method(method, {param});
    if (!m) continue;
    std::any value = parse_argument(param, argument);
    if (!value.has_value()) {
      error = fmt::format("the argument \"{}\" does not read as the parameter of {}.{}", argument, type.name, method);
      return false;
    }
    out.method = m;
    out.fixed.push_back(std::move(value));
    return true;
  }
  return false;
}

// Replaces the earlier scene bindings but leaves listeners added by code alone. A bad entry is
// logged and skipped while the others are still bound, so false can mean partly bound.
bool UiEventCore::bind(const Component& owner, const std::vector<Ref<GameObject>>& targets,
                       const std::vector<std::string>& methods, const std::vector<std::string>& arguments) {
  bound_.clear();
  World& world = current_world();
  bool all = true;
  auto fail = [&](const std::string& why) {
    world.log().error(owner.type().name, fmt::format("{} on '{}', {} handler {}", owner.type().name,
                                                     owner.game_object().name(), name_, why));
    all = false;
  };
  // Arguments may be fewer than methods, and the missing ones count as empty. With mismatched
  // lists nothing is bound, as the entries could not be paired up.
  if (targets.size() != methods.size() || arguments.size() > methods.size()) {
    fail(fmt::format("lists do not match: {} targets, {} methods, {} arguments", targets.size(), methods.size(),
                     arguments.size()));
    return false;
  }
  for (size_t i = 0; i < methods.size(); ++i) {
    const std::string_view argument = i < arguments.size() ? std::string_view(arguments[i]) : std::string_view();
    GameObject* target = targets[i].get();
    if (!target) {
      fail(fmt::format("{}: the target object is none", i));
      continue;
    }
    Handler h;
    std::string error;
    bool found = false;
    // The first component in order that resolves the method takes the binding. An unreadable
    // argument also ends the search, so that its message is reported rather than a later component
    // being bound instead.
    for (const auto& c : target->components())
      if ((found = resolve(*c, methods[i], argument, h, error)) || !error.empty()) break;
    if (found) {
      bound_.push_back(std::move(h));
    } else {
      fail(fmt::format("{}: {}", i, !error.empty() ? error
                                                   : fmt::format("'{}' has no method \"{}\" to bind{}", target->name(),
                                                                 methods[i], argument.empty() ? "" : " with an argument")));
    }
  }
  return all;
}

// Works on the one component given, without searching its object. Adding the same method twice
// makes it run twice per event.
bool UiEventCore::add(Component& target, std::string_view method, std::string_view argument) {
  Handler h;
  std::string error;
  if (resolve(target, method, argument, h, error)) {
    listeners_.push_back(std::move(h));
    return true;
  }
  current_world().log().error(target.type().name,
                              fmt::format("{} on '{}': {}", target.type().name, target.game_object().name(),
                                          !error.empty() ? error : fmt::format("no method \"{}\" for a {} listener", method, name_)));
  return false;
}

// The target is looked up by handle for each call, because an earlier handler in the same dispatch
// may have destroyed it.
void UiEventCore::call(const Handler& h, const std::any& value) const {
  World& world = current_world();
  auto* target = static_cast<Component*>(world.resolve(h.target));
  if (!target) return;  // destroyed since it was bound
  const std::string hook = fmt::format("{} {}", name_, h.method->name);
  world.guarded(*target, hook.c_str(), [&] {
    if (h.pass_value) {
      h.method->invoke(*target, {value});
    } else {
      h.method->invoke(*target, h.fixed);
    }
  });
}

// Scene bindings run first, then method listeners, then plain callables, each group in the order
// it was added. Callables have no target component, so they are guarded in the owner's name.
void UiEventCore::invoke(Component& owner, const std::any& value) const {
  // Copies, so that a handler adding listeners or rebinding does not disturb this dispatch.
  const std::vector<Handler> bound = bound_;
  const std::vector<Handler> listeners = listeners_;
  const auto calls = calls_;
  for (const Handler& h : bound) call(h, value);
  for (const Handler& h : listeners) call(h, value);
  World& world = current_world();
  for (const auto& c : calls) world.guarded(owner, name_, [&] { c(value); });
}

}  // namespace eng
