#include "platform/desktop/ads/desktop_ad_quality.h"

#include <nlohmann/json.hpp>

#include "engine/core/tasks/main_thread.h"
#include "platform/desktop/ads/desktop_ad_mediation.h"
#include "platform/desktop/journal.h"

namespace platform::desktop {
namespace {

constexpr char kService[] = "adQuality";
constexpr double kInspectionSeconds = 0.1;

}  // namespace

DesktopAdQuality::DesktopAdQuality(AdMediation& mediation, Journal& journal) : journal(journal) {
  for (const AdFormat format : {AdFormat::kRewarded, AdFormat::kInterstitial, AdFormat::kBanner}) {
    mediation.Callbacks(format).onLoaded.Subscribe(this, &DesktopAdQuality::Inspect);
  }
}

// The keys are credentials, and stay out of the journal.
void DesktopAdQuality::Initialize(const AdQualitySettings& settings,
                                  std::function<void(const std::optional<std::string>&)> onComplete) {
  journal.Record(kService, "Initialize", {{"mediationId", settings.mediationId}, {"isDebug", settings.isDebug}});
  engine::MainThread::Post([onComplete = std::move(onComplete), error = failure] { onComplete(error); });
}

void DesktopAdQuality::Watch(AdFormat format, const std::string& adUnitId) {
  journal.Record(kService, "Watch", {{"format", FormatName(format)}, {"adUnitId", adUnitId}});
  watchedUnits.insert(adUnitId);
}

void DesktopAdQuality::WatchBanner(const std::string& adUnitId, const std::string& positionName) {
  journal.Record(kService, "WatchBanner", {{"adUnitId", adUnitId}, {"position", positionName}});
  watchedUnits.insert(adUnitId);
}

void DesktopAdQuality::UnwatchBanner(const std::string& adUnitId) {
  journal.Record(kService, "UnwatchBanner", {{"adUnitId", adUnitId}});
  watchedUnits.erase(adUnitId);
}

engine::Task<> DesktopAdQuality::Inspect(MediatedAd ad) {
  if (!watchedUnits.contains(ad.adUnitId)) co_return;
  co_await engine::DelaySeconds(kInspectionSeconds);
  (blockedUnits.contains(ad.adUnitId) ? onAdBlocked : onAdAnalyzed).Raise(ad.adUnitId);
}

}  // namespace platform::desktop
