/*
 * Drives Adverts through fake ad providers to check when ads load, show and are announced. A
 * request goes from Rewarded() or Banner() to a fake, which keeps the load until the test answers
 * it by index. The outcome returns as a provider event and a completed task, and availability then
 * reaches the fixture's listener as a line in `heard`. Part of this work waits for a tick, so the
 * helpers run 1.1 seconds after an answer or a change of policy. Loads reach a fake only after
 * Start(), so answers have to come later than that.
 */
#include "sdk/ads/adverts.h"
#include "sdk/ads/waterfall/waterfall_ad_manager.h"

#include "sdk/services/tracking/analytics.h"
#include "tests/sdk/ads/ads_test.h"

namespace tests {
namespace {

using namespace sdk::ads;

/// The test answers each load itself.
class HeldLoads {
 public:
  engine::Task<bool> Add(IAdInfo ad) { return loads.emplace_back(std::move(ad)).result.GetTask(); }

  // The event goes out before the task completes, so subscribers know the outcome before code that
  // awaits the load goes on. An index that no load has reached yet makes `at` throw, which fails
  // the test at that point.
  void Answer(IAdProviderEvents& events, std::size_t index, bool isLoaded) {
    (isLoaded ? events.AdLoaded : events.AdLoadFailed).Raise(loads.at(index).ad);
    loads.at(index).result.TrySetResult(isLoaded);
  }

  struct Load {
    explicit Load(IAdInfo ad) : ad(std::move(ad)) {}

    IAdInfo ad;
    engine::CompletionSource<bool> result;
  };
  std::vector<Load> loads;
};

struct FakeRewarded final : IRewardedAdProvider, HeldLoads {
  engine::Task<> InitializeAsync() override { return start.GetTask(); }
  bool CanShowAd(const std::string&) const override { return canShow; }
  // Only the shown event follows from a show. The test raises the reward and the hiding itself, so
  // it decides when the ad ends.
  void ShowAd(const std::string& id, const std::string& placement) override { AdShown.Raise({id, placement}); }
  engine::Task<bool> LoadAdAsync(std::string id) override { return Add({id, std::nullopt}); }

  engine::CompletionSource<> start;
  bool canShow = true;
};

// Starts at once, unlike the rewarded fake, and records the order of the calls that reach it.
// Loads go to `loads` and not to `calls`, so an empty `calls` does not mean that nothing was
// loaded.
struct FakeBanner final : IBannerAdProvider, HeldLoads {
  engine::Task<> InitializeAsync() override { return engine::CompletedTask(); }
  bool CanShowAd(const std::string&) const override { return true; }
  void ShowAd(const std::string&) override { calls.push_back("show"); }
  void HideAd(const std::string&) override { calls.push_back("hide"); }
  void DestroyAd(const std::string&) override { calls.push_back("destroy"); }
  std::optional<IReadOnlyBannerStyle> GetAdStyle(const std::string&) const override { return std::nullopt; }
  void SetAdStyle(const std::string&, const IReadOnlyBannerStyle&) override { calls.push_back("style"); }
  engine::Task<bool> LoadAdAsync(std::string id, std::optional<std::string> placement, IReadOnlyBannerStyle) override {
    return Add({id, placement});
  }
  // Fixed and not empty, so an empty rectangle from Banner() cannot have come from here.
  AdRect GetAdRect(const std::string&) const override { return {0, 0, 320, 50}; }

  Lines calls;
};

class AdvertsTest : public AdsTest {
 protected:
  AdvertsTest() {
    Configure(R"({
      "sdk-ads-rewarded-waterfall": {"MaxWaterfallAttempts": 1, "ExtraLoadAttempts": 0,
                                     "Ads": [{"AdUnitId": "rv", "IsHighValue": true}]},
      "sdk-ads-interstitial-waterfall": {"Ads": [{"AdUnitId": "is"}]},
      "sdk-ads-banner-waterfall": {"ExtraLoadAttempts": 0, "Ads": [{"AdUnitId": "bn"}],
                                   "DefaultBannerStyle": {"Position": "Top"}}})");
    // Built in the body because the configuration has to be in place first, hence the optional.
    // The null leaves interstitials without a provider.
    adverts.emplace(sdk::Configuration::Config::Service(), videos, nullptr, banners);
    NoteShows(Rewarded().Events());
    Rewarded().Events().AdAvailabilityChanged.Subscribe(&listener, [this](std::optional<IAdInfo> ad, bool available) {
      heard.push_back((available ? "available " : "unavailable ") + (ad ? ad->AdUnitId : "-"));
    });
  }

  void Start() {
    // Completed before the wait below, which would otherwise depend on a task that nobody
    // finishes.
    videos->start.TrySetResult();
    Await(adverts->InitializeAsync());
  }

  /// Then a tick passes.
  template <class Provider>
  void Answer(const std::shared_ptr<Provider>& provider, std::size_t index, bool isLoaded) {
    provider->Answer(*provider, index, isLoaded);
    RunSeconds(1.1);
  }

