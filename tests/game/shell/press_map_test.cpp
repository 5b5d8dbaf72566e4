/*
 * Compares two ways of finding the control under a pixel: a real hit test, and a PressMap taken
 * once of the whole screen. For each kind of screen, thousands of probes are put to both, first
 * with nothing left out and then beneath each screen layer in turn, and the answers must be the
 * same object. The screens are reached by playing, with the player's files wiped between one save
 * and the next.
 */
#include "engine/ui/pointer/hit_test.h"

#include <fmt/format.h>

#include <filesystem>
#include <random>
#include <vector>

#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/inspection.h"
#include "tests/game/shell/run_shell_fixture.h"

namespace game {
namespace {

using engine::Vec2;
using engine::ui::PressMap;
class PressMapTest : public RunShellTest {
 protected:
  void ForgetThePlayer() {
    // The app is ended before its files are deleted, so nothing it may write on the way out
    // reaches the next start.
    driver.reset();
    for (const auto& file : std::filesystem::directory_iterator(data.Path())) std::filesystem::remove_all(file);
  }
};

/// Pixels where a press is likeliest to be told wrongly: at random, and on and about the edges of every control.
std::vector<Vec2> Probes() {
  // The fixed seed repeats the same random pixels from run to run, so a reported difference can be
  // found again.
  std::mt19937 random(7);
  const Vec2 screen = engine::Screen::Size();
  // Reaches 10 pixels past each side, so presses off the screen are compared too.
  std::uniform_real_distribution<float> across(-10, screen.x + 10), up(-10, screen.y + 10);
  std::vector<Vec2> probes;
  for (int count = 0; count < 2000; ++count) probes.emplace_back(across(random), up(random));
  for (engine::Object* control : engine::ui::Controls()) {
    const std::optional<engine::Rect> bounds = engine::ui::ScreenBounds(*control);
    if (!bounds) continue;
    for (const float x : {0.0f, 0.5f, 1.0f}) {
      for (const float y : {0.0f, 0.5f, 1.0f}) {
        const Vec2 point = bounds->Min() + bounds->Size() * Vec2(x, y);
        // Nine points per control, its corners, the middles of its edges and its centre, are each
        // tried with five nudges, giving 45 probes. The hundredths of a pixel fall just on either
        // side of an edge, where rounding would show.
        for (const Vec2& nudge : {Vec2(0), Vec2(-0.01f), Vec2(0.01f), Vec2(-1, 1), Vec2(1, -1)}) {
          probes.push_back(point + nudge);
        }
      }
    }
  }
  return probes;
}

/// That a map taken of the screen answers for each probe as a press there finds it, beneath each layer or not.
void ExpectTheMapAnswersAsAPress(std::string_view screen) {
  // The map holds the screen as it is at this moment. No frame may run before the last probe, or
  // the hit test would see a newer screen than the map.
  const PressMap map;
  const std::span<const engine::ui::Canvas* const> layers =
      engine::World::System<engine::ui::CanvasSystem>().ScreenLayers();
  ASSERT_FALSE(layers.empty()) << screen;
  // The null entry stands for a press with no layer left out.
  std::vector<const engine::Object*> withouts{nullptr};
  for (const engine::ui::Canvas* layer : layers) withouts.push_back(&layer->GetObject());
  int differences = 0, hits = 0;
  for (const Vec2& pixel : Probes()) {
    for (const engine::Object* without : withouts) {
      const engine::Object* pressed = engine::ui::Hit(pixel, without);
      hits += pressed != nullptr;
      // A difference is counted only when the two disagree. The first five are reported in full;
      // from the sixth on they are only counted, so a broken map does not flood the log but still
      // fails below.
      if (map.Hit(pixel, without) == pressed || ++differences > 5) continue;
      ADD_FAILURE() << fmt::format("On {}, at ({}, {}) beneath {}, a press finds {} and the map {}.", screen, pixel.x,
                                   pixel.y, without ? without->Name() : "nothing",
                                   pressed ? pressed->Name() : "nothing",
                                   map.Hit(pixel, without) ? map.Hit(pixel, without)->Name() : "nothing");
    }
  }
  EXPECT_EQ(differences, 0) << screen;
  // Two empty answers also agree, so without enough real hits the comparison would prove nothing.
  EXPECT_GT(hits, 1000) << screen;
}

TEST_F(PressMapTest, AMapOfTheScreenFindsWhatAPressFindsOnEveryKindOfScreen) {
  Start();
  Do("wait 3");
  ExpectTheMapAnswersAsAPress("a new player's first lesson");

  ForgetThePlayer();
  StartInMenu([](SaveContainer& save) {
    save.progression.bestChapterWave = {2, 5};
    save.progression.currentChapterNumber = 2;
    save.progression.runCount = 9;
  });
  Do("wait 2");
  ExpectTheMapAnswersAsAPress("the world screen");
  // Only 0.2 seconds after the tap the window is still popping in, so its controls are caught in
  // mid-animation.
  Do("tap Settings\nwait 0.2");
  ExpectTheMapAnswersAsAPress("the settings as they open");
  Do("wait 1");
  ExpectTheMapAnswersAsAPress("the settings");
  Do("tap SettingsPopup/Panel/Close\nwait 1\ntap ExpeditionsButton\nwait 1");
  ExpectTheMapAnswersAsAPress("the expeditions");
  Do("tap ExpeditionsPopup/Panel/Close\nwait 1\ntap TurretsTab\nwait 1");
  ExpectTheMapAnswersAsAPress("the turrets");

  ForgetThePlayer();
  StartWave(3);
  ExpectTheMapAnswersAsAPress("a wave");
  Do("tap Pause\nwait 0.5");
  ExpectTheMapAnswersAsAPress("the pause");
}

}  // namespace
}  // namespace game
