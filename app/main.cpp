#include <fmt/format.h>

#include <cstdlib>

#include "app/app.h"
#include "engine/audio/audio_device.h"
#include "engine/core/global.h"
#include "engine/host/window.h"

int main(int argc, char** argv) {
  // Owns what the window and the audio device set up; the app makes a scope of its own inside it.
  const engine::GlobalScope globals;
  app::Options options;
  const char* purpose = "Merge ammo boxes, feed the turrets, hold ten worlds.";
  if (const auto status = app::ParseCommandLine(argc, argv, "boltrush", purpose, options)) return *status;

  std::string error;
  const auto window = engine::Window::Open("Boltrush", options.size, error);
  if (!window) {
    fmt::print(stderr, "boltrush: {}\n", error);
    return EXIT_FAILURE;
  }
  const auto audio = engine::AudioDevice::Open();

  app::App game(options, "xdg-open");
  if (!game.HasStarted()) return EXIT_FAILURE;
  while (window->PollEvents()) {
    game.Step();
    window->Show();
  }
  return EXIT_SUCCESS;
}
