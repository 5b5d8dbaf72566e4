#pragma once

#include <span>

#include "engine/scene/prefab.h"
#include "game/run/save/records/booster_type.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace game {

/// Shows what the day's VIP gift held. The game waits while it is open.
class VIPDailyRecapPopup final : public engine::Component {
 public:
  static void Describe(engine::Type<VIPDailyRecapPopup>& type);

  void Open(std::span<const BoosterType> boosters, int gemsQuantity);
  void Close();

 private:
  engine::Ref<engine::Object> gridLayout;
  engine::Ref<engine::Prefab> boosterRecapPrefab;
  engine::Ref<engine::ui::Text> gemsText;
};

}  // namespace game
