/*
 * Exercises the dummy ads, whose pages, banner and load prompts are operated by tapping their
 * buttons as a player would. Start puts the dummy providers behind the rewarded, interstitial and
 * banner members; each test then loads, shows and taps, and compares the events heard. Pages and
 * prompts are also taken across a scene load, which they must survive.
 */
#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/scene/screen.h"
#include "sdk/ads/test_ads/dummy_ads_config.h"
#include "sdk/ads/test_ads/dummy_providers.h"
#include "sdk/ads/test_ads/load_prompts.h"
#include "tests/sdk/ads/ads_test.h"

namespace tests {
namespace {

using namespace sdk::ads;
using engine::Inactive;

class TestAdsTest : public AdsTest {
 protected:
  // `settings` must be a whole JSON object, as it becomes the value of the section.
  void Start(std::string_view settings = "{}") {
    Configure(fmt::format(R"({{"sdk-ads-dummy": {}}})", settings));
    UseProvidersOf(DummyAdsServiceProvider());
    // Scaled time stands still, so loads and prompts finish only if they run on unscaled time, as
    // they must in a paused game.
    engine::Clock::SetTimeScale(0);
  }

  void Type(std::string_view field, std::string_view text) {
    // The tap focuses the field before the text is typed. A failed ASSERT leaves only this helper,
    // and the test itself goes on.
    ASSERT_TRUE(Tap(field));
    engine::Input::TypeText(text);
    RunFrames(2);
  }

