/*
 * Opens real windows on SDL's offscreen driver and checks their size, their screenshots and the
 * way SDL events reach the engine. Tests open a window through the fixture, queue hand-made events
 * and let one poll, some frames and a Show carry them through. The window and the last error text
 * live in the fixture.
 */
#include "engine/host/window.h"

#include <SDL.h>

#include <csignal>
#include <cstdlib>

#include "engine/core/application.h"
#include "engine/data/files.h"
#include "engine/render/screenshot.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "tests/support/engine/engine_test.h"

namespace engine {
namespace {

class WindowTest : public tests::EngineTest {
 protected:
  void Open(Vec2i size) {
    // SDL reads the driver's name when its video part starts, so this has to come before the
    // window is opened.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    window = Window::Open("Test", size, error);
    ASSERT_TRUE(window) << error;
    // Takes the events that opening itself may have queued, so that later polls start from a
    // settled window.
    window->PollEvents();
  }
  void Deliver(std::initializer_list<SDL_Event> events) {
    // SDL_PushEvent copies the event into its queue, so passing the address of the loop's variable
    // is enough.
    for (SDL_Event event : events) SDL_PushEvent(&event);
    EXPECT_TRUE(window->PollEvents());
    RunFrames();
    window->Show();
  }
  // SDL's events are unions of structs with padding, so they are cleared whole and then filled in.
  static SDL_Event WindowEvent(Uint8 what) {
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
  }
  static SDL_Event KeyDown(SDL_Keycode key) {
    SDL_Event event{};
    event.key.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    return event;
  }
  static SDL_Event LeftButtonDown(Sint32 x, Sint32 y) {
    SDL_Event event{};
    event.button.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = SDL_PRESSED;
    event.button.x = x;
    event.button.y = y;
    return event;
  }

  std::unique_ptr<Window> window;
  std::string error;
};

TEST_F(WindowTest, WithoutADisplayItSaysSo) {
  // With the display variables and the driver choice of other tests removed, SDL has nothing to
  // connect to.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
  EXPECT_FALSE(Window::Open("Test", {540, 1170}, error));
  EXPECT_EQ(error, "There is no display to open a window on.");
}

TEST_F(WindowTest, ItShrinksToTheDisplayAndKeepsItsShape) {
  // Open's own assertion only leaves Open, so this wrapper is what stops the test when there is no
  // window.
  ASSERT_NO_FATAL_FAILURE(Open({2000, 4000}));
  EXPECT_LT(Screen::Height(), 1000);
  // The requested shape is 1 to 2. The tolerance of 2 pixels leaves room for rounding to whole
  // sizes.
  EXPECT_NEAR(Screen::Width() * 2, Screen::Height(), 2);
}

TEST_F(WindowTest, APictureThatIsAskedForIsWrittenWithTheNextFrame) {
  ASSERT_NO_FATAL_FAILURE(Open({200, 400}));
  window->Show();
  EXPECT_FALSE(std::filesystem::exists(files.Path() / "asked.png"));
  // The first Show, made without a request, wrote nothing. This request is picked up by the next
  // Show, which also uses it up.
  Screenshot::Request(files.Path() / "asked.png");
  window->Show();
  EXPECT_THAT(ReadFile(files.Path() / "asked.png").value_or(""), testing::StartsWith("\x89PNG"));
  EXPECT_FALSE(Screenshot::TakeRequest()) << "One request gives one picture";
}

TEST_F(WindowTest, EventsReachTheInputAndTheApplication) {
  ASSERT_NO_FATAL_FAILURE(Open({200, 400}));
  std::vector<bool> pauses;
  Application::OnPause().Subscribe(Process(), [&](bool paused) { pauses.push_back(paused); });

  Deliver({KeyDown(SDLK_ESCAPE), LeftButtonDown(10, 0)});
  EXPECT_TRUE(Input::WasPointerPressed());
  // SDL counts y from the top and names whole pixels; the engine counts from the bottom and means
  // pixel centres. Pixel (10, 0) in a window 400 high becomes (10 + 0.5, 400 - 0.5).
  EXPECT_EQ(Input::PointerPosition(), Vec2(10.5, 399.5));
  EXPECT_TRUE(Input::WasKeyPressed(Input::kBackKey));

  Deliver({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
           WindowEvent(SDL_WINDOWEVENT_RESTORED)});
  EXPECT_TRUE(Input::WasPointerCancelled());
  EXPECT_FALSE(Application::HasFocus());
  // Three window events give just one pause and one resume. Focus stays lost, as no event has
  // given it back.
  EXPECT_THAT(pauses, testing::ElementsAre(true, false));

  // Unhandled, this signal would end the process. Here it has to arrive as a wish to quit, which
  // PollEvents reports by returning false.
  std::raise(SIGTERM);
  EXPECT_FALSE(window->PollEvents());
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
