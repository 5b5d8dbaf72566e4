#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace game {

/// The trigger in front of the turrets. An enemy that enters it attacks, and is gone.
class DefendLine final : public engine::Component, public engine::TriggerListener {
 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
