/*
 * Plays the game on its real SDK and follows ads from the offer's button to the reward, the pause,
 * the save file and the uploaded events. A table of offers is crossed with a table of ad outcomes,
 * and one parameterized test runs each pair: it opens the offer, waits for a video, taps the
 * button and compares the reward count. The tests after it cover interstitials, the banner,
 * removed ads, reporting, a kill during an ad, and a device without fill or network. Options,
 * variables and saves have to be in place before a start, and the fixture records the names of
 * tracked events throughout.
 */
#include "engine/core/calendar.h"
#include "engine/core/text.h"
#include "engine/data/files.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/inspection.h"
#include "game/meta/expeditions/expedition_manager.h"
#include "game/meta/missions/daily_mission_manager.h"
#include "game/run/boosters/booster_so.h"
#include "game/run/combat/turrets/turret.h"
#include "game/run/power_ups/power_up_manager.h"
#include "game/shell/offers/better_box_rv_popup.h"
#include "game/shell/offers/revive_rv_popup.h"
#include "platform/preferences.h"
#include "sdk/core/pelko_korvel.h"
#include "sdk/services/tracking/analytics_event_tracker.h"
#include "tests/game/shell/run_shell_fixture.h"

namespace game {
namespace {

using platform::desktop::AdBehaviour;
using testing::Contains;
using testing::HasSubstr;

constexpr TurretType kClassic{Model::Classic, Rarity::Common};
// Both session delays are one second, so a test need not know which session it is in. The gap of
// 20 seconds is likewise the same for a new and an older install.
constexpr std::string_view kEagerInterstitials =
    R"({"IS_DELAY_FROM_FIRST_SESSION": 1.0, "IS_DELAY_FROM_REPEATED_SESSION": 1.0, "IS_PRESSURE_D0": 20,
        "IS_PRESSURE_D3": 20})";

/// The real game over the real SDK, down to the mediation's stand-in.
class AdsEndToEndTest : public RunShellTest {
 public:
  using RunShellTest::data;
  using RunShellTest::Do;
  using RunShellTest::StartInMenu;
  using RunShellTest::StartInRun;
  using RunShellTest::StartWave;
  using RunShellTest::WaitFor;
  using RunShellTest::WaitToSee;

  /// A run that no enemy can end.
  void StartCalmWave() {
    StartWave();
    // No wave ends by itself after this, so the tests raise onWaveFinished when they want the
    // interstitial that follows a wave.
    References().enemyGenerator->StopWaves(/*lose=*/false);
  }

 protected:
  AdsEndToEndTest() {
    // Subscribed in the constructor, before a test launches the game, so that events tracked
    // during the start are recorded too.
    sdk::AnalyticsEventTracker::EventTracked.Subscribe(
        &listener, [this](const sdk::AnalyticsEvent& event) { tracked.push_back(event.EventName()); });
  }

  void WaitForVideo() {
    WaitFor([] { return AdsManager::Instance()->CanDisplayRewarded(); });
  }

  // Checks that the controls on the current screen stand above the banner. Call it once the banner
  // is up: with a height of zero the comparison would pass for any control on the screen, so that
  // case fails first. The assertion leaves only this helper, and the calling test goes on.
  void ExpectBannerToCoverNoControl(std::string_view screen) {
    const auto height = static_cast<float>(sdk::PelkoKorvel::Bridge().GetBannerHeight());
    ASSERT_GT(height, 0);
    // Presses pass through it, so that what lies under it is listed too, and the layout still makes room for it.
    engine::ui::Canvas& banner = *engine::FindObject("TestBanner")->Get<engine::ui::Canvas>();
    banner.SetReceivesInput(false);
    Do("frames 2");
    for (const engine::ui::TouchableControl& control : engine::ui::TouchableControls()) {
      // A control taller than half the screen is taken for a backdrop, which may run under the
      // banner. On a screen 1000 pixels high, one of 501 is skipped and one of 500 is checked.
      const bool isBackdrop = control.rect.height > engine::Screen::Height() / 2;
      if (isBackdrop) continue;
      // The rectangle's y is its lower edge, counted from the bottom of the screen. One pixel is
      // allowed for rounding: over a banner of 100, a control at 99.2 passes and one at 98.9
      // fails.
      EXPECT_GE(control.rect.y + 1, height) << screen << ": " << control.object->Path();
    }
    // The banner takes presses again, so the taps that follow meet the screen as a player would.
    banner.SetReceivesInput(true);
  }

