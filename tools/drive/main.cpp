/*
 * Runs the driver as a command line program: it parses the options, starts the app, then feeds it
 * lines from a script or from standard input and prints one JSON answer per command. A script
 * stops at its first failed command with a failing exit code, while standard input carries on
 * after one. SIGINT and SIGTERM ask the app to quit, which ends a running command as well as a
 * wait for input.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/global.h"
#include "tools/drive/driver.h"

namespace {

void AddDriverOptions(CLI::App& cli, drive::SessionOptions& options, std::string& script) {
  cli.add_flag("--realtime", options.realTime, "Use the real clock");
  // Holds `options` by reference and runs during parsing, so `options` must outlive the parse. A
  // text that is not a date becomes a usage error.
  const auto setDate = [&options](const std::string& text) {
    options.date = engine::DateTime::ParseIso(text);
    if (!options.date) throw CLI::ValidationError("--date", "expected a time such as 2026-01-05T10:00:00");
  };
  cli.add_option_function<std::string>("--date", setDate, "The local calendar time at the start")->type_name("TIME");
  cli.add_option("SCRIPT", script, "The commands; without it they come from standard input")->check(CLI::ExistingFile);
}

/// Without SA_RESTART, so that a wait for the next command ends too.
void QuitOnSignals() {
  struct sigaction action {};
  action.sa_handler = [](int) { engine::Application::RequestQuit(); };
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

int Run(drive::Driver& driver, std::istream& commands, bool stopsAtFailure) {
  using Ending = drive::Driver::Ending;
  // The ending is tested before reading, so no further line is taken after quit or kill.
  for (std::string line; driver.AskedEnding() == Ending::kNone && std::getline(commands, line);) {
    const engine::Json answer = driver.Execute(line);
    if (answer.is_null()) continue;
    // `endl` flushes, so a program reading through a pipe has each answer before it sends the next
    // command.
    std::cout << engine::DumpJson(answer) << std::endl;
    // Comes before the failure test: a script command cut short by a signal answers with a
    // failure, yet the run ends with success.
    if (engine::Application::IsQuitRequested()) break;
    if (stopsAtFailure && answer["ok"] == false) return EXIT_FAILURE;
  }
  // `_Exit` runs no destructors, so the session and the app end without their normal shutdown,
  // unlike after quit.
  if (driver.AskedEnding() == Ending::kKill) std::_Exit(EXIT_SUCCESS);
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  // Outlives the driver, so that a signal that comes before or after it still finds the state it asks for.
  const engine::GlobalScope globals;
  drive::SessionOptions options;
  std::string script;
  const auto status =
      app::ParseCommandLine(argc, argv, "boltrush-drive", "Plays the game by script, without a window.", options.app,
                            [&](CLI::App& cli) { AddDriverOptions(cli, options, script); });
  if (status) return *status;

  // Before the driver exists, so that a signal during the app's start is also turned into a
  // request to quit.
  QuitOnSignals();
  drive::Driver driver(options);
  if (!driver.GetSession().App().HasStarted()) return EXIT_FAILURE;
  if (script.empty()) return Run(driver, std::cin, false);
  std::ifstream file(script);
  return Run(driver, file, true);
}
