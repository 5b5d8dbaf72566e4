/*
 * Checks the boosters: what each does, what it costs in stock and cooldown, and how the menu
 * equips them. The run tests arm the first slot through the save, place a crowd of enemies and tap
 * the slot's button. They then compare the effect with the quantity and the remaining cooldown in
 * Progress. The buff tests share one body that runs once for each kind, and the last tests work in
 * the menu without a run.
 */
#include "engine/scene/scene.h"
#include "game/run/board/play_area_interraction.h"
#include "game/run/boosters/booster_manager.h"
#include "game/run/boosters/booster_recap_popup.h"
#include "game/run/combat/enemies/enemy.h"
#include "game/run/combat/enemies/enemy_pool.h"
#include "game/run/flow/speed_manager.h"
#include "game/run/flow/state_transition_manager.h"
#include "tests/game/run/board/board_fixture.h"
#include "tools/drive/target.h"

namespace tests {
namespace {

using game::BoosterManager;
using game::BoosterType;
using game::Progress;
using Equipped = std::array<BoosterType, 2>;

class BoosterTest : public BoardTest {
 protected:
  /// Two of `kind` in the first slot, and a crowd that stands still.
  void StartArmed(BoosterType kind, const std::vector<int>& tray = {}, float cooldown = 0) {
    StartWith({}, tray, [&](game::SaveContainer& save) {
      save.progression.boostersEquiped[0] = kind;
      // The stock of 2 lets a test tell one use from two and a refused press from a spent booster.
      save.progression.boostersOwnedDic[kind] = {kind, 2, cooldown};
    });
    // StartWith has stopped the waves, so the enemies have to be placed here. Without them a
    // booster such as the nuke is not spent.
    Enemies().Onboarding_SpawnBigWave();
    Enemies().Onboarding_SlowDebuffAllEnemies(0);
  }
  void Press() { Session().Tap(drive::DropPoint("BoosterButton1")); }
  void OpenTab() { Do("tap TurretsTab\nwait 1\ntap OpenBoosters\nwait 0.3"); }