  engine::Tracked listener;
  // Names in the order they were tracked, with repeats kept, so a test can also count how often an
  // event came.
  std::vector<std::string> tracked;
};

// One offer that a rewarded video pays for. The functions are plain pointers, so the lambdas in
// the table cannot capture anything and get the fixture as an argument. The name becomes part of a
// test's name, so it must be unique and hold letters and digits only.
struct Placement {
  const char* name;
  const char* variables;
  /// Starts the game and brings the offer up.
  void (*open)(AdsEndToEndTest& test);
  const char* button;
  /// Grows by one with each reward.
  int (*rewards)();
};

// Counts the tray's slots that hold a box of at least this tier: 0 takes in any box, while 3
// leaves out the lower ones when the better starting box is looked for.
int BoxesInTray(int lowestTier) {
  return static_cast<int>(
      std::ranges::count_if(Progress().slotDatas, [&](const SlotData& slot) { return slot.Tier >= lowestTier; }));
}

/// The missions' panel on a day that has only this mission.
void OpenMission(AdsEndToEndTest& test, std::string_view name) {
  // The preferences hold this record as text, so it is dumped once by itself and again as a string
  // inside the outer JSON.
  const engine::Json record = {{"currentMissions", {fmt::format("DailyMissions_{}", name)}},
                               {"todayMissionsDateTicks", engine::DateTime(2030, 1, 1).Ticks()}};
  test.data.Write("preferences.json", engine::Json{{"DailyMissionsSave", record.dump()}}.dump());
  test.StartInMenu([](SaveContainer& save) { save.progression.worldAttemptsDictionary.SetAttempt(0, 2); });
  test.Do("tap MissionsButton\nwait 1");
}

