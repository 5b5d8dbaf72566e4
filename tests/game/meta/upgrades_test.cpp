/*
 * Drives the turrets tab with scripted taps and compares the screen, the save and the upgrade
 * manager's answers. `StartWith` seeds a save and opens the tab, and the tap helpers rely on that
 * having happened. Tests hold references into the live save, so they can change levels, tokens or
 * slots halfway through and read the effect of a tap from the same record. A parameterized fixture
 * carries the upgrades into a run and measures the turret's shots there. Remote variables that
 * pick a price table or hide a button are set before the game starts.
 */
#include <limits>

#include "engine/core/text.h"
#include "game/game_references.h"
#include "game/meta/inventory/inventory_manager.h"
#include "game/meta/inventory/inventory_weapon_button.h"
#include "game/meta/upgrades/upgrade_manager.h"
#include "game/meta/upgrades/upgrade_prices.h"
#include "game/run/combat/enemies/enemy.h"
#include "game/run/combat/enemies/enemy_pool.h"
#include "game/run/combat/turrets/bullet.h"
#include "game/run/combat/turrets/turret.h"
#include "game/run/combat/turrets/turret_manager.h"
#include "game/run/combat/turrets/turret_so.h"
#include "game/run/combat/waves/enemy_generator.h"
#include "game/run/conveyor/stacker.h"
#include "game/run/save/save_manager.h"
#include "game/shell/ads/rv_ticket_button.h"
#include "game/shell/menu/menu_ui_manager.h"
#include "sdk/services/variables/dynamic_variable.h"
#include "tests/support/game/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr TurretType kClassic{Model::Classic, Rarity::Common};
constexpr TurretType kSniper{Model::Sniper, Rarity::Common};
constexpr TurretType kRareFire{Model::Fire, Rarity::Rare};
constexpr TurretType kVip{Model::VIP, Rarity::Legendary};
// Both halves are real values, but the tests expect the pair to count as no turret, even when the
// save holds a record for it.
constexpr TurretType kUndefined{Model::Sniper, Rarity::Legendary};
// Serves as a level far beyond the track, as the price where multiplication saturates and as the
// last entry of the price tables.
constexpr int kLargest = std::numeric_limits<int>::max();

class UpgradesTest : public tests::GameTest {
 protected:
  /// Owns three turrets, with the classic one equipped, the second slot open and the third locked.
  void StartWith(int tokens, TurretSaveData classic = {}) {
    StartInMenu([&](SaveContainer& save) {
      SaveContainer::Progression& progress = save.progression;
      // The three balances start equal, so a purchase charged to the wrong one shows up in the
      // comparison.
      progress.tokenDamage = progress.tokenFireRate = progress.tokenHealth = tokens;
      progress.bestChapterWave = {2, 1};
      progress.turretsOwnedDic[kClassic] = classic;
      // Assigning `{}` creates the map entries, and having an entry is what makes a turret owned.
      progress.turretsOwnedDic[kSniper] = progress.turretsOwnedDic[kRareFire] = {};
      progress.turretsEquiped[0] = kClassic;
    });
    Do("tap TurretsTab\nwait 0.5");
  }
  void Select(TurretType turret) { Do(fmt::format("tap {}/Anchor/Card\nwait 0.1", turret.ToString())); }
  // Info acts on the selected turret, so the card has to be tapped first.
  void OpenPopup(TurretType turret) {
    Select(turret);
    Do("tap SelectedTurret/Anchor/Actions/Info\nwait 0.6");
  }
  void TapEquip() { Do("tap SelectedTurret/Anchor/Actions/Equip\nwait 0.6"); }

  static UpgradeManager& Upgrades() { return *UpgradeManager::Instance(); }
  // The subscript inserts a default record when the turret has none. Calling this therefore also
  // grants the turret, which some tests use on purpose, and it changes the size of the map.
  static TurretSaveData& Record(TurretType turret) { return Progress().turretsOwnedDic[turret]; }
  // The result is dereferenced at once, so the name must exist under the menu. Inactive objects
  // are found too, which lets a test assert that something is hidden.
  static engine::Object& InMenu(std::string_view name) {
    return *References().MenuUIManager->GetObject().FindDescendant(name);
  }
  static bool RowShows(std::string_view row, std::string_view part) {
    return InMenu(row).FindDescendant(part)->IsActive();
  }
  // Returns the names in child order, so a test can check how the list is sorted as well as what
  // it holds.
  static std::vector<std::string> OwnedOrder() {
    std::vector<std::string> names;
    for (const engine::Object* button : InMenu("OwnedTurrets").Children()) names.push_back(button->Name());
    return names;
  }
};

