/*
 * Runs the whole game through its states and checks what follows from them: the scenes and camera,
 * the world and wave a run resumes in, the server's tuning, the speed of time and the save. State
 * changes go through the state manager, while the clock's scale is set by the speed manager
 * together with the pause helper, which is why many checks read only the time scale. The waits of
 * the driver count real seconds and pass even while time stands still.
 */
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/game_references.h"
#include "game/run/board/tray/spawn_manager.h"
#include "game/run/boosters/booster_so.h"
#include "game/run/combat/enemies/enemy.h"
#include "game/run/combat/turrets/turret_manager.h"
#include "game/run/device/fps.h"
#include "game/run/flow/pause_game_helper.h"
#include "game/run/flow/speed_manager.h"
#include "game/run/flow/state_transition_manager.h"
#include "game/run/save/save_manager.h"
#include "game/run/worlds/chapter_manager.h"
#include "sdk/core/scene/loading/loading_manager.h"
#include "sdk/services/variables/dynamic_variable.h"
#include "tests/support/game/game_test.h"

namespace game {
namespace {

using engine::Clock;
using States = StateTransitionManager::States;
using FlowTest = tests::GameTest;

bool IsIn(States state) { return StateTransitionManager::Instance()->IsIn(state); }

TEST_F(FlowTest, AFirstLaunchPassesThroughTheThreeScenesAndAsksForNoState) {
  Start();
  Do("wait 1");
  EXPECT_EQ(engine::Scenes::Active().Name(), "MainGameScene");
  // The loader scene stays the current level although it has brought in the main scene, which is
  // the active one.
  EXPECT_EQ(sdk::LoadingManager::CurrentLevel()->SceneName(), "GameLoaderScene");
  EXPECT_FALSE(engine::FindComponent<sdk::LoadingScreen>());
  EXPECT_TRUE(IsIn(States::Onboarding));
  EXPECT_EQ(Clock::TargetFrameRate(), 65);
}

TEST_F(FlowTest, WithoutARunTheGameOpensInTheMenuAndTheCameraFollowsTheState) {
  StartInMenu();
  const engine::Object& camera = engine::Camera::Main()->GetObject();
  EXPECT_TRUE(IsIn(States::Menu));
  EXPECT_EQ(camera.Position(), engine::FindObject("MenuShot")->Position());

  Clock::SetTimeScale(0);
  // The delay runs on scaled time. The second waited at scale 0 does not count, so at 0.4 seconds
  // the menu is still there and at 0.6 the run has begun.
  StateTransitionManager::Instance()->SetState(States::InGame, 0.5f);
  Do("wait 1");
  Clock::SetTimeScale(1);
  Do("wait 0.4");
  EXPECT_TRUE(IsIn(States::Menu));
  Do("wait 0.2");
  EXPECT_TRUE(IsIn(States::InGame));
  const engine::Vec3 runShot = engine::FindObject("RunShot")->Position();
  // The camera was put at the menu's shot at once, but from then on it glides, so right after the
  // change it is still on its way.
  EXPECT_GT(glm::distance(camera.Position(), runShot), 1) << "Later moves blend";
  Do("wait 2");
  EXPECT_LT(glm::distance(camera.Position(), runShot), 0.01f);
}

TEST_F(FlowTest, AResumedRunIsMovedIntoAnUnlockedWorldAndOneOfItsWaves) {
  StartInRun([](SaveContainer& save) {
    save.progression.bestChapterWave = {2, 3};
    save.progression.currentChapterNumber = 77;
    save.progression.currentWave = 99;
  });
  EXPECT_TRUE(IsIn(States::InGame));
  EXPECT_EQ(Progress().currentChapterNumber, 2);
  // The wave is cut to the last one of world 2, 15, and not to the best wave reached there, 3. The
  // level number counts the 10 waves of world 1 as well: 10 + 15 = 25.
  EXPECT_EQ(Progress().currentWave, 15);
  EXPECT_EQ(References().ChapterManager->CurrentLevelNumber(), 25);
}

TEST_F(FlowTest, OnlyUnlockedWorldsCanBeSelected) {
  AllowErrors();
  StartInMenu([](SaveContainer& save) { save.progression.bestChapterWave = {3, 1}; });
  ChapterManager& chapters = *References().ChapterManager;
  // World 2 is unlocked and gets chosen; 5 is still locked and 11 does not exist, so both leave
  // the choice at 2.
  for (const int world : {2, 5, 11}) {
    chapters.SetChapter(world);
    EXPECT_EQ(Progress().currentChapterNumber, 2);
  }
  EXPECT_EQ(chapters.WaveNumber(0), -1);
  EXPECT_TRUE(chapters.TurretsDropPool(11).empty());
  EXPECT_THAT(log.Errors(),
              testing::IsSupersetOf({"Chapter index [10] is invalid: only10chapters available.",
                                     "Chapter number [0] must be greater than 0.",
                                     "Chapter number [11] is greater than the number of chapters: [10]."}));
  EXPECT_EQ(chapters.TurretWorldIndex({Model::Freeze, Rarity::Epic}), 4);
  EXPECT_EQ(chapters.TurretWorldIndex({Model::VIP, Rarity::Legendary}), 0);
}

TEST_F(FlowTest, TheRemoteOffsetRotatesThemesButNotBalancing) {
  StartInMenu();
  sdk::DynamicVariable<int>::Set("THEME_FIRST_WORLD", -1);
  // A second manager is made after the offset is set, so that it works with the new value. Themes
  // move, but world 1 keeps its 10 waves.
  auto& chapters = engine::Object::Create("Rotated").Add<ChapterManager>();
  EXPECT_EQ(chapters.Theme(1), Theme::River);
  EXPECT_EQ(chapters.Theme(2), Theme::Desert);
  EXPECT_EQ(chapters.WaveNumber(1), 10);
}

TEST_F(FlowTest, TheServersTuningOfTheRunTakesEffect) {
  // The unlock text is read in pairs of world and wave: 1,5 for the second turret and 2,3 for the
  // third. It must be served before the run starts.
  SetRemoteVariables(R"({"TURRETS_UNLOCK_CONDITIONS": "1,5,2,3", "BOOSTER_COOLDOWN_MULTIPLIER": 2.0,
                         "ENABLE_0_14_WORLD1_EASY_BEHAVIOR": true, "ADDITIONAL_TOKEN_DROPPED_BY_ENEMIES": 4})");
  StartInRun([](SaveContainer& save) {
    // The best world is raised along with the current one, or the resumed run would be moved back
    // to an unlocked world.
    save.progression.currentChapterNumber = save.progression.bestChapterWave.chapter = 2;
  });
  EXPECT_EQ(TurretManager::SecondTurretWave(), (ChapterWavePair{1, 5}));
  EXPECT_EQ(TurretManager::ThirdTurretWave(), (ChapterWavePair{2, 3}));
  // Doubled by the multiplier from 60 seconds.
  EXPECT_FLOAT_EQ(engine::Assets::Load<BoosterSO>("tables/boosters#NukeAll")->Cooldown(), 120);
  EXPECT_EQ(ButtonToy::SpawnManager::GetStartBoxIndex(), 0) << "the easy first boxes last a world longer";

