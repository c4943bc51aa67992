#pragma once
// Reflection: each component type registers once, with its name (for scene files), its fields in
// declaration order (for scene loading and template copies), its methods by name (for timed calls,
// messages, UI bindings and animation events) and the static fields of its class (reset for every
// engine instance and shown in the runner's report).
//
// Each member is named once: the macros take the member and register it under its own name.
//
//   ENG_REGISTER_TYPE(Turret, eng::Behaviour) {
//     ENG_FIELD(speed);           // scene field "speed"; a member "range_" is the field "range"
//     ENG_METHOD(Fire);           // callable by name; invoke<&Turret::Fire>(0.5) finds it by member
//     ENG_RECEIVER(ApplyDamage);  // reachable by by-name messages
//     ENG_STATIC(shots);          // "Turret.shots", reset for every engine instance
//     type.field("min_value", &Turret::min_);  // an explicit name only where it differs from the member
//     type.method("Aim", static_cast<void (Turret::*)(int)>(&Turret::Aim));  // one of overloads
//     ENG_FIELD_CHECKED(time, kValidTime);  // scene loading refuses values the FieldCheck fails
//   }
//
// A static of a plain class (not a component) is an eng::Static<T>, which registers itself where it
// is declared: static inline eng::Static<bool> locked{"Cursor.locked", false};
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/behaviour.h"
#include "platform/field_traits.h"
#include "platform/routine.h"

namespace eng {

class Component;
class Behaviour;
struct TypeInfo;

struct FieldInfo {
  std::string name;
  FieldShape shape;
  std::function<void*(Component&)> address;
  // Copies the field from one component to another of the same type, remapping references.
  std::function<void(Component& to, const Component& from, const RefRemap& remap)> copy;
  // The field's validity test, when it has one: scene loading refuses a value it fails with
  // `refusal` ("must not be negative", "expected a number from 0 to 10") and the value.
  std::function<bool(const void* value)> valid;
  std::string refusal;
};

// A validity test of a field of type M, and the values it takes in words ("a number from 0 to 10").
template <class M>
struct FieldCheck {
  bool (*valid)(const M&);
  const char* expected;
};

struct MethodInfo {
  std::string name;
  std::vector<std::type_index> params;
  bool receiver = false;  // reachable by messages
  bool returns_routine = false;
  // Calls the method with arguments whose types match params exactly.
  std::function<void(Component&, const std::vector<std::any>&)> invoke;
};

// A static field of a game class: its value at registration is the value every engine instance
// starts from.
struct StaticFieldInfo {
  std::string name;  // "Class.field"
  FieldShape shape;
  void* address = nullptr;
  std::function<void()> reset;
};

struct TypeInfo {
  std::string name;
  // The base's slot, read on use: types register in static initialisation, in no promised order.
  const TypeInfo* const* base_slot = nullptr;
  std::function<std::unique_ptr<Component>()> create;  // empty for abstract types
  uint32_t hooks = 0;                                  // HookBit mask
  bool behaviour = false;                              // derives from Behaviour
  std::vector<FieldInfo> fields;                       // own fields; base fields come first in all_fields
  std::vector<MethodInfo> methods;
  std::vector<StaticFieldInfo> statics;

  const TypeInfo* base() const { return base_slot ? *base_slot : nullptr; }
  std::vector<const FieldInfo*> all_fields() const;
  // The same fields in the same order, without building a list (template copies).
  template <class Fn>
  void for_each_field(Fn&& fn) const {
    if (const TypeInfo* b = base()) b->for_each_field(fn);
    for (const auto& f : fields) fn(f);
  }
  const FieldInfo* field(std::string_view name) const;
  // Own methods first, then the base's.
  const MethodInfo* method(std::string_view name) const;
  const MethodInfo* method(std::string_view name, const std::vector<std::type_index>& params) const;
  bool is_a(const TypeInfo& other) const;
};

enum HookBit : uint32_t {
  kHookAwake = 1 << 0,
  kHookOnEnable = 1 << 1,
  kHookStart = 1 << 2,
  kHookFixedUpdate = 1 << 3,
  kHookUpdate = 1 << 4,
  kHookLateUpdate = 1 << 5,
  kHookOnGui = 1 << 6,
  kHookOnDisable = 1 << 7,
  kHookOnDestroy = 1 << 8,
};

class TypeRegistry {
 public:
  static TypeRegistry& global();
  void add(std::unique_ptr<TypeInfo> type);
  const TypeInfo* find(std::string_view name) const;
  const std::vector<std::unique_ptr<TypeInfo>>& types() const { return types_; }
  // Every static field of every registered type, in registration order.
  std::vector<const StaticFieldInfo*> statics() const;
  void reset_statics() const;
  void add_free_static(StaticFieldInfo info) { free_statics_.push_back(std::move(info)); }

