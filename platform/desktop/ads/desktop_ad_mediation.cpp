/*
 * Stands in for an ad mediation service on the desktop, with test ads and delayed answers. Calls
 * that configure or request something are written to the journal first. A load waits, is judged by
 * the profile, the network and the state of the unit, and then marks a full-screen ad as ready or
 * a banner as loaded. Show uses up the ready ad and plays its events in order, while banner
 * changes go through ChangeBanner, which keeps the visible view in step with the stored state.
 */
#include "platform/desktop/ads/desktop_ad_mediation.h"

#include <nlohmann/json.hpp>

#include "engine/scene/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "platform/desktop/device_profile.h"
#include "platform/desktop/journal.h"
#include "platform/network.h"

namespace platform::desktop {
namespace {

constexpr char kService[] = "mediation";
constexpr char kNetworkName[] = "Test Network";
constexpr int kLatencyMilliseconds = 200;
constexpr engine::TimeSpan kLatency = engine::TimeSpan::FromMilliseconds(kLatencyMilliseconds);

// Counts up from 1, so kCannotDisplay is 6.
enum ErrorCode { kNoFill = 1, kOffline, kNotStarted, kDestroyed, kNotReady, kCannotDisplay };

/// The first network never has an ad, so that every record holds a failure too.
NetworkWaterfall Waterfall(bool isFilled) {
  const NetworkResponse first{"Empty Network", "FailedToLoad", kLatencyMilliseconds / 4, "No fill"};
  // Takes what the first network left of the total: 200 / 4 = 50 for the first, 150 for this one.
  const NetworkResponse second{kNetworkName, isFilled ? "AdLoaded" : "FailedToLoad",
                               kLatencyMilliseconds - first.latencyMilliseconds, isFilled ? "" : "No fill"};
  return {"Test Waterfall", "Control", kLatencyMilliseconds, {first, second}};
}

MediatedAd MakeAd(AdFormat format, const std::string& adUnitId, const std::string& placement = {}) {
  // Indexed by the value of AdFormat, so the order must match the enum: rewarded, interstitial,
  // banner.
  constexpr double kRevenues[] = {0.012, 0.008, 0.0002};
  return {adUnitId, placement, kNetworkName, kRevenues[static_cast<int>(format)], "exact", Waterfall(true)};
}

const char* EdgeName(BannerEdge edge) { return edge == BannerEdge::kTopCenter ? "top" : "bottom"; }

}  // namespace

const char* FormatName(AdFormat format) {
  // In the order of AdFormat, like the revenues above.
  constexpr const char* kNames[] = {"rewarded", "interstitial", "banner"};
  return kNames[static_cast<int>(format)];
}

void DesktopAdMediation::SetExtraParameter(const std::string& key, const std::string& value) {
  journal.Record(kService, "SetExtraParameter", {{"key", key}, {"value", value}});
}

void DesktopAdMediation::SetUserId(const std::string& userId) {
  journal.Record(kService, "SetUserId", {{"userId", userId}});
}

void DesktopAdMediation::SetHasUserConsent(bool hasConsent) {
  journal.Record(kService, "SetHasUserConsent", {{"hasConsent", hasConsent}});
}

void DesktopAdMediation::Initialize(const std::vector<std::string>& adUnitIds) {
  journal.Record(kService, "Initialize", {{"adUnitIds", adUnitIds}});
  Start();
}

engine::Task<> DesktopAdMediation::Start() {
  co_await engine::Delay(kLatency);
  // Set before the event, so that listeners already find the service started.
  isStarted = true;
  onInitialized.Raise();
}

void DesktopAdMediation::SetAdUnitParameter(AdFormat format, const std::string& adUnitId, const std::string& key,
                                            const std::string& value) {
  journal.Record(kService, "SetAdUnitParameter",
                 {{"format", FormatName(format)}, {"adUnitId", adUnitId}, {"key", key}, {"value", value}});
}

void DesktopAdMediation::SetLocalParameter(AdFormat format, const std::string& adUnitId, const std::string& name,
                                           const std::string& value) {
  journal.Record(kService, "SetLocalParameter",
                 {{"format", FormatName(format)}, {"adUnitId", adUnitId}, {"name", name}, {"value", value}});
}

void DesktopAdMediation::Load(AdFormat format, const std::string& adUnitId) {
  journal.Record(kService, "Load", {{"format", FormatName(format)}, {"adUnitId", adUnitId}});
  AnswerLoad(format, adUnitId);
}

// Takes the id by value, because the coroutine runs on after the caller's string may be gone.
engine::Task<> DesktopAdMediation::AnswerLoad(AdFormat format, std::string adUnitId) {
  co_await engine::Delay(kLatency);
  // Judged after the delay, not at the request. A load made 100 ms after Initialize is checked at
  // about 300 ms, when the start is done, and a banner destroyed in the meantime fails.
  if (const auto error = FindLoadError(format, adUnitId)) {
    Callbacks(format).onLoadFailed.Raise(*error);
    co_return;
  }
  if (format == AdFormat::kBanner) {
    // If ShowBanner came before the load finished, this is the step that makes the banner visible.
    ChangeBanner(adUnitId, [](Banner& banner) { banner.isLoaded = true; });
  } else {
    readyAds.emplace(format, adUnitId);
  }
  // Raised after the state has changed, so a listener can call IsReady or Show at once.
  Callbacks(format).onLoaded.Raise(MakeAd(format, adUnitId));
}

// The order of the checks decides which error is reported: a device that is offline and also set
// to no fill gets kOffline. Only the no-fill error carries a waterfall, since in the other cases
// no network was asked.
std::optional<MediationError> DesktopAdMediation::FindLoadError(AdFormat format, const std::string& adUnitId) const {
  if (!isStarted) return MediationError{adUnitId, kNotStarted, "The mediation was not started"};
  // CreateBanner adds the entry before it asks for the load, so for such a load a missing entry
  // means that the banner was destroyed during the wait.
  if (format == AdFormat::kBanner && !banners.contains(adUnitId)) {
    return MediationError{adUnitId, kDestroyed, "The banner was destroyed"};
  }
  if (!GetNetwork().IsReachable()) return MediationError{adUnitId, kOffline, "No connection"};
  if (profile.ads == AdBehaviour::kNoFill || unitsWithoutFill.contains(adUnitId)) {
    return MediationError{adUnitId, kNoFill, "No fill", Waterfall(false)};
  }
  return std::nullopt;
}

bool DesktopAdMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
  return readyAds.contains({format, adUnitId});
}

