#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/data/type.h"
#include "sdk/configuration/config.h"
#include "sdk/injection/dependency_provider.h"

namespace sdk {

/// One way to make a class from its dependencies.
struct Constructor {
  using Arguments = std::span<const std::shared_ptr<void>>;

  std::vector<ParameterType> parameters;
  std::shared_ptr<void> (*invoke)(Arguments arguments) = nullptr;
};

/// The registered constructors of a class, in order. Main thread only.
std::vector<Constructor>& ConstructorsOf(const engine::TypeInfo& type);

namespace detail {

template <class Service>
struct Dependency {
  static ParameterType Describe() { return {.service = &engine::TypeOf<Service>()}; }
  static std::shared_ptr<Service> Unpack(const std::shared_ptr<void>& value) {
    return std::static_pointer_cast<Service>(value);
  }
};

template <class Settings>
struct Dependency<IConfigHandle<Settings>> {
  static ParameterType Describe() {
    return {.service = &engine::TypeOf<IConfigHandle<Settings>>(),
            .getConfigHandle = []() -> std::shared_ptr<void> { return Configuration::Config::GetHandle<Settings>(); }};
  }
  static std::shared_ptr<IConfigHandle<Settings>> Unpack(const std::shared_ptr<void>& value) {
    return std::static_pointer_cast<IConfigHandle<Settings>>(value);
  }
};

template <class Service>
struct Dependency<std::vector<Service>> {
  static ParameterType Describe() { return {.service = &engine::TypeOf<Service>(), .isCollection = true}; }
  static std::vector<std::shared_ptr<Service>> Unpack(const std::shared_ptr<void>& value) {
    return *static_cast<std::vector<std::shared_ptr<Service>>*>(value.get());
  }
};

template <class T, class... Services, std::size_t... Index>
std::shared_ptr<void> Construct([[maybe_unused]] Constructor::Arguments arguments, std::index_sequence<Index...>) {
  return std::make_shared<T>(Dependency<Services>::Unpack(arguments[Index])...);
}

}  // namespace detail

/// Tells the `DependencyActivator` of a constructor of `T` that takes a `std::shared_ptr` to each of `Services`.
/// `std::vector<Service>` stands for a vector of such pointers. A default constructor needs no registration.
///
///     engine::RegisterType<PrivacyService, IPrivacyService>("Pelko.Sdk.Privacy.PrivacyService");
///     RegisterConstructor<PrivacyService, IConfigService, ILogger, IFileSystem, IMetricRecorderFactory>();
template <class T, class... Services>
void RegisterConstructor() {
  ConstructorsOf(engine::TypeOf<T>())
      .push_back({{detail::Dependency<Services>::Describe()...}, [](Constructor::Arguments arguments) {
                    return detail::Construct<T, Services...>(arguments, std::index_sequence_for<Services...>());
                  }});
}

}  // namespace sdk
