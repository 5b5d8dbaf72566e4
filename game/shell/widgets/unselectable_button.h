#pragma once

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"

namespace game {

/// A button that also tells when the player presses somewhere else after it.
class UnselectableButton final : public engine::ui::Button {
 public:
  static void Describe(engine::Type<UnselectableButton>& type) {
    type.Base<Button>();
    type.Field("onDeselect", &UnselectableButton::onDeselect);
  }

  engine::Event<> onDeselect;

 private:
  void OnDeselect() override {
    engine::Log::Info("TEST: OnDeselect: {}", GetObject().Name());
    onDeselect.Raise();
  }
};

}  // namespace game
