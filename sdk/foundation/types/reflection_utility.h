#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/data/type.h"

namespace sdk {

/// Flags. An interface counts as an abstract class, and a type is generic if its name has a "<".
enum class TypeFilters { None = 0, Concrete = 0, IncludeAbstract = 1, ExcludeObsolete = 4, ExcludeGeneric = 8 };

constexpr TypeFilters operator|(TypeFilters a, TypeFilters b) {
  return static_cast<TypeFilters>(static_cast<int>(a) | static_cast<int>(b));
}

/// `type.Mark(ObsoleteAttribute{})`; it also holds for derived types.
struct ObsoleteAttribute {};

/// How modules find implementations that they do not know. A type takes part once its module has registered it under
/// its dotted full name: `engine::RegisterType<Foo, IBar>("Pelko.Sdk.Bars.Foo")`. Lists are in the order of
/// registration. Any thread.
class ReflectionUtility {
 public:
  using Types = std::vector<const engine::TypeInfo*>;

  /// By its present or a former name; null if there is none.
  static const engine::TypeInfo* GetType(std::string_view fullName);

  /// The registered name of the object's actual class, or "Unknown".
  template <class T>
  static std::string FullNameOf(const T& object) {
    const engine::TypeInfo* type = engine::FindType(typeid(object));
    return type ? type->name : "Unknown";
  }
  /// The last part of `FullNameOf`.
  template <class T>
  static std::string SimpleNameOf(const T& object) {
    const std::string fullName = FullNameOf(object);
    return fullName.substr(fullName.rfind('.') + 1);
  }

  /// Null if `type` is null, is no `T`, or has no default constructor. What the constructor throws reaches the caller.
  template <class T>
  static std::unique_ptr<T> CreateInstance(const engine::TypeInfo* type) {
    return type ? type->Create<T>() : nullptr;
  }

  static Types GetImplementingTypes(const engine::TypeInfo& baseType, TypeFilters filter = TypeFilters::None);
  template <class Base>
  static Types GetImplementingTypes(TypeFilters filter = TypeFilters::None) {
    return GetImplementingTypes(engine::TypeOf<Base>(), filter);
  }

  /// The types whose own `Describe` sets a mark of type `Attribute`.
  template <class Attribute>
  static Types GetTypesWithAttribute(TypeFilters filter = TypeFilters::None) {
    Types types = GetTypes(filter);
    std::erase_if(types, [](const engine::TypeInfo* type) { return !type->marks.Find<Attribute>(); });
    return types;
  }

  /// False if either is null.
  static bool InheritsOrImplements(const engine::TypeInfo* checkedType, const engine::TypeInfo* baseType) {
    return checkedType && baseType && checkedType->IsA(*baseType);
  }

 private:
  static Types GetTypes(TypeFilters filter);
};

}  // namespace sdk