 private:
  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::vector<StaticFieldInfo> free_statics_;  // statics of plain classes (eng::Static)
};

// A static field of a plain class: registers itself for the per-instance reset and the report's
// "state" when it is constructed, so that it cannot be forgotten.
template <class T>
class Static {
 public:
  explicit Static(const char* name, T initial = T{}) : value_(initial) {
    StaticFieldInfo s;
    s.name = name;
    s.shape = FieldTraits<T>::shape();
    s.address = &value_;
    s.reset = [this, initial = std::move(initial)]() { value_ = initial; };
    TypeRegistry::global().add_free_static(std::move(s));
  }
  Static(const Static&) = delete;
  Static& operator=(const Static&) = delete;
  Static& operator=(const T& value) {
    value_ = value;
    return *this;
  }
  operator const T&() const { return value_; }
  T& get() { return value_; }
  const T& get() const { return value_; }

 private:
  T value_;
};

template <class T>
struct TypeSlot {
  static inline const TypeInfo* info = nullptr;
};

[[noreturn]] void fault_unregistered(const char* cpp_name);

template <class T>
const TypeInfo& type_of() {
  if (!TypeSlot<T>::info) fault_unregistered(typeid(T).name());
  return *TypeSlot<T>::info;
}

namespace detail {

template <class T, class Base>
uint32_t overridden_hooks() {
  uint32_t mask = 0;
  if constexpr (std::is_base_of_v<Behaviour, T>) {
#define ENG_HOOK_BIT(fn, bit) \
  if (!std::is_same_v<decltype(&T::fn), void (Behaviour::*)()>) mask |= bit;
    ENG_HOOK_BIT(awake, kHookAwake)
    ENG_HOOK_BIT(on_enable, kHookOnEnable)
    ENG_HOOK_BIT(start, kHookStart)
    ENG_HOOK_BIT(fixed_update, kHookFixedUpdate)
    ENG_HOOK_BIT(update, kHookUpdate)
    ENG_HOOK_BIT(late_update, kHookLateUpdate)
    ENG_HOOK_BIT(on_gui, kHookOnGui)
    ENG_HOOK_BIT(on_disable, kHookOnDisable)
    ENG_HOOK_BIT(on_destroy, kHookOnDestroy)
#undef ENG_HOOK_BIT
  }
  return mask;
}

template <class Arg>
const std::decay_t<Arg>& arg_at(const std::vector<std::any>& args, size_t i) {
  return *std::any_cast<std::decay_t<Arg>>(&args[i]);
}

}  // namespace detail

namespace detail {
// A member's scene name: the member's own name without a trailing '_' (private engine members).
std::string scene_field_name(std::string_view member);
void register_method_key(const void* key, const std::string& name);
// Whether a value of this kind (a number, or any part of a 2- or 3-vector) is below 0.
bool below_zero(const void* value, FieldKind kind);
}  // namespace detail

template <class T>
class TypeBuilder {
 public:
  using Class = T;
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class M>
  TypeBuilder& field(std::string name, M T::*member) {
    FieldInfo f;
    f.name = std::move(name);
    f.shape = FieldTraits<M>::shape();
    f.address = [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); };
    f.copy = [member](Component& to, const Component& from, const RefRemap& remap) {
      FieldTraits<M>::copy(static_cast<T&>(to).*member, static_cast<const T&>(from).*member, remap);
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }
  // Marks the field registered last (a size, radius or mass) as one that scene data may not set
  // below 0, in any part of a vector.
  TypeBuilder& non_negative() {
    FieldInfo& f = info_.fields.back();
    f.valid = [kind = f.shape.kind](const void* value) { return !detail::below_zero(value, kind); };
    f.refusal = "must not be negative";
    return *this;
  }

  // A field whose scene values must pass a test.
  template <class M>
  TypeBuilder& field(std::string name, M T::*member, FieldCheck<M> check) {
    field(std::move(name), member);
    info_.fields.back().valid = [valid = check.valid](const void* value) { return valid(*static_cast<const M*>(value)); };
    info_.fields.back().refusal = std::string("expected ") + check.expected;
    return *this;
  }

