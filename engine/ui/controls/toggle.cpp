/*
 * Adds a state to the button's click and shows it by activating one of two objects. A click that
 * the button lets through flips the state.
 */
#include "engine/ui/controls/toggle.h"

namespace engine::ui {

void Toggle::Describe(Type<Toggle>& type) {
  type.Base<Button>();
  type.Field("isOn", &Toggle::isOn);
  type.Field("whenOn", &Toggle::whenOn).Optional();
  type.Field("whenOff", &Toggle::whenOff).Optional();
  type.Field("onValueChanged", &Toggle::onValueChanged);
  type.Operation("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool value) {
  if (isOn == value) return;
  SetOnSilently(value);
  onValueChanged.Raise(value);
}

void Toggle::SetOnSilently(bool value) {
  isOn = value;
  Show();
}

void Toggle::OnClicked() {
  // The state changes first, so handlers of `onClick` already see the new one, after
  // `onValueChanged` was raised.
  SetOn(!isOn);
  Button::OnClicked();
}

void Toggle::Show() {
  if (whenOn) whenOn->SetActive(isOn);
  if (whenOff) whenOff->SetActive(!isOn);
}

}  // namespace engine::ui
