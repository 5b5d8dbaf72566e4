#pragma once

#include "engine/motion/tween.h"

namespace game {

/// Shows a control by growing it from nothing, also in a pause. `tween::Kill(control)` stops that.
inline void PopIn(engine::Object& control, float delay = 0) {
  engine::tween::Kill(control);
  control.SetLocalScale(0);
  control.SetActive(true);
  engine::tween::Scale(control, 1, 0.5f).SetEase(engine::Ease::OutBack).SetDelay(delay).Unscaled();
}

}  // namespace game