  void SetPolicies(std::string_view sections) {
    // Doubled braces are literal ones for fmt, and the single pair takes the sections.
    // `"RewardedAdPolicies": {"AllowAds": false}` thus becomes one more member beside
    // UseAdPolicies, and an empty argument would leave a dangling comma.
    PatchConfig(fmt::format(R"({{"sdk-ad-policies": {{"UseAdPolicies": true, {}}}}})", sections));
    RunSeconds(1.1);
  }

  void AllowBanners(bool allowed) {
    SetPolicies(fmt::format(R"("BannerAdPolicies": {{"AllowAds": {}, "ShowOnboardingBootDelay": 0}})", allowed));
  }

  IRewardedAds& Rewarded() { return adverts->Rewarded(); }
  IBannerAds& Banner() { return adverts->Banner(); }

  std::shared_ptr<FakeRewarded> videos = std::make_shared<FakeRewarded>();
  std::shared_ptr<FakeBanner> banners = std::make_shared<FakeBanner>();
  std::optional<Adverts> adverts;
};

TEST_F(AdvertsTest, AnAdIsAnnouncedShownOnceAndReplaced) {
  Start();
  Answer(videos, 0, true);
  // Further ticks must not repeat the announcement.
  RunSeconds(3);
  EXPECT_THAT(Heard(), ElementsAre("available rv"));
  EXPECT_TRUE(Rewarded().IsHighValueAdAvailable());
  const auto& waterfall = dynamic_cast<const IWaterfallAdManager&>(Rewarded());
  ASSERT_TRUE(waterfall.LoadedAdConfig());
  EXPECT_EQ(waterfall.LoadedAdConfig()->AdUnitId, "rv");

  Rewarded().ShowAd("Revive");
  EXPECT_FALSE(Rewarded().IsAdAvailable());
  EXPECT_FALSE(waterfall.LoadedAdConfig()) << "A shown ad is no longer loaded";
  // Availability drops within the call, but listeners hear of the show and of the change only on
  // the next tick.
  EXPECT_THAT(heard, IsEmpty());
  RunSeconds(1.1);
  videos->AdRewardEarned.Raise({"rv", "Revive"}, {"Gems", 5, "Revive"});
  videos->AdHidden.Raise({"rv", "Revive"});
  Answer(videos, 1, true);
  EXPECT_THAT(Heard(), ElementsAre("shown rv Revive", "unavailable -", "reward Gems 5 Revive", "hidden rv Revive",
                                   "available rv"));
  EXPECT_FALSE(adverts->Interstitial().IsAdAvailable());
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(AdvertsTest, TheFirstListenerHearsOfAnAdThatLoadedEarlier) {
  // Removes the fixture's own subscriber, so the ad loads while nobody listens. The announcement
  // is then kept for the first one who subscribes.
  Rewarded().Events().AdAvailabilityChanged.Clear();
  Start();
  Answer(videos, 0, true);
  Rewarded().Events().AdAvailabilityChanged.Subscribe(&listener, [this] { heard.push_back("changed"); });
  RunSeconds(3);
  EXPECT_THAT(heard, ElementsAre("changed"));
}

TEST_F(AdvertsTest, ARefusedShowSaysWhyAndKeepsTheAd) {
  const auto expectRefusal = [this](std::string reason) {
    Rewarded().ShowAd("Revive");
    EXPECT_EQ(log.Errors().back(), "Ad show failed: " + reason);
    EXPECT_THAT(heard.back(), StartsWith("show failed"));
    // Emptied after each refusal, so the check after the policy change sees only what that change
    // caused. A refusal itself is reported inside ShowAd, without a tick.
    heard.clear();
  };
  expectRefusal("ModuleNotInitialized");
  Start();
  expectRefusal("AdLoading");
  Answer(videos, 0, true);
  videos->canShow = false;
  expectRefusal("RejectedByAdProvider");
  videos->canShow = true;
  SetPolicies(R"("RewardedAdPolicies": {"AllowAds": false})");
  EXPECT_THAT(heard, ElementsAre("unavailable rv"));
  expectRefusal("RejectedByAdPolicy");
  SetPolicies(R"("RewardedAdPolicies": {"AllowAds": true})");
  EXPECT_TRUE(Rewarded().IsAdAvailable());
  EXPECT_THAT(videos->loads, SizeIs(1));
}

TEST_F(AdvertsTest, TheFirstLoadWaitsForThePolicyAndTheNetwork) {
  SetPolicies(R"("RewardedAdPolicies": {"PreloadOnboardingBootDelay": 10})");
  Start();
  RunSeconds(5);
  // Goes offline before the delay of 10 is over. After 10 more seconds only the network still
  // holds the load back.
  desktop->SetOnline(false);
  RunSeconds(10);
  EXPECT_THAT(videos->loads, IsEmpty());
  desktop->SetOnline(true);
  RunSeconds(1.1);
  EXPECT_THAT(videos->loads, SizeIs(1));
}

TEST_F(AdvertsTest, ImpressionsCountAcrossAChangeOfPolicies) {
  Start();
  Answer(videos, 0, true);
  Rewarded().ShowAd("Revive");
  // The limit arrives after the show. The cap counts as reached only because the earlier
  // impression was counted without it.
  SetPolicies(R"("RewardedAdPolicies": {"ShowImprLimit": 1})");
  EXPECT_TRUE(adverts->GetRewardedAdCapReached()->IsAdCapReached);

  const AdsGameStateController controller(*videos, adverts->InterstitialAdProvider());
  sdk::Analytics::LevelStarted(1);
  sdk::Analytics::LevelCompleted();
  EXPECT_EQ(controller.GameState().LevelCompletedCount(), 1);
}

TEST_F(AdvertsTest, AFailedReloadKeepsTheAdOfAnother) {
  Start();
  // A failed show leads to a second load although the first is still open. When that second load
  // fails, the ad from the first has to stay.
  videos->AdShowFailed.Raise({"rv", "Revive"});
  Answer(videos, 0, true);
  Answer(videos, 1, false);
  EXPECT_TRUE(Rewarded().IsAdAvailable());
}

TEST_F(AdvertsTest, AFailingHandlerDoesNotStopTheEvents) {
  Rewarded().Events().AdAvailabilityChanged.Subscribe(&listener, [] { throw std::runtime_error("handler"); });
  Start();
  Answer(videos, 0, true);
  Rewarded().ShowAd("Revive");
  RunSeconds(1.1);
  EXPECT_THAT(Heard(), ElementsAre("available rv", "shown rv Revive", "unavailable -"));
  // One error for each of the two availability changes, while the fixture's listener, subscribed
  // earlier, still hears both.
  EXPECT_THAT(log.Errors(), SizeIs(2));
}

TEST_F(AdvertsTest, AProviderThatCannotStartLeavesTheLaterFormatsOff) {
  videos->start.TrySetFailure(std::make_exception_ptr(std::runtime_error("no start")));
  EXPECT_THROW(Await(adverts->InitializeAsync()), std::runtime_error);
  Banner().LoadAd("Menu");
  RunSeconds(3);
  EXPECT_THAT(banners->loads, IsEmpty());
}

TEST_F(AdvertsTest, APendingBannerShowRunsWhenTheBannerHasLoaded) {
  Banner().LoadAd("Menu");
  Banner().ShowAd();
  Start();
  RunSeconds(1.1);
  Answer(banners, 0, true);
  EXPECT_THAT(banners->calls, ElementsAre("show"));

  // Replaced between two ticks.
  Banner().DestroyAd();
  // The fake would answer 320 by 50, so the empty rectangle shows that a destroyed banner is not
  // asked for its place.
  EXPECT_EQ(Banner().GetAdRect(), AdRect());
  Banner().LoadAd("Menu");
  Banner().ShowAd();
  Answer(banners, 1, true);
  // Top is already the configured default, so this sends nothing. Only the change to Bottom gives
  // the single "style" below.
  Banner().AdStyle().SetPosition(BannerPosition::Top);
  Banner().AdStyle().SetPosition(BannerPosition::Bottom);
  EXPECT_THAT(banners->calls, ElementsAre("show", "destroy", "show", "style"));
}

TEST_F(AdvertsTest, HidingBeforeTheStartDropsAPendingShow) {
  Banner().ShowAd();
  Banner().HideAd();
  Start();
  Banner().LoadAd("Menu");
  Answer(banners, 0, true);
  EXPECT_THAT(banners->calls, IsEmpty());
}

TEST_F(AdvertsTest, ABannerIsHiddenAndDestroyedWhileThePoliciesRefuseAndAShowIsPending) {
  Start();
  Banner().LoadAd("Menu");
  Answer(banners, 0, true);
  Banner().ShowAd();
  AllowBanners(false);
  Banner().ShowAd();
  EXPECT_THAT(log.Warnings(), ElementsAre(StartsWith("Ad cannot be shown due to ad policies.")));
  // Hiding gets through although showing is refused, and it also drops the show that was pending.
  // Otherwise allowing banners again would add a second "show".
  Banner().HideAd();
  AllowBanners(true);
  EXPECT_THAT(banners->calls, ElementsAre("show", "hide"));

  AllowBanners(false);
  Banner().ShowAd();
  Banner().DestroyAd();
  EXPECT_THAT(banners->calls, ElementsAre("show", "hide", "destroy"));
}

TEST_F(AdvertsTest, AReplacedBannerLoadDoesNotDropTheNewerBanner) {
  Start();
  Banner().LoadAd("First");
  Banner().LoadAd("Second");
  EXPECT_EQ(banners->loads.at(1).ad.PlacementName, "Second");
  Answer(banners, 1, true);
  // The late failure belongs to the replaced load. If it were taken for the current one, the hide
  // below would not reach the provider.
  Answer(banners, 0, false);
  Banner().HideAd();
  EXPECT_THAT(banners->calls, ElementsAre("hide"));
  EXPECT_THAT(banners->loads, SizeIs(2));
}

}  // namespace
}  // namespace tests
