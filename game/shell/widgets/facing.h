#pragma once

#include "engine/scene/component.h"

namespace game {

/// Tilts its object towards the main camera, without turning it sideways.
class SimpleBillboard final : public engine::Component {
 private:
  void OnLateUpdate() override;
};

/// Turns its object the way that all labels in the world face: `GameReferences::UIRotation`.
class LookAtCamera final : public engine::Component {
 private:
  void OnUpdate() override;
};

}  // namespace game