  void TearDown() override {
    // Makes an unexpected error in the log fail any test of this fixture.
    EXPECT_THAT(log.Errors(), IsEmpty());
    AdsTest::TearDown();
  }
};

TEST(DummyAdsConfigTest, AnyNumberOfSecondsGivesAUsableDuration) {
  const engine::GlobalScope globals;
  using Limits = std::numeric_limits<float>;
  constexpr double kLongest = std::numeric_limits<int>::max();
  // 1.2346 s is 1234.6 ms and rounds to 1235. Negative and NaN give 0, and what exceeds an int of
  // milliseconds is held at the largest int.
  const std::pair<float, double> kCases[] = {
      {1.2346f, 1235}, {-5, 0}, {Limits::quiet_NaN(), 0}, {1e30f, kLongest}, {Limits::infinity(), kLongest}};
  for (const auto& [seconds, milliseconds] : kCases) {
    EXPECT_EQ(DummyAdsConfig{.RewardedLoadDurationInSeconds = seconds}.RewardedLoadDuration().TotalMilliseconds(),
              milliseconds);
  }
}

TEST_F(TestAdsTest, EachButtonOfTheRewardedPageEndsTheShowItsOwnWay) {
  Start();
  const std::pair<const char*, Lines> kCases[] = {{"grant-reward-button", {"hidden u Idle", "reward Gems 25 Idle"}},
                                                  {"close-button", {"hidden u Idle"}},
                                                  {"fail-to-show-button", {"show failed u Idle"}}};
  for (const auto& [button, events] : kCases) {
    ASSERT_TRUE(Await(rewarded->LoadAdAsync("u")));
    // With "u" already loaded this ends at once, and no "loaded other" is heard below.
    EXPECT_TRUE(rewarded->LoadAdAsync("other").IsDone());
    rewarded->ShowAd("u", "Idle");
    // A show while the page is open fails under its own placement and leaves the first one
    // undisturbed.
    rewarded->ShowAd("u", "Again");
    EXPECT_THAT(Heard(), ElementsAre("loaded u", "shown u Idle", "show failed u Again"));
    // Name and amount are typed in all three rounds, but only the grant button turns them into a
    // reward, heard after the page is hidden.
    Type("reward-name-field", "Gems");
    Type("amount-field", "25");
    ASSERT_TRUE(Tap(button));
    EXPECT_EQ(Heard(), events);
    EXPECT_FALSE(engine::FindComponent<DummyRewardedAd>());
  }
}

TEST_F(TestAdsTest, AnInterstitialPageOutlastsASceneLoad) {
  Start();
  Await(interstitial->LoadAdAsync("u"));
  interstitial->ShowAd("u", "Break");
  LoadAnotherScene();
  // The button is still there after the scene change, and the close still reaches the listener
  // with the original placement.
  ASSERT_TRUE(Tap("close-button"));
  EXPECT_THAT(Heard(), ElementsAre("loaded u", "shown u Break", "hidden u Break"));
}

TEST_F(TestAdsTest, ThereIsOneBannerAndItKeepsToTheSafeArea) {
  engine::Screen::SetSafeArea({0, 50, 540, 1100});
  Start();
  Await(banner->LoadAdAsync("u", "Menu", {}));
  EXPECT_EQ(banner->GetAdRect("u"), AdRect());
  banner->ShowAd("u");
  // The safe area spans y from 50 to 1150. A banner 85 high sits at 50 at the bottom and at 1150 -
  // 85 = 1065 at the top. Until it is shown its rectangle is empty.
  EXPECT_EQ(banner->GetAdRect("u"), (AdRect{0, 50, 540, 85}));
  banner->SetAdStyle("u", {BannerPosition::Top});
  EXPECT_EQ(banner->GetAdRect("u"), (AdRect{0, 1065, 540, 85}));
  EXPECT_TRUE(Tap("banner"));
  EXPECT_THAT(Heard(), ElementsAre("loaded u Menu", "clicked u Menu"));

  Await(banner->LoadAdAsync("u", "Menu", {}));
  // Loading again must not leave a second banner behind; inactive ones are included so that a
  // hidden leftover would be counted.
  EXPECT_THAT(engine::FindComponents<DummyBannerAd>(Inactive::kInclude), SizeIs(1));
  banner->DestroyAd("u");
  EXPECT_FALSE(banner->CanShowAd("u"));
}

TEST_F(TestAdsTest, APromptCanBeCancelledSkippedOrMadeLonger) {
  Start(R"({"ShowAdPrompts": true})");
  auto load = rewarded->LoadAdAsync("u");
  ASSERT_TRUE(Tap("cancel-button"));
  EXPECT_FALSE(Await(load, 0.1));
  load = rewarded->LoadAdAsync("u");
  ASSERT_TRUE(Tap("skip-button"));
  EXPECT_TRUE(Await(load, 0.1));
  EXPECT_THAT(Heard(), ElementsAre("load failed u", "loaded u"));

  load = interstitial->LoadAdAsync("u");
  // The second tap is made only if the first succeeds. With both extensions the load ends
  // somewhere between 3.6 and 4.1 s.
  ASSERT_TRUE(Tap("add-time-button") && Tap("add-time-button"));
  RunSeconds(3.6);
  EXPECT_FALSE(load.IsDone());
  EXPECT_TRUE(Await(load, 0.5));
}

TEST_F(TestAdsTest, PromptsKeepTheirPlacesAndCompleteAcrossASceneLoad) {
  Start(R"({"ShowAdPrompts": true, "InterstitialLoadDurationInSeconds": 0})");
  const auto first = interstitial->LoadAdAsync("u");
  const auto second = rewarded->LoadAdAsync("u");
  RunFrames(2);
  // A duration of zero completes within two frames, yet its prompt stays beside the running one,
  // so two are still found after the scene load.
  EXPECT_TRUE(first.Succeeded() && first.Get());
  LoadAnotherScene();
  EXPECT_THAT(engine::FindComponents<AdLoadPrompt>(), SizeIs(2));
  EXPECT_TRUE(Await(second, 4));
  // The container goes once the last prompt is done, and the banner load below must work after
  // that.
  EXPECT_FALSE(engine::FindComponent<LoadAdPromptContainer>());
  EXPECT_TRUE(Await(banner->LoadAdAsync("u", "Menu", {}), 3));
}

}  // namespace
}  // namespace tests
