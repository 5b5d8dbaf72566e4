/*
 * Plays waves of enemies in a run and checks what the wave, the pool of enemies, the saved
 * progress and the chest make of each ending: time up, a nuke, a revive, a dead turret. The
 * fixture starts a run at a countdown from an edited save, so a test first waits for the wave to
 * send enemies and only then acts on it. Session time moves only when a test runs it, which is why
 * the checks rest on exact seconds. Progress carries state from step to step, so values such as
 * money and tokens are read before an action and compared after it.
 */
#include "engine/scene/scene.h"
#include "game/run/balancing/balancing_loader.h"
#include "game/run/combat/chest/chest.h"
#include "game/run/combat/chest/chest_manager.h"
#include "game/run/combat/turrets/turret_so.h"
#include "game/shell/run_end/fail_ui_manager.h"
#include "tests/game/run/combat/combat_fixture.h"
#include "tools/drive/game_state.h"

namespace game {
namespace {

constexpr TurretType kSniper{Model::Sniper, Rarity::Common};

class WaveTest : public tests::CombatTest {
 protected:
  // A failed ASSERT leaves only this helper, not the test that called it. Ten seconds must cover
  // the whole countdown.
  void AwaitWave() {
    ASSERT_TRUE(Session().RunUntil([] { return Waves().spawn(); }, 10));
  }
  static Chest& TheChest() { return *References().ChestManager->Chest; }
};

TEST_F(WaveTest, ANewRunCountsDownAndSpawnsEvenlyUntilItsTimeIsUp) {
  StartInMenu();
  Do("tap Play");
  world.waveDuration = 8;
  // The wave reads its length from the chapter, so the shortened world has to be in place while
  // the countdown still runs.
  Waves().currentChapter = &world;
  Session().RunSeconds(1);
  EXPECT_TRUE(Shows("Wave Starting In"));
  AwaitWave();
  EXPECT_EQ(Waves().RunCount(), 1);
  EXPECT_TRUE(log.Contains("Progression:FirstAttempt:World_1"));

  // The counts fit one enemy every 2 seconds from the start: those of 0, 2 and 4 seconds stand at
  // 4.5, and that of 6 has joined them by 8.1.
  Session().RunSeconds(4.5);
  EXPECT_EQ(drive::CountEnemies(), 3);
  Session().RunSeconds(3.6);
  // Time alone ends the wave, as all four enemies are still there when the count moves on.
  EXPECT_EQ(Waves().WaveCount(), 2);
  EXPECT_EQ(drive::CountEnemies(), 4);
  EXPECT_TRUE(log.Contains("Wave:World_1:Wave_1:percent_of_level_progression:100"));
}

TEST_F(WaveTest, ANukeTakesTheRestOfTheWaveAndASecondWaveEndsInAChoice) {
  // Index 1 is wave 2. With 30 enemies, most have not been sent when the nuke falls, so the money
  // shows that the unsent ones are paid for too.
  world.waves[1].enemiesSpawned = 30;
  StartCountdown([](SaveContainer& save) { save.progression.currentWave = 2; });
  AwaitWave();
  const float money = Progress().money;
  // The price is taken before the nuke, while the front enemy is still among the active ones.
  const int price = Pool().activeEnemies().front()->killPrice;
  Pool().NukeAllEnemies(true);
  EXPECT_EQ(Progress().money, money + static_cast<float>(30 * price));
  EXPECT_EQ(Waves().WaveCount(), 3);
  EXPECT_EQ(Progress().currentWaveEnemiesKilled, 0);
  // The best wave is the one just ended, 2, though the count already stands at 3.
  EXPECT_EQ(Progress().bestChapterWave, (ChapterWavePair{1, 2}));
  EXPECT_TRUE(Session().RunUntil([] { return PowerUps().WindowActive; }, 10));
}

TEST_F(WaveTest, TheFirstWinOpensASlotAndItsChestTakesTwentyHits) {
  // More than the wave has, as when enemies of earlier waves died in it.
  StartCountdown([](SaveContainer& save) {
    save.progression.currentWave = 10;
    save.progression.currentWaveEnemiesKilled = 99;
  });
  AwaitWave();
  ASSERT_EQ(drive::CountEnemies(), 1);
  Pool().NukeAllEnemies(true);
  // Winning wave 10, the last of world 1, records the first wave of world 2 as the best.
  EXPECT_EQ(Progress().bestChapterWave, (ChapterWavePair{2, 1}));
  // Slots count from 0 here but from 1 in the log, so index 1 is the slot that the event below
  // calls 2.
  EXPECT_EQ(Progress().turretsEquiped[1], kSniper);
  EXPECT_FALSE(Progress().IsInGame());

  ASSERT_TRUE(Session().RunUntil([] { return TheChest().IsActive; }, 10));
  EXPECT_TRUE(log.Contains("Turret:SlotUnlocked:2:World_1_Wave_11"));
  // Nineteen hits must leave the chest standing; the single shot further down is the twentieth and
  // opens it.
  Supply(19);
  Session().RunSeconds(16);
  EXPECT_TRUE(TheChest().IsActive);
  FireOnce();
  Session().RunSeconds(1.5);
  EXPECT_TRUE(Shows(Roster().Definition(kSniper)->description));
}

TEST_F(WaveTest, ARevivedWaveStartsOverButOneBeyondTheLastIsLeftAlone) {
  StartCountdown([](SaveContainer& save) { save.progression.currentWave = 3; });
  AwaitWave();
  Session().RunSeconds(8);
  ASSERT_EQ(drive::CountEnemies(), 2);
  // One kill before the restart gives the counter something to lose, so that its return to 0
  // proves a reset.
  Pool().activeEnemies().front()->Die(false);
  Session().RunSeconds(1);
  ASSERT_EQ(Progress().currentWaveEnemiesKilled, 1);

  Waves().RestartWave();
  EXPECT_EQ(drive::CountEnemies(), 0);
  EXPECT_EQ(Waves().Timer(), 0);
  EXPECT_EQ(Progress().currentWaveEnemiesKilled, 0);
  EXPECT_EQ(Waves().WaveCount(), 3);
  Session().RunSeconds(8);
  const int sent = drive::CountEnemies();
  EXPECT_GE(sent, 1) << "the wave goes on sending";
  EXPECT_EQ(Waves().WaveCount(), 3);

  // Wave 11 lies beyond the ten of the world. Restarting it must not clear the field, so the
  // enemies counted above remain.
  Progress().currentWave = 11;
  Waves().RestartWave();
  EXPECT_EQ(drive::CountEnemies(), sent);
}

TEST_F(WaveTest, ALastWaveThatCanSendNobodyEnds) {
  StartQuiet([](SaveContainer& save) { save.progression.bestChapterWave = {3, 1}; });
  // The first wave has no enemies to send, the second has five but no rates to pick a tier from.
  // Each is the world's only wave and so its last, and has to complete the chapter instead of
  // waiting for enemies.
  for (const Wave& wave : {Wave{0, {100}}, Wave{5, {}}}) {
    world.waves = {wave};
    Waves().ChapterCompleted = false;
    Waves().StartWave(false);
    Session().RunFrames(2);
    EXPECT_TRUE(Waves().ChapterCompleted);
    Waves().StopWaves(false);
  }
  // Completing the chapter must not lower a best that is already further on.
  EXPECT_EQ(Progress().bestChapterWave, (ChapterWavePair{3, 1}));
}

TEST_F(WaveTest, ARunResumedWithoutATurretEndsAfterTheCountdownWithItsTokens) {
  StartCountdown([](SaveContainer& save) {
    // A health of 0 means the run resumes with its turret already dead, and the spent revive
    // leaves Fail as the way out. No wave starts, so no run is counted.
    save.progression.turretsOwnedDic[kClassic].currentHealth = 0;
    save.progression.reviveAllRVUsedThisRun = true;
    save.progression.tokenHealth_CurrentRun = 12;
  });
  Session().RunSeconds(4);
  EXPECT_EQ(drive::CurrentGameState(), "Fail");
  EXPECT_EQ(drive::CountEnemies(), 0);
  EXPECT_EQ(Waves().RunCount(), 0);
  EXPECT_EQ(Progress().tokenHealth_CurrentRun, 12);
}

TEST_F(WaveTest, TheEnemyThatEndsARunDoesNotCountForTheNext) {
  StartCountdown([](SaveContainer& save) {
    save.progression.turretsOwnedDic[kClassic].currentHealth = 5;
    save.progression.reviveAllRVUsedThisRun = true;
    save.progression.currentWave = 3;
  });
  ASSERT_TRUE(Session().RunUntil([] { return drive::CurrentGameState() == "Fail"; }, 30));
  EXPECT_FALSE(Progress().IsInGame());
  EXPECT_EQ(Progress().currentWaveEnemiesKilled, 0);
  EXPECT_EQ(drive::CountEnemies(), 0);
}

TEST_F(WaveTest, AChestHoldsANewTurretOrElseTokens) {
  const TurretType epic{Model::Fire, Rarity::Epic};
  // With the dice at 50, the first row passes the classic's 49 and reaches the sniper at 49 + 1 =
  // 50. Owned turrets turn into tokens, 50 for the common and 200 for the epic. An empty list
  // gives 100 without an error; rates that end at 49, short of the roll, and a turret without a
  // definition give 100 with one error.
  const struct {
    std::vector<TurretDropRate> drops;
    int tokens;
    std::size_t errors;
  } cases[] = {{{{kClassic, 49}, {kSniper, 1}}, 0, 0},
               {{{kClassic, 100}}, 50, 0},
               {{{epic, 100}}, 200, 0},
               {{}, 100, 0},
               {{{kSniper, 49}}, 100, 1},
               {{{{Model::Sniper, Rarity::Legendary}, 100}}, 100, 1}};
  AllowErrors();
  StartQuiet();
  // Owning the epic is what makes its row pay tokens instead of a turret.
  Roster().AddTurret(epic, 0, 0, 0, false);
  LoadDice(50);
  for (const auto& [drops, tokens, errors] : cases) {
    // A capture for each row keeps the errors of earlier chests out of its count.
    const tests::LogCapture chestLog;
    BalancingLoader::Instance()->chapters[0].turretsDropped = drops;
    const int runTokens = Progress().tokenFireRate_CurrentRun;
    References().ChestManager->FillChest(/*veryFirst=*/false);
    Waves().SpawnChest();
    EXPECT_EQ(Progress().tokenFireRate_CurrentRun - runTokens, tokens) << "counted when the chest is filled";
    const FailUIManager& payout = *engine::FindComponent<FailUIManager>(engine::Inactive::kInclude);
    EXPECT_EQ(payout.turretToDrop.Get(), tokens > 0 ? nullptr : Roster().Definition(kSniper));
    EXPECT_EQ(TheChest().DropTurret ? 0 : TheChest().tokensToDrop, tokens);
    EXPECT_EQ(chestLog.Errors().size(), errors);
  }

  const int filled = Progress().tokenFireRate_CurrentRun;
  for (int hit = 0; hit < 20; ++hit) TheChest().TakeHit();
  Session().RunSeconds(6);
  // The tokens were added when the chest was filled, so adding them again at the burst would pay
  // twice.
  EXPECT_EQ(Progress().tokenFireRate_CurrentRun, filled) << "the burst only shows them";
  EXPECT_TRUE(Shows("+300"));
}

}  // namespace
}  // namespace game
