#pragma once

#include "engine/ui/controls/button.h"

namespace engine::ui {

/// A button that each click switches on or off.
class Toggle : public Button {
 public:
  static void Describe(Type<Toggle>& type);

  bool IsOn() const { return isOn; }
  /// Raises `onValueChanged` if that is a change.
  void SetOn(bool value);
  void SetOnSilently(bool value);

  Event<bool> onValueChanged;

 protected:
  void OnCreate() override { Show(); }
  void OnClicked() override;

 private:
  void Show();

  bool isOn = false;
  Ref<Object> whenOn;
  Ref<Object> whenOff;
};

}  // namespace engine::ui
