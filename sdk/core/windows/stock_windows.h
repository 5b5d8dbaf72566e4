#pragma once

#include <functional>
#include <optional>

#include "engine/ui/text/text.h"
#include "sdk/core/windows/window.h"

namespace sdk {

/// Asks a question and answers its "Callback" once. It needs "Title" and "Message" for the labels that it has.
class YesNoWindow final : public Window {
 public:
  static void Describe(engine::Type<YesNoWindow>& type);

  bool Initialize(WindowOpenModes mode, const GenericDataContainer& parameters, bool reopening) override;
  /// A close that the player did not ask for answers no.
  void Close(WindowCloseModes mode, bool animated) override;

 private:
  void Answer(bool yes);

  engine::Ref<engine::ui::Text> title;
  engine::Ref<engine::ui::Text> message;
  std::function<void(bool)> callback;
};

/// Shows "Message"; with "AutoClose", for "CloseAfterSeconds" of scaled time.
class SimpleWindowWithMessage final : public Window {
 public:
  static void Describe(engine::Type<SimpleWindowWithMessage>& type);

  bool Initialize(WindowOpenModes mode, const GenericDataContainer& parameters, bool reopening) override;
  void Open(std::string_view source, bool playSound, bool animated) override;

 private:
  engine::Routine CloseLater();

  engine::Ref<engine::ui::Text> message;
  bool autoClose = false;
  float closeAfterSeconds = 0;
};

}  // namespace sdk
