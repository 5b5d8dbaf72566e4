// The real game against its budgets, one scenario a process.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <exception>
#include <map>
#include <string>

#include "bench/game/scenarios.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
  // Owns the state that the program sets up and what it runs makes.
  const engine::GlobalScope globals;
  const std::map<std::string, bool (*)(const app::Options&)> scenarios{
      {"heavy", bench::MeasureHeavyScene},    {"run", bench::MeasureOrdinaryRun}, {"tutorial", bench::MeasureTutorial},
      {"steady", bench::MeasureSteadyFrames}, {"sdk", bench::MeasureSdkShare},    {"start", bench::MeasureStart},
      {"memory", bench::MeasureMemory},       {"window", bench::MeasureWindow},   {"disk", bench::MeasureDisk},
  };

  app::Options options;
  std::string scenario;
  const auto addOwn = [&](CLI::App& cli) {
    cli.add_option("SCENARIO", scenario, "What to measure")->required()->check(CLI::IsMember(scenarios));
    // A scenario replaces the save, so it must never run on the player's own folder.
    cli.get_option("--data-dir")->required()->check(CLI::NonexistentPath);
  };
  const char* purpose = "Measures the game, and prints each figure beside its budget.";
  if (const auto status = app::ParseCommandLine(argc, argv, "game_bench", purpose, options, addOwn)) return *status;

  engine::Log::SetConsoleLevel(engine::LogLevel::kError);
  try {
    return scenarios.at(scenario)(options) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& failure) {
    fmt::print("The scenario \"{}\" was not measured: {}.\n", scenario, failure.what());
    return EXIT_FAILURE;
  }
}
