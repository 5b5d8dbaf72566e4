/*
 * Drives the ad, analytics and attribution facade through the fixture's `bridge` and checks what
 * arrives at the fakes behind it. Data also flows back: a test raises an event on the fake
 * adverts, and listeners subscribed under `owner` record it as text. Most expected lists are exact
 * and ordered, so an extra, missing or reordered call fails the test. Several tests depend on what
 * happens before and after initialization, so the place of `Boot()` among the calls matters.
 */
#include "engine/scene/screen.h"
#include "engine/ui/module.h"
#include "engine/ui/rectangle.h"
#include "sdk/core/proxy/package_support.h"
#include "sdk/core/proxy/pelko_korvel_proxy.h"
#include "tests/sdk/core/boot/boot_fixture.h"

namespace sdk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Facade = tests::BootFixture;

TEST_F(Facade, IgnoresAdsUntilInitializedButRemembersTheBanner) {
  tests::Lines loaded;
  Events::onBannerAdLoadedEvent.Subscribe(&owner, [&](const AdInfo& ad) { loaded.push_back(ad.ToString()); });
  bridge.LoadBanner(BannerPosition::TOP);
  bridge.SetBannerBackgroundColor(engine::Color::Black());
  // With the attribution start unreported, `Boot()` returns before initialization is complete, so
  // the calls up to `RunSeconds(5)` meet a bridge that is not ready.
  attribution->reportsStart = false;
  Boot();
  Ads().banner.rect = {0, 0, 320, 50};
  // This event must be swallowed: "too-early" is absent from `loaded` at the end.
  Ads().banner.events.AdLoaded.Raise({"too-early"});
  bridge.ShowRewardedVideoAd("Early");
  bridge.ShowBanner();
  // The fake always has a rewarded ad and its banner rect is 50 high, so the `false` and 0 here
  // come from the bridge's own readiness check.
  EXPECT_FALSE(bridge.IsRewardedVideoAdAvailable());
  EXPECT_EQ(bridge.GetBannerHeight(), 0);
  EXPECT_THAT(bridge.GetAllDisplayedBannerData(), IsEmpty());

  // After the wait the remembered banner is loaded with its position and colour. The early
  // rewarded ad and `ShowBanner()` are dropped, not queued: "Early" and "show" appear in no list
  // below.
  RunSeconds(5);
  bridge.ShowRewardedVideoAd("Revive", "ignored");
  bridge.ShowHighValueInterstitial("Break");
  EXPECT_EQ(bridge.GetAllDisplayedBannerData().at(0).Style.BackgroundColor, engine::Color::Black());
  // This overload takes no position and loads at the bottom, even though the remembered banner was
  // at the top.
  bridge.LoadBanner(engine::Color::White());
  bridge.HideBanner();
  EXPECT_TRUE(bridge.IsRewardedVideoAdAvailable());
  EXPECT_FALSE(bridge.IsHighValueRewardedVideoAdAvailable());
  EXPECT_EQ(bridge.GetBannerHeight(), 50);
  EXPECT_THAT(Ads().rewarded.shown, ElementsAre("Revive"));
  EXPECT_THAT(Ads().interstitial.shown, ElementsAre("Break"));
  EXPECT_THAT(Ads().banner.calls, ElementsAre("load top", "load bottom", "hide"));
  EXPECT_THAT(loaded, ElementsAre("[Banner - banner-unit - Default]", "[Banner - banner-unit - Default]"));
}

TEST_F(Facade, RelaysAvailabilityEvenWithoutALoadedAd) {
  Boot();
  tests::Lines heard;
  Events::onRewardedVideoAvailabilityChangedEvent.Subscribe(&owner, [&](bool isAvailable, const AdInfo& ad) {
    heard.push_back(fmt::format("{} {}", isAvailable, ad.ToString()));
  });
  // Pushing the `AdInfo` itself uses its conversion to a string, which gives the bare unit, unlike
  // `ToString()`.
  Events::onInterstitialAdReadyEvent.Subscribe(&owner, [&](const AdInfo& ad) { heard.push_back(ad); });

  Ads().rewarded.events.AdAvailabilityChanged.Raise(std::nullopt, false);
  Ads().interstitial.events.AdAvailabilityChanged.Raise(std::nullopt, false);
  Ads().interstitial.events.AdAvailabilityChanged.Raise(ads::IAdInfo{"unit"}, true);
  // A missing ad still yields a rewarded event, with an empty unit in its text. The interstitial
  // event is relayed only for the raise with `true`, so its `false` leaves no entry.
  EXPECT_THAT(heard, ElementsAre("false [RewardedVideo -  - Default]", "unit"));
}

TEST_F(Facade, ProxyIsInertUntilItIsInjected) {
  Boot();
  tests::Lines heard;
  // Called once before and once after the injection; a single entry in `heard` shows that the
  // first subscription delivers nothing extra.
  const auto listen = [&] {
    PelkoKorvelProxy::Events().onRewardedVideoAdRewardedEvent().Subscribe(
        &owner, [&](const VideoAdReward& reward, const AdInfo&) { heard.push_back(reward.ToString()); });
  };
  listen();
  EXPECT_FALSE(PelkoKorvelProxy::Instance().IsRewardedVideoAdAvailable(""));

  PelkoKorvelPackageSupport::InjectPelkoKorvel();
  // Injecting null must leave the earlier implementation in place, as the calls below still have
  // to reach the fake.
  PelkoKorvelProxy::InjectImplementation(nullptr);
  listen();
  PelkoKorvelProxy::Instance().ShowRewardedVideoAd("Double", "");
  Ads().rewarded.events.AdRewardEarned.Raise({"unit"}, {"coins", 50, "Double"});
  EXPECT_THAT(Ads().rewarded.shown, ElementsAre("Double"));
  EXPECT_THAT(heard, ElementsAre("Double : coins : 50"));
}

