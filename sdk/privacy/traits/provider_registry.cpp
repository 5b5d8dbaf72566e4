/*
 * Decides which provider types serve the registered user traits. Traits are collected in one
 * global list through AddTrait; SanitizeProviderList then covers them from the configuration where
 * it can, and looks for an implementation for the rest. The order of its result matters, because
 * the service fetches in that order and a provider may need a trait fetched before it.
 */
#include "sdk/privacy/traits/provider_registry.h"

#include "engine/core/global.h"

#include <algorithm>

#include "engine/core/text.h"
#include "sdk/configuration/serialization/config_range.h"
#include "sdk/foundation/types/reflection_utility.h"
#include "sdk/privacy/traits/default_providers.h"

namespace sdk::privacy {
namespace {

using engine::TypeInfo;
using engine::TypeOf;

bool IsDefaultProvider(const TypeInfo* type) {
  return type == &TypeOf<FallbackUserAgeTraitProvider>() || type == &TypeOf<FallbackAdsTailoringConsentProvider>() ||
         type == &TypeOf<UserRegionTraitProvider>() || type == &TypeOf<TrackingConsentTraitProvider>();
}

// With no dot, rfind gives npos and adding 1 wraps to 0, so the whole name is returned;
// "Sdk.Privacy.Foo" gives "Foo".
std::string_view SimpleName(const TypeInfo* type) {
  return std::string_view(type->name).substr(type->name.rfind('.') + 1);
}

}  // namespace

void PrivacyConfig::Describe(engine::Type<PrivacyConfig>& type) {
  type.Field("UserTraitProviderTypes", &PrivacyConfig::UserTraitProviderTypes).Mark(kConfigListItems);
}

std::vector<DefaultUserTraitProviderRegistry::Trait>& DefaultUserTraitProviderRegistry::Traits() {
  struct Registered {
    std::vector<Trait> traits;
  };
  return engine::Global<Registered>().traits;
}

void DefaultUserTraitProviderRegistry::AddTrait(Trait trait) {
  std::vector<Trait>& traits = Traits();
  if (std::ranges::count(traits, trait) == 0) traits.push_back(trait);
}

DefaultUserTraitProviderRegistry::Types DefaultUserTraitProviderRegistry::SanitizeProviderList(
    const std::vector<TypeReference>& configured) const {
  Types providers;
  std::vector<Trait> uncovered = Traits();
  for (const TypeReference& entry : configured) {
    const auto isProvided = [&](const Trait& trait) { return entry.type && entry.type->IsA(*trait.providerInterface); };
    // An entry counts only if it covers a trait that is still open. If two entries provide the
    // same single trait, the first is taken; the second erases nothing and is left out.
    if (std::erase_if(uncovered, isProvided) > 0) providers.push_back(entry.type);
  }
  for (const Trait& trait : uncovered) {
    if (const TypeInfo* provider = ResolveProviderType(trait)) providers.push_back(provider);
  }
  return providers;
}

const TypeInfo* DefaultUserTraitProviderRegistry::ResolveProviderType(const Trait& trait) const {
  Types candidates = ReflectionUtility::GetImplementingTypes(*trait.providerInterface);
  // A default provider gives way to another candidate, and stays when it is the sole one.
  if (candidates.size() > 1) std::erase_if(candidates, IsDefaultProvider);
  if (candidates.size() > 1) {
    _logger->LogError(
        "Error in the Privacy module: found too many IUserTraitProvider for trait {}. Please define the provider you "
        "want to use in the Privacy config.",
        trait.type->name);
  }
  // Of several left, the smallest simple name wins, so with distinct names the choice does not
  // depend on the order of registration.
  return candidates.empty() ? nullptr : std::ranges::min(candidates, engine::LessIgnoreCase(), SimpleName);
}

}  // namespace sdk::privacy
