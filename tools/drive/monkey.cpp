/*
 * Feeds the app random input until the time is up, with a random number of frames between actions.
 * Every choice comes from the monkey's own generator, so the order of the draws is part of the
 * behaviour: adding or moving one changes all that follows for a given seed.
 */
#include "tools/drive/monkey.h"

#include <array>
#include <vector>

#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "engine/ui/inspection.h"

namespace drive {
namespace {

// "escape" is listed twice, so it is drawn twice as often as any other key.
constexpr std::array<std::string_view, 6> kKeys{"escape", "escape", "space", "return", "backspace", "7"};

}  // namespace

void Monkey::Play(double seconds) {
  session.SetInBackground(false);
  for (const double end = engine::Clock::RealTime() + seconds; engine::Clock::RealTime() < end;) {
    Act();
    session.RunFrames(random.Range(0, 16));
  }
}

void Monkey::Act() {
  const int percent = random.Range(0, 100);
  const engine::Vec2 point = LikelyPoint();
  // The upper bound of `Range` is excluded, so `percent` is 0 to 99: 65 in 100 are taps, 27 drags,
  // 6 keys and 2 visits to the background.
  if (percent < 65) {
    session.Tap(point);
  } else if (percent < 92) {
    session.Drag(point, percent % 2 ? AnyPoint() : LikelyPoint());
  } else if (percent < 98) {
    session.PressKey(kKeys[random.Range(0, static_cast<int>(kKeys.size()))]);
  } else {
    // At 99 the finger is still down when the app leaves; `SetInBackground` then cancels the
    // touch.
    if (percent == 99) engine::Input::PressPointer(point);
    VisitBackground();
  }
}

void Monkey::VisitBackground() {
  session.RunFrames(2);
  session.SetInBackground(true);
  session.RunFrames(random.Range(1, 2 * Session::kFrameRate));
  session.SetInBackground(false);
  session.RunFrames();
}

engine::Vec2 Monkey::AnyPoint() {
  // Drawn in a statement of its own, since C++ leaves the order of evaluating arguments open and a
  // seed should give the same point everywhere.
  const float x = random.Value();
  return engine::Vec2(x, random.Value()) * engine::Screen::Size();
}

engine::Vec2 Monkey::LikelyPoint() {
  if (random.Range(0, 4) == 0) return AnyPoint();
  // One of the touchable controls, each as likely: candidates in a random order until one can be touched, which asks
  // far fewer of them than listing all that can.
  std::vector<engine::Object*> candidates = engine::ui::Controls();
  while (!candidates.empty()) {
    const auto index = static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())));
    if (const auto point = engine::ui::FindTouchPoint(*candidates[index])) return *point;
    // The last candidate fills the gap, which is cheap and does no harm as the order is random
    // anyway. The list shrinks each time, so the loop ends.
    candidates[index] = candidates.back();
    candidates.pop_back();
  }
  return AnyPoint();
}

}  // namespace drive
