#include "sdk/injection/dependency_activator.h"

#include "engine/core/global.h"

#include <algorithm>
#include <exception>

#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/injection/constructors.h"

namespace sdk {
namespace {

constexpr char kLogCategory[] = "PelkoGames.PelkoKorvel.DependencyActivator";

const IDependencyProvider* FindProvider(const DependencyProviders& providers, const ParameterType& parameter) {
  for (const auto& provider : providers) {
    if (provider->CanProvideDependencyForType(parameter)) return provider.get();
  }
  return nullptr;
}

const Constructor* ChooseConstructor(const engine::TypeInfo& type, const DependencyProviders& providers) {
  const auto canProvide = [&](const ParameterType& parameter) { return FindProvider(providers, parameter) != nullptr; };
  const Constructor* chosen = nullptr;
  for (const Constructor& candidate : ConstructorsOf(type)) {
    if (!std::ranges::all_of(candidate.parameters, canProvide)) continue;
    if (!chosen || candidate.parameters.size() >= chosen->parameters.size()) chosen = &candidate;
  }
  return chosen;
}

std::shared_ptr<void> Invoke(const Constructor& constructor, const engine::TypeInfo& type,
                             const DependencyProviders& providers) {
  std::vector<std::shared_ptr<void>> arguments;
  for (const ParameterType& parameter : constructor.parameters) {
    arguments.push_back(FindProvider(providers, parameter)->GetDependencyForType(parameter, type));
  }
  return constructor.invoke(arguments);
}

}  // namespace

DependencyActivator& DependencyActivator::Instance() {
  struct KeptInstance {
    DependencyActivator instance;
  };
  DependencyActivator& instance = engine::Global<KeptInstance>().instance;
  return instance;
}

void DependencyActivator::InitializeOnDomainReload() { Instance().DependencyProviders.clear(); }

std::shared_ptr<void> DependencyActivator::Create(const engine::TypeInfo& type, const engine::TypeInfo& base,
                                                  DefaultMaker makeDefault,
                                                  const sdk::DependencyProviders& extra) const {
  if (!type.IsA(base)) return nullptr;
  sdk::DependencyProviders providers = DependencyProviders;
  providers.insert(providers.end(), extra.begin(), extra.end());

  try {
    const Constructor* constructor = ChooseConstructor(type, providers);
    if (!constructor) return makeDefault(type);
    const std::shared_ptr<void> record = Invoke(*constructor, type, providers);
    return {record, type.Cast(record.get(), base)};
  } catch (const std::exception&) {
    LoggerFactory::Create(kLogCategory)
        ->LogError("Error creating instance of '" + type.name + "'", std::current_exception());
    return nullptr;
  }
}

}  // namespace sdk
