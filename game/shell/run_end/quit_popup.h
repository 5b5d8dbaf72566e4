#pragma once

#include "engine/scene/component.h"

namespace game {

/// Confirms abandoning the run from the pause screen. The run's tokens are lost.
class QuitPopup final : public engine::Component {
 public:
  static void Describe(engine::Type<QuitPopup>& type);

  void OnClick_Quit();
};

}  // namespace game
