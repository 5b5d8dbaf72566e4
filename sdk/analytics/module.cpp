/*
 * Enters the configs and classes of the analytics module in the registries under fixed names, each
 * class together with the base it stands for.
 */
#include "sdk/analytics/module.h"

#include "sdk/analytics/pelko_analytics_adapter.h"
#include "sdk/analytics/vendors/adjust_attribution_adapter.h"
#include "sdk/analytics/vendors/facebook_implementation.h"
#include "sdk/analytics/vendors/firebase_analytics_impl.h"
#include "sdk/analytics/vendors/firebase_bridge.h"
#include "sdk/configuration/config_info.h"

namespace sdk::analytics {

// Must run before a `PelkoAnalyticsAdapter` is built: its constructor asks for the
// `EventBatchingConfig` handle, and its `SharedEventDataFactory` makes one object of each type
// found for `IPropertiesProvider` right then, so a provider registered later would not be used.
void RegisterAnalyticsTypes() {
  RegisterConfig<EventBatchingConfig>("Pelko.Sdk.Analytics.PelkoAnalytics.EventBatchingConfig");
  RegisterConfig<FirebaseBridgeSettings>("PelkoGames.PelkoKorvel.FirebaseBridgeSettings");
  engine::RegisterType<AndroidUserIds, UserIds>("Pelko.Sdk.Analytics.PelkoAnalytics.AndroidUserIds");
  engine::RegisterType<IosUserIds, UserIds>("Pelko.Sdk.Analytics.PelkoAnalytics.IosUserIds");
  engine::RegisterType<UserPropertiesProvider, IPropertiesProvider>("PelkoGames.PelkoKorvel.UserPropertiesProvider");

  engine::RegisterType<PelkoAnalyticsAdapter, AnalyticsBase>("PelkoGames.PelkoKorvel.PelkoAnalyticsAdapter");
  engine::RegisterType<AdjustAttributionAdapter, IAttribution>("Pelko.Sdk.Adjust.AdjustAttributionAdapter");
  engine::RegisterType<FirebaseAnalyticsImpl, IAnalytics>("PelkoGames.PelkoKorvel.FirebaseAnalyticsImpl");
  engine::RegisterType<FacebookImplementation, IAnalytics>("PelkoGames.PelkoKorvel.FacebookImplementation");
}

}  // namespace sdk::analytics
