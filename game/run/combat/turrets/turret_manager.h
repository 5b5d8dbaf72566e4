#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "game/run/save/records/chapter_wave_pair.h"
#include "game/run/save/records/turret_type.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

class Turret;
class TurretSO;

/// The roster: the run's three slots, every turret's definition, and the player's collection.
/// Once it is created, every equipped turret is owned and has a definition, and at least one is equipped.
class TurretManager final : public engine::Component {
 public:
  static void Describe(engine::Type<TurretManager>& type);

  const std::array<engine::Ref<Turret>, 3>& Turrets() const { return turrets; }
  /// Null for a type without one, such as `TurretType::None`.
  TurretSO* Definition(TurretType type) const;
  /// In the order in which they were won.
  std::vector<TurretSO*> OwnedTurretDefinitions() const;
  engine::Sprite* GetRarityBadge(Rarity rarity) const;

  /// Adds a turret to the collection, and equips it if the second or third slot is open and empty.
  void AddTurret(TurretType type, int damageLevel, int fireRateLevel, int healthLevel, bool warnIfOwned);
  void DEBUG_AddTurret(Model model, Rarity rarity);
  void UnlockTurretSlot(int slotIndex, int waveNumber);

  /// Sets the three slots up from the save.
  void StateEvent_OnEnter_InGame();
  /// One of the standing turrets; the first slot's when none stands.
  Turret* RandomTarget() const;
  float CurrentHealthSum() const;
  void UpdateAllTurretsHealth();
  void SetDamageFX(bool visible);
  void SetFireRateFX(bool visible);

  /// The best progress from which the second and the third slot are open.
  static ChapterWavePair& SecondTurretWave();
  static ChapterWavePair& ThirdTurretWave();

  std::vector<engine::Ref<TurretSO>> turretDefinitions;
  /// Filled when the scene is loaded, before any component is created.
  std::map<TurretType, engine::Ref<TurretSO>> TurretsDictionary;

 private:
  void OnLoaded() override;
  void OnCreate() override;
  void OnStart() override;

  void GrantStarterTurret();
  void EmptyUnusableSlots();
  void ReadUnlockConditions();
  void EquipSlot(TurretType type, int slotIndex);

  std::array<engine::Ref<Turret>, 3> turrets;
  engine::Ref<engine::Sprite> commonBadge;
  engine::Ref<engine::Sprite> rareBadge;
  engine::Ref<engine::Sprite> epicBadge;
  engine::Ref<engine::Sprite> legendaryBadge;
};

}  // namespace game