// Each row turns its reward into a count that rises by exactly one. Amounts are divided by the
// size of a single reward in whole numbers, and states become 0 or 1, so that one comparison
// serves the whole table.
const Placement kPlacements[] = {
    {"AmmoBox", "{}", [](auto& test) { test.StartCalmWave(); }, "FreeBox", [] { return BoxesInTray(0); }},
    {"BoardArea", "{}", [](auto& test) { test.StartCalmWave(); }, "UnlockArea",
     [] { return int{platform::GetPreferences().HasKey("AreaCorner")}; }},
    {"ReviveAll", "{}",
     [](auto& test) {
       test.StartWave();
       References().ReviveRVPopup->Open();
       test.Do("wait 0.6");
     },
     "ReviveOffer/Panel/Content/Accept", [] { return int{Progress().reviveAllRVUsedThisRun}; }},
    {"ReviveTurret", R"({"RV_REVIVE_INDIVIDUAL_TURRET": true})",
     [](auto& test) {
       // Far more damage than a turret can take, so that it falls and its revive button appears.
       // The reward is then read from its health being above zero again.
       test.StartCalmWave();
       engine::FindComponent<Turret>()->TakeDamage(1e9f);
       test.Do("wait 0.6");
     },
     "ReviveTurret", [] { return int{engine::FindComponent<Turret>()->CurrentHealth() > 0}; }},
    {"TimedBoost", R"({"RV_TIMED_TOKEN_DROP_RATE_BOOST": true})",
     [](auto& test) {
       test.StartCalmWave();
       // The offer comes in its own time, up to 40 seconds here, and grows into view. It is tapped
       // only at its full scale of 1.
       test.WaitFor([] { return engine::FindObject("DamageBoost")->FindChild("Pivot")->LocalScale().x == 1; }, 40);
     },
     "DamageBoost/Pivot/Offer", [] { return static_cast<int>(PowerUpManager::Instance()->RVDamageBoost); }},
    {"AllPowerUps", "{}",
     [](auto& test) {
       test.StartWave();
       PowerUpManager::Instance()->OpenPowerUpWindow(3);
       test.WaitToSee("Select one ability");
     },
     "GetAll",
     [] {
       // The window offers three abilities and the reward takes them all, so three levels make one
       // reward. The division rounds up: 0 levels give 0, 3 give 1, and 6, a double payment, would
       // give 2.
       int levels = 0;
       for (const auto& active : PowerUpManager::Instance()->ActivePowerups()) levels += active.level;
       return (levels + 2) / 3;
     }},
    {"TokenMultiplier", "{}",
     [](auto& test) {
       // The run has earned 10 tokens. The count turns 1 once 20 are paid out, twice that amount;
       // the plain 10 would still give 0.
       test.StartWave(2, 0, [](SaveContainer& save) { save.progression.tokenDamage_CurrentRun = 10; });
       ReviveRVPopup::Fail();
       test.WaitToSee("Fail");
     },
     "Multiply", [] { return Progress().tokenDamage / 20; }},
    {"BetterBox", R"({"RV_BETTER_STARTING_BOX": true})",
     [](auto& test) {
       test.StartWave(1, 0, [](SaveContainer& save) { save.progression.worldAttemptsDictionary.SetAttempt(0, 3); });
       References().BetterBoxRVPopup->OpenPopup();
       test.WaitToSee("Head start");
     },
     "BetterBoxOffer/Panel/Content/Accept", [] { return BoxesInTray(3); }},
    {"FreeBooster", R"({"RV_BOOSTER_OFFER": true})",
     [](auto& test) {
       // The booster is equipped but its record is empty, with none left to use, so tapping its
       // slot brings up the offer instead of using one.
       test.StartWave(1, 0, [](SaveContainer& save) {
         save.progression.boostersEquiped[0] = BoosterType::FreezeAll;
         save.progression.boostersOwnedDic[BoosterType::FreezeAll] = {};
       });
       test.Do("tap BoosterButton1");
       test.WaitToSee("Free booster");
     },
     "FreeBoosterOffer/Panel/Content/Accept",
     [] { return Progress().boostersOwnedDic[BoosterType::FreezeAll].quantity; }},
    {"ComebackOnTheFastUnit", R"({"RV_COMEBACK_BOOST": true, "FAST_RV_ENABLED": true})",
     [](auto& test) {
       test.StartInRun();
       test.WaitToSee("Welcome back!");
       // This offer plays on the fast unit, whose availability is separate from that of the video
       // which the test itself waits for.
       test.WaitFor([] { return AdsManager::fastRewardedAdAvailable(); });
     },
     "ComebackOffer/Panel/Content/Accept", [] { return int{PowerUpManager::Instance()->RVComebackDamageBoost > 1}; }},
    {"TurretUpgrade", "{}",
     [](auto& test) {
       test.StartInMenu([](SaveContainer& save) { save.progression.bestChapterWave = {2, 1}; });
       test.Do(fmt::format("tap TurretsTab\nwait 0.5\ntap {}/Anchor/Card\nwait 0.1", kClassic.ToString()));
       test.Do("tap SelectedTurret/Anchor/Actions/Info\nwait 0.6");
     },
     "HealthRow/Pay/FreeUpgrade", [] { return Progress().turretsOwnedDic[kClassic].healthLevel; }},
    {"IdleReward", R"({"RV_COMEBACK_TOKENS": true})",
     [](auto& test) {
       test.StartInMenu([](SaveContainer& save) {
         // A last visit far in the past makes the game offer a reward for the time away.
         save.progression.lastRecordedTime = engine::Calendar::AtWall({2026, 1, 1});
       });
     },
     "IdleReward/Panel/Content/Accept", [] { return Progress().tokenHealth / 400; }},
    {"SecondExpedition", "{}",
     [](auto& test) {
       // The short expedition is launched first, since the video is for a second one. The count
       // therefore goes from 1 to 2.
       test.StartInMenu();
       test.Do("tap ExpeditionsButton\nwait 1\ntap ShortExpedition/Actions/Launch\nwait 0.1");
     },
     "LongExpedition/Actions/LaunchByVideo", [] { return ExpeditionManager::NumberOfOngoingExpeditions(); }},
    {"HalfExpedition", R"({"RV_REDUCE_EXPEDITION_TIME_BY_HALF": true})",
     [](auto& test) {
       // The remaining time falls, so its sign is turned to make the count grow. For example, 7
       // whole hours left give -7 / 4 = -1, and after halving, 3 whole hours give -3 / 4 = 0, a
       // rise of one.
       test.StartInMenu();
       test.Do("tap ExpeditionsButton\nwait 1\ntap LongExpedition/Actions/Launch\nwait 1");
     },
     "LongExpedition/Actions/Halve",
     [] { return -ExpeditionManager::Instance()->GetExpeditionsRemainingTime().at(0).Hours() / 4; }},
    {"SkipMission", "{}", [](auto& test) { OpenMission(test, "DefeatEnemies_100"); }, "Mission/Actions/Skip",
     [] { return Progress().dailyXP / 15; }},
    {"SwapMission", "{}", [](auto& test) { OpenMission(test, "EnemiesInOneRun_40"); }, "Mission/Actions/Swap",
     [] { return int{!DailyMissionManager::Instance()->Missions().at(0)->_resetOnStartNewRun}; }},
};

