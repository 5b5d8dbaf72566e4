#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace game {

/// The countdown that warns of an interstitial.
class AdBreak final : public engine::Component {
 public:
  static void Describe(engine::Type<AdBreak>& type);

  /// Counts down in real seconds, then calls `onOver`. It replaces a countdown that is under way.
  void ShowAdBreak(float breakTime, std::function<void()> onOver);

 private:
  engine::Routine Show(float breakTime, std::function<void()> onOver);

  engine::Ref<engine::Object> adBreakWarningObject;
  engine::Ref<engine::ui::Text> adBreakWarningText;
};

}  // namespace game
