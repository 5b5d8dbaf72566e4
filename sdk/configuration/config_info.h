#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/data/type.h"

namespace sdk {

/// What makes a described class a configuration.
struct ConfigAttribute {
  /// The key of its entry in the catalog.
  std::string Id;
  /// A new object with every member at its default.
  std::shared_ptr<void> (*create)() = nullptr;
};

namespace Configuration {

/// The registry of configuration types. Any thread may ask.
class ConfigInfo {
 public:
  /// In the order of registration.
  static std::vector<const engine::TypeInfo*> ConfigTypes();
  /// Throws `InvalidConfigTypeException` for any other type.
  static ConfigAttribute GetConfigAttribute(const engine::TypeInfo& type);
  static bool IsValidConfigType(const engine::TypeInfo& type);
  /// The first type with exactly this id, or null.
  static const engine::TypeInfo* GetConfigType(std::string_view id);

  /// Adding a type again, or an engine object, changes nothing.
  static void Add(const engine::TypeInfo& type, ConfigAttribute attribute);
};

}  // namespace Configuration

/// Makes `T` a configuration. It is a plain class whose members start at their defaults; what `Describe` lists is read
/// from the catalog's entry `T::kConfigId`.
///
///     struct DummyAdsConfig {
///       static constexpr std::string_view kConfigId = "sdk-ads-dummy";
///       static void Describe(engine::Type<DummyAdsConfig>& type) { type.Field("Fill", &DummyAdsConfig::Fill); }
///
///       bool Fill = true;
///     };
///
///     RegisterConfig<DummyAdsConfig>("Pelko.Sdk.Ads.Dummy.DummyAdsConfig");  // In the module's `module.cpp`.
template <class T>
void RegisterConfig(std::string_view fullName) {
  static_assert(!std::is_abstract_v<T>, "Config Type must not be abstract.");
  engine::RegisterType<T>(fullName);
  Configuration::ConfigInfo::Add(engine::TypeOf<T>(), {std::string(T::kConfigId), []() -> std::shared_ptr<void> {
                                                         return std::make_shared<T>();
                                                       }});
}

/// An immutable configuration whose type is known at run time only.
class ConfigObject {
 public:
  ConfigObject() = default;
  ConfigObject(const engine::TypeInfo& type, std::shared_ptr<const void> record)
      : type(&type), record(std::move(record)) {}
  template <class T>
  ConfigObject(std::shared_ptr<T> config) : ConfigObject(engine::TypeOf<std::remove_const_t<T>>(), std::move(config)) {}

  /// Null when there is no object.
  const engine::TypeInfo* Type() const { return type; }
  /// The object, of exactly `Type()`; null when there is none.
  const void* Record() const { return record.get(); }

  /// Null when there is no object, or it is of another type.
  template <class T>
  std::shared_ptr<const T> As() const {
    return type == &engine::TypeOf<T>() ? std::static_pointer_cast<const T>(record) : nullptr;
  }

 private:
  const engine::TypeInfo* type = nullptr;
  std::shared_ptr<const void> record;
};

}  // namespace sdk
