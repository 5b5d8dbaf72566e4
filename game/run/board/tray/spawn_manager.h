#pragma once

#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/run/save/records/button_toy_type.h"

namespace engine {
class Prefab;
}  // namespace engine

namespace game::ButtonToy {

class GridObject;
class Slot;
class Tile;

/// The tray, and the maker of all boxes.
class SpawnManager final : public engine::Component {
 public:
  /// Indexed by tier.
  using Templates = std::span<const engine::Ref<engine::Prefab>>;

  struct GridObjectList {
    static void Describe(engine::Type<GridObjectList>& record);

    ButtonToyType type = ButtonToyType::BaseButton;
    std::vector<engine::Ref<engine::Prefab>> gridObjects;
    /// The kind's weight in the draw of a purchase.
    float spawnPercentage = 0;
  };

  static void Describe(engine::Type<SpawnManager>& type);

  /// The first free one; null when the tray is full.
  Slot* GetAvailableSlot() const;
  bool HasAvailableSlot() const { return GetAvailableSlot() != nullptr; }

  /// Empty for a kind that has none.
  Templates GetGridObjectsByType(ButtonToyType type) const;
  /// Drawn by weight; empty when no kind has any.
  Templates GetRandomGridObjects() const;
  /// The top tier does not merge.
  bool IsMaxTier(int tier) const;
  /// The tier of a bought box in the current world.
  static int GetStartBoxIndex();

  /// Buys a box into the first free slot. The buy button has checked the balance.
  void SpawnObjectOnClick();
  /// Null, and nothing spawned, without a slot or for a kind and tier that have no template.
  GridObject* SpawnObjectByTier(ButtonToyType type, int tier, Slot* slotToSpawn, int rotation);
  /// The same on a tile.
  GridObject* SpawnOnGrid(ButtonToyType type, int tier, Tile* tile, int rotation);

  /// The tier of the box that a video gives.
  int RVBoxIndex() const;
  void RefreshRewardObject() const;
  void StartWaveRefreshFirstBox() const;

  void ResetSlotsShadow() const;
  void ClearSlots() const;
  /// Tells the player that the tray is full.
  void FlashAllSlots() const;
  void CheckOnboardingAskToBuySecondBoxStep() const;

  engine::Event<> ObjectSpawned;
  /// In the order of the scene.
  std::vector<engine::Ref<Slot>> Slots;

 private:
  void OnCreate() override;

  static GridObject* TakeFromPool(Templates templates, int tier);
  void Announce(GridObject& spawned) const;

  /// The looks of the rewarded box, by tier.
  std::vector<engine::Ref<engine::Object>> rewardedButtons;
  std::vector<GridObjectList> gridObjects;
};

}  // namespace game::ButtonToy