TEST_F(UpgradesTest, EachTrackIsBoughtWithItsOwnTokens) {
  StartWith(100);
  EXPECT_TRUE(InMenu("UpgradeDot").IsActive());
  OpenPopup(kClassic);
  for (const Token token : {Token::Damage, Token::FireRate, Token::Health}) {
    // The promise has to be read before the tap, because the purchase moves the next value on by a
    // level.
    const float promised = Upgrades().GetNextValue(token, kClassic);
    EXPECT_GT(promised, Upgrades().GetCurrentValue(token, kClassic));
    Do(fmt::format("tap {}Row/Pay/Upgrade", engine::EnumName(token)));
    // This overload takes a slot instead of a turret. The classic turret sits in slot 0, so both
    // overloads must agree on the same record.
    EXPECT_EQ(Upgrades().GetCurrentValue(token, 0), promised);
  }
  // The price argument is the level being bought, so going from 0 to 1 costs the price of 1.
  EXPECT_EQ(Progress().tokenDamage, 100 - Upgrades().DamageUpgradePrice(1));
  EXPECT_EQ(Progress().tokenFireRate, 100 - Upgrades().FireRateUpgradePrice(1));
  EXPECT_EQ(Progress().tokenHealth, 100 - Upgrades().HealthUpgradePrice(1));
  // Buying health also fills the turret up to its new maximum.
  EXPECT_EQ(Record(kClassic).currentHealth, Upgrades().MaxHealth(kClassic));
  // The level shown is the sum of the three tracks: 1 + 1 + 1.
  EXPECT_TRUE(Shows("Level 3"));
  EXPECT_EQ(Upgrades().GetTotalLevel(kSniper), 0);
}

/// What the classic turret does in a run against one enemy that stands in its range and never dies.
class UpgradedFightTest : public UpgradesTest, public testing::WithParamInterface<Token> {
 protected:
  // A round's own damage is added to the turret's, so a shot is expected to take 20 plus the value
  // of the damage curve.
  static constexpr float kAmmunitionDamage = 20;
  static constexpr int kLevels = 10;

  struct Fight {
    float damagePerShot;
    float shotsPerSecond;
    float health;
  };

  /// Plays the run that the menu started, with waves of its own that never come.
  void TakeOverTheRun() {
    // The generator keeps a pointer to a member of this fixture. It has to be set before `Measure`
    // spawns enemies, so that they belong to this world with its huge life.
    References().enemyGenerator->currentChapter = &world;
    References().enemyGenerator->StopWaves(false);
  }

  // Fires one round to get the damage of a shot, then counts how fast a large supply shrinks to
  // get the rate. It clears the enemies at its start and the ammunition at its end, so that a
  // second call in the same run begins from the same state.
  Fight Measure() {
    Turret& turret = *References().turretManager->Turrets()[0];
    EnemyPool& pool = *EnemyPool::Instance();
    pool.RemoveAllActiveEnemies();
    pool.Onboarding_SpawnBigWave();
    Enemy* target = nullptr;
    for (Enemy* enemy : pool.activeEnemies()) {
      enemy->GetObject().SetActive(false);
      // `target` is still null for the first enemy, which is put at a distance of 18. The others
      // go out to 900, where they can't draw fire or absorb a shot.
      enemy->GetObject().SetPosition(target ? engine::Vec3(0, 0, 900) : engine::Vec3(0, 0, 18));
      enemy->GetObject().SetActive(true);
      // A speed factor of 0 keeps the enemy where it was put.
      enemy->Onboarding_ApplySlowDebuff(0);
      if (!target) target = enemy;
    }
    Do("wait 0.4");
    const auto supply = [&](int count) {
      for (int item = 0; item < count; ++item) {
        engine::Object& ammunition = engine::Object::Create("Ammunition");
        ammunition.Add<Bullet>().damage = kAmmunitionDamage;
        turret.lastStacker->Stack(ammunition);
      }
    };
    if (!target) {
      // The fatal assertions of GoogleTest return without a value and can't be used in a function
      // that returns one. The failure is recorded by hand and a zeroed result goes back.
      ADD_FAILURE() << "the big wave sent no enemy";
      return {};
    }
    const float untouched = target->CurrentHealth();
    // With a single round in the stacker, the life lost during the wait is the damage of exactly
    // one shot.
    supply(1);
    Do("wait 2");
    const float damage = untouched - target->CurrentHealth();

    // The supply must outlast the settling time and the measured window together: 200 rounds over
    // 4.5 seconds suffice for up to 44 shots a second.
    constexpr int kPlenty = 200;
    constexpr double kSeconds = 4;
    supply(kPlenty);
    Do("wait 0.5");
    const int before = turret.lastStacker->Count();
    Do(fmt::format("wait {}", kSeconds));
    // Each shot takes one round off the stacker. If 10 are gone after 4 seconds, the rate is 2.5,
    // and the smallest step that can be measured is 0.25.
    const int shots = before - turret.lastStacker->Count();
    // Leftover rounds would be fired along with the single one of the next measurement and spoil
    // its damage. The wait that follows lets bullets in flight land.
    turret.lastStacker->ClearStacker();
    Do("wait 2");
    return {damage, static_cast<float>(shots / kSeconds), turret.MaxHealth()};
  }

