#pragma once

#include "engine/scene/component.h"

namespace game {

/// Shrinks its object, and never grows it, until its rectangle fits inside its parent's, so that a window laid out
/// for the whole screen stays whole in the part that a tall banner leaves.
class FitToArea final : public engine::Component {
 public:
  static void Describe(engine::Type<FitToArea>& type);

 private:
  void OnUpdate() override;
};

}  // namespace game
