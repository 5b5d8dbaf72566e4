#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "app/app.h"
#include "engine/core/clock.h"
#include "engine/core/global.h"

namespace engine {
class OffscreenView;
}

namespace drive {

/// A command that cannot be carried out. Its text goes to the user.
struct CommandError : std::runtime_error {
  using runtime_error::runtime_error;
};

struct SessionOptions {
  app::Options app;
  bool realTime = false;
  /// The local calendar time at the start. Without one, a simulated clock starts on a fixed day, so that runs repeat.
  std::optional<engine::DateTime> date{};
  /// The time zone of the simulated clock; none has no offset.
  engine::SimulatedTime::Zone zone{};
};

/// The real app without a window, and a finger on it. Points are screen pixels from the bottom left.
class Session {
 public:
  static constexpr int kFrameRate = 65;

  explicit Session(const SessionOptions& options);
  ~Session();

  app::App& App() { return *app; }

  /// In the background, time passes and no frame runs.
  void RunFrames(int count = 1);
  void RunSeconds(double seconds);
  /// Runs frames until `condition` holds; false when it still does not after `seconds`.
  bool RunUntil(const std::function<bool()>& condition, double seconds);

  void Tap(engine::Vec2 point);
  /// Presses, moves in steps, rests a moment, and lets go.
  void Drag(engine::Vec2 from, engine::Vec2 to);
  void PressKey(std::string_view key);

  void SetInBackground(bool inBackground);
  /// Throws `CommandError` without OpenGL.
  engine::OffscreenView& View();

  /// After each frame, for measurements.
  engine::Event<> onFrame;

 private:
  void LetAFramePass();

  /// Owns what the session sets up around the app, such as its clock and screen; it goes last.
  engine::GlobalScope globals;
  std::shared_ptr<engine::SimulatedTime> simulatedTime;
  double nextFrameAt = 0;
  std::unique_ptr<engine::OffscreenView> view;
  std::unique_ptr<app::App> app;
};

}  // namespace drive
