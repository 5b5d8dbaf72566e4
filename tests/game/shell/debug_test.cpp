/*
 * Drives the developer panel, its hotkeys and the template windows the way a tester would, and
 * checks what they leave behind in the save, the time scale, the log and the window tree. Most
 * cases set device options or remote variables first, then launch through OpenPanel or
 * OpenPanelInRun, because the launched session takes its settings from them. After that, Do sends
 * scripts of taps, keys and waits, and the checks read the live state between them. The steps of a
 * case build on each other, so an open window, a toggled key or a spent cheat carries over to the
 * next line.
 */
#include <gmock/gmock.h>

#include "engine/core/application.h"
#include "engine/core/global.h"
#include "engine/render/screenshot.h"
#include "engine/scene/scene.h"
#include "game/game_references.h"
#include "game/meta/missions/daily_mission_manager.h"
#include "game/meta/packages/wallet.h"
#include "game/run/board/toy_manager.h"
#include "game/run/combat/turrets/turret.h"
#include "game/run/combat/waves/enemy_generator.h"
#include "game/run/power_ups/power_up_manager.h"
#include "game/shell/ads/ads_manager.h"
#include "game/shell/debug/ads_tester.h"
#include "game/shell/log_shipping/coralogix_service.h"
#include "sdk/core/scene/data_bank/scriptable_data.h"
#include "sdk/core/scene/state_machine/state_machine_description.h"
#include "sdk/core/windows/game_ui.h"
#include "sdk/core/windows/window_directory.h"
#include "sdk/core/windows/window_input.h"
#include "sdk/services/tracking/analytics_event_tracker.h"
#include "tests/support/game/game_test.h"

