#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

/// The state of the one pointer (mouse or finger) and of the keys in this frame. Main thread only.
///
/// Positions are screen pixels from the bottom left. A frame sees at most one press or release, so a tap that is
/// quicker than a frame is still down for one. Keys go by lower-case names: "a", "1", "space", "backspace", "return".
class Input {
 public:
  static constexpr std::string_view kBackKey = "escape";

  static Vec2 PointerPosition();
  static bool IsPointerDown();
  static bool WasPointerPressed();
  /// Also when the press was cancelled.
  static bool WasPointerReleased();
  /// The release was the system's or came from a loss of focus: it is no click.
  static bool WasPointerCancelled();

  static bool IsKeyDown(std::string_view key);
  static bool WasKeyPressed(std::string_view key);
  /// UTF-8.
  static const std::string& TypedText();

  // For the host and for tests. Each takes effect in a coming frame, in order.

  static void MovePointer(Vec2 position);
  static void PressPointer(Vec2 position);
  static void ReleasePointer(Vec2 position);
  static void CancelPointer();
  static void PressKey(std::string_view key);
  static void ReleaseKey(std::string_view key);
  static void TypeText(std::string_view text);

 private:
  friend class World;
  static void BeginFrame();
};

}  // namespace engine