  // Ten equal waves of four enemies, all of the first tier. A million life points keep the target
  // standing through both measurements.
  World world{
      .waveDuration = 30, .waves = std::vector(10, Wave{4, {100}}), .tokenRates = {}, .enemiesHealth = {1'000'000}};
};

TEST_P(UpgradedFightTest, EachTrackMakesTheTurretFightBetterByItsCurve) {
  const Token track = GetParam();
  StartWith(1'000'000);
  OpenPopup(kClassic);
  // All ten levels go into one track, so a change in another figure would mean that the tracks are
  // mixed up.
  for (int level = 0; level < kLevels; ++level) Do(fmt::format("tap {}Row/Pay/Upgrade", engine::EnumName(track)));
  Do("tap UpgradePopup/Panel/Close\nwait 0.6\ntap WorldTab\nwait 0.5\ntap Play\nwait 1");
  TakeOverTheRun();
  const Fight upgraded = Measure();

  TurretSaveData& record = Record(kClassic);
  // Proves that all ten taps were paid for; a missed tap would otherwise look like a wrong curve.
  ASSERT_EQ(record.damageLevel + record.fireRateLevel + record.healthLevel, kLevels);
  // Resets the live record in the middle of the run. The same turret is then measured at level 0,
  // so this has to come after the upgraded measurement.
  record = {};
  const Fight plain = Measure();

  const TurretSO& curves = *References().turretManager->Turrets()[0]->turretSO;
  EXPECT_FLOAT_EQ(plain.damagePerShot, kAmmunitionDamage + curves.Damage(0));
  // The tolerance is a little wider than the 0.25 step of the measurement.
  EXPECT_NEAR(plain.shotsPerSecond, curves.FireRate(0), 0.3f);
  EXPECT_FLOAT_EQ(plain.health, curves.Health(0));
  switch (track) {
    case Token::Damage:
      EXPECT_FLOAT_EQ(upgraded.damagePerShot, kAmmunitionDamage + curves.Damage(kLevels));
      EXPECT_GT(upgraded.damagePerShot, plain.damagePerShot);
      // An untouched track has to repeat exactly, as both measurements run the same script.
      EXPECT_EQ(upgraded.shotsPerSecond, plain.shotsPerSecond);
      break;
    case Token::FireRate:
      EXPECT_NEAR(upgraded.shotsPerSecond, curves.FireRate(kLevels), 0.3f);
      EXPECT_GT(upgraded.shotsPerSecond, plain.shotsPerSecond);
      EXPECT_EQ(upgraded.damagePerShot, plain.damagePerShot);
      break;
    case Token::Health:
      EXPECT_FLOAT_EQ(upgraded.health, curves.Health(kLevels));
      EXPECT_GT(upgraded.health, plain.health);
      EXPECT_EQ(upgraded.damagePerShot, plain.damagePerShot);
      break;
  }
}

// The generator turns the token's name into the last part of the test's name, so a failure tells
// which track broke.
INSTANTIATE_TEST_SUITE_P(Upgrades, UpgradedFightTest, testing::Values(Token::Damage, Token::FireRate, Token::Health),
                         [](const auto& info) { return std::string(engine::EnumName(info.param)); });

