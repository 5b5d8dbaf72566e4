#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine::ui {
class Image;
}  // namespace engine::ui

namespace game {

/// A badge of one or several stars.
class UIStars final : public engine::Component {
 public:
  static void Describe(engine::Type<UIStars>& type);

  /// With `animate`, the stars spin in one after the other.
  void Display(bool show, bool animate);

 private:
  std::vector<engine::Ref<engine::ui::Image>> stars;
};

}  // namespace game
