#pragma once

#include "engine/scene/layer.h"
#include "engine/scene/single_instance.h"

namespace game {

/// The gate that locks the board during pauses, popups and scripted moments. A new scene opens it.
class PlayAreaInterraction final : public engine::SingleInstance<PlayAreaInterraction> {
 public:
  static void Describe(engine::Type<PlayAreaInterraction>& type);

  static void SetInteraction(bool value) { m_interraction() = value; }

  /// Whether boxes can be bought and picked up, blockers paid and the run sped up.
  static bool& m_interraction();
  /// False while the menu's settings are open.
  static bool& turretSlotInteraction();

 private:
  void OnCreateInstance() override;

  /// What a press passes through, so that a tap on an enemy is a tap on the play area.
  engine::LayerMask ignoredLayers;
};

}  // namespace game