namespace game {

namespace {

using testing::HasSubstr;
using testing::Not;

class DebugTest : public tests::GameTest {
 protected:
  // The build flag has to be set before the launch: PlayersGetNoTools leaves it alone and finds no
  // overlay, so there would be no Debug button to tap.
  void OpenPanel() {
    options.app.device.developmentBuild = true;
    StartInMenu();
    Do("tap Debug\nwait 1");
  }
  // Leaves the panel open over the run. A test that needs the board or the cards beneath it has to
  // close the panel first, and tap Debug again to get it back.
  void OpenPanelInRun() {
    options.app.device.developmentBuild = true;
    StartInRun();
    Do("wait 4\ntap Debug\nwait 1");
  }
  /// A member of the live save, as JSON text.
  std::string Saved(std::string_view member) { return Do("state")["save"]["progression"][std::string(member)].dump(); }
  /// Whether the object at this path, whose first name is unique, is active.
  static bool IsShown(std::string_view path) {
    // Only the first name is searched for in the whole scene, hidden objects included; the rest is
    // looked up below it. "DebugOverlay/Tools" finds DebugOverlay and then its child Tools.
    // Without a slash, find gives npos and substr keeps the whole path.
    const auto slash = path.find('/');
    const engine::Object* object = engine::FindObject(path.substr(0, slash), engine::Inactive::kInclude);
    if (object && slash != std::string_view::npos) object = object->FindChild(path.substr(slash + 1));
    // A missing object fails the test instead of merely counting as hidden. Otherwise
    // EXPECT_FALSE(IsShown(...)) would pass for a renamed or misspelled path.
    if (!object) ADD_FAILURE() << "There is no " << path;
    return object && object->IsActive();
  }
  // The tests compare this pointer with CurrentState, so they rely on Load giving the same object
  // each time for the same name.
  static sdk::GameState::State* State(std::string_view name) {
    return engine::Assets::Load<sdk::GameState::State>(fmt::format("tables/debug#{}", name));
  }
  // Reads the shared data asset the prototype publishes its position to, so no test needs a
  // pointer to the player object.
  static engine::Vec3 PlayerPosition() {
    return engine::Assets::Load<sdk::Vector3ScriptableData>("tables/debug#PlayerPosition")->Value();
  }
};

TEST(RewardedVideoServiceTest, PlaysAWholeVideoWithinTheCall) {
  // Declared first and therefore destroyed last, after the service and the listener that are used
  // inside it.
  const engine::GlobalScope globals;
  RewardedVideoService service;
  // The first show runs with no subscriber and no suggestion before it; neither may be a
  // precondition.
  EXPECT_TRUE(service.ShowRewardedVideo("Alone"));
  EXPECT_EQ(service.CurrentRewardedVideoAdPlacement, "Alone");

  std::vector<std::string> heard;
  const engine::Tracked listener;
  // Builds a handler that writes its label and the placement, such as "opened Shop". The label is
  // kept as a view, which stays valid only because the callers pass string literals.
  const auto note = [&](std::string_view what) {
    return [&heard, what](const std::string& placement) { heard.push_back(fmt::format("{} {}", what, placement)); };
  };
  service.OnRewardedVideoAdSuggested.Subscribe(&listener, note("suggested"));
  service.OnRewardedVideoAdClicked.Subscribe(&listener, note("clicked"));
  service.OnRewardedVideoAdOpened.Subscribe(&listener, note("opened"));
  service.OnRewardedVideoAdStarted.Subscribe(&listener, note("started"));
  service.OnRewardedVideoAdClosed.Subscribe(&listener, note("closed"));
  service.OnRewardedVideoAdShowFailed.Subscribe(&listener, note("failed"));
  // This event carries a bool and the rewarded one carries three values, so neither fits the
  // handler that note builds.
  service.OnRewardedVideoAdShowingChanged.Subscribe(
      &listener, [&](bool showing) { heard.push_back(fmt::format("showing {}", showing)); });
  service.OnRewardedVideoAdRewarded.Subscribe(
      &listener, [&](const std::string& placement, int amount, const std::string& name) {
        heard.push_back(fmt::format("rewarded {} {} {}", placement, amount, name));
      });
  service.InformAdVideoSuggested("Shop");
  EXPECT_TRUE(service.ShowRewardedVideo("Shop"));
  // ElementsAre demands this exact list, so the order is part of the contract: the reward comes
  // after the start and before the closing. A "failed" entry, or any event raised twice, would
  // break the match too.
  EXPECT_THAT(heard, testing::ElementsAre("suggested Shop", "clicked Shop", "opened Shop", "started Shop",
                                          "showing true", "rewarded Shop 1 Shop", "closed Shop", "showing false"));
  EXPECT_TRUE(service.IsRewardedVideoAdAvailable());
  EXPECT_FALSE(service.IsRewardedVideoAdShowing());
}

TEST_F(DebugTest, PlayersGetNoTools) {
  StartInMenu();
  // The search includes inactive objects, so an overlay that exists but is merely hidden would
  // also fail here.
  EXPECT_FALSE(engine::FindObject("DebugOverlay", engine::Inactive::kInclude));
  EXPECT_FALSE(CoralogixService::Instance());
}

TEST_F(DebugTest, CheatsAndTemplateWindowsWorkByTouch) {
  OpenPanel();
  // The S key is a toggle: the first press takes the time scale from 1 to 10, the second brings it
  // back to 1.
  Do("tap AddGems\nexpect save.progression.gems >= 500\nkey s\nexpect timeScale == 10\nkey s\nexpect timeScale == 1");
  // The options window stops time while it is open. Escape has to close it and restore the scale
  // of 1, or the waits of the following scripts would run against a stopped game.
  Do("tap OpenOptions\nwait 1\nexpect timeScale == 0\ntap MusicSwitch\nkey escape\nwait 1\nexpect timeScale == 1");
  EXPECT_TRUE(log.Contains("Music false. Inject"));
  Do("tap OpenWin\nwait 1");
  EXPECT_TRUE(Shows("+100"));
  Do("tap WinScreen/Panel/Content/Continue\nwait 1");
  EXPECT_FALSE(Shows("+100"));
}

// The window writes the picture at its next frame, which the window's own test shows.
TEST_F(DebugTest, PAsksForAPictureOfTheFrame) {
  OpenPanel();
  // Two frames without a key show that no request is pending, so the path found after the press
  // must come from that press.
  Do("frames 2");
  EXPECT_FALSE(engine::Screenshot::TakeRequest());
  Do("key p\nframes 1");
  EXPECT_EQ(engine::Screenshot::TakeRequest(), std::filesystem::path("test.png"));
  Do("frames 2");
  EXPECT_FALSE(engine::Screenshot::TakeRequest()) << "One press asks once";
}

TEST_F(DebugTest, EveryCheatOfTheMenuChangesWhatItNames) {
  // The ad behaviour and the remote variables go in before OpenPanel, which launches the session
  // that uses them.
  options.app.device.ads = platform::desktop::AdBehaviour::kComplete;
  SetRemoteVariables(R"({"IS_DELAY_FROM_FIRST_SESSION": 1.0, "IS_DELAY_FROM_REPEATED_SESSION": 1.0})");
  OpenPanel();
  Do("tap Add10Tickets\nexpect save.progression.tickets == 10");
  // Can reports whether the script went through without failing the test, which suits a tap that
  // is expected to be refused. The same button works in TheCheatsOfARunActOnTheBoardAndTheWaves.
  EXPECT_FALSE(Can("tap RerollPowerUps")) << "Power-ups are a run's";
  Do("tap AddBooster");
  EXPECT_THAT(Saved("boostersOwned"), HasSubstr("FreezeAll"));
  Do("tap UnlockTurret");
  // The match is on raw JSON text, so it depends on "model" standing before "rarity" and on dump
  // writing no spaces between them.
  EXPECT_THAT(Saved("turretsOwned"), HasSubstr(R"({"model":"Sniper","rarity":"Common"})"));
  Do("tap UnlockVIPTurret");
  EXPECT_THAT(Saved("turretsOwned"), HasSubstr(R"({"model":"VIP","rarity":"Legendary"})"));
  Do("tap UnlockAllNormalTurrets");
  EXPECT_THAT(Saved("turretsOwned"), HasSubstr(R"({"model":"Freeze","rarity":"Epic"})"));
  Do("tap SetAllUpgrades\nexpect save.progression.piercingShotUpgradeIndex == 5");
  Do("tap UnlockAllWorlds\nexpect save.progression.bestChapterWave.chapter == 10");
  // C also shows the prototypes, in the same frame.
  Do("key c\nexpect save.progression.tokenDamage == 500\nexpect save.progression.tokenHealth == 500");
  EXPECT_TRUE(IsShown("DebugOverlay/Prototypes"));
  Do("tap Prototypes/Stage/Panel/Close\nwait 30\ntap PlayRV\nwait 3");
  EXPECT_TRUE(log.Contains("Test_RV completed. Placement ID:"));
  Do("key d");
  const MissionList missions = DailyMissionManager::Instance()->Missions();
  // Without this check an empty list would skip the loop below and the test would pass having seen
  // no completed mission.
  ASSERT_FALSE(missions.empty());
  for (const auto& mission : missions) EXPECT_TRUE(mission->IsCompleted());

  // Interstitials keep their pace, also for developers.
  int interstitials = 0;
  const engine::Tracked listener;
  // Counts closings rather than openings, so an interstitial that starts but does not finish
  // leaves the count unchanged.
  sdk::AnalyticsEventTracker::EventTracked.Subscribe(&listener, [&](const sdk::AnalyticsEvent& event) {
    if (event.EventName() == "interstitial_ad_closed") ++interstitials;
  });
  const auto canShowInterstitial = [] { return AdsManager::Instance()->CanDisplayInterstitial(); };
  // Runs the session until the pace allows an interstitial. A timeout ends the test here, before a
  // tap that could not show anything.
  ASSERT_TRUE(Session().RunUntil(canShowInterstitial, 200));
  Do("tap PlayIS\nwait 3");
  EXPECT_EQ(interstitials, 1);
  ASSERT_TRUE(Session().RunUntil(canShowInterstitial, 200));
  Do("key i\nwait 3");
  EXPECT_EQ(interstitials, 2);

  // The panel is closed first because NextWorld belongs to the menu behind it.
  Do("tap DebugPanel/Panel/Close\ntap NextWorld\nwait 1\nkey w\nwait 1");
  EXPECT_TRUE(IsShown("WorldPackPopup"));
}

TEST_F(DebugTest, TheCheatsOfARunActOnTheBoardAndTheWaves) {
  OpenPanelInRun();
  const float money = ButtonToy::ToyManager::Instance()->Money();
  Do("key m");
  // Money is a float, yet the exact comparison works: whole amounts up to 16,777,216 and their
  // sums are represented without rounding.
  EXPECT_EQ(ButtonToy::ToyManager::Instance()->Money(), money + 1000);
  Do("tap SpawnBox");
  EXPECT_THAT(Saved("slotDatas"), HasSubstr(R"("Tier":0)"));
  Do("tap SetUpgradeMax");
  // Piercing shot stands in for all upgrades here; a new run has it at index 0.
  EXPECT_GT(PowerUpManager::Instance()->GetUpgradeIndex(PowerUpTypes::piercingShot), 0);
  // Mid-wave, a reroll deals cards without stopping the wave, and a pick puts them away.
  Do("tap RerollPowerUps\ntap DebugPanel/Panel/Close\nwait 1");
  EXPECT_TRUE(Shows("Select one ability"));
  Do("tap Card1\nwait 1\nexpect timeScale > 0");
  EXPECT_FALSE(Shows("Select one ability"));
  Do("tap Debug\nwait 1");

  // The reference is used across several scripts, so the turret has to stay alive until the last
  // canShoot check.
  Turret& turret = *engine::FindObject("Turret1")->Get<Turret>();
  // In a run, S flips canShoot along with the time scale. Comparing with the value found here, not
  // with a fixed one, keeps the check independent of the turret's state at this moment.
  const bool couldShoot = turret.canShoot;
  Do("key s\nexpect timeScale == 10");
  EXPECT_NE(turret.canShoot, couldShoot);
  Do("key s");
  EXPECT_EQ(turret.canShoot, couldShoot);
  // E is a toggle as well; the second press leaves the enemy generator enabled as it was.
  Do("key e");
  EXPECT_FALSE(References().enemyGenerator->IsEnabled());
  Do("key e");
  EXPECT_TRUE(References().enemyGenerator->IsEnabled());
}

// The parameter is the name of the panel button to tap.
class WinningCheatTest : public DebugTest, public testing::WithParamInterface<const char*> {};

// In the first world both reach its last wave.
TEST_P(WinningCheatTest, WinsTheWorld) {
  OpenPanelInRun();
  // A win in world 1 unlocks world 2, hence chapter 2 in the save.
  Do(fmt::format("tap {}\nwait 3\nexpect save.progression.bestChapterWave.chapter == 2", GetParam()));
}

// Yields WinsTheWorld/0 for SetWave and WinsTheWorld/1 for FinishCurrentWorld; reordering the
// values changes which cheat a number refers to.
INSTANTIATE_TEST_SUITE_P(Cheats, WinningCheatTest, testing::Values("SetWave", "FinishCurrentWorld"));

TEST_F(DebugTest, ThePrototypesWorkByTouchAndABuyerRunsOutOfTurretsQuietly) {
  OpenPanel();
  Do("tap OpenPrototypes\nwait 1\ntap Upgrade\nwait 0.5");
  // Some of the five presses come after the last turret is bought. Unlike the tests that expect
  // errors, this one does not call AllowErrors.
  for (int press = 0; press < 5; ++press) Do("tap Buy\nwait 0.3");
  for (const char* turret : {"TurretShop/Window/Turrets/Classic", "TurretShop/Window/Turrets/Freeze/Shine"})
    EXPECT_TRUE(IsShown(turret)) << turret;
  Do("tap Done\nwait 1");
  EXPECT_FALSE(IsShown("TurretShop/Window"));
  EXPECT_TRUE(IsShown("TurretShop/Upgrade"));

  const engine::Vec3 start = PlayerPosition();
  Do("tap Pad/Right\nwait 1");
  const engine::Vec3 pushed = PlayerPosition();
  // Compares distances, not coordinates, so the check does not depend on the direction in which
  // Right moves the player.
  EXPECT_GT(glm::length(pushed - start), 0.5f);
  Do("tap Arena\nwait 2");
  const engine::Vec3 stopped = PlayerPosition();
  Do("wait 1");
  // The player may still drift after the tap on Arena. It is enough that this second covers less
  // ground than the stretch from pushed to stopped.
  EXPECT_LT(glm::length(PlayerPosition() - stopped), glm::length(stopped - pushed));

  Do("tap Prototypes/Stage/Panel/Close\nwait 0.5\nkey c\nwait 0.5");
  EXPECT_FALSE(IsShown("DebugOverlay/Tools"));
  EXPECT_TRUE(IsShown("DebugOverlay/Prototypes"));
}

TEST_F(DebugTest, TheTemplatesControllerChangesStateAndReloadsTheLevel) {
  OpenPanel();
  // Fetched once and read again after the level has reloaded, so the asset must survive the change
  // of scene.
  const auto* flow = engine::Assets::Load<sdk::GameState::StateMachineDescription>("tables/debug#TemplateFlow");
  Do("tap ShopState\nwait 0.5");
  EXPECT_EQ(flow->CurrentState(), State("TemplateShop"));
  Do("tap ChangeLevel\nwait 10");
  EXPECT_EQ(Do("state")["scene"], "MainGameScene");
  // The reload puts the flow back to its menu state, although it was in TemplateShop when the
  // level changed.
  EXPECT_EQ(flow->CurrentState(), State("TemplateMenu"));
  Do("tap Debug\nwait 1\ntap AddGems\nexpect save.progression.gems >= 500");
}

TEST_F(DebugTest, ASingleWindowGivesWayAndComesBack) {
  OpenPanel();
  using sdk::WindowDirectory;
  const auto single = sdk::WindowOpenModes::Single;
  sdk::Window* shop = WindowDirectory::OpenWindowById("ShopWindow", "Test", single, {}, true);
  ASSERT_TRUE(shop);
  // While the shop is open in Single mode, a second request without the last argument gets null
  // instead of a second shop.
  EXPECT_FALSE(WindowDirectory::OpenWindowById("ShopWindow", "Test", single));
  Do("wait 1\ntap ShopWindow/Panel/Close\nwait 1");
  // The result is only tested for null; the checks below still use shop from the first call, so
  // closing and reopening must keep the same window object.
  ASSERT_TRUE(WindowDirectory::OpenWindowById("ShopWindow", "Test", single, {}, true));
  Do("wait 1");

  sdk::GenericDataContainer parameters;
  parameters.RegisterKeyValue("Message", std::string("Hello"));
  ASSERT_TRUE(WindowDirectory::OpenWindowById("SimpleWindowWithMessage", "Test", single, parameters, true));
  Do("wait 1");
  // The message window displaces the shop without discarding it: once Escape closes the message,
  // the shop opens again by itself.
  EXPECT_FALSE(shop->IsOpened());
  Do("key escape\nwait 1");
  EXPECT_TRUE(shop->IsOpened());

  std::vector<bool> answers;
  WindowDirectory::OpenYesNoWindow("Sure?", "Really?", "Test", [&](bool yes) { answers.push_back(yes); });
  sdk::WindowManager::Instance()->CloseAllWindows(false);
  // Closing the question unanswered counts as a no, reported exactly once. The callback writes to
  // a local vector, so it must not run after this test ends.
  EXPECT_THAT(answers, testing::ElementsAre(false));
  EXPECT_FALSE(shop->IsOpened());
}

TEST_F(DebugTest, TheInterfaceTreeFindsItsNodesAndHidesThemTogether) {
  // Needed for the lookup of "Nowhere" below, which logs an error on purpose.
  AllowErrors();
  OpenPanel();
  sdk::UINode* layers = sdk::GameUI::GetNode("WindowLayers");
  ASSERT_TRUE(layers);
  EXPECT_EQ(layers->NodeId(), "WindowLayers");
  EXPECT_FALSE(sdk::GameUI::GetNode("Nowhere"));
  EXPECT_TRUE(log.Contains("[ERROR] Node Nowhere not found in the UI hierarchy"));

  sdk::GameUI::HideUI(true);
  EXPECT_FALSE(layers->IsActive());
  sdk::GameUI::HideUI(false);
  EXPECT_TRUE(layers->IsActive());

  // A node that is not a layer announces each change of its state.
  sdk::UINode* question = sdk::GameUI::GetNode("YesNoWindow");
  ASSERT_TRUE(question);
  std::vector<bool> toggled;
  const engine::Tracked listener;
  question->ToggledEvents().Subscribe(&listener, [&](bool active) { toggled.push_back(active); });
  question->Toggle(true);
  // Repeats the current state, so it must raise no event: three calls give only two entries, true
  // and false.
  question->Toggle(true);
  question->Toggle(false);
  EXPECT_THAT(toggled, testing::ElementsAre(true, false));
}

TEST_F(DebugTest, TheBackKeyAsksBeforeLeavingAndTheGameMayTakeOverTheLeaving) {
  OpenPanel();
  using Back = sdk::GameUIAndroidBackButton;
  // The setting is static, not tied to a window, so the test switches it back on before it goes on
  // to the second half.
  Back::ToggleBackButtonBehaviour(false);
  Do("key escape\nwait 1");
  EXPECT_FALSE(IsShown("YesNoWindow")) << "The back key is off";

  Back::ToggleBackButtonBehaviour(true);
  int leavings = 0;
  // The action runs once the player has confirmed. Setting quit to false keeps the application
  // running, which the last check relies on; leavings is captured by reference and must outlive
  // the taps.
  Back::SetCustomActionWhenNoWindowsOpened([&](bool& quit) {
    ++leavings;
    quit = false;
  });
  Do("key escape\nwait 1");
  ASSERT_TRUE(IsShown("YesNoWindow"));
  Do("tap YesNoWindow/Panel/Content/Yes\nwait 1");
  EXPECT_EQ(leavings, 1);
  EXPECT_FALSE(engine::Application::IsQuitRequested());
}

TEST_F(DebugTest, SkippingTheMultiplierPaysTheBaseReward) {
  OpenPanel();
  Do("tap PlaySemiGauge\nwait 1");
  EXPECT_TRUE(Shows("x5"));
  Do("tap SemiGauge/Panel/Content/SkipMultiplier\nwait 1");
  // 50 is the base reward; had the x5 on show been applied, it would be 250.
  EXPECT_EQ(engine::Assets::Load<CurrencyData>("tables/debug#Coins")->Value(), 50);
  EXPECT_TRUE(log.Contains("Reward skipped"));
}

TEST_F(DebugTest, ErrorsAndMetricsReachTheLogServer) {
  AllowErrors();
  Serve();
  OpenPanel();
  engine::Log::Warning("too mild");
  // A line tagged with the service's own name is held back, so what it logs about itself does not
  // lead to further uploads.
  engine::Log::Error("[CoralogixService]: its own line");
  CoralogixService::Metric("speed", 2);
  engine::Log::Error(std::string(300, 'x'));
  Do("wait 6");
  const std::string sent = Uploads("logs.jsonl");
  EXPECT_THAT(sent, HasSubstr("\"@speed\""));
  // The format pads an empty string with x to 256 characters. With a quote on both sides, only a
  // text of exactly 256 matches, so the 300 logged above must have been cut.
  EXPECT_THAT(sent, HasSubstr(fmt::format("\"{:x<256}\"", "")));
  // The absence of these lines means something only because the checks above prove that an upload
  // arrived.
  EXPECT_THAT(sent, Not(HasSubstr("too mild")));
  EXPECT_THAT(sent, Not(HasSubstr("its own line")));
}

}  // namespace

}  // namespace game