// Ten lights stand for ten levels and a star replaces a full set only when the next level is
// bought. Level 10 shows ten lights and no star, level 11 one star and one light, and level 60
// five stars and ten lights.
TEST_F(UpgradesTest, TheEleventhLevelBringsTheFirstStarAndTheSixtiethIsTheLast) {
  StartWith(9'000'000, {.damageLevel = 10, .fireRateLevel = 59});
  OpenPopup(kClassic);
  EXPECT_TRUE(RowShows("DamageRow", "Lit10"));
  EXPECT_FALSE(RowShows("DamageRow", "Star1"));
  EXPECT_FALSE(RowShows("HealthRow", "Lit1"));

  Do("tap DamageRow/Pay/Upgrade\ntap FireRateRow/Pay/Upgrade");
  for (const char* part : {"Star1", "Lit1"}) EXPECT_TRUE(RowShows("DamageRow", part)) << part;
  EXPECT_FALSE(RowShows("DamageRow", "Lit2"));
  for (const char* part : {"Star5", "Lit10", "Max"}) EXPECT_TRUE(RowShows("FireRateRow", part)) << part;
  EXPECT_FALSE(Can("tap FireRateRow/Pay/Upgrade"));
  // The classic turret's fire rate is finished, so the highest price is that of a first level. Its
  // damage stands at 11, so there the price of level 12 counts.
  EXPECT_EQ(Upgrades().GetHighestPermanentFireRateUpgradePrice(), Upgrades().FireRateUpgradePrice(1));
  EXPECT_EQ(Upgrades().GetHighestPermanentDamageUpgradePrice(), Upgrades().DamageUpgradePrice(12));
}

TEST_F(UpgradesTest, LevelsOffTheTrackAreClamped) {
  StartWith(100, {.damageLevel = kLargest, .fireRateLevel = -7});
  OpenPopup(kClassic);
  // The huge level counts as 60 and the negative one as 0, which makes a total of 60.
  EXPECT_TRUE(Shows("Level 60"));
  EXPECT_TRUE(RowShows("DamageRow", "Max"));
  Do("tap FireRateRow/Pay/Upgrade");
  // The purchase starts from the clamped 0 and stores 1; counting on from the raw value would
  // store -6.
  EXPECT_EQ(Record(kClassic).fireRateLevel, 1);
}

TEST_F(UpgradesTest, UnusableSlotsAndUndefinedTurretsCountAsEmpty) {
  StartWith(0);
  // Creates a record for the undefined turret, with a level that would raise the highest price if
  // it were counted.
  Record(kUndefined).damageLevel = 40;
  Progress().turretsEquiped = {kClassic, kUndefined, {Model::Poison, Rarity::Epic}};
  // Enough tokens are given so that a refusal can't be put down to an empty balance.
  Progress().tokenDamage = 1000;
  // -1 and 3 lie outside the three slots, 1 holds the undefined turret and 2 a turret that isn't
  // owned.
  for (const int slot : {-1, 1, 2, 3}) {
    EXPECT_FALSE(Upgrades().CanAffordAnyUpgrade(slot)) << slot;
    Upgrades().Upgrade(Token::Damage, slot);
    EXPECT_EQ(Upgrades().GetUpgradeIndex(Token::Damage, slot), 0) << slot;
  }
  // Three turrets from the start plus the undefined one. A fifth entry would mean that a lookup of
  // the unowned turret had inserted it.
  EXPECT_EQ(Progress().turretsOwnedDic.size(), 4u);
  EXPECT_EQ(Upgrades().GetHighestPermanentDamageUpgradePrice(), Upgrades().DamageUpgradePrice(1));
  EXPECT_EQ(InventoryWeaponButton::NumberOfTurretsEquipped(), 1);
  References().InventoryManager->SetTurretToIndex(kUndefined, 1);
}

TEST_F(UpgradesTest, ATicketUpgradesForFree) {
  StartWith(0);
  Progress().tickets = 1;
  // The sniper is owned but not equipped: the popup upgrades the selected turret, whatever the
  // slots hold.
  OpenPopup(kSniper);
  Do("tap HealthRow/Pay/FreeUpgrade\nwait 0.5");
  EXPECT_EQ(Record(kSniper).healthLevel, 1);
  EXPECT_EQ(Progress().tokenHealth, 0);
  EXPECT_EQ(Progress().tickets, 0);
}

