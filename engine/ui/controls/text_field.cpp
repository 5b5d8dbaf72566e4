/*
 * Edits a string from the keyboard while a press has made the field active. Each update applies
 * the typed keys through `SetText()`, which redraws the label and raises the change event, and
 * then checks whether editing is over.
 */
#include "engine/ui/controls/text_field.h"

#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "engine/scene/input.h"
#include "engine/ui/text/text.h"

namespace engine::ui {
namespace {

constexpr std::string_view kCaret = "|";

}  // namespace

void TextField::Describe(Type<TextField>& type) {
  type.Base<Control>();
  type.Field("text", &TextField::text);
  type.Field("label", &TextField::label);
  type.Field("placeholder", &TextField::placeholder).Optional();
  type.Field("maxLength", &TextField::maxLength);
  type.Field("wholeNumber", &TextField::wholeNumber);
  type.Field("onValueChanged", &TextField::onValueChanged);
  type.Field("onEndEdit", &TextField::onEndEdit);
  type.Operation("SetText", &TextField::SetText);
}

void TextField::SetText(std::string_view value) {
  if (text == value) return;
  text = value;
  Show();
  onValueChanged.Raise(std::string(text));
}

int TextField::IntValue() const { return ParseNumber<int>(text).value_or(0); }

void TextField::OnCreate() { Show(); }

void TextField::OnUpdate() {
  if (!isEditing) return;
  ReadKeys();
  // Keys are read first, so that what was typed in the same frame as Return is in the text passed
  // to `onEndEdit`.
  if (Input::WasKeyPressed("return") || !CanInteract()) EndEditing();
}

void TextField::OnPointerDown(const PointerEvent&) {
  isEditing = CanInteract();
  Show();
}

void TextField::ReadKeys() {
  const bool erases = Input::WasKeyPressed("backspace") && !text.empty();
  std::string_view typed = Input::TypedText();
  if (!erases && typed.empty()) return;

  // Erases a whole character, not a byte, and before the typed text is added. `erases` implies a
  // text that is not empty, so the count cannot wrap below zero.
  std::string edited(erases ? CutToCharacters(text, CountCharacters(text) - 1) : text);
  while (!typed.empty()) {
    // Each character is checked against the text so far: with a `maxLength` of 3, typing "cd"
    // after "ab" gives "abc".
    if (const char32_t character = TakeCodePoint(typed); Accepts(edited, character)) AppendCodePoint(edited, character);
  }
  SetText(edited);
}

bool TextField::Accepts(std::string_view before, char32_t character) const {
  if (character < U' ' || (maxLength > 0 && CountCharacters(before) >= std::size_t(maxLength))) return false;
  // A minus counts only as the first character, so "-12" can be typed, but "1-2" becomes "12".
  return !wholeNumber || (character >= U'0' && character <= U'9') || (character == U'-' && before.empty());
}

void TextField::EndEditing() {
  // Return, deselecting and disabling can all lead here for one edit; the event is raised once.
  if (!std::exchange(isEditing, false)) return;
  Show();
  onEndEdit.Raise(std::string(text));
}

void TextField::Show() {
  if (placeholder) placeholder->SetActive(text.empty() && !isEditing);
  if (!label) return;
  label->SetRich(false);
  // The caret is in the label only and never part of `text`.
  label->SetText(isEditing ? text + std::string(kCaret) : text);
}

}  // namespace engine::ui
