/*
 * Draws a chest's contents and books them before the chest is seen. FillChest settles on a turret
 * or on tokens, and FillWithTurret or FillWithTokens records that in holdsTurret and tokensHeld
 * and tells the recap and the fail UI. SpawnChest only reads those two fields, so FillChest has to
 * run before it.
 */
#include "game/run/combat/chest/chest_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/saturating.h"
#include "game/game_references.h"
#include "game/meta/currencies/token_manager.h"
#include "game/run/balancing/dvr.h"
#include "game/run/combat/chest/chest.h"
#include "game/run/combat/turrets/turret_manager.h"
#include "game/run/combat/turrets/turret_so.h"
#include "game/run/save/save_manager.h"
#include "game/run/worlds/chapter_manager.h"
#include "game/shell/run_end/chest_recap.h"
#include "game/shell/run_end/fail_ui_manager.h"

namespace game {
namespace {

constexpr TurretType kFirstTurret{Model::Sniper, Rarity::Common};
constexpr int kTokenKinds = 3;

int TokensWithoutDrop() {
  // Only world 1 with the flag on gives 10; every other case gives 100.
  return DVR::ENABLE_0_14_WORLD1_EASY_BEHAVIOR() && Progress().currentChapterNumber == 1 ? 10 : 100;
}

int TokensForDuplicate(Rarity rarity) {
  switch (rarity) {
    case Rarity::Common:
      return 50;
    case Rarity::Rare:
      return 100;
    case Rarity::Epic:
      return 200;
    default:
      return 1;
  }
}

}  // namespace

void ChestManager::Describe(engine::Type<ChestManager>& type) {
  type.Field("Chest", &ChestManager::Chest);
  type.Field("failUIManager", &ChestManager::failUIManager).Default("/*");
}

std::optional<TurretType> ChestManager::DropForRoll(std::span<const TurretDropRate> drops, int roll) {
  int sum = 0;
  for (const TurretDropRate& drop : drops) {
    // Saturating keeps very large chances from overflowing, which would break the rising sum that
    // the comparison relies on.
    sum = engine::SaturatingAdd(sum, drop.dropChance);
    // With chances of 30 and 50, a roll of 40 passes the first entry and takes the second, at a
    // sum of 80; a roll of 90 takes none.
    if (sum >= roll) return drop.turretType;
  }
  return std::nullopt;
}

void ChestManager::FillChest(bool veryFirst) {
  if (veryFirst) return FillWithTurret(*References().turretManager->Definition(kFirstTurret));
  const std::span<const TurretDropRate> drops =
      References().ChapterManager->TurretsDropPool(Progress().currentChapterNumber);
  if (drops.empty()) {
    FillWithTokens(TokensWithoutDrop());
    return;
  }

  // A roll above the sum of the chances becomes None, which is looked up like a drawn type.
  // Without a definition the chest falls back to tokens.
  const TurretType drop = DropForRoll(drops, engine::Random::Range(0, 100)).value_or(TurretType::None);
  TurretSO* definition = References().turretManager->Definition(drop);
  if (!definition) {
    engine::Log::Error("The chest of world {} drew {}, which is no turret: it holds tokens instead.",
                       Progress().currentChapterNumber, drop.ToString());
    FillWithTokens(TokensWithoutDrop());
  } else if (Progress().turretsOwnedDic.contains(drop)) {
    engine::Log::Info("TEST: Turret {} already owed", drop.ToString());
    // A duplicate pays by the rarity of the drawn turret, so a Rare one gives 100 of each kind.
    FillWithTokens(TokensForDuplicate(drop.rarity));
  } else {
    engine::Log::Info("TEST: Turret {} dropped", drop.ToString());
    FillWithTurret(*definition);
  }
}

void ChestManager::SpawnChest() {
  if (holdsTurret) {
    Chest->SpawnWithTurret();
  } else {
    Chest->SpawnWithTokens(tokensHeld);
  }
}

void ChestManager::AddFirstTurretToInventory() { References().turretManager->AddTurret(kFirstTurret, 0, 0, 0, true); }

void ChestManager::FillWithTurret(TurretSO& definition) {
  holdsTurret = true;
  tokensHeld = 0;
  failUIManager->SetTurretToDrop(&definition);
  References().ChestRecap->SetTurretVisuals(definition);
}

void ChestManager::FillWithTokens(int tokens) {
  holdsTurret = false;
  tokensHeld = tokens;
  // The recap gets the total over the three kinds, 150 for 50 tokens, while tokensHeld and the run
  // gains take the 50.
  References().ChestRecap->SetImageTokenTresor(tokens * kTokenKinds);
  // Clears a turret that an earlier fill may have set.
  failUIManager->SetTurretToDrop(nullptr);
  TokenManager::Instance()->AddRunGains(tokens);
  // Comes after the gains are added, so that the commit can include them.
  SaveManager::Commit();
}

}  // namespace game
