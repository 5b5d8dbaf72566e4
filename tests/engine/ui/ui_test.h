/*
 * Gives UI tests a fixture that registers the engine's types, shows a canvas from JSON, finds
 * objects by name and plays pointer input. Show and the pointer helpers run frames before they
 * return, so a test can check the result right away.
 */
#pragma once

#include <fmt/format.h>

#include <ostream>

#include "engine/motion/module.h"
#include "engine/physics/module.h"
#include "engine/render/module.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/module.h"
#include "engine/ui/rectangle.h"
#include "tests/support/engine/engine_test.h"

namespace engine {

// GoogleTest finds this by the argument's namespace, so it must stay in that of Rect for failures
// to print readable numbers.
inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << fmt::format("{} x {} at ({}, {})", rect.width, rect.height, rect.x, rect.y);
}

}  // namespace engine

namespace tests {

// The tolerance covers the four differences together, as one distance, not each by itself.
MATCHER_P4(IsRect, x, y, width, height, "") {
  return glm::distance(engine::Vec4(arg.x, arg.y, arg.width, arg.height), engine::Vec4(x, y, width, height)) < 0.05f;
}

/// On a screen of 1080 x 2100, where a canvas unit is a pixel.
class UiTest : public EngineTest {
 protected:
  // Types must be registered before Show spawns objects that name them in JSON.
  UiTest() {
    engine::RegisterMotionTypes();
    engine::RegisterPhysicsTypes();
    engine::RegisterRenderTypes();
    engine::ui::RegisterUiTypes();
    engine::Screen::SetSize({1080, 2100});
  }
  // An error logged during a test fails it even if its own checks held.
  ~UiTest() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

  /// A screen canvas with these children, after its first frame.
  engine::Object& Show(std::string_view children) {
    // Doubled braces are literal ones to fmt. The children come as a comma-separated list without
    // brackets.
    engine::Object& canvas = Spawn(fmt::format(R"({{"Canvas": {{}}, "children": [{}]}})", children));
    RunFrames();
    return canvas;
  }

  static engine::Object& Find(std::string_view name) {
    return *engine::Ref(engine::FindObject(name, engine::Inactive::kInclude));
  }
  template <class T = engine::ui::Rectangle>
  static T& Get(std::string_view name) {
    return *engine::Ref(Find(name).Get<T>());
  }
  static engine::Rect OnScreen(std::string_view name) { return Get(name).ScreenRect(); }

  void Press(engine::Vec2 pixel) { Step(engine::Input::PressPointer, pixel); }
  void Move(engine::Vec2 pixel) { Step(engine::Input::MovePointer, pixel); }
  void Release(engine::Vec2 pixel) { Step(engine::Input::ReleasePointer, pixel); }
  void Tap(engine::Vec2 pixel) {
    // Frames run between the two, so the press is handled before the release arrives.
    Press(pixel);
    Release(pixel);
  }

  static constexpr engine::Vec2 kMiddle{540, 1050};

 private:
  void Step(void (*input)(engine::Vec2), engine::Vec2 pixel) {
    input(pixel);
    RunFrames();
  }
};

}  // namespace tests