void DesktopAdMediation::Show(AdFormat format, const std::string& adUnitId, const std::string& placement,
                              const std::string& customData) {
  journal.Record(
      kService, "Show",
      {{"format", FormatName(format)}, {"adUnitId", adUnitId}, {"placement", placement}, {"customData", customData}});
  // The ad is taken out at once, not when it is displayed. A second Show for the unit without a
  // new load therefore fails with kNotReady, and an ad that fails to display is used up too.
  Play(format, MakeAd(format, adUnitId, placement), readyAds.erase({format, adUnitId}) > 0);
}

engine::Task<> DesktopAdMediation::Play(AdFormat format, MediatedAd ad, bool isReady) {
  // Copied before the first wait, so that one show follows a single behaviour to its end even if
  // the profile changes.
  const AdBehaviour behaviour = profile.ads;
  const MediationCallbacks& events = Callbacks(format);
  // Puts off even a failure until Show has returned, as the interface promises.
  co_await engine::NextPump();
  if (!isReady || behaviour == AdBehaviour::kFailToShow) {
    events.onDisplayFailed.Raise(isReady ? MediationError{ad.adUnitId, kCannotDisplay, "The ad cannot be displayed"}
                                         : MediationError{ad.adUnitId, kNotReady, "No ad is ready"},
                                 ad);
    co_return;
  }

  const bool isRewarded = format == AdFormat::kRewarded;
  // Started here but awaited only after the next two events, so those are raised while the ad is
  // up. Behaviours other than kShow open no page and just wait 200 ms.
  const engine::Task<> playing = behaviour == AdBehaviour::kShow
                                     ? ShowTestAdPage(isRewarded ? "Rewarded video" : "Interstitial",
                                                      [&events, ad] { events.onClicked.Raise(ad); })
                                     : engine::Delay(kLatency);
  events.onDisplayed.Raise(ad);
  events.onRevenuePaid.Raise(ad);
  co_await playing;
  // A skipped rewarded ad still reports revenue and onHidden, only no reward. The reward comes
  // before onHidden, so a listener knows the result by the time the ad closes.
  if (isRewarded && behaviour != AdBehaviour::kSkip) events.onRewardReceived.Raise({"Reward", 1}, ad);
  events.onHidden.Raise(ad);
}

