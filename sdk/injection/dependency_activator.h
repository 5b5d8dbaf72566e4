#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/type.h"
#include "sdk/foundation/types/reflection_utility.h"
#include "sdk/injection/dependency_provider.h"

namespace sdk {

/// The SDK's dependency container: makes objects of registered classes and fills their constructors' parameters.
/// Main thread only.
class DependencyActivator {
 public:
  static DependencyActivator& Instance();
  /// Starts over without providers.
  static void InitializeOnDomainReload();

  /// Of two providers for a parameter the earlier one wins, and these come before the extra ones of a call.
  sdk::DependencyProviders DependencyProviders;

  /// A new object of `type` as its base `T`. Of the constructors whose parameters can all be provided, the one with
  /// the most is used, and the later one of equals. Null when there is none, or when it throws, which is logged.
  template <class T>
  std::shared_ptr<T> CreateInstance(const engine::TypeInfo& type, const sdk::DependencyProviders& extra = {}) const {
    const auto makeDefault = [](const engine::TypeInfo& made) -> std::shared_ptr<void> {
      return std::shared_ptr<T>(made.Create<T>());
    };
    return std::static_pointer_cast<T>(Create(type, engine::TypeOf<T>(), makeDefault, extra));
  }

  template <class T>
  std::shared_ptr<T> CreateInstance(const sdk::DependencyProviders& extra = {}) const {
    return CreateInstance<T>(engine::TypeOf<T>(), extra);
  }

  /// An object of the class that was registered last with the base `T`, so that a test can put its own in place.
  /// Throws `std::runtime_error`, naming `contractName`, when there is no such class or it cannot be made.
  template <class T>
  std::shared_ptr<T> CreateImplementation(std::string_view contractName,
                                          const sdk::DependencyProviders& extra = {}) const {
    const std::vector<const engine::TypeInfo*> types = ReflectionUtility::GetImplementingTypes<T>();
    std::shared_ptr<T> instance = types.empty() ? nullptr : CreateInstance<T>(*types.back(), extra);
    if (!instance) throw std::runtime_error("No implementation of " + std::string(contractName) + " could be created.");
    return instance;
  }

  /// One object of each class that is registered with the base `T`, leaving out those that cannot be made.
  template <class T>
  std::vector<std::shared_ptr<T>> InstantiateAllImplementors() const {
    std::vector<std::shared_ptr<T>> instances;
    for (const engine::TypeInfo* type : ReflectionUtility::GetImplementingTypes<T>()) {
      if (std::shared_ptr<T> instance = CreateInstance<T>(*type)) instances.push_back(std::move(instance));
    }
    return instances;
  }

 private:
  using DefaultMaker = std::shared_ptr<void> (*)(const engine::TypeInfo& type);

  std::shared_ptr<void> Create(const engine::TypeInfo& type, const engine::TypeInfo& base, DefaultMaker makeDefault,
                               const sdk::DependencyProviders& extra) const;
};

/// Fills a vector parameter with one new object of every implementation of `T`.
template <class T>
class InstantiatedCollectionProvider final : public IDependencyProvider {
 public:
  bool CanProvideDependencyForType(const ParameterType& parameter) const override {
    return parameter.isCollection && parameter.service == &engine::TypeOf<T>();
  }

  std::shared_ptr<void> GetDependencyForType(const ParameterType&, const engine::TypeInfo&) const override {
    return std::make_shared<std::vector<std::shared_ptr<T>>>(
        DependencyActivator::Instance().InstantiateAllImplementors<T>());
  }
};

}  // namespace sdk
