#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/data/enum_info.h"
#include "engine/data/json_form.h"

// What a reader or writer of described types needs to know about the value of a field. Only such readers and writers
// (scene loading, JSON mapping, the save file) use this header directly.
namespace engine {

class Asset;
class TypeInfo;
template <class T>
const TypeInfo& TypeOf();

class ValueType {
 public:
  enum class Kind {
    kBool,
    kFloat,
    kDouble,
    kString,
    kInteger,    ///< `IntegerType`
    kEnum,       ///< `EnumType`
    kCustom,     ///< `CustomType`: anything with a `JsonForm`
    kRecord,     ///< `RecordType`: a class with `Describe`, held by value
    kList,       ///< `ListType`: a vector, an array or a set
    kMap,        ///< `MapType`
    kOptional,   ///< `OptionalType`
    kOwned,      ///< `OwnedType`: a unique or shared pointer, possibly to a derived class
    kReference,  ///< `ReferenceType`: a `Ref`
    kEvent,      ///< `EventType`
  };

  virtual Kind GetKind() const = 0;
  virtual const std::type_info& Id() const = 0;
  /// A value of this type as its default constructor makes it.
  virtual std::shared_ptr<void> New() const = 0;

  template <class T>
  bool Is() const {
    return Id() == typeid(T);
  }
  /// The view that `GetKind` names.
  template <class View>
  const View& As() const {
    return static_cast<const View&>(*this);
  }

 protected:
  ~ValueType() = default;
};

struct IntegerType : ValueType {
  virtual std::int64_t Get(const void* value) const = 0;
  /// False, and no change, when the number does not fit.
  virtual bool Set(void* value, std::int64_t number) const = 0;
};

struct EnumType : IntegerType {
  virtual const EnumInfo& Info() const = 0;
};

struct CustomType : ValueType {
  virtual bool Read(const Json& json, void* value) const = 0;
  virtual void Write(const void* value, Json& json) const = 0;
};

struct RecordType : ValueType {
  virtual const TypeInfo& Info() const = 0;
};

struct ListType : ValueType {
  virtual const ValueType& Item() const = 0;
  /// True for a vector. An array keeps its length, and a set its own order.
  virtual bool IsVector() const = 0;
  /// Empties the list; an array's items go back to their defaults.
  virtual void Clear(void* list) const = 0;
  /// Moves `item` to the end of the list, or to `index` of an array. False beyond an array's end.
  virtual bool Put(void* list, std::size_t index, void* item) const = 0;
  virtual void ForEach(const void* list, const std::function<void(const void* item)>& visit) const = 0;
};

struct MapType : ValueType {
  virtual const ValueType& Key() const = 0;
  virtual const ValueType& Item() const = 0;
  virtual void Clear(void* map) const = 0;
  /// Moves `key` and `item` into the map.
  virtual void Put(void* map, void* key, void* item) const = 0;
  virtual void ForEach(const void* map, const std::function<void(const void* key, const void* item)>& visit) const = 0;
};

struct OptionalType : ValueType {
  virtual const ValueType& Item() const = 0;
  /// Null when empty.
  virtual void* Get(const void* optional) const = 0;
  /// Moves `item` in; null empties.
  virtual void Set(void* optional, void* item) const = 0;
};

struct OwnedType : ValueType {
  struct Target {
    void* address = nullptr;  ///< Of the whole object.
    const std::type_info* type = nullptr;
  };
  virtual const TypeInfo& Declared() const = 0;
  virtual Target Get(const void* pointer) const = 0;
  /// Takes over an object made with `new`, given by the address of its declared type; null empties.
  virtual void Adopt(void* pointer, void* object) const = 0;
};

struct ReferenceType : ValueType {
  virtual const std::type_info& TargetId() const = 0;
  /// The declared type when it is an asset, otherwise null.
  virtual const TypeInfo* AssetType() const = 0;
  virtual bool Fits(Tracked& target) const = 0;
  /// `target` fits or is null.
  virtual void Set(void* reference, Tracked* target) const = 0;
  /// What the reference points to; null when it is empty or its target is gone.
  virtual const Tracked* Get(const void* reference) const = 0;
};

struct EventType : ValueType {
  /// The type of the event's first argument; `void` without one.
  virtual const std::type_info& PayloadId() const = 0;
  virtual EventBase& Get(void* event) const = 0;
};

template <class T>
const ValueType& ValueTypeOf();

namespace detail {

template <class T, class View, ValueType::Kind kKind>
struct TypedView : View {
  ValueType::Kind GetKind() const final { return kKind; }
  const std::type_info& Id() const final { return typeid(T); }
  std::shared_ptr<void> New() const final {
    return {new T(), +[](void* value) { delete static_cast<T*>(value); }};
  }

