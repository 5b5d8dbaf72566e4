/*
 * Brings the mediation up once for the providers that share this object. The privacy policy is
 * checked first, then the analytics start, then the consent flag is set, and last the mediation is
 * initialized with the ad unit ids of the three waterfalls. The user id is read only after the
 * analytics have started.
 */
#include "sdk/ads/mediation/mediation_initializer.h"

#include <fmt/format.h>

#include <utility>

#include "platform/ads/ad_mediation.h"
#include "sdk/ads/mediation/mediation_policies.h"
#include "sdk/ads/reporting/external_analytics.h"
#include "sdk/ads/waterfall/waterfall_config.h"
#include "sdk/configuration/config.h"
#include "sdk/privacy/privacy_service_interface.h"

namespace sdk::ads {

MaxInitializer::MaxInitializer(std::shared_ptr<IExternalAnalytics> externalAnalytics,
                               std::shared_ptr<IConfigService> configService,
                               std::shared_ptr<privacy::IPrivacyService> privacyService)
    : _externalAnalytics(std::move(externalAnalytics)),
      _configService(std::move(configService)),
      _privacyService(std::move(privacyService)) {}

engine::Task<> MaxInitializer::Initialize() {
  // The flag is set before the first wait, so a call that overlaps the first one returns at once,
  // even though the mediation may not be ready yet.
  if (std::exchange(_initializeCalledOnce, true)) co_return;
  isRefused = !_privacyService->Get<MaxSdkPolicy>().IsInitializationAllowed;
  if (isRefused) co_return;
  co_await _externalAnalytics->Initialize();
  // Consent has to reach the mediation before it is initialized. Later updates go through the same
  // handler.
  BindUserConsent();
  co_await DoInitializeMaxSdk(_externalAnalytics->UserId());
}

void MaxInitializer::BindUserConsent() {
  _privacyService->PoliciesUpdated.Subscribe(this, &MaxInitializer::OnPoliciesUpdated);
  OnPoliciesUpdated();
}

void MaxInitializer::OnPoliciesUpdated() const {
  platform::GetAdMediation().SetHasUserConsent(_privacyService->Get<MaxSdkPolicy>().HasUserConsent);
}

std::vector<std::string> MaxInitializer::GetAllAdIds() const {
  const std::shared_ptr<const AdWaterfallConfig> waterfalls[] = {
      _configService->GetConfig<InterstitialWaterfallConfig>(), _configService->GetConfig<RewardedWaterfallConfig>(),
      _configService->GetConfig<BannerWaterfallConfig>()};
  std::vector<std::string> adIds;
  for (const auto& waterfall : waterfalls) {
    for (const auto& entry : waterfall->Ads) {
      // Null entries and empty ids are dropped, but duplicates stay. Interstitial "a", rewarded ""
      // and "b", and banner "a" give "a,b,a" in the parameter below.
      if (entry && !entry->AdUnitId.empty()) adIds.push_back(entry->AdUnitId);
    }
  }
  return adIds;
}

engine::Task<> MaxInitializer::DoInitializeMaxSdk(std::string userId) {
  platform::AdMediation& mediation = platform::GetAdMediation();
  const std::vector<std::string> adIds = GetAllAdIds();
  mediation.SetExtraParameter("disable_b2b_ad_unit_ids", fmt::format("{}", fmt::join(adIds, ",")));
  mediation.SetUserId(userId);

  const engine::Tracked waiting;
  const engine::CompletionSource<> started;
  // Subscribed before `Initialize`, so a synchronous completion is not lost. The lambda's copy of
  // `started` completes the task awaited below, and `waiting` bounds the subscription to this
  // coroutine.
  mediation.onInitialized.Subscribe(&waiting, [started] { started.TrySetResult(); });
  mediation.Initialize(adIds);
  co_await started.GetTask();
}

}  // namespace sdk::ads
