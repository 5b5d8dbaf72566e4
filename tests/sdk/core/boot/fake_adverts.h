/*
 * Stands in for the ad layer in tests. `FakeAdverts` owns the ads and providers for the rewarded,
 * interstitial and banner kinds and hands them out by reference, so they live only as long as it
 * does. The ads note show, load, hide and destroy calls in order, and the tasks returned are
 * already complete. Tests steer the code under test by setting the public fields or raising events
 * on them.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/contracts/ad_providers.h"
#include "sdk/ads/contracts/adverts.h"

namespace tests {

/// Does nothing by itself: the test raises its events.
template <class Contract>
struct FakeFullScreenProvider final : Contract {
  engine::Task<> InitializeAsync() override { return engine::CompletedTask(); }
  bool CanShowAd(const std::string&) const override { return false; }
  void ShowAd(const std::string&, const std::string&) override {}
  // A load finishes at once and reports failure, so code that waits for it is not held up.
  engine::Task<bool> LoadAdAsync(std::string) override { return engine::CompletedTask(false); }

  // None of the methods here read it; whoever creates a provider can set it to tell one instance
  // from another.
  std::string origin;
};

// Keeps no state: it can show nothing, has no style, and each load completes at once with `false`.
struct FakeBannerProvider final : sdk::ads::IBannerAdProvider {
  using Style = sdk::ads::IReadOnlyBannerStyle;

  engine::Task<> InitializeAsync() override { return engine::CompletedTask(); }
  bool CanShowAd(const std::string&) const override { return false; }
  void ShowAd(const std::string&) override {}
  void HideAd(const std::string&) override {}
  void DestroyAd(const std::string&) override {}
  std::optional<Style> GetAdStyle(const std::string&) const override { return std::nullopt; }
  void SetAdStyle(const std::string&, const Style&) override {}
  engine::Task<bool> LoadAdAsync(std::string, std::optional<std::string>, Style) override {
    return engine::CompletedTask(false);
  }
  sdk::ads::AdRect GetAdRect(const std::string&) const override { return {}; }
};

/// Always has an ad, and notes the placements that it is asked to show.
template <class EventSet>
struct FakeFullScreenAds final : sdk::ads::IFullScreenAds<EventSet> {
  // Returns the field itself, so an event that a test raises on `events` reaches whoever
  // subscribed through this method.
  EventSet& Events() override { return events; }
  bool IsAdAvailable() override { return true; }
  // Differs from `IsAdAvailable()` on purpose of contrast: a caller that forwards the wrong one of
  // the two queries gets the opposite answer.
  bool IsHighValueAdAvailable() override { return false; }
  void ShowAd(const std::string& placementName) override { shown.push_back(placementName); }

  EventSet events;
  std::vector<std::string> shown;
};

// Serves as its own style object, so a position or colour set through `AdStyle()` lands in
// `style`, where `LoadAd` reads it.
struct FakeBannerAds final : sdk::ads::IBannerAds, sdk::ads::IBannerStyle {
  sdk::ads::IBannerAdEvents& Events() override { return events; }
  sdk::ads::IBannerStyle& AdStyle() override { return *this; }
  void LoadAd(const std::optional<std::string>&) override {
    // The position is read at the moment of loading, so it has to be set first; anything but `Top`
    // is noted as "load bottom".
    calls.push_back(Position() == sdk::ads::BannerPosition::Top ? "load top" : "load bottom");
    // Raised inside the call and after it is noted, so a listener has to be subscribed before the
    // load to hear of it.
    events.AdLoaded.Raise({"banner-unit"});
  }
  void ShowAd() override { calls.push_back("show"); }
  void HideAd() override { calls.push_back("hide"); }
  void DestroyAd() override { calls.push_back("destroy"); }
  sdk::ads::AdRect GetAdRect() override { return rect; }

  sdk::ads::BannerPosition Position() const override { return style.Position; }
  void SetPosition(sdk::ads::BannerPosition position) override { style.Position = position; }
  engine::Color BackgroundColor() const override { return style.BackgroundColor; }
  void SetBackgroundColor(engine::Color color) override { style.BackgroundColor = color; }

  sdk::ads::IBannerAdEvents events;
  sdk::ads::IReadOnlyBannerStyle style;
  // Set by the test alone; hiding or destroying the banner does not reset it.
  sdk::ads::AdRect rect;
  std::vector<std::string> calls;
};

struct FakeAdverts final : sdk::ads::IAdverts {
  explicit FakeAdverts(std::shared_ptr<sdk::ads::IRewardedAdProvider> chosen) : chosenProvider(std::move(chosen)) {}

  sdk::ads::IRewardedAds& Rewarded() override { return rewarded; }
  sdk::ads::IInterstitialAds& Interstitial() override { return interstitial; }
  sdk::ads::IBannerAds& Banner() override { return banner; }
  engine::Task<> InitializeAsync() override {
    // Counts each call, so a repeated initialization shows up as 2.
    ++starts;
    return engine::CompletedTask();
  }
  sdk::ads::IRewardedAdProvider& RewardedAdProvider() override { return rewardedProvider; }
  sdk::ads::IInterstitialAdProvider& InterstitialAdProvider() override { return interstitialProvider; }
  sdk::ads::IBannerAdProvider& BannerAdProvider() override { return bannerProvider; }
  // The optional always holds a value, even if the test leaves `cap` at its default.
  std::optional<sdk::ads::AdCapResult> GetRewardedAdCapReached() override { return cap; }

  // Shared with the creator and kept for tests to inspect; `RewardedAdProvider()` returns
  // `rewardedProvider`, not this one.
  std::shared_ptr<sdk::ads::IRewardedAdProvider> chosenProvider;
  FakeFullScreenAds<sdk::ads::IRewardedAdEvents> rewarded;
  FakeFullScreenAds<sdk::ads::IInterstitialAdEvents> interstitial;
  FakeBannerAds banner;
  FakeFullScreenProvider<sdk::ads::IRewardedAdProvider> rewardedProvider;
  FakeFullScreenProvider<sdk::ads::IInterstitialAdProvider> interstitialProvider;
  FakeBannerProvider bannerProvider;
  sdk::ads::AdCapResult cap;
  int starts = 0;
};

}  // namespace tests