  static T& Of(const void* value) { return *static_cast<T*>(const_cast<void*>(value)); }
};

template <class T>
T&& Take(void* value) {
  return std::move(*static_cast<T*>(value));
}

template <class T>
concept MapLike = requires {
  typename T::mapped_type;
}
&&!HasJsonForm<T>;
template <class T>
concept SetLike = requires(T set, typename T::value_type item) {
  set.insert(item);
}
&&!MapLike<T> && !HasJsonForm<T>;

template <class T>
struct ViewOf : TypedView<T, RecordType, ValueType::Kind::kRecord> {
  static_assert(
      requires { &T::Describe; }, "The type of a described field needs a Describe or a JsonForm");
  const TypeInfo& Info() const override { return TypeOf<T>(); }
};

template <>
struct ViewOf<bool> : TypedView<bool, ValueType, ValueType::Kind::kBool> {};
template <>
struct ViewOf<float> : TypedView<float, ValueType, ValueType::Kind::kFloat> {};
template <>
struct ViewOf<double> : TypedView<double, ValueType, ValueType::Kind::kDouble> {};
template <>
struct ViewOf<std::string> : TypedView<std::string, ValueType, ValueType::Kind::kString> {};

template <class T, class Number, class View, ValueType::Kind kKind>
struct NumberView : TypedView<T, View, kKind> {
  std::int64_t Get(const void* value) const override { return static_cast<std::int64_t>(this->Of(value)); }
  bool Set(void* value, std::int64_t number) const override {
    if (!std::in_range<Number>(number)) return false;
    this->Of(value) = static_cast<T>(number);
    return true;
  }
};

template <std::integral T>
struct ViewOf<T> : NumberView<T, T, IntegerType, ValueType::Kind::kInteger> {};

template <class T>
requires std::is_enum_v<T>
struct ViewOf<T> : NumberView<T, std::underlying_type_t<T>, EnumType, ValueType::Kind::kEnum> {
  const EnumInfo& Info() const override { return EnumInfoOf<T>(); }
};

template <HasJsonForm T>
struct ViewOf<T> : TypedView<T, CustomType, ValueType::Kind::kCustom> {
  bool Read(const Json& json, void* value) const override { return JsonForm<T>::Read(json, this->Of(value)); }
  void Write(const void* value, Json& json) const override { JsonForm<T>::Write(this->Of(value), json); }
};

template <class T>
struct ListView : TypedView<T, ListType, ValueType::Kind::kList> {
  using Value = typename T::value_type;
  static constexpr bool kIsVector = std::same_as<T, std::vector<Value>>;

