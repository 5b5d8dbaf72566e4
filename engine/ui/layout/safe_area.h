#pragma once

#include "engine/ui/rectangle.h"

namespace engine::ui {

/// Anchors its rectangle to the part of the screen that no notch or system bar covers. Its parent fills the screen.
class SafeArea final : public Element {
 private:
  void OnLoaded() override { Fit(); }
  void OnEnable() override { Fit(); }
  void OnLateUpdate() override { Fit(); }

  void Fit();
};

}  // namespace engine::ui
