/*
 * Hosts the app and drives it frame by frame, with input injected between frames. Gestures and
 * waits all go through `RunFrames`, which lets time pass, steps the app and raises `onFrame`. On
 * the simulated clock each frame is equally long and waits for background tasks first, which makes
 * runs repeatable; on the real clock it sleeps instead. The constructor must set the clock and the
 * screen before it creates the app.
 */
#include "tools/drive/session.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/tasks/tasks.h"
#include "engine/data/files.h"
#include "engine/host/offscreen_view.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"

namespace drive {
namespace {

using engine::Clock;
using engine::Input;

constexpr engine::DateTime kDefaultDate(2026, 1, 5, 10);
constexpr std::uint64_t kDefaultSeed = 1;
constexpr double kFrameTime = 1.0 / Session::kFrameRate;
constexpr int kTapFrames = 2;
constexpr int kDragFrames = 12;
constexpr int kDragRestFrames = 8;

/// Identifiers repeat for equal runs, yet a second start in one folder makes new ones.
void SeedIdentifiers(const app::Options& options) {
  const std::string preferences = engine::ReadFile(options.dataFolder / "preferences.json").value_or("");
  // Reads `seed` without a fallback, so the constructor fills in the default before calling this.
  engine::Entropy::Seed(*options.seed ^ std::hash<std::string>()(preferences));
}

/// The device's local time: what `--date` sets.
engine::DateTime DeviceNow() {
  const engine::DateTime utc = Clock::UtcNow();
  return utc + Clock::UtcOffset(utc);
}

}  // namespace

Session::Session(const SessionOptions& options) {
  app::Options appOptions = options.app;
  if (!options.realTime) {
    simulatedTime = std::make_shared<engine::SimulatedTime>(options.date.value_or(kDefaultDate), options.zone);
    Clock::SetSource(simulatedTime);
    // The start is local time.
    if (options.zone) Clock::ShiftCalendar(options.date.value_or(kDefaultDate) - DeviceNow());
    appOptions.seed = appOptions.seed.value_or(kDefaultSeed);
    SeedIdentifiers(appOptions);
  } else if (options.date) {
    // With a device time of 15:00 and a wanted 10:00 the calendar shifts by -5 hours and then runs
    // on normally.
    Clock::ShiftCalendar(*options.date - DeviceNow());
  }
  engine::Screen::SetSize(appOptions.size);
  app = std::make_unique<app::App>(appOptions);
}

Session::~Session() {
  // Members are destroyed after this body, so the tasks finish while the app still exists.
  if (simulatedTime) engine::Tasks::WaitUntilIdle();
}

void Session::LetAFramePass() {
  if (simulatedTime) {
    engine::Tasks::WaitUntilIdle();
    simulatedTime->Advance(kFrameTime);
  } else {
    // One frame after the last target, but never in the past: after a long stall the schedule
    // restarts from now instead of rushing through the missed frames.
    nextFrameAt = std::max(nextFrameAt + kFrameTime, Clock::RealTime());
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameAt - Clock::RealTime()));
  }
}

void Session::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    // Checked before every frame, so a long wait or gesture also ends soon after a request to
    // quit.
    if (engine::Application::IsQuitRequested()) throw CommandError("the app was asked to quit");
    LetAFramePass();
    if (engine::Application::IsPaused()) continue;
    app->Step();
    onFrame.Raise();
  }
}

void Session::RunSeconds(double seconds) {
  RunUntil([] { return false; }, seconds);
}

bool Session::RunUntil(const std::function<bool()>& condition, double seconds) {
  // Half a frame less rounds to the nearest whole frame and absorbs rounding errors in the clock.
  // At 65 frames a second, 0.25 s is 16.25 frames and runs 16. The condition is asked before the
  // first frame, so it can hold without any running.
  for (const double end = Clock::RealTime() + seconds - kFrameTime / 2; !condition(); RunFrames()) {
    if (Clock::RealTime() >= end) return false;
  }
  return true;
}

void Session::Tap(engine::Vec2 point) {
  Input::PressPointer(point);
  // The app must run frames while the finger is down, and again after the release, to notice both.
  RunFrames(kTapFrames);
  Input::ReleasePointer(point);
  RunFrames(kTapFrames);
}

void Session::Drag(engine::Vec2 from, engine::Vec2 to) {
  Input::PressPointer(from);
  RunFrames(kTapFrames);
  for (int step = 1; step <= kDragFrames; ++step) {
    Input::MovePointer(engine::Lerp(from, to, static_cast<float>(step) / kDragFrames));
    RunFrames();
  }
  // Rests at `to`, which the last step reached, so that the release does not directly follow a
  // movement.
  RunFrames(kDragRestFrames);
  Input::ReleasePointer(to);
  RunFrames(kTapFrames);
}

void Session::PressKey(std::string_view key) {
  Input::PressKey(key);
  // Single characters and space also type text, as on a keyboard; names such as "escape" do not.
  if (key.size() == 1 || key == "space") Input::TypeText(key.size() == 1 ? key : " ");
  RunFrames();
  Input::ReleaseKey(key);
  RunFrames();
}

void Session::SetInBackground(bool inBackground) {
  if (simulatedTime) engine::Tasks::WaitUntilIdle();
  if (inBackground) {
    // A touch in progress is cancelled, not released. Coming back undoes pause and focus in
    // reverse order.
    Input::CancelPointer();
    engine::Application::SetFocus(false);
    engine::Application::SetPaused(true);
  } else {
    engine::Application::SetPaused(false);
    engine::Application::SetFocus(true);
  }
}

engine::OffscreenView& Session::View() {
  std::string error;
  // Opened on first use and kept. After a failure `view` stays empty, so the next call tries
  // again.
  if (!view) view = engine::OffscreenView::Open(error);
  if (!view) throw CommandError(error);
  return *view;
}

}  // namespace drive
