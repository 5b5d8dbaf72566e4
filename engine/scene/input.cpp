/*
 * Turns reports from the host into a steady state for each frame. The public functions that move,
 * press or type only queue a report. BeginFrame then applies reports in order until the queue is
 * empty or a pointer press or release has taken effect, and leaves the rest for later frames. The
 * queries read the result, which stays the same until the next BeginFrame.
 */
#include "engine/scene/input.h"

#include <deque>
#include <set>

#include "engine/scene/world.h"

namespace engine {
namespace {

struct Report {
  enum class Kind { kMove, kPress, kRelease, kCancel, kKeyDown, kKeyUp, kText };
  Kind kind;
  Vec2 position;
  std::string text;
};

class InputState final : public Tracked {
 public:
  void BeginFrame() {
    // These last for one frame, while position, down and heldKeys carry over.
    pressed = released = cancelled = false;
    pressedKeys.clear();
    typed.clear();
    // Stopping at a press or release also keeps the pointer where that happened.
    for (; !reports.empty() && !pressed && !released; reports.pop_front()) Apply(reports.front());
  }

  std::deque<Report> reports;
  Vec2 position;
  bool down = false, pressed = false, released = false, cancelled = false;
  // The transparent std::less<> lets the queries look up a string_view without making a string.
  std::set<std::string, std::less<>> heldKeys, pressedKeys;
  std::string typed;

 private:
  void Apply(const Report& report) {
    switch (report.kind) {
      case Report::Kind::kMove:
        position = report.position;
        break;
      case Report::Kind::kPress:
        position = report.position;
        // A press while the pointer is already down only moves it: pressed stays false, so the
        // loop goes on.
        pressed = !std::exchange(down, true);
        break;
      case Report::Kind::kRelease:
        position = report.position;
        // Without a press before it, a release does not count.
        released = std::exchange(down, false);
        break;
      case Report::Kind::kCancel:
        // A cancel has no position of its own, so the pointer stays where it was.
        released = cancelled = std::exchange(down, false);
        break;
      case Report::Kind::kKeyDown:
        heldKeys.insert(report.text);
        // A key that goes down and up within one frame is no longer in heldKeys, but still shows
        // here. A repeated key-down counts as a press again.
        pressedKeys.insert(report.text);
        break;
      case Report::Kind::kKeyUp:
        heldKeys.erase(report.text);
        break;
      case Report::Kind::kText:
        typed += report.text;
        break;
    }
  }
};

InputState& State() { return World::System<InputState>(); }

void Queue(Report::Kind kind, Vec2 position) { State().reports.push_back({kind, position, {}}); }
// The text is copied, as the caller's view may end before the report is applied.
void Queue(Report::Kind kind, std::string_view text) { State().reports.push_back({kind, {}, std::string(text)}); }

}  // namespace

Vec2 Input::PointerPosition() { return State().position; }
bool Input::IsPointerDown() { return State().down; }
bool Input::WasPointerPressed() { return State().pressed; }
bool Input::WasPointerReleased() { return State().released; }
bool Input::WasPointerCancelled() { return State().cancelled; }
bool Input::IsKeyDown(std::string_view key) { return State().heldKeys.contains(key); }
bool Input::WasKeyPressed(std::string_view key) { return State().pressedKeys.contains(key); }
const std::string& Input::TypedText() { return State().typed; }

void Input::MovePointer(Vec2 position) { Queue(Report::Kind::kMove, position); }
void Input::PressPointer(Vec2 position) { Queue(Report::Kind::kPress, position); }
void Input::ReleasePointer(Vec2 position) { Queue(Report::Kind::kRelease, position); }
void Input::CancelPointer() { Queue(Report::Kind::kCancel, Vec2()); }
void Input::PressKey(std::string_view key) { Queue(Report::Kind::kKeyDown, key); }
void Input::ReleaseKey(std::string_view key) { Queue(Report::Kind::kKeyUp, key); }
void Input::TypeText(std::string_view text) { Queue(Report::Kind::kText, text); }

void Input::BeginFrame() { State().BeginFrame(); }

}  // namespace engine