TEST_F(UpgradesTest, ALateRewardGoesToTheTurretThatAskedAndStopsAtTheTop) {
  StartWith(0, {.damageLevel = 59});
  OpenPopup(kClassic);
  // The reference is taken while the popup shows the classic turret and is used after the tab has
  // been left, as when a reward comes in late.
  const RVTicketButton& offer = *InMenu("DamageRow").GetInChildren<RVTicketButton>();
  ASSERT_TRUE(offer.CheckConditionToTriggerRV());

  References().MenuUIManager->OnClick_OpenMenuTab(MenuUiManager::kWorldTab);
  offer.GetReward();
  EXPECT_EQ(Record(kClassic).damageLevel, 60);
  Do("tap TurretsTab\nwait 0.5");
  Select(kSniper);
  // The classic turret is already at 60, so this reward must change nothing. It must not move over
  // to the newly selected sniper either.
  offer.GetReward();
  EXPECT_EQ(Record(kClassic).damageLevel, 60);
  EXPECT_EQ(Record(kSniper).damageLevel, 0);
}

TEST_F(UpgradesTest, WithoutVideosAnUnaffordableRowKeepsAGreyButtonAfterAFinishedTrack) {
  SetRemoteVariables(R"({"RV_UPGRADE_SCREEN": false})");
  StartWith(0, {.damageLevel = 60});
  // The finished track is shown first because the same row is then reused for the sniper, and a
  // button hidden for the maximum has to come back.
  OpenPopup(kClassic);
  Do("tap UpgradePopup/Panel/Close");
  OpenPopup(kSniper);
  Do("tap DamageRow/Pay/Upgrade");
  EXPECT_EQ(Record(kSniper).damageLevel, 0);
  EXPECT_FALSE(RowShows("DamageRow", "FreeUpgrade"));
}

TEST_F(UpgradesTest, PricesAreMultipliedInSinglePrecisionSaturateAndAreNeverFree) {
  StartWith(0);
  // The reference points into the loaded table itself, so writing to it changes the listed price
  // of level 1 that the manager reads.
  int& listed = engine::Assets::Load<UpgradePricesConfig>("tables/upgrade_prices#Control")->damagePrice->Price[1];
  const struct {
    double factor;
    // In single precision 1.3 times 90 falls just below 117 and is cut to 116, where double
    // precision would give 117. Half of 3 is cut to 1, a tenth of 5 would be 0 and is raised to 1,
    // and 100 times 50,000,000 exceeds an `int` and stops at its maximum.
    int listed, price;
  } cases[] = {{1.3, 90, 116},
               {1.3, 7, 9},
               {0.5, 3, 1},
               {0.1, 5, 1},
               {100, 50'000'000, kLargest},
               // Outside the factor's range: the default of 1.
               {1e30, 5, 5},
               {-1, 5, 5},
               {0, 5, 5},
               {std::nan(""), 5, 5}};
  for (const auto& each : cases) {
    sdk::DynamicVariable<double>::Set("UPGRADE_PRICE_FACTOR", each.factor);
    listed = each.listed;
    EXPECT_EQ(Upgrades().DamageUpgradePrice(1), each.price) << each.factor;
  }
}

TEST_F(UpgradesTest, TheRemoteVariantChoosesAmongFiveRisingTables) {
  SetRemoteVariables(R"({"UPGRADE_PRICES": "2"})");
  StartWith(0);
  int dearest = 0;
  for (const char* name : {"A", "B", "Control", "D", "E"}) {
    const auto& table = *engine::Assets::Load<UpgradePricesConfig>(fmt::format("tables/upgrade_prices#{}", name));
    for (const UpgradePriceSO* track : {table.damagePrice, table.fireRatePrice, table.healthPrice}) {
      // Looks for a neighbour that is not larger, so two equal prices in a row fail as well.
      EXPECT_EQ(std::ranges::adjacent_find(track->Price, std::greater_equal()), track->Price.end()) << name;
      EXPECT_EQ(track->Price.back(), kLargest) << name;
    }
    // Overwritten on each pass, so after the loop it holds the price from table E, the one that
    // variant "2" must select.
    dearest = table.damagePrice->Price[30];
  }
  EXPECT_EQ(Upgrades().DamageUpgradePrice(30), dearest);
}

TEST_F(UpgradesTest, AnUnknownVariantIsReportedAndKeepsTheScenesTable) {
  AllowErrors();
  SetRemoteVariables(R"({"UPGRADE_PRICES": "cheap"})");
  StartWith(0);
  // The matcher lists one element, so a second error would fail the test too.
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Invalid parameter sent for Zarvo value: cheap")));
  EXPECT_GT(Upgrades().DamageUpgradePrice(1), 0);
}