void DesktopAdMediation::CreateBanner(const std::string& adUnitId, BannerEdge edge) {
  journal.Record(kService, "CreateBanner", {{"adUnitId", adUnitId}, {"edge", EdgeName(edge)}});
  // Replaces any earlier entry for the unit, view included, so the new banner has to load and be
  // shown again.
  banners[adUnitId] = {.edge = edge};
  AnswerLoad(AdFormat::kBanner, adUnitId);
}

// Applies a change to the stored banner and then brings its view into line. An unknown unit is
// ignored, as the interface asks.
void DesktopAdMediation::ChangeBanner(const std::string& adUnitId, const std::function<void(Banner&)>& change) {
  const auto entry = banners.find(adUnitId);
  if (entry == banners.end()) return;
  Banner& banner = entry->second;
  change(banner);
  // A view exists only while the banner is both loaded and shown, so the load and ShowBanner may
  // come in either order.
  if (!banner.isLoaded || !banner.isShown) return banner.view.reset();
  if (!banner.view) {
    // The click handler keeps a copy of the id and builds the ad anew, so it does not depend on
    // the map entry.
    banner.view = std::make_unique<TestBanner>(profile.bannerHeight, [this, adUnitId] {
      Callbacks(AdFormat::kBanner).onClicked.Raise(MakeAd(AdFormat::kBanner, adUnitId));
    });
  }
  // Applied after each change, so an edge or colour set while the banner was hidden appears once
  // it is shown.
  banner.view->SetLook(banner.edge, banner.background);
}

void DesktopAdMediation::SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) {
  journal.Record(kService, "SetBannerBackgroundColor",
                 {{"adUnitId", adUnitId}, {"color", {color.r, color.g, color.b, color.a}}});
  ChangeBanner(adUnitId, [color](Banner& banner) { banner.background = color; });
}

void DesktopAdMediation::SetBannerEdge(const std::string& adUnitId, BannerEdge edge) {
  journal.Record(kService, "SetBannerEdge", {{"adUnitId", adUnitId}, {"edge", EdgeName(edge)}});
  ChangeBanner(adUnitId, [edge](Banner& banner) { banner.edge = edge; });
}

void DesktopAdMediation::SetBannerPlacement(const std::string& adUnitId, const std::string& placement) {
  journal.Record(kService, "SetBannerPlacement", {{"adUnitId", adUnitId}, {"placement", placement}});
}

void DesktopAdMediation::SetBannerCustomData(const std::string& adUnitId, const std::string& customData) {
  journal.Record(kService, "SetBannerCustomData", {{"adUnitId", adUnitId}, {"customData", customData}});
}

void DesktopAdMediation::ShowBanner(const std::string& adUnitId) {
  journal.Record(kService, "ShowBanner", {{"adUnitId", adUnitId}});
  ChangeBanner(adUnitId, [](Banner& banner) { banner.isShown = true; });
}

void DesktopAdMediation::HideBanner(const std::string& adUnitId) {
  journal.Record(kService, "HideBanner", {{"adUnitId", adUnitId}});
  ChangeBanner(adUnitId, [](Banner& banner) { banner.isShown = false; });
}

void DesktopAdMediation::DestroyBanner(const std::string& adUnitId) {
  journal.Record(kService, "DestroyBanner", {{"adUnitId", adUnitId}});
  // The view goes with the entry. A load still waiting is then answered with kDestroyed.
  banners.erase(adUnitId);
}

engine::Rect DesktopAdMediation::BannerLayout(const std::string& adUnitId) const {
  const auto entry = banners.find(adUnitId);
  // A banner that is loaded but hidden still has a layout; only a missing or unloaded one gives an
  // empty rectangle.
  if (entry == banners.end() || !entry->second.isLoaded) return {};
  const engine::Vec2 screen = engine::Screen::Size() / ScreenDensity();
  // y counts from the top: a screen 1080 pixels high at density 2 is 540 units, so a bottom banner
  // 50 high starts at 490.
  const float top = entry->second.edge == BannerEdge::kTopCenter ? 0 : screen.y - profile.bannerHeight;
  return {0, top, screen.x, profile.bannerHeight};
}

// Uses the canvas scale as the density, so that banner units equal those of a canvas that covers
// the screen.
float DesktopAdMediation::ScreenDensity() const { return engine::ui::Canvas::ScaleFactor(); }

}  // namespace platform::desktop
