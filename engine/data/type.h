#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/value_type.h"

namespace engine {

class Component;
class Routine;

/// Facts that a higher layer attaches to a type or a field, such as a configuration's id.
class Marks {
 public:
  template <class Mark>
  const Mark* Find() const {
    for (const std::any& mark : all) {
      if (const Mark* found = std::any_cast<Mark>(&mark)) return found;
    }
    return nullptr;
  }

  std::vector<std::any> all;
};

class FieldInfo {
 public:
  /// A `Ref` that data may leave unset.
  FieldInfo& Optional();
  /// What a `Ref` refers to when data does not say, such as "." for the same object.
  FieldInfo& Default(std::string_view reference);
  FieldInfo& Mark(std::any mark);

  /// Calls `read` with the field's value in `record`.
  void Read(const void* record, const std::function<void(const void* value)>& read) const;
  /// Lets `change` alter the field's value in `record`. A property's setter is called when it returns true.
  void Change(void* record, const std::function<bool(void* value)>& change) const;
  /// Sets a field that is known to be a `T`, without allocating.
  template <class T>
  void Set(void* record, T value) const {
    if (locate) {
      *static_cast<T*>(locate(record)) = std::move(value);
    } else {
      set(record, &value);
    }
  }

  std::string_view name;
  const ValueType* type = nullptr;
  bool isOptional = false;
  std::string_view defaultReference{};
  Marks marks{};

  /// A member has `locate`, a property has `get` and `set`.
  std::function<void*(void* record)> locate{};
  std::function<void(const void* record, void* value)> get{};
  std::function<void(void* record, void* value)> set{};
};

struct OperationInfo {
  std::string_view name;
  const ValueType* argument = nullptr;  ///< Null when it takes none.
  std::function<void(void* record, const void* argument)> call;
};

/// The run-time description of a class. A "record" is the address of an object of exactly that class.
class TypeInfo {
 public:
  struct BaseInfo {
    const TypeInfo* type;
    void* (*cast)(void* record);
  };

  const FieldInfo* FindField(std::string_view fieldName) const;
  const OperationInfo* FindOperation(std::string_view operationName) const;
  /// Whether this is `other`, or lists it as a base, directly or not.
  bool IsA(const TypeInfo& other) const;
  /// The address of the `base` within `record`; null when it is no base.
  void* Cast(void* record, const TypeInfo& base) const;

  /// A new object of this type as its base `T`; null when it is no `T` or cannot be made.
  template <class T>
  std::unique_ptr<T> Create() const {
    return std::unique_ptr<T>(create && IsA(TypeOf<T>()) ? static_cast<T*>(Cast(create(), TypeOf<T>())) : nullptr);
  }

  void Inherit(BaseInfo base);

  std::string name;
  const std::type_info* id = nullptr;
  std::vector<BaseInfo> bases;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  Marks marks;
  bool isAbstract = false;
  bool isComponent = false;
  int order = 0;
  std::vector<const TypeInfo& (*)()> companions;

  void* (*create)() = nullptr;                    ///< Null without a public default constructor.
  Tracked* (*asTracked)(void* record) = nullptr;  ///< Null unless it is a `Tracked`.
  std::function<std::unique_ptr<Tracked>(std::string_view path)> loadFile;
  std::function<void(void* record)> afterRead;
};

namespace detail {

/// The one parameter of a method or of a lambda that also takes the object; `void` without one.
template <class Function>
struct Parameter;
template <class R, class C, class... A>
struct Parameter<R (C::*)(A...)> {
  static_assert(sizeof...(A) <= 1, "An operation takes at most one argument");
  static_assert(!std::same_as<R, Routine>, "Bind a function that starts the routine");
  using Type = std::remove_cvref_t<typename std::tuple_element_t<0, std::tuple<A..., void>>>;
};
template <class R, class C, class... A>
struct Parameter<R (C::*)(A...) const> : Parameter<R (C::*)(A...)> {};
template <class R, class Self, class... A>
struct Parameter<R (*)(Self, A...)> : Parameter<R (Tracked::*)(A...)> {};
template <class Lambda>
requires std::is_class_v<Lambda>
struct Parameter<Lambda> : Parameter<decltype(+std::declval<Lambda>())> {
};

/// How an argument is kept between the loading of a binding and its call.
template <class T>
using Stored = std::conditional_t<std::is_pointer_v<T>, Ref<std::remove_pointer_t<T>>,
                                  std::conditional_t<std::same_as<T, std::string_view>, std::string, T>>;

}  // namespace detail

/// Passed to a class's `static void Describe(engine::Type<Class>& type)`, the one place that lists what data may set
/// and call. Scene loading, JSON mapping and the save file all read that list. Names are string literals.
/// A class without a `Describe` of its own has that of its base.
template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : info(info) {}

  /// The name of a type that is never registered, where a file format needs one.
  void Name(std::string_view name) { info.name = name; }