struct Outcome {
  const char* name;
  AdBehaviour behaviour;
  const char* event;
};

// Each outcome has an event of its own, which proves that the ad really ended that way and that an
// unpaid reward is not just a tap that missed.
constexpr Outcome kOutcomes[] = {{"Completed", AdBehaviour::kComplete, "rewarded_ad_taken"},
                                 {"Skipped", AdBehaviour::kSkip, "rewarded_ad_closed"},
                                 {"Failed", AdBehaviour::kFailToShow, "rewarded_ad_show_failed"}};

class RewardedPlacementTest : public AdsEndToEndTest,
                              public testing::WithParamInterface<std::tuple<Placement, Outcome>> {};

TEST_P(RewardedPlacementTest, PaysOnceAndOnlyForACompletedVideo) {
  const auto& [placement, outcome] = GetParam();
  // The behaviour and the variables come first, because opening the placement launches the game.
  options.app.device.ads = outcome.behaviour;
  SetRemoteVariables(placement.variables);
  placement.open(*this);
  WaitForVideo();
  // Taken once the offer is up, since reaching it may already have changed the count, as the first
  // expedition does.
  const int before = placement.rewards();
  const bool wasPaused = IsPaused();

  Do(fmt::format("tap {}\nwait 3", placement.button));
  EXPECT_THAT(tracked, Contains(outcome.event));
  // The exact difference catches a reward paid twice as well as one not paid.
  EXPECT_EQ(placement.rewards() - before, outcome.behaviour == AdBehaviour::kComplete ? 1 : 0);
  EXPECT_FALSE(AdsManager::Instance()->IsShowingAd());
  // Some offers lie on a screen that pauses the game by itself, so the game has to be running
  // afterwards only if it was before.
  EXPECT_TRUE(wasPaused || !IsPaused());
}