  const ValueType& Item() const override { return ValueTypeOf<Value>(); }
  bool IsVector() const override { return kIsVector; }
  void Clear(void* list) const override { this->Of(list) = T{}; }
  bool Put(void* list, [[maybe_unused]] std::size_t index, void* item) const override {
    T& items = this->Of(list);
    if constexpr (kIsVector) {
      items.push_back(Take<Value>(item));
    } else if constexpr (SetLike<T>) {
      items.insert(Take<Value>(item));
    } else {
      if (index >= items.size()) return false;
      items[index] = Take<Value>(item);
    }
    return true;
  }
  void ForEach(const void* list, const std::function<void(const void*)>& visit) const override {
    for (const Value& item : std::as_const(this->Of(list))) visit(&item);
  }
};
template <class T>
struct ViewOf<std::vector<T>> : ListView<std::vector<T>> {};
template <class T, std::size_t N>
struct ViewOf<std::array<T, N>> : ListView<std::array<T, N>> {};
template <SetLike T>
struct ViewOf<T> : ListView<T> {};

template <MapLike T>
struct ViewOf<T> : TypedView<T, MapType, ValueType::Kind::kMap> {
  const ValueType& Key() const override { return ValueTypeOf<typename T::key_type>(); }
  const ValueType& Item() const override { return ValueTypeOf<typename T::mapped_type>(); }
  void Clear(void* map) const override { this->Of(map).clear(); }
  void Put(void* map, void* key, void* item) const override {
    this->Of(map)[Take<typename T::key_type>(key)] = Take<typename T::mapped_type>(item);
  }
  void ForEach(const void* map, const std::function<void(const void*, const void*)>& visit) const override {
    for (const auto& [key, item] : this->Of(map)) visit(&key, &item);
  }
};

template <class T>
struct ViewOf<std::optional<T>> : TypedView<std::optional<T>, OptionalType, ValueType::Kind::kOptional> {
  const ValueType& Item() const override { return ValueTypeOf<T>(); }
  void* Get(const void* optional) const override { return this->Of(optional) ? &*this->Of(optional) : nullptr; }
  void Set(void* optional, void* item) const override {
    this->Of(optional).reset();
    if (item) this->Of(optional).emplace(Take<T>(item));
  }
};

template <class Pointer>
struct OwnedView : TypedView<Pointer, OwnedType, ValueType::Kind::kOwned> {
  using T = std::remove_const_t<typename Pointer::element_type>;

  const TypeInfo& Declared() const override { return TypeOf<T>(); }
  OwnedType::Target Get(const void* pointer) const override {
    T* object = const_cast<T*>(this->Of(pointer).get());
    if (!object) return {};
    if constexpr (std::is_polymorphic_v<T>) return {dynamic_cast<void*>(object), &typeid(*object)};
    return {object, &typeid(T)};
  }
  void Adopt(void* pointer, void* object) const override {
    this->Of(pointer) = std::unique_ptr<T>(static_cast<T*>(object));
  }
};
template <class T>
struct ViewOf<std::unique_ptr<T>> : OwnedView<std::unique_ptr<T>> {};
template <class T>
struct ViewOf<std::shared_ptr<T>> : OwnedView<std::shared_ptr<T>> {};

template <class T>
struct ViewOf<Ref<T>> : TypedView<Ref<T>, ReferenceType, ValueType::Kind::kReference> {
  const std::type_info& TargetId() const override { return typeid(T); }
  const TypeInfo* AssetType() const override {
    if constexpr (std::is_base_of_v<Asset, T>) return &TypeOf<std::remove_const_t<T>>();
    return nullptr;
  }
  bool Fits(Tracked& target) const override { return dynamic_cast<T*>(&target); }
  void Set(void* reference, Tracked* target) const override { this->Of(reference) = dynamic_cast<T*>(target); }
  const Tracked* Get(const void* reference) const override { return this->Of(reference).Get(); }
};

template <class... Args>
struct ViewOf<Event<Args...>> : TypedView<Event<Args...>, EventType, ValueType::Kind::kEvent> {
  const std::type_info& PayloadId() const override { return *std::array{&typeid(Args)..., &typeid(void)}.front(); }
  EventBase& Get(void* event) const override { return this->Of(event); }
};

}  // namespace detail

template <class T>
const ValueType& ValueTypeOf() {
  static const detail::ViewOf<T> view{};
  return view;
}

}  // namespace engine
