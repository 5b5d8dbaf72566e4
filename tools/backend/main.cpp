/*
 * Runs the backend as a command-line program: it reads the options, starts the server, prints its
 * address and sleeps until a stop signal arrives. The signals must be blocked before the server
 * makes its threads, because threads inherit the mask.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "engine/core/global.h"
#include "tools/backend/backend.h"

namespace {

constexpr int kBadUsage = 2;

/// Call it before any thread starts, so that only the wait hears these signals.
sigset_t BlockStopSignals() {
  // A blocked signal stays pending until sigwait takes it, so one that comes during start-up still
  // stops the program.
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

}  // namespace

int main(int argc, char** argv) {
  // Owns the state that the program sets up and what it runs makes.
  const engine::GlobalScope globals;
  CLI::App cli("Stands in for the publisher's servers, on loopback. Prints its address, and runs until stopped.",
               "boltrush-backend");
  std::string settings;
  std::string uploads = "uploads";
  int port = 0;
  cli.add_option("SETTINGS", settings, "The JSON file to answer from; it may be edited meanwhile")->required();
  cli.add_option("--uploads", uploads, "The folder for analytics, logs and telemetry")->capture_default_str();
  cli.add_option("--port", port, "0 takes a free one")->check(CLI::Range(0, 65535));
  try {
    cli.parse(argc, argv);
    const sigset_t signals = BlockStopSignals();
    const backend::Backend backend(settings, uploads, port);
    // std::endl flushes, so a program that reads the address through a pipe gets it at once.
    std::cout << backend.Url() << std::endl;
    int received = 0;
    sigwait(&signals, &received);
    // Leaving the block destroys the backend.
    return EXIT_SUCCESS;
  } catch (const CLI::Success& answered) {
    // Asking for help lands here. This type is also a std::exception, so it has to be caught
    // first.
    return cli.exit(answered);
  } catch (const std::exception& mistake) {
    fmt::print(stderr, "boltrush-backend: {}\n", mistake.what());
    return kBadUsage;
  }
}
