/*
 * Registers the privacy types under fixed full names: traits and their providers, policies paired
 * with their resolvers, two configs and the service itself. `RegisterPrivacyTypes` runs these
 * steps in turn, and it has to run before a type is looked up. For instance,
 * `IPolicy::AnalyticsIdentifier` finds no name for a policy that is not registered yet.
 */
#include "sdk/privacy/module.h"

#include "sdk/configuration/config_info.h"
#include "sdk/injection/constructors.h"
#include "sdk/privacy/policy_resolvers.h"
#include "sdk/privacy/privacy_service.h"
#include "sdk/privacy/traits/default_providers.h"
#include "sdk/privacy/traits/provider_registry.h"
#include "sdk/privacy/ump/ads_tailoring_provider.h"

namespace sdk::privacy {
namespace {

// The second template argument of `RegisterProvider` is the trait that the provider supplies. A
// trait may have several providers: ads-tailoring consent has a fallback and a Google UMP one, the
// other three traits have one each.
void RegisterTraits() {
  using Registry = DefaultUserTraitProviderRegistry;
  Registry::RegisterTrait<UserAgeTrait>("Pelko.Sdk.Privacy.UserAgeTrait");
  Registry::RegisterTrait<UserRegionTrait>("Pelko.Sdk.Privacy.UserRegionTrait");
  Registry::RegisterTrait<AdsTailoringConsentTrait>("Pelko.Sdk.Privacy.AdsTailoringConsentTrait");
  Registry::RegisterTrait<TrackingConsentTrait>("Pelko.Sdk.Privacy.TrackingConsentTrait");

  Registry::RegisterProvider<FallbackUserAgeTraitProvider, UserAgeTrait>(
      "Pelko.Sdk.Privacy.FallbackUserAgeTraitProvider");
  Registry::RegisterProvider<UserRegionTraitProvider, UserRegionTrait>("Pelko.Sdk.Privacy.UserRegionTraitProvider");
  Registry::RegisterProvider<FallbackAdsTailoringConsentProvider, AdsTailoringConsentTrait>(
      "Pelko.Sdk.Privacy.FallbackAdsTailoringConsentProvider");
  Registry::RegisterProvider<GoogleUmpAdsTailoringConsentTraitProvider, AdsTailoringConsentTrait>(
      "Pelko.Sdk.GoogleUmp.GoogleUmpAdsTailoringConsentTraitProvider");
  Registry::RegisterProvider<TrackingConsentTraitProvider, TrackingConsentTrait>(
      "Pelko.Sdk.Privacy.TrackingConsentTraitProvider");
}

/// The policy's name is stored in the privacy cache.
template <class Policy, class Resolver>
void RegisterPolicy(const std::string& fullName) {
  // The base given here must match the class: policies go under `IPolicy`, resolvers under
  // `IPolicyResolver`.
  engine::RegisterType<Policy, IPolicy>(fullName);
  // The resolver's name follows from the policy's: `Pelko.Sdk.Adjust.AdjustAttributionPolicy`
  // gives `Pelko.Sdk.Adjust.AdjustAttributionPolicyResolver`.
  engine::RegisterType<Resolver, IPolicyResolver>(fullName + "Resolver");
}

// The names are literals and do not follow the C++ namespace, so moving or renaming a class must
// leave them as they are. Changing the last part also changes the default analytics identifier,
// which for the third entry is `FirebaseAnalyticsPolicy`.
void RegisterPolicies() {
  RegisterPolicy<IdentifiersPolicy, IdentifiersPolicyResolver>("PelkoGames.PelkoKorvel.IdentifiersPolicy");
  RegisterPolicy<ConsentCollectorPolicy, ConsentCollectorPolicyResolver>(
      "PelkoGames.PelkoKorvel.Privacy.ConsentCollectorPolicy");
  RegisterPolicy<FirebaseAnalyticsPolicy, FirebaseAnalyticsPolicyResolver>(
      "PelkoGames.PelkoKorvel.FirebaseAnalyticsPolicy");
  RegisterPolicy<FacebookAnalyticsPolicy, FacebookAnalyticsPolicyResolver>(
      "PelkoGames.PelkoKorvel.FacebookAnalyticsPolicy");
  RegisterPolicy<AdjustAttributionPolicy, AdjustAttributionPolicyResolver>("Pelko.Sdk.Adjust.AdjustAttributionPolicy");
}

}  // namespace

void RegisterPrivacyTypes() {
  RegisterTraits();
  RegisterPolicies();
  RegisterConfig<PrivacyConfig>("Pelko.Sdk.Privacy.PrivacyConfig");
  RegisterConfig<GoogleUmpConfig>("Pelko.Sdk.GoogleUmp.GoogleUmpConfig");
  engine::RegisterType<PrivacyService, IPrivacyService>("Pelko.Sdk.Privacy.PrivacyService");
  // The types after `PrivacyService` are the dependencies that its constructor takes.
  RegisterConstructor<PrivacyService, IConfigService, ILogger, IFileSystem, IMetricRecorderFactory>();
}

}  // namespace sdk::privacy