  static BoosterManager& Boosters() { return *game::References().BoosterManager; }
  static game::EnemyPool& Enemies() { return *game::EnemyPool::Instance(); }
  static game::Enemy& FirstEnemy() { return *Enemies().activeEnemies().front(); }
  static float CooldownOf(BoosterType kind) { return Progress().boostersOwnedDic[kind].remainingCooldown; }
};

TEST_F(BoosterTest, FreezeSlowsAndThenCoolsDown) {
  StartArmed(BoosterType::FreezeAll);
  Press();
  EXPECT_EQ(FirstEnemy().Status(), game::DamageType::freezing);
  // Comes during the cooldown, so it must not spend the second booster.
  Press();
  EXPECT_EQ(BoosterManager::Quantity(BoosterType::FreezeAll), 1);
  Do("wait 10");
  // The cooldown is 30 seconds, of which 10 have passed.
  EXPECT_NEAR(CooldownOf(BoosterType::FreezeAll), 20, 0.3);
}

TEST_F(BoosterTest, PoisonHurts) {
  StartArmed(BoosterType::PoisonAll);
  Press();
  EXPECT_EQ(FirstEnemy().Status(), game::DamageType::poison);
  // No time has run since the press, so the first damage is part of the press itself.
  EXPECT_LT(FirstEnemy().CurrentHealth(), FirstEnemy().MaxHealth());
}

TEST_F(BoosterTest, TheNukeKillsAndPays) {
  StartArmed(BoosterType::NukeAll);
  Press();
  Do("wait 0.2");
  EXPECT_TRUE(Enemies().activeEnemies().empty());
  EXPECT_GT(Toys().Money(), 10);
}

TEST_F(BoosterTest, WithoutEnemiesNothingIsUsed) {
  StartArmed(BoosterType::NukeAll);
  // Undoes the crowd of StartArmed. The press must then leave both the stock and the cooldown
  // alone.
  Enemies().RemoveAllActiveEnemies();
  Press();
  EXPECT_EQ(BoosterManager::Quantity(BoosterType::NukeAll), 2);
  EXPECT_EQ(CooldownOf(BoosterType::NukeAll), 0);
}

TEST_F(BoosterTest, ASavedCooldownResumes) {
  StartArmed(BoosterType::FreezeAll, {}, 8);
  // Refused, as most of the 8 saved seconds are still to run; the same press succeeds after the
  // wait.
  Press();
  EXPECT_EQ(BoosterManager::Quantity(BoosterType::FreezeAll), 2);
  Do("wait 8");
  Press();
  EXPECT_EQ(BoosterManager::Quantity(BoosterType::FreezeAll), 1);
}

TEST_F(BoosterTest, ASavedCooldownResumesNoLongerThanTheBoostersOwn) {
  StartArmed(BoosterType::FreezeAll, {}, 86'400);
  // The saved day is cut to the booster's own 30 seconds. The margin of 1 covers what has already
  // run off since the start.
  EXPECT_NEAR(CooldownOf(BoosterType::FreezeAll), 29, 1);
  EXPECT_TRUE(log.Contains(
      "Save.s: progression.boostersOwned[0].Item2.remainingCooldown is 86400, beyond 0 to 30: it is now 30"));
  Do("wait 30");
  Press();
  EXPECT_EQ(BoosterManager::Quantity(BoosterType::FreezeAll), 1);
}

TEST_F(BoosterTest, FillingNeedsAFreeSlotAndSparesLockedTiles) {
  StartArmed(BoosterType::FillBoardBoxes, {0, 0, 0});
  Press();
  Do("wait 0.3");
  EXPECT_TRUE(Shows("The tray is full!"));
  EXPECT_EQ(BoosterManager::Quantity(BoosterType::FillBoardBoxes), 2);

  // Merges two of the three boxes, which frees the slot that the booster asks for.
  DragAndLand(Slot(0), Slot(1));
  Press();
  // Input on the board is off while the boxes fly in and has to come back once they have landed.
  EXPECT_FALSE(game::PlayAreaInterraction::m_interraction());
  Do("wait 1");
  EXPECT_TRUE(game::PlayAreaInterraction::m_interraction());
  // IsAvailable only tells that no box lies on a tile, so locked tiles still count as available.
  // Columns 0 and 1 and the rows above 2 must stay empty.
  for (const game::ButtonToy::Tile* tile : Grid().Tiles()) EXPECT_EQ(tile->IsAvailable(), tile->X < 2 || tile->Y > 2);
}

TEST_F(BoosterTest, AFillingIsSavedWholeWithTheBoosterItSpends) {
  StartArmed(BoosterType::FillBoardBoxes);
  Press();
  Do("frames 2");
  // Reads the file itself after two frames, while the filling is still under way. Stock and boxes
  // must already agree there, or a kill at this point would lose one or the other. Four columns by
  // three rows give the 12.
  const game::SaveContainer onDisk = game::SaveContainer::Load(data.Path() / game::SaveManager::filename).value();
  EXPECT_EQ(onDisk.progression.boostersOwnedDic.Find(BoosterType::FillBoardBoxes)->quantity, 1);
  EXPECT_EQ(onDisk.progression.gridData.GridObjectDatas.size(), 12) << "the unlocked tiles";
  Do("wait 2");
  // Saving again after the landing must not add the same boxes a second time.
  Toys().SaveData();
  EXPECT_EQ(Progress().gridData.GridObjectDatas.size(), 12) << "each tile once";
}

struct Buff {
  BoosterType kind;
  int seconds;
  /// Damage, fire rate and extra ammunition.
  engine::Vec3 values;
};

class BuffTest : public BoosterTest, public testing::WithParamInterface<Buff> {
 protected:
  // Compares all three values at once, so a buff must change its own and leave the other two
  // alone.
  static engine::Vec3 Values() {
    return {Boosters().BoostDamage, Boosters().BoostFireRate, Boosters().BoostAmmoProduction};
  }
  // Damage and fire rate are factors and rest at 1; extra ammunition is an amount and rests at 0.
  const engine::Vec3 idle{1, 1, 0};
};

TEST_P(BuffTest, LastsItsTimeWithoutPauses) {
  StartArmed(GetParam().kind);
  Press();
  // The 3 paused seconds must not count. One second before its end the buff still holds.
  game::References().speedManager->Pause();
  Do("wait 3");
  game::References().speedManager->UnPause();
  Session().RunSeconds(GetParam().seconds - 1);
  EXPECT_EQ(Values(), GetParam().values);
  Do("wait 3");
  EXPECT_EQ(Values(), idle);
  // The cooldown of 30 starts when the buff ends, not at the press. For 15 seconds, 14 and 3 make
  // 17, which is 2 past the end and leaves 28.
  EXPECT_NEAR(CooldownOf(GetParam().kind), 28, 0.3);
}

INSTANTIATE_TEST_SUITE_P(Boosters, BuffTest,
                         testing::Values(Buff{BoosterType::BoostDamage, 15, {2, 1, 0}},
                                         Buff{BoosterType::BoostFireRate, 15, {1, 1.5f, 0}},
                                         Buff{BoosterType::BoostAmmoProduction, 20, {1, 1, 1}}),
                         [](const auto& test) { return std::string(engine::EnumName(test.param.kind)); });

TEST_F(BoosterTest, LeavingTheRunEndsABuffForGood) {
  StartArmed(BoosterType::BoostDamage);
  Press();
  game::StateTransitionManager::Instance()->SetState(game::StateTransitionManager::States::Fail);
  EXPECT_EQ(Boosters().BoostDamage, 1);
  // Runs past the 15 seconds of the buff. If its timer had lived on, a cooldown would have begun
  // by now.
  Do("wait 17");
  EXPECT_EQ(CooldownOf(BoosterType::BoostDamage), 0);
}

TEST_F(BoosterTest, AKindIsEquippedInOneSlotOnly) {
  StartInMenu();
  OpenTab();
  // No booster has been chosen yet, so tapping a slot does nothing.
  Do("tap EquipSlot1");
  EXPECT_EQ(Progress().boostersEquiped, Equipped{});
  Do("tap FreezeAll/Equip\ntap EquipSlot1\ntap NukeAll/Equip\ntap EquipSlot2");
  EXPECT_EQ(Progress().boostersEquiped, (Equipped{BoosterType::FreezeAll, BoosterType::NukeAll}));
  // Choosing the same booster twice keeps it chosen. It moves from the second slot to the first,
  // where it replaces FreezeAll, and leaves the second empty.
  Do("tap NukeAll/Equip\ntap NukeAll/Equip\ntap EquipSlot1");
  EXPECT_EQ(Progress().boostersEquiped, (Equipped{BoosterType::NukeAll, BoosterType::None}));

  // Closing the tab cancels the equip that waits.
  Do("tap FreezeAll/Equip\ntap OpenTurretList\nwait 0.3\ntap OpenBoosters\nwait 0.3\ntap EquipSlot2");
  // Empties the first slot. Both are empty only if the tap on the second slot equipped nothing
  // after the tab was closed.
  Do("tap EquipSlot1/Equipped/Remove");
  EXPECT_EQ(Progress().boostersEquiped, Equipped{});
}

TEST_F(BoosterTest, TheTutorialsNukeStaysEquipped) {
  StartInMenu([](game::SaveContainer& save) { save.progression.boostersEquiped[0] = BoosterType::NukeAll; });
  OpenTab();
  // At this step the first slot is locked: neither removing the nuke nor putting FreezeAll over it
  // may succeed.
  Progress().onboardingStep = 14;
  Do("tap NukeAll/Equip\ntap EquipSlot1/Equipped/Remove\ntap FreezeAll/Equip\ntap EquipSlot1\nwait 0.3");
  EXPECT_EQ(Progress().boostersEquiped[0], BoosterType::NukeAll);
  EXPECT_TRUE(Shows("Try it in a run first!"));
}

TEST_F(BoosterTest, TheRecapGroupsWhatWasGranted) {
  StartInMenu();
  // With 200 draws, all seven kinds are as good as certain to turn up if their odds are similar.
  // None must not be among them.
  const std::vector<BoosterType> granted = BoosterManager::AddRandomBoosters(200);
  EXPECT_EQ(BoosterManager::Quantity(BoosterType::None), 0);
  EXPECT_EQ(Progress().boostersOwnedDic.size(), 7);

  // The popup is inactive until it is opened, so the search has to include inactive objects.
  engine::FindComponent<game::BoosterRecapPopup>(engine::Inactive::kInclude)->Open(granted);
  Do("wait 2");
  // One entry for each kind, not one for each of the 200 boosters.
  EXPECT_EQ(drive::FindTarget("Received").Children().size(), 7);
  EXPECT_TRUE(Shows(fmt::format("x{}", BoosterManager::Quantity(granted.front()))));
  Do("tap CollectBoosters");
  EXPECT_FALSE(Shows("New boosters!"));
}

}  // namespace
}  // namespace tests
