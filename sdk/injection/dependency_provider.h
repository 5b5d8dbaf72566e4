#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/data/type.h"

namespace sdk {

/// What one parameter of a constructor asks for: a `std::shared_ptr<Service>`, or a vector of them.
struct ParameterType {
  const engine::TypeInfo* service = nullptr;
  bool isCollection = false;
  /// Set when the service is an `IConfigHandle`.
  std::shared_ptr<void> (*getConfigHandle)() = nullptr;
};

/// Fills constructor parameters for the `DependencyActivator`.
class IDependencyProvider {
 public:
  virtual ~IDependencyProvider() = default;

  virtual bool CanProvideDependencyForType(const ParameterType& parameter) const = 0;
  /// Points to the parameter's `Service`, or to its vector.
  virtual std::shared_ptr<void> GetDependencyForType(const ParameterType& parameter,
                                                     const engine::TypeInfo& constructedType) const = 0;
};

using DependencyProviders = std::vector<std::shared_ptr<IDependencyProvider>>;

/// Makes a `T` for each parameter that asks for a `T` or for one of its registered bases.
template <class T>
class TransientDependencyProvider : public IDependencyProvider {
 public:
  using Factory = std::function<std::shared_ptr<T>(const engine::TypeInfo& constructedType)>;

  explicit TransientDependencyProvider(Factory factory) : factory(std::move(factory)) {}

  bool CanProvideDependencyForType(const ParameterType& parameter) const override {
    return !parameter.isCollection && engine::TypeOf<T>().IsA(*parameter.service);
  }

  std::shared_ptr<void> GetDependencyForType(const ParameterType& parameter,
                                             const engine::TypeInfo& constructedType) const override {
    const std::shared_ptr<T> instance = factory(constructedType);
    if (!instance) return nullptr;
    return {instance, engine::TypeOf<T>().Cast(instance.get(), *parameter.service)};
  }

 private:
  Factory factory;
};

/// Gives the same `T`, which may be null, every time.
template <class T>
class SingletonDependencyProvider final : public TransientDependencyProvider<T> {
 public:
  explicit SingletonDependencyProvider(std::shared_ptr<T> instance)
      : TransientDependencyProvider<T>([instance = std::move(instance)](const engine::TypeInfo&) { return instance; }) {
  }
};

template <class T>
std::shared_ptr<IDependencyProvider> ProvideSingleton(std::shared_ptr<T> instance) {
  return std::make_shared<SingletonDependencyProvider<T>>(std::move(instance));
}

/// Gives a new handle for any `IConfigHandle`.
class ConfigHandleDependencyProvider final : public IDependencyProvider {
 public:
  bool CanProvideDependencyForType(const ParameterType& parameter) const override {
    return parameter.getConfigHandle != nullptr;
  }

  std::shared_ptr<void> GetDependencyForType(const ParameterType& parameter, const engine::TypeInfo&) const override {
    return parameter.getConfigHandle();
  }
};

}  // namespace sdk
