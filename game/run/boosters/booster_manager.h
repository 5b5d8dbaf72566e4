#pragma once

#include <map>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/run/save/records/booster_type.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class BoosterInGameSlot;
class BoosterScreen;
class BoosterSO;

/// The stock of boosters, and what each does in a run.
class BoosterManager final : public engine::Component {
 public:
  static void Describe(engine::Type<BoosterManager>& type);

  /// Null for `None`.
  BoosterSO* Definition(BoosterType type) const;

  static int Quantity(BoosterType type);
  static void AddBooster(BoosterType boosterType, int quantity);
  /// Returns the kinds in the order of their draw.
  static std::vector<BoosterType> AddRandomBoosters(int quantity);

  /// Uses one from the stock. False, with nothing used, without stock or enemies, or when it would have no effect.
  bool TriggerBooster(BoosterType boosterType, int boosterSlot);
  void EndTimedBuff(BoosterType type);
  /// Ends every buff.
  void OnExitState_InGame();
  /// The slots stay hidden until the tutorial has reached them.
  void ShowBoosterSlots() const;

  static engine::Event<BoosterType>& onBoosterQuantityChanged();

  std::map<BoosterType, engine::Ref<BoosterSO>> BoosterSOs;
  std::vector<engine::Ref<BoosterInGameSlot>> BoosterSlots;
  engine::Ref<game::BoosterScreen> BoosterScreen;

  /// Factors for the turrets.
  float BoostDamage = 1;
  float BoostFireRate = 1;
  /// Extra items from each box and tap.
  int BoostAmmoProduction = 0;

 private:
  void OnCreate() override;
  void OnStart() override;

  bool ApplyEffect(BoosterType type, int boosterSlot);
  void Nuke();
  bool FillBoard(int boosterSlot) const;
  void End_BoostDamage();
  void End_BoostFireRate();
  void End_BoostAmmoProduction() { BoostAmmoProduction = 0; }

  std::vector<engine::Ref<BoosterSO>> boosterSOList;
  float boostDamageValue = 2;
  float boostFireRateValue = 1.5f;
  int boostAmmoProductionValue = 1;
  engine::Ref<engine::ParticleSystem> FreezeFX, NukeFX, PoisonFX;
};

}  // namespace game