using InventoryTest = UpgradesTest;

TEST_F(InventoryTest, TurretsAreEquippedOnOpenPedestalsAndTheLastOneStays) {
  StartWith(0);
  EXPECT_TRUE(Shows("3/34"));
  // The VIP turret leads the list although it isn't owned; the equipped turret comes next.
  EXPECT_THAT(OwnedOrder(), ElementsAre("VIP_Legendary", "Classic_Common", "Fire_Rare", "Sniper_Common"));
  Select(kClassic);
  // Whether the button can be tapped doesn't matter here, so the result is ignored. What counts is
  // that the sole equipped turret stays in its slot.
  Can("tap SelectedTurret/Anchor/Actions/Equip");
  EXPECT_EQ(Progress().turretsEquiped[0], kClassic);

  Select(kSniper);
  // Tapping a pedestal before Equip does nothing, as no turret is waiting for a slot yet.
  Do("tap Pedestal2");
  TapEquip();
  // The third pedestal is locked. It refuses the sniper without ending the choice, so the next tap
  // on the second one still places it.
  Do("tap Pedestal3");
  EXPECT_THAT(Progress().turretsEquiped, ElementsAre(kClassic, TurretType::None, TurretType::None));
  Do("tap Pedestal2\nwait 0.1");
  Select(kRareFire);
  TapEquip();
  Do("tap Pedestal1\nwait 0.1");
  EXPECT_THAT(Progress().turretsEquiped, ElementsAre(kRareFire, kSniper, TurretType::None));
  // Equipped turrets are listed in the order of their slots, and the replaced classic one drops
  // behind them.
  EXPECT_THAT(OwnedOrder(), ElementsAre("VIP_Legendary", "Fire_Rare", "Sniper_Common", "Classic_Common"));
  EXPECT_FALSE(InMenu("Classic_Common").FindDescendant("Equipped")->IsActive());

  Select(kRareFire);
  // Equip on a turret that already has a slot takes it off, which is allowed here because the
  // sniper remains.
  TapEquip();
  EXPECT_THAT(Progress().turretsEquiped, ElementsAre(TurretType::None, kSniper, TurretType::None));
}

TEST_F(InventoryTest, LeavingTheTabCancelsTheChoiceOfASlot) {
  StartWith(0);
  Select(kSniper);
  TapEquip();
  Do("tap WorldTab\ntap TurretsTab\nwait 0.5\ntap Pedestal2");
  EXPECT_EQ(Progress().turretsEquiped[1], TurretType::None);
  EXPECT_FALSE(InventoryWeaponButton::CurrentlySelectedWeapon());
}

TEST_F(InventoryTest, AWorldsGroupGoesWhenAllItsTurretsAreWon) {
  StartWith(0);
  EXPECT_TRUE(InMenu("Locked1").IsActive());
  // Called for its side effect: it adds a record for each turret of the group, which makes them
  // all owned.
  for (const auto* button : InMenu("Locked1").GetAllInChildren<InventoryWeaponButton>()) Record(button->turretType);
  Do("tap WorldTab\ntap TurretsTab\nwait 0.5");
  EXPECT_FALSE(InMenu("Locked1").IsActive());
  // The extra button is the VIP turret, which is listed without being owned.
  EXPECT_EQ(OwnedOrder().size(), Progress().turretsOwnedDic.size() + 1);
}

TEST_F(InventoryTest, TheVipTurretOnlyAdvertisesWhileVipIsNotActive) {
  StartWith(100, {60, 60, 60});
  Record(kSniper) = Record(kRareFire) = {60, 60, 60};
  // Gives the VIP turret a record at level 0, whose upgrades 100 tokens could otherwise pay for.
  // With the other turrets finished, it alone could make the next check fail.
  Record(kVip) = {};
  EXPECT_FALSE(Upgrades().CanAffordAnyUpgrade());
  EXPECT_EQ(Upgrades().GetHighestPermanentHealthUpgradePrice(), Upgrades().HealthUpgradePrice(1));

  Select(kVip);
  Do("wait 1");
  EXPECT_FALSE(InventoryWeaponButton::CurrentlySelectedWeapon());
  EXPECT_FALSE(Can("tap Classic_Common/Anchor/Card")) << "The offer covers the list.";
}

}  // namespace
}  // namespace game
