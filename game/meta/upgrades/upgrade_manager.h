#pragma once

#include <map>

#include "engine/core/event.h"
#include "engine/scene/single_instance.h"
#include "game/meta/currencies/token.h"
#include "game/run/save/records/turret_type.h"

namespace game {

class TurretSO;
class UpgradePricesConfig;

/// What an equip slot holds. `TurretType::None` also for a slot that does not exist, and for a turret that is not
/// owned or has no definition.
TurretType EquippedTurret(int slot);

/// A turret, given by its type or by the equip slot that holds it.
struct TurretOrSlot {
  TurretOrSlot(TurretType type) : type(type) {}
  TurretOrSlot(int slot) : type(EquippedTurret(slot)) {}

  TurretType type;
};

/// The permanent upgrades: each owned turret has a track of levels for each kind of token.
///
/// A turret that is not owned reads as level 0, is never affordable and is never upgraded. Saved levels are read
/// clamped to the track. A `Token` that is none of the three is logged and gives -1, or 0 for a price.
class UpgradeManager final : public engine::SingleInstance<UpgradeManager> {
 public:
  static constexpr int MaxUpgradeLevel = 60;

  static void Describe(engine::Type<UpgradeManager>& type);

  /// The level of a track.
  int GetUpgradeIndex(Token track, TurretOrSlot turret) const;
  int GetTotalLevel(TurretOrSlot turret) const;
  bool UpgradeMaxed(Token track, TurretOrSlot turret) const;

  // A turret's values, `offset` levels above its own; 0 without a definition.
  float DamageBonus(TurretOrSlot turret, int offset = 0) const { return ValueAt(Token::Damage, turret.type, offset); }
  float CurrentFireRate(TurretOrSlot turret, int offset = 0) const {
    return ValueAt(Token::FireRate, turret.type, offset);
  }
  float MaxHealth(TurretOrSlot turret, int offset = 0) const { return ValueAt(Token::Health, turret.type, offset); }
  float GetCurrentValue(Token track, TurretOrSlot turret) const { return ValueAt(track, turret.type, 0); }
  /// -1 when the track is finished.
  float GetNextValue(Token track, TurretOrSlot turret) const;

  /// The price of reaching `level`: the table's times `PriceMultiplicator`, in single precision, and never negative.
  int UpgradePrice(Token track, int level) const;
  int DamageUpgradePrice(int level) const { return UpgradePrice(Token::Damage, level); }
  int FireRateUpgradePrice(int level) const { return UpgradePrice(Token::FireRate, level); }
  int HealthUpgradePrice(int level) const { return UpgradePrice(Token::Health, level); }
  /// The price of the next level.
  int GetPermanentUpgradePrice(Token track, TurretOrSlot turret) const;

  /// The dearest next level of a track among the owned turrets; 0 when all have finished it. Rewards scale with it.
  int GetHighestUpgradePrice(Token track) const;
  int GetHighestPermanentDamageUpgradePrice() const { return GetHighestUpgradePrice(Token::Damage); }
  int GetHighestPermanentFireRateUpgradePrice() const { return GetHighestUpgradePrice(Token::FireRate); }
  int GetHighestPermanentHealthUpgradePrice() const { return GetHighestUpgradePrice(Token::Health); }

  /// False with an empty balance, even at a price of 0.
  bool CanAffordUpgrade(Token track, TurretOrSlot turret) const;
  bool CanAffordAnyUpgrade(TurretOrSlot turret) const;
  /// For any owned turret; the VIP one counts only while VIP is active.
  bool CanAffordAnyUpgrade() const;

  /// Raises a track by one level. The caller checks the limit and takes the price.
  void Upgrade(Token track, TurretOrSlot turret);

  /// Takes away the power-ups of the last run.
  void ResetNonPermenantUpgrades();
  /// Gives every power-up that level, clamped.
  void CHEAT_SetAllUpgrades(int value);

  static float PriceMultiplicator();
  static const std::map<TurretType, engine::Ref<TurretSO>>& TurretsDictionary();

  engine::Event<Token> onUpgrade;
  engine::Event<TurretType> onTurretUpgraded;

 private:
  void OnCreateInstance() override;

  float ValueAt(Token track, TurretType turret, int offset) const;

  /// The table in force: one of the five below, by the remote `UPGRADE_PRICES`.
  engine::Ref<UpgradePricesConfig> PricesConfig;
  engine::Ref<UpgradePricesConfig> variant_A_PricesConfig;
  engine::Ref<UpgradePricesConfig> variant_B_PricesConfig;
  engine::Ref<UpgradePricesConfig> control_PricesConfig;
  engine::Ref<UpgradePricesConfig> variant_D_PricesConfig;
  engine::Ref<UpgradePricesConfig> variant_E_PricesConfig;
};

}  // namespace game
