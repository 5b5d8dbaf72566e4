#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "game/run/save/records/booster_type.h"

namespace engine {
class Prefab;
}  // namespace engine

namespace game {

class BoosterInventoryButton;
class BoosterInventorySlot;
class BoosterSO;

/// The inventory's boosters tab: the two equip slots above a list of all kinds.
class BoosterScreen final : public engine::Component {
 public:
  static void Describe(engine::Type<BoosterScreen>& type);

  /// Fills the list.
  void Init(std::span<const engine::Ref<BoosterSO>> boosterSOs);
  void OnClick_OpenBoosterTab();
  /// Also cancels an equip that waits for its slot.
  void OnClick_CloseBoosterTab();

  std::vector<engine::Ref<BoosterInventorySlot>> boosterInventorySlots;
  std::map<BoosterType, engine::Ref<BoosterInventoryButton>> boosterButtons;

 private:
  engine::Ref<engine::Object> Tab_Slots;
  engine::Ref<engine::Object> Tab_BoostersScroll;
  engine::Ref<engine::Prefab> boosterInventoryButtonPrefab;
  engine::Ref<engine::Object> gridLayoutRoot;

  /// Set while the tab is open.
  std::optional<engine::Instant> openedBoosterScreenDateTime;
};

}  // namespace game