INSTANTIATE_TEST_SUITE_P(Ads, RewardedPlacementTest,
                         testing::Combine(testing::ValuesIn(kPlacements), testing::ValuesIn(kOutcomes)),
                         [](const auto& info) {
                           // Gives names such as AmmoBoxCompleted, one for each pair of offer and
                           // outcome.
                           return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

TEST_F(AdsEndToEndTest, AnInterstitialFollowsItsCountdownHoldsTheGameAndKeepsItsPace) {
  SetRemoteVariables(kEagerInterstitials);
  StartCalmWave();
  WaitFor([] { return AdsManager::Instance()->CanDisplayInterstitial(); });
  References().enemyGenerator->onWaveFinished.Raise();
  // Half a second before the countdown of five seconds ends, and then half a second after it.
  Do("wait 4.5");
  EXPECT_FALSE(Shows("TEST AD"));
  Do("wait 1");
  EXPECT_TRUE(Shows("TEST AD") && IsPaused());
  // The gap of 20 seconds runs from the ad's closing: 18 seconds after it the next ad is still
  // refused, though more than 20 have passed since the ad opened. Three more seconds make it 21.
  Do("wait 3\ntap CloseAd\nwait 18");
  EXPECT_FALSE(IsPaused());
  EXPECT_FALSE(AdsManager::Instance()->CanDisplayInterstitial());
  Do("wait 3");
  EXPECT_TRUE(AdsManager::Instance()->CanDisplayInterstitial());
}

TEST_F(AdsEndToEndTest, TheBannerCoversNoControl) {
  StartWave();
  WaitToSee("Test banner");
  ExpectBannerToCoverNoControl("run");
  Do("tap Pause\nwait 0.6");
  ExpectBannerToCoverNoControl("pause");
  Do("tap Resume");
  // Ends the run at once, which is the short way to the results and, by claiming, to the menu.
  ReviveRVPopup::Fail();
  WaitToSee("Fail");
  ExpectBannerToCoverNoControl("results");
  Do("tap Results/Payout/Claim\nwait 2");
  ExpectBannerToCoverNoControl("menu");
}

TEST_F(AdsEndToEndTest, APlayerWhoHasRemovedTheAdsGetsOnlyRewardedVideos) {
  SetRemoteVariables(kEagerInterstitials);
  StartCalmWave();
  // Both kinds of ad must have been ready first, or their absence later would prove nothing about
  // the purchase.
  WaitFor([] { return AdsManager::Instance()->CanDisplayInterstitial(); });
  WaitToSee("Test banner");
  Purchases().removeAdsProductPurchased = true;
  // The flag is set directly here, without going through a purchase, so the test takes down the
  // banner that is already up.
  sdk::PelkoKorvel::Bridge().HideBanner();
  References().enemyGenerator->onWaveFinished.Raise();
  // False means that the ten seconds ran out with neither ad seen, which is well past the five of
  // the countdown.
  EXPECT_FALSE(Session().RunUntil([this] { return Shows("Test banner") || Shows("TEST AD"); }, 10));
  EXPECT_TRUE(AdsManager::Instance()->CanDisplayRewarded());
}

TEST_F(AdsEndToEndTest, AVideoReachesTheBackendAndTheVendors) {
  options.app.device.ads = AdBehaviour::kComplete;
  options.app.device.journal = true;
  Serve();
  StartCalmWave();
  WaitForVideo();
  Do("tap FreeBox");
  // Events reach the server some time after they are tracked, hence the long limit. Once the ad's
  // duration has arrived, the load and the reward are looked for in the same uploads.
  WaitFor([this] { return engine::Contains(Uploads("analytics.jsonl"), "ad_duration"); }, 90);
  EXPECT_THAT(Uploads("analytics.jsonl"), AllOf(HasSubstr("load_succeeded"), HasSubstr("rewarded_ad_taken")));

  // Split into lines, one to a call, so that each matcher below has to find its parts together in
  // a single call and not scattered over several.
  const auto calls = engine::Split(engine::ReadFile(data.Path() / "platform-calls.jsonl").value_or(""), '\n');
  EXPECT_THAT(calls, Contains(AllOf(HasSubstr("TrackAdRevenue"), HasSubstr("0.012"), HasSubstr("rewarded_video"))));
  EXPECT_THAT(calls, Contains(AllOf(HasSubstr("customData"), HasSubstr("AmmoBox_RV"), HasSubstr("total_playtime"))));
  EXPECT_THAT(calls, Contains(HasSubstr("bid:sample-rewarded-slot")));
}

TEST_F(AdsEndToEndTest, AVideosBoxIsOnTheDiskWithTheFrameThatGivesIt) {
  options.app.device.ads = AdBehaviour::kComplete;
  StartCalmWave();
  WaitForVideo();
  Do("tap FreeBox");
  WaitFor([] { return BoxesInTray(0) > 0; });
  // The box is already in memory, and no save is asked for here. Within two frames the game must
  // have written it by itself.
  Do("frames 2");
  const std::vector<SlotData> onDisk = SaveContainer::Load(data.Path() / SaveManager::filename)->progression.slotDatas;
  EXPECT_EQ(std::ranges::count_if(onDisk, [](const SlotData& slot) { return slot.Tier >= 0; }), 1);
}

TEST_F(AdsEndToEndTest, AKillDuringAnAdIsReportedAtTheNextStart) {
  WriteSave([](SaveContainer& save) { save.progression.currentWaveTimer = 0.01f; });
  // The app is killed one second after the tap, while the video is still open, so no closing event
  // can be recorded.
  Launch("wait 10\ntap FreeBox\nwait 1\nkill");
  // Starts again on the same data. The report has to come from what the killed launch left there,
  // and exactly once.
  Start();
  WaitForVideo();
  EXPECT_EQ(std::ranges::count(tracked, "app_killed_during_ad"), 1);
}

TEST_F(AdsEndToEndTest, WithoutFillTheGamePlaysOn) {
  options.app.device.ads = AdBehaviour::kNoFill;
  SetRemoteVariables(kEagerInterstitials);
  StartCalmWave();
  References().enemyGenerator->onWaveFinished.Raise();
  // Ten seconds cover the countdown of the interstitial, and the tap then asks for a video that
  // cannot come.
  Do("wait 10\ntap FreeBox\nwait 1");
  // Shows that ads were requested and refused, so the quiet screen below is not due to ads that
  // were never tried.
  EXPECT_THAT(tracked, Contains("load_failed"));
  EXPECT_FALSE(IsPaused() || Shows("TEST AD") || Shows("Test banner"));
}

TEST_F(AdsEndToEndTest, AnInterstitialThatFailsLeavesTheGameRunning) {
  options.app.device.ads = AdBehaviour::kFailToShow;
  SetRemoteVariables(kEagerInterstitials);
  StartCalmWave();
  WaitFor([] { return AdsManager::Instance()->CanDisplayInterstitial(); });
  References().enemyGenerator->onWaveFinished.Raise();
  Do("wait 6");
  EXPECT_THAT(tracked, Contains("interstitial_ad_show_failed"));
  EXPECT_FALSE(IsPaused());
}

TEST_F(AdsEndToEndTest, OfflineTheGamePlaysOnAndAdsComeWithTheNetwork) {
  options.app.device.online = false;
  // The consent request fails without a network and logs an error. The last line of the test makes
  // sure that no other kind of error was let through.
  AllowErrors();
  StartCalmWave();
  Do("tap FreeBox\nwait 20");
  EXPECT_FALSE(IsPaused() || Shows("TEST AD") || Shows("Test banner"));
  Do("online on");
  WaitToSee("Test banner");
  // The tap made offline is not kept, so the video is asked for again.
  Do("tap FreeBox");
  WaitToSee("TEST AD");
  EXPECT_THAT(log.Errors(), testing::Each(HasSubstr("Failed request consent update")));
}

TEST_F(AdsEndToEndTest, AllThreeFormatsWorkOnTheTestAdProvider) {
  // The second argument configures the SDK itself. The rewarded video would take 600 seconds to
  // load, far longer than the test, which keeps its loading prompt up until the skip button is
  // tapped.
  SetRemoteVariables(kEagerInterstitials, R"({
      "sdk-ads-ad-provider-selection": {"ForceDummyAdsOnDevice": true},
      "sdk-ads-dummy": {"ShowAdPrompts": true, "RewardedLoadDurationInSeconds": 600}})");
  StartCalmWave();
  WaitToSee("Banner test ad");
  EXPECT_TRUE(Shows("Rewarded loading"));
  WaitFor([] { return AdsManager::Instance()->CanDisplayInterstitial(); });
  References().enemyGenerator->onWaveFinished.Raise();
  WaitToSee("Interstitial test ad");
  Do("tap close-button\nwait 3");

  // Counted just before the video, so that a box which came earlier in the run is not taken for
  // its reward.
  const int boxes = BoxesInTray(0);
  Do("tap skip-button\nwait 0.5\ntap FreeBox\nwait 0.5");
  // The ad is open and nothing has been granted yet, so the game must be held.
  EXPECT_TRUE(IsPaused());
  Do("tap grant-reward-button\nwait 1");
  EXPECT_EQ(BoxesInTray(0), boxes + 1);
  EXPECT_FALSE(IsPaused());
}

}  // namespace
}  // namespace game
