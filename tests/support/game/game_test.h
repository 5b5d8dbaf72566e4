#pragma once

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "game/run/save/save_container.h"
#include "tests/support/engine/engine_test.h"
#include "tools/backend/backend.h"
#include "tools/drive/driver.h"

namespace tests {

struct ProgramResult {
  int status = 0;
  std::string output;
};

/// One of the programs that the build makes, or in a cross build the script that runs it under the emulator.
std::filesystem::path ProgramPath(std::string_view name);
/// Runs a program to its end and takes its standard output.
ProgramResult RunProgram(const std::vector<std::string>& words);

/// A program that is given one command a line on its standard input and answers each with one line, such as the test
/// driver. It takes one command at a time, so that a test can look before it touches.
class Launched {
 public:
  /// Starts the program at the path `words[0]`, with the other words as its arguments.
  explicit Launched(const std::vector<std::string>& words);
  Launched(const Launched&) = delete;
  Launched& operator=(const Launched&) = delete;
  ~Launched();

  /// The answer, parsed as JSON; null once the program has ended.
  engine::Json Ask(std::string_view command);
  bool Can(std::string_view command) { return Ask(command).value("ok", false); }
  /// Throws if the command fails.
  void Do(std::string_view command);
  /// Waits for the end, and returns the exit status, or 128 and the signal.
  int Wait();

 private:
  pid_t process = -1;
  std::FILE* commands = nullptr;
  std::FILE* answers = nullptr;
};

/// The real app, from its own start-up code and data, played through the test driver.
/// A test that logs an error fails unless it calls `AllowErrors`.
class GameTest : public testing::Test {
 protected:
  using SaveChange = std::function<void(game::SaveContainer&)>;

  GameTest();
  ~GameTest() override;

  /// Starts the app on whatever `data` holds, and waits until the main scene has settled.
  void Start();
  /// Writes the save of a player who is past the tutorial, as `change` alters it.
  void WriteSave(const SaveChange& change = {});
  /// `WriteSave`, then `Start`: the game opens in the menu.
  void StartInMenu(const SaveChange& change = {});
  /// The same with a run in progress, which the game resumes.
  void StartInRun(const SaveChange& change = {});

  /// Remote variables, a JSON object, that the app has from its start. Call it before `Start`.
  /// `sdkPatches` holds changes to the SDK's configurations, by configuration id.
  void SetRemoteVariables(std::string_view variables, std::string_view sdkPatches = "{}");
  /// Starts the local backend on these settings and points the device at it; call it again to change them.
  void Serve(std::string_view settingsJson = R"({"groups": {"general": {}}})");
  /// The device profile that lets `Launch` reach the backend.
  std::string ServedDevice() const;
  /// What the backend has stored in a file such as "analytics.jsonl": one body a line.
  std::string Uploads(std::string_view file) const;

  /// Runs driver commands, one a line, and returns the last answer. The test ends if one fails.
  engine::Json Do(std::string_view commands);
  /// Whether the command succeeds.
  bool Can(std::string_view command);
  /// Whether a visible text contains `text`.
  bool Shows(std::string_view text);
  drive::Session& Session() { return driver->GetSession(); }

  /// An earlier launch: runs a script in a process of its own, on the same folders and `options.date`, with the device
  /// profile `deviceJson`. Returns the answers; the test ends if a command fails. Call it before `Start`.
  std::vector<engine::Json> Launch(std::string_view script, std::string_view deviceJson = "{}");

  void AllowErrors() { allowsErrors = true; }

  /// Owns the global state that the test makes outside the app, so that none is left for the next.
  engine::GlobalScope globals;
  /// The persistent data folder.
  TemporaryFolder data;
  /// Searched before the game's own data.
  TemporaryFolder assets;
  /// Change them before `Start`.
  drive::SessionOptions options;
  LogCapture log;
  std::unique_ptr<drive::Driver> driver;

 private:
  TemporaryFolder backendFolder;
  std::unique_ptr<backend::Backend> server;
  bool allowsErrors = false;
};

}  // namespace tests
