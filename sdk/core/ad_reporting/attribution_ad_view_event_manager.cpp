/*
 * Decides for each paid impression whether an `af_ad_view` event goes out. With a cadence above
 * one, impressions are summed per ad type in the preferences, and each full batch is sent if it
 * earned enough; otherwise an impression is judged alone. The settings come from a config handle
 * that is read anew at each impression.
 */
#include "sdk/core/ad_reporting/attribution_ad_view_event_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/number_text.h"
#include "engine/core/saturating.h"
#include "sdk/configuration/serialization/config_range.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/services/attribution/attribution_events.h"
#include "sdk/services/stored_numbers.h"

namespace sdk {
namespace {

/// The impressions of one ad type since its last event.
struct Accumulation {
  static Accumulation Load(const std::string& adType) {
    const platform::Preferences& preferences = platform::GetPreferences();
    return {adType, preferences.GetInt(Key(adType, "display")),
            ReadStoredNumber<double>(Key(adType, "revenue")).value_or(0),
            preferences.GetString(Key(adType, "currency"))};
  }

  // For the type `x` the display count is at `pelko_x_accumulated_display`. Load and Store must
  // build the same keys, or a sum is lost between impressions.
  static std::string Key(const std::string& adType, const char* part) {
    return "pelko_" + adType + "_accumulated_" + part;
  }

  void Store() const {
    platform::GetPreferences().SetInt(Key(adType, "display"), displays);
    WriteStoredNumber(Key(adType, "revenue"), revenue);
    platform::GetPreferences().SetString(Key(adType, "currency"), currency);
  }

  std::string adType;
  int displays = 0;
  double revenue = 0;
  std::string currency;
};

void SendIfWorthIt(const AdViewEventSettings& settings, const std::string& adType, double revenue,
                   const std::string& currency) {
  // The negated comparison drops a NaN revenue too. Revenue equal to the threshold is sent.
  if (!(revenue >= settings.RevenueThreshold)) return;
  AttributionEvents::TrackWithPartnerParameters(
      "af_ad_view", {{"ad_type", adType}, {"revenue", engine::NumberText(revenue)}, {"currency", currency}});
}

void Accumulate(const AdViewEventSettings& settings, const AdRevenueData& data) {
  Accumulation sum = Accumulation::Load(data.AdType);
  // Amounts in two currencies cannot be added, so this impression is left out and the stored sum
  // stays as it was.
  if (!sum.currency.empty() && sum.currency != data.Currency) {
    return LoggerFactory::Create("PelkoGames.PelkoKorvel.AttributionAdViewEventManager")
        ->LogError("Currency mismatch for ad type {}. Expected {} but received {}.", data.AdType, sum.currency,
                   data.Currency);
  }
  sum.currency = data.Currency;
  sum.displays = engine::SaturatingAdd(sum.displays, 1);
  sum.revenue += data.Revenue;

  // With a cadence of 3 and a threshold of 0.05, revenues of 0.01, 0.02 and 0.03 send one event of
  // 0.06 at the third. Had they come to 0.04, nothing would be sent, yet the next batch would
  // still start from zero.
  if (sum.displays >= settings.Cadence) {
    SendIfWorthIt(settings, sum.adType, sum.revenue, sum.currency.empty() ? "USD" : sum.currency);
    sum.displays = 0;
    sum.revenue = 0;
  }
  sum.Store();
}

}  // namespace

void AdViewEventSettings::Describe(engine::Type<AdViewEventSettings>& type) {
  type.Field("Enabled", &AdViewEventSettings::Enabled);
  type.Field("Cadence", &AdViewEventSettings::Cadence).Mark(ConfigRange{0, 1000});
  type.Field("RevenueThreshold", &AdViewEventSettings::RevenueThreshold).Mark(ConfigRange{0, 1000});
}

void AttributionConfig::Describe(engine::Type<AttributionConfig>& type) {
  type.Field("DefaultSettings", &AttributionConfig::DefaultSettings);
  type.Field("BannerSettings", &AttributionConfig::BannerSettings);
  type.Field("InterstitialSettings", &AttributionConfig::InterstitialSettings);
  type.Field("RewardedVideoSettings", &AttributionConfig::RewardedVideoSettings);
}

const AdViewEventSettings& AttributionConfig::For(std::string_view adType) const {
  if (adType == BannerAdTypeName) return BannerSettings;
  if (adType == InterstitialAdTypeName) return InterstitialSettings;
  return adType == RewardedVideoAdTypeName ? RewardedVideoSettings : DefaultSettings;
}

AttributionAdViewEventManager::AttributionAdViewEventManager(
    std::shared_ptr<IConfigHandle<AttributionConfig>> configHandle)
    : _configHandle(FollowUpdates(std::move(configHandle))) {}

void AttributionAdViewEventManager::OnAdRevenue(const AdRevenueData& data) const {
  // Copied, since `For` returns a reference into a config that may not outlive this statement.
  const AdViewEventSettings settings = _configHandle->Config()->For(data.AdType);
  if (!settings.Enabled) return;
  // Cadences of 0 and 1 both judge each impression alone, with nothing stored.
  if (settings.Cadence > 1) {
    Accumulate(settings, data);
  } else {
    SendIfWorthIt(settings, data.AdType, data.Revenue, data.Currency);
  }
}

}  // namespace sdk
