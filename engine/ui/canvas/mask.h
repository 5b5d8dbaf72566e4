#pragma once

#include "engine/ui/rectangle.h"

namespace engine::ui {

/// Cuts everything from its object down to the object's rectangle, for the eye and for the pointer.
class Mask final : public Element {
 private:
  void OnLoaded() override { GetRect().parts.mask = this; }
};

}  // namespace engine::ui
