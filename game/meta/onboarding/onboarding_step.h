#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace game {

/// The instruction and the hand of one tutorial step in a run. Its object is shown for as long as the step lasts.
class OnboardingStep final : public engine::Component {
 public:
  static void Describe(engine::Type<OnboardingStep>& type);

  /// Shows the step as done. Ignored while it is hidden.
  void ValidateStep(std::string_view instruction);

 private:
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::ui::Text> textInstruction;
  engine::Ref<engine::Object> boxText;
  engine::Ref<engine::Object> hand;
  bool use3DHighlight = false;
  /// The layers that stay bright.
  engine::LayerMask lm;
  bool disableHighlightAfterStep = false;
};

}  // namespace game
