#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/ui/controls/control.h"

namespace engine::ui {

class Text;

/// One line that the player types into, from a press on it until Return or a press elsewhere.
class TextField final : public Control {
 public:
  static void Describe(Type<TextField>& type);

  const std::string& GetText() const { return text; }
  /// Raises `onValueChanged` if that is a change.
  void SetText(std::string_view value);
  /// 0 unless the text is a whole number.
  int IntValue() const;

  bool IsEditing() const { return isEditing; }

  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override { EndEditing(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDeselect() override { EndEditing(); }

  void ReadKeys();
  bool Accepts(std::string_view before, char32_t character) const;
  void EndEditing();
  void Show();

  std::string text;
  Ref<Text> label;
  Ref<Object> placeholder;
  /// In characters; 0 for no limit.
  int maxLength = 0;
  bool wholeNumber = false;
  bool isEditing = false;
};

}  // namespace engine::ui