TEST_F(Facade, TurnsDesignAndProgressionCallsIntoEvents) {
  // A score of 0 is left out of the event altogether, which gives "Zero {}".
  bridge.TrackDesignEvent("Zero", 0);
  bridge.TrackDesignEvent("Half", 0.5f);
  bridge.TrackProgressionEvent(ProgressionStatus::Start, "12");
  // The failure is reported for level 12, the one started before it, and not for the 99 passed
  // here.
  bridge.TrackProgressionEvent(ProgressionStatus::Fail, "99");
  bridge.TrackProgressionEvent(ProgressionStatus::Start, "Desert", 5);
  bridge.TrackAdEvent(AdAction::Show, AdType::Banner, "net", "id");
  EXPECT_THAT(analytics->Take(),
              ElementsAre("Zero {}", R"(Half {"score":0.5})", R"(level_started {"level_id":12})",
                          R"(level_failed {"level_id":12,"reason":"progression_status_fail","percent_completed":null})",
                          R"(progression_event {"key1":"Start","key2":"Desert","score":5.0})",
                          R"(TrackAdEvent {"key1":"Show","key2":"Banner","key3":"net","key4":"id"})"));
  // A status outside the named ones throws instead of being sent under a made-up name.
  EXPECT_THROW(bridge.TrackProgressionEvent(ProgressionStatus{9}, "1"), std::out_of_range);
}

TEST_F(Facade, SendsAUserAttributeToLiveOpsAndPartnerParametersToAttribution) {
  BootQuietly();
  // Clearing the pushes left by the boot ensures that a match below stems from the attribute set
  // next.
  liveOps->pushes.clear();
  bridge.SetUserAttribute("level", 4);
  RunSeconds(61);
  EXPECT_THAT(liveOps->pushes, testing::Contains(testing::HasSubstr(R"("level":4)")));

  bridge.TrackAttributionEventWithPartnerParameters("af_ad_view", {{"ad_type", "banner"}});
  EXPECT_THAT(attribution->Take(), ElementsAre("af_ad_view ad_type=banner"));
}

TEST_F(Facade, FollowsAResourceEventWithAnItemEventWhenItNamesAnItem) {
  bridge.TrackResourceEvent(ResourceFlowType::Source, "Gem", 5, "reward", "DAILY");
  EXPECT_THAT(analytics->Take(),
              ElementsAre(R"(resource_flow {"currency":"Gem","final_amount":0.0,"flow_type":"Source",)"
                          R"("flow_reason":"Obsolete","flow_amount":5.0,"reference":"","item_type":"reward",)"
                          R"("item_id":"DAILY"})",
                          R"(item_obtained {"item_id":"DAILY","item_level":0,"reason":"Obsolete","reference":""})"));

  // An empty item id yields the resource event alone, while the `Sink` call after it adds
  // "item_consumed".
  bridge.TrackResourceEvent(ResourceFlowType::Source, "Gem", 5, "reward", "");
  bridge.TrackResourceEvent(ResourceFlowType::Sink, "Gem", 5, "upgrade", "Damage");
  // The resource event goes out before the bad flow type throws, so the last "resource_flow" below
  // belongs to this failed call.
  EXPECT_THROW(bridge.TrackResourceEvent(ResourceFlowType{9}, "Gem", 5, "", "x"), std::out_of_range);
  EXPECT_THAT(analytics->TakeNames(), ElementsAre("resource_flow", "resource_flow", "item_consumed", "resource_flow"));
}

TEST_F(Facade, KeepsTheSafeAreaClearOfTheBanner) {
  engine::ui::RegisterUiTypes();
  engine::Screen::SetSize({500, 1000});
  // On a screen 1000 high this area spans 20 to 950, hence the anchors 0.02 and 0.95.
  engine::Screen::SetSafeArea({0, 20, 500, 930});
  const engine::Object& canvas =
      Spawn(R"({"Canvas": {}, "BannerSafeAreaHelper": {}, "children": [{"name": "SafeArea", "Rect": {}}]})");
  // Frames must run before the anchors are read, so that the helper can react to the changed rect.
  const auto verticalAnchors = [&] {
    RunFrames();
    const engine::ui::Anchors anchors = engine::ui::Rectangle::Of(*canvas.FindChild("SafeArea"))->GetAnchors();
    return std::pair(anchors.min.y, anchors.max.y);
  };
  Boot();
  EXPECT_EQ(verticalAnchors(), std::pair(0.02f, 0.95f));
  // The banner reaches up to 20 + 80 = 100, which lifts the lower anchor to 0.1.
  Ads().banner.rect = {90, 20, 320, 80};
  EXPECT_EQ(verticalAnchors(), std::pair(0.1f, 0.95f));
  bridge.SetBannerPosition(BannerPosition::TOP);
  // A negative height extends downwards from `y`: 950 - 50 = 900, so the upper anchor drops to 0.9
  // and the lower one returns to 0.02.
  Ads().banner.rect = {90, 950, 320, -50};
  EXPECT_EQ(verticalAnchors(), std::pair(0.02f, 0.9f));
}

}  // namespace
}  // namespace sdk
