/*
 * Turns the command line into options, opens the log, the window and the audio device, and then
 * alternates one game step with one shown frame until PollEvents returns false. What main sets up
 * are locals, so they end in reverse order: the game goes first, then the audio and the window,
 * while the log is still there to take their last lines.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/app.h"
#include "app/log_file.h"
#include "engine/audio/audio_device.h"
#include "engine/core/global.h"
#include "engine/host/window.h"

int main(int argc, char** argv) {
  // Owns what the window and the audio device set up; the app makes a scope of its own inside it.
  const engine::GlobalScope globals;
  app::Options options;
  const char* purpose = "Merge ammo boxes, feed the turrets, hold ten worlds.";
  const auto namesTheLog = [](CLI::App& cli) {
    cli.footer(
        fmt::format("The terminal shows warnings and errors; the log of the last session is {} in the data folder "
                    "of --data-dir, and that of the one before is {}.",
                    app::LogFile::kName, app::LogFile::kPreviousName));
  };
  // Returns before the log is made, so that --help or a mistyped option leaves the log of the last
  // session in its place.
  if (const auto status = app::ParseCommandLine(argc, argv, "boltrush", purpose, options, namesTheLog)) return *status;
  const app::LogFile log(options.dataFolder);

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
