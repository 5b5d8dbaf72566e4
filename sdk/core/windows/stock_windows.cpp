/*
 * Implements two ready-made windows on top of Window: a yes/no question and a message that may
 * close itself. Initialize reads the parameters and returns false when a required one is missing
 * or has the wrong type; opening and closing then work from the members it filled.
 */
#include "sdk/core/windows/stock_windows.h"

#include <utility>

namespace sdk {

namespace {

// A label that isn't assigned counts as filled, so its text may be missing from the parameters.
bool FillLabel(engine::ui::Text* label, const GenericDataContainer& parameters, const std::string& key) {
  if (!label) return true;
  std::string text;
  if (!parameters.GetValue(key, text)) return false;
  label->SetText(text);
  return true;
}

}  // namespace

void YesNoWindow::Describe(engine::Type<YesNoWindow>& type) {
  type.Base<Window>();
  type.Field("title", &YesNoWindow::title).Optional();
  type.Field("message", &YesNoWindow::message).Optional();
  type.Operation("Answer", &YesNoWindow::Answer);
}

// The checks stop at the first failure, and the callback is read last. It must have been stored as
// exactly std::function<void(bool)>; a bare lambda has another type and is refused.
bool YesNoWindow::Initialize(WindowOpenModes mode, const GenericDataContainer& parameters, bool reopening) {
  return Window::Initialize(mode, parameters, reopening) && FillLabel(title, parameters, "Title") &&
         FillLabel(message, parameters, "Message") && parameters.GetValue("Callback", callback);
}

void YesNoWindow::Answer(bool yes) {
  // The member is emptied before the call, so neither a nested Answer nor the Close below can
  // reply again. The reply may itself close the window, hence the check that follows.
  if (const auto reply = std::exchange(callback, {})) reply(yes);
  if (IsOpened()) Close(WindowCloseModes::RegularClose, true);
}

void YesNoWindow::Close(WindowCloseModes mode, bool animated) {
  // A regular close drops an unanswered callback without calling it; other modes answer no before
  // the window closes.
  const auto reply = std::exchange(callback, {});
  if (reply && mode != WindowCloseModes::RegularClose) reply(false);
  Window::Close(mode, animated);
}

void SimpleWindowWithMessage::Describe(engine::Type<SimpleWindowWithMessage>& type) {
  type.Base<Window>();
  type.Field("message", &SimpleWindowWithMessage::message);
}

bool SimpleWindowWithMessage::Initialize(WindowOpenModes mode, const GenericDataContainer& parameters, bool reopening) {
  // Reset first, so that a reused window doesn't inherit the setting. AutoClose is read only when
  // a closing time was given.
  autoClose = false;
  if (parameters.GetValue("CloseAfterSeconds", closeAfterSeconds)) parameters.GetValue("AutoClose", autoClose);
  return Window::Initialize(mode, parameters, reopening) && FillLabel(message, parameters, "Message");
}

void SimpleWindowWithMessage::Open(std::string_view source, bool playSound, bool animated) {
  Window::Open(source, playSound, animated);
  // A countdown left from an earlier opening would otherwise close the window too soon.
  StopAllRoutines();
  if (autoClose) StartRoutine(CloseLater());
}

engine::Routine SimpleWindowWithMessage::CloseLater() {
  co_await engine::Seconds(closeAfterSeconds);
  Close(WindowCloseModes::RegularClose, true);
}

}  // namespace sdk
