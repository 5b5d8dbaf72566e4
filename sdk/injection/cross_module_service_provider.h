#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "sdk/injection/dependency_activator.h"

namespace sdk {

class IAnyServiceProvider {
 public:
  virtual ~IAnyServiceProvider() = default;
};

/// A module's offer of a `T`. One class may make several offers; it is registered with each as a base.
template <class T>
class IServiceProvider : public virtual IAnyServiceProvider {
 public:
  /// The parameter only tells the offers of one class apart.
  virtual std::shared_ptr<T> GetService(std::type_identity<T>) = 0;
};

/// Chooses among the modules that offer a service. Main thread only.
///
/// It keeps the providers that it makes, so one object serves all the offers of its class. A service must own what it
/// needs: the providers end with this object.
class CrossModuleServiceProvider {
 public:
  /// A class that is not named has the priority 0.
  void SetPriority(std::string fullTypeName, int priority) {
    _priorityPerServiceName[std::move(fullTypeName)] = priority;
  }

  /// From the provider with the highest priority, the first of equals. Null when nobody offers a `T`.
  template <class T>
  std::shared_ptr<T> GetService() {
    if (!Best<T>()) CreateProviders<T>();
    IServiceProvider<T>* provider = Best<T>();
    return provider ? provider->GetService(std::type_identity<T>()) : nullptr;
  }

 private:
  struct Provider {
    std::string typeName;
    std::shared_ptr<IAnyServiceProvider> object;
  };

  template <class T>
  void CreateProviders() {
    for (const engine::TypeInfo* type : ReflectionUtility::GetImplementingTypes<IServiceProvider<T>>()) {
      auto object = DependencyActivator::Instance().CreateInstance<IServiceProvider<T>>(*type);
      if (object) _serviceProviders.push_back({type->name, std::move(object)});
    }
  }

  template <class T>
  IServiceProvider<T>* Best() const {
    IServiceProvider<T>* best = nullptr;
    int bestPriority = 0;
    for (const Provider& provider : _serviceProviders) {
      auto* offer = dynamic_cast<IServiceProvider<T>*>(provider.object.get());
      if (!offer || (best && PriorityOf(provider) <= bestPriority)) continue;
      best = offer;
      bestPriority = PriorityOf(provider);
    }
    return best;
  }

  int PriorityOf(const Provider& provider) const {
    const auto entry = _priorityPerServiceName.find(provider.typeName);
    return entry == _priorityPerServiceName.end() ? 0 : entry->second;
  }

  std::vector<Provider> _serviceProviders;
  std::map<std::string, int> _priorityPerServiceName;
};

}  // namespace sdk