  Do("wait 8");
  const auto enemies = engine::FindComponents<Enemy>();
  // Without this the loop below would pass with no enemies at all.
  ASSERT_FALSE(enemies.empty());
  // The first wave of world 2 sends enemies of tier 1 alone, which drop 3.
  for (const Enemy* enemy : enemies) EXPECT_EQ(enemy->tokenDropQuantity, 3 + 4);
}

TEST_F(FlowTest, TapsKeepTheRunFastUntilTheyStopOrTheGamePauses) {
  StartInRun();
  SpeedManager& speed = *References().speedManager;
  speed.SetBaseSpeed(2);
  // Each tap renews the boost of one and a half times, 2 to 3, before it runs out. The last tap is
  // 0.4 seconds old when the speed is back at 2.
  for (int tap = 0; tap < 4; ++tap) {
    speed.Tap();
    Do("wait 0.2");
    EXPECT_EQ(Clock::TimeScale(), 3);
  }
  Do("wait 0.2");
  EXPECT_EQ(Clock::TimeScale(), 2);

  speed.SetSpeed(true);
  speed.Tap();
  // The factors multiply: base 2, doubled by the speed-up and raised by half by the tap, is 6.
  EXPECT_EQ(Clock::TimeScale(), 6);
  speed.Pause();
  // A base speed set during a pause must not end it; it takes effect on resuming. The pause has
  // also dropped the tap and the speed-up, so the result is plain 4.
  speed.SetBaseSpeed(4);
  Do("wait 1");
  EXPECT_EQ(Clock::TimeScale(), 0);
  EXPECT_FALSE(speed.isSpeedUp());
  speed.UnPause();
  EXPECT_EQ(Clock::TimeScale(), 4);

  speed.SetBaseSpeed(0);
  EXPECT_EQ(Clock::TimeScale(), 1) << "A saved speed of 0 must not freeze the game";
}

TEST_F(FlowTest, OutsideARunTimeIsNormal) {
  StartInRun();
  SpeedManager& speed = *References().speedManager;
  speed.SetBaseSpeed(2);
  StateTransitionManager::Instance()->SetState(States::Fail);
  StateTransitionManager::Instance()->SetState(States::Menu);
  EXPECT_EQ(Clock::TimeScale(), 1);
  // Pausing and resuming in the menu must not bring back the run's base speed of 2.
  speed.Pause();
  speed.UnPause();
  EXPECT_EQ(Clock::TimeScale(), 1);

  PauseGameHelper::PauseGame(true, &speed);
  PauseGameHelper::PauseGame(false, &References());
  EXPECT_EQ(Clock::TimeScale(), 0) << "Only its source ends the helper's pause";
  PauseGameHelper::PauseGame(false, &speed);
  EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(FlowTest, ARunResumesOnlyWhenTheLastHolderOfItsPauseLetsGo) {
  StartInRun();
  SpeedManager& speed = *References().speedManager;
  speed.SetBaseSpeed(2);
  const engine::Tracked popup, ad;
  speed.PauseFor(&popup);
  PauseGameHelper::PauseGame(true, &speed);
  speed.PauseFor(&ad);
  // The same holder pauses twice but lets go once below: holders are kept once each, not counted
  // by calls.
  speed.PauseFor(&ad);
  speed.Pause();

  // Let go in another order than they were taken, so that no holder can depend on being the last
  // to pause. Time must stand until the fourth is gone.
  const std::pair<std::string_view, std::function<void()>> kLettingGo[] = {
      {"template", [&] { PauseGameHelper::PauseGame(false, &speed); }},
      {"popup", [&] { speed.UnPauseFor(&popup); }},
      {"bindings", [&] { speed.UnPause(); }},
      {"ad", [&] { speed.UnPauseFor(&ad); }}};
  for (const auto& [holder, letGo] : kLettingGo) {
    EXPECT_EQ(Clock::TimeScale(), 0) << "before " << holder;
    letGo();
  }
  EXPECT_FALSE(PauseGameHelper::IsPaused());
  EXPECT_EQ(Clock::TimeScale(), 2) << "the last holder let go";

  // If the helper lets go first, the popup's release resumes the run; if not, the helper still
  // holds it and only the forced end does. Forcing it with no pause left changes nothing.
  for (const bool helperFirst : {true, false}) {
    speed.PauseFor(&popup);
    PauseGameHelper::PauseGame(true, &speed);
    if (helperFirst) PauseGameHelper::PauseGame(false, &speed);
    speed.UnPauseFor(&popup);
    EXPECT_EQ(Clock::TimeScale(), helperFirst ? 2 : 0) << helperFirst;
    PauseGameHelper::ForceUnpauseGame();
    EXPECT_EQ(Clock::TimeScale(), 2);
  }
}

TEST_F(FlowTest, TheFrameRateMeterLeavesPausesOut) {
  StartInMenu();
  FPS& meter = *FPS::Instance();
  meter.OnWaveStarted();
  Clock::SetTimeScale(0);
  Do("wait 1");
  meter.OnWaveCompleted();
  // No unpaused time has been measured yet, and the average is then 0 rather than a division by
  // zero.
  EXPECT_EQ(meter.AverageFps(), 0);
  Clock::SetTimeScale(3);
  Do("wait 1");
  meter.OnWaveCompleted();
  // The rate is taken in real time: 65 frames in one second. Against scaled time it would be about
  // 22.
  EXPECT_NEAR(meter.AverageFps(), 65, 0.1);
}

TEST_F(FlowTest, AQuitInMidRunResumesItsWaveBoardTrayMoneyHealthAndPowerUps) {
  WriteSave();
  const std::vector<engine::Json> answers =
      Launch("wait 3\ntap Play\nautoplay 240 until save.progression.currentWave >= 4\nwait 2\npause\nstate\nquit");
  ASSERT_GE(answers.size(), 6u);
  const engine::Json before = answers[5]["save"]["progression"];
  ASSERT_GE(before["currentWave"], 4);
  Start();
  const engine::Json after = Do("state")["save"]["progression"];
  EXPECT_TRUE(Progress().IsInGame());
  std::vector<std::string> kept = {"currentWave", "money", "gridData", "slotDatas", "turretsOwned", "turretsEquiped"};
  int powerUps = 0;
  for (const auto& [key, value] : before.items()) {
    // Power-ups are found by the ending of their key, so that each one in the save is compared
    // without a list to keep up here.
    if (key.ends_with("UpgradeIndex")) {
      kept.push_back(key);
      powerUps += value.get<int>();
    }
  }
  EXPECT_GT(powerUps, 0) << "a power-up was chosen after each wave";
  // An empty board would make its comparison prove nothing.
  ASSERT_FALSE(before["gridData"]["GridObjectDatas"].empty());
  for (const std::string& key : kept) EXPECT_EQ(after[key], before[key]) << key;
}

}  // namespace
}  // namespace game