  /// Takes over the fields and operations of a base class, and lets `T` stand wherever `B` is declared.
  template <class B>
  void Base() {
    info.Inherit({&TypeOf<B>(), [](void* record) -> void* { return static_cast<B*>(static_cast<T*>(record)); }});
  }

  /// A number, text, enumeration, vector, colour, described record, container of those, `Ref` or `Event`.
  /// Data must set a `Ref` unless it is made `Optional`.
  template <class M, class C>
  FieldInfo& Field(std::string_view name, M C::*member) {
    FieldInfo& field = AddField<M>(name);
    field.locate = [member](void* record) -> void* { return &(static_cast<T*>(record)->*member); };
    return field;
  }

  /// A field behind two functions. While data is loaded, the setter runs before `OnCreate`.
  template <class Getter, class Setter>
  FieldInfo& Property(std::string_view name, Getter getter, Setter setter) {
    using M = detail::Stored<std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>>;
    FieldInfo& field = AddField<M>(name);
    field.get = [getter](const void* record, void* value) {
      *static_cast<M*>(value) = std::invoke(getter, *static_cast<const T*>(record));
    };
    field.set = [setter](void* record, void* value) {
      std::invoke(setter, *static_cast<T*>(record), detail::Take<M>(value));
    };
    return field;
  }

  /// What a binding may call: a method with at most one argument, or a plain lambda `(T&)` or `(T&, Argument)`.
  template <class Function>
  void Operation(std::string_view name, Function function) {
    using Argument = detail::Stored<typename detail::Parameter<Function>::Type>;
    if constexpr (std::is_void_v<Argument>) {
      info.operations.push_back(
          {name, nullptr, [function](void* record, const void*) { std::invoke(function, *static_cast<T*>(record)); }});
    } else {
      info.operations.push_back({name, &ValueTypeOf<Argument>(), [function](void* record, const void* argument) {
                                   std::invoke(function, *static_cast<T*>(record),
                                               *static_cast<const Argument*>(argument));
                                 }});
    }
  }

  /// Components with a lower order get each hook first; the default is 0, and ties go by age.
  void Order(int order) { info.order = order; }

  /// A component that is added to the object, before this one, when it lacks one.
  template <class Companion>
  void Requires() {
    info.companions.push_back(&TypeOf<Companion>);
  }

  /// For an asset whose files are not described JSON. `load` gets the asset's path and returns null on failure.
  void LoadWith(std::unique_ptr<T> (*load)(std::string_view path)) { info.loadFile = load; }

  /// Runs after JSON has been read into an object.
  void AfterRead(void (T::*method)()) {
    info.afterRead = [method](void* record) { (static_cast<T*>(record)->*method)(); };
  }

  void Mark(std::any mark) { info.marks.all.push_back(std::move(mark)); }

 private:
  template <class M>
  FieldInfo& AddField(std::string_view name) {
    return info.fields.emplace_back(FieldInfo{.name = name, .type = &ValueTypeOf<M>()});
  }

  TypeInfo& info;
};

namespace detail {

template <class T, class Described>
void RunDescribe(Type<T>& type, void (*describe)(Type<Described>&)) {
  if constexpr (std::same_as<T, Described>) {
    describe(type);
  } else {
    type.template Base<Described>();
  }
}

/// Descriptions are never destroyed: objects with static storage may need them to the very end.
TypeInfo& NewTypeInfo(const std::type_info& id);
void Register(TypeInfo& info, std::string_view name);

template <class T>
TypeInfo& MutableTypeOf() {
  static TypeInfo& described = []() -> TypeInfo& {
    TypeInfo& info = NewTypeInfo(typeid(T));
    info.isAbstract = std::is_abstract_v<T>;
    info.isComponent = std::is_base_of_v<Component, T>;
    if constexpr (std::is_default_constructible_v<T>) info.create = []() -> void* { return new T(); };
    if constexpr (std::is_convertible_v<T*, Tracked*>) {
      info.asTracked = [](void* record) -> Tracked* { return static_cast<T*>(record); };
    }
    if constexpr (requires { &T::Describe; }) {
      Type<T> type(info);
      RunDescribe(type, &T::Describe);
    }
    return info;
  }();
  return described;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
  return detail::MutableTypeOf<T>();
}

/// Lets files name `T`. `Bases` are bases that its `Describe` does not list, typically interfaces.
/// Call at start-up on the main thread; registering a type again changes nothing.
template <class T, class... Bases>
void RegisterType(std::string_view name) {
  TypeInfo& info = detail::MutableTypeOf<T>();
  ((info.IsA(TypeOf<Bases>()) ? void() : Type<T>(info).template Base<Bases>()), ...);
  detail::Register(info, name);
}

/// These three know registered types only. Any thread may call them.
const TypeInfo* FindType(std::string_view name);
const TypeInfo* FindType(const std::type_info& id);
/// In the order of registration.
std::vector<const TypeInfo*> RegisteredTypes();

}  // namespace engine