  // A method callable by name; with arguments it is reachable by messages whose arguments match.
  template <class R, class C, class... Args>
  TypeBuilder& method(std::string name, R (C::*fn)(Args...)) {
    static_assert(std::is_base_of_v<C, T>);
    MethodInfo m;
    m.name = std::move(name);
    m.params = {std::type_index(typeid(std::decay_t<Args>))...};
    m.returns_routine = std::is_same_v<R, Routine>;
    m.invoke = [fn](Component& c, const std::vector<std::any>& args) {
      invoke_with(static_cast<T&>(c), fn, args, std::index_sequence_for<Args...>{});
    };
    info_.methods.push_back(std::move(m));
    return *this;
  }
  // A method that messages may reach (by name, with exactly its parameter list).
  template <class R, class C, class... Args>
  TypeBuilder& receiver(std::string name, R (C::*fn)(Args...)) {
    method(std::move(name), fn);
    info_.methods.back().receiver = true;
    return *this;
  }

  // The same, for a member function known at compile time: typed timed calls and routines
  // (Behaviour::invoke<&T::Method>) find it by its member pointer.
  template <auto Method>
  TypeBuilder& method(std::string name) {
    detail::register_method_key(&detail::method_key<Method>, name);
    return method(std::move(name), Method);
  }
  template <auto Method>
  TypeBuilder& receiver(std::string name) {
    detail::register_method_key(&detail::method_key<Method>, name);
    return receiver(std::move(name), Method);
  }

  template <class M>
  TypeBuilder& static_field(std::string name, M* address) {
    StaticFieldInfo s;
    s.name = info_.name + "." + name;
    s.shape = FieldTraits<M>::shape();
    s.address = address;
    s.reset = [address, initial = *address]() { *address = initial; };
    info_.statics.push_back(std::move(s));
    return *this;
  }

 private:
  template <class R, class C, class... Args, size_t... I>
  static void invoke_with(T& self, R (C::*fn)(Args...), const std::vector<std::any>& args,
                          std::index_sequence<I...>);
  TypeInfo& info_;
};

void start_routine_from_method(Component& self, Routine routine);

template <class T>
template <class R, class C, class... Args, size_t... I>
void TypeBuilder<T>::invoke_with(T& self, R (C::*fn)(Args...), const std::vector<std::any>& args,
                                 std::index_sequence<I...>) {
  if constexpr (std::is_same_v<R, Routine>) {
    start_routine_from_method(self, (self.*fn)(detail::arg_at<Args>(args, I)...));
  } else {
    (self.*fn)(detail::arg_at<Args>(args, I)...);
  }
}

template <class T, class Base>
void register_type(const char* name, void (*describe)(TypeBuilder<T>&)) {
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  info->base_slot = &TypeSlot<Base>::info;
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
    info->create = [] { return std::unique_ptr<Component>(new T()); };
  info->hooks = detail::overridden_hooks<T, Base>();
  info->behaviour = std::is_base_of_v<Behaviour, T>;
  TypeSlot<T>::info = info.get();
  TypeBuilder<T> builder(*info);
  describe(builder);
  TypeRegistry::global().add(std::move(info));
}

}  // namespace eng

// Registers a component type with its base; the block that follows describes fields and methods.
// Place it in the type's source file.
#define ENG_REGISTER_TYPE(Type, Base)                                                \
  static void eng_describe_##Type(::eng::TypeBuilder<Type>& type);                   \
  static const bool eng_registered_##Type = [] {                                     \
    ::eng::register_type<Type, Base>(#Type, &eng_describe_##Type);                   \
    return true;                                                                     \
  }();                                                                               \
  static void eng_describe_##Type([[maybe_unused]] ::eng::TypeBuilder<Type>& type)

// Inside a registration block: a member registered under its own name.
#define ENG_FIELD(member)                                      \
  type.field(::eng::detail::scene_field_name(#member),         \
             &std::remove_reference_t<decltype(type)>::Class::member)
// The same, with a validity test (an eng::FieldCheck) that scene loading applies.
#define ENG_FIELD_CHECKED(member, check)                       \
  type.field(::eng::detail::scene_field_name(#member),         \
             &std::remove_reference_t<decltype(type)>::Class::member, check)
#define ENG_METHOD(member) \
  type.template method<&std::remove_reference_t<decltype(type)>::Class::member>(#member)
#define ENG_RECEIVER(member) \
  type.template receiver<&std::remove_reference_t<decltype(type)>::Class::member>(#member)
#define ENG_STATIC(member) \
  type.static_field(#member, &std::remove_reference_t<decltype(type)>::Class::member)
