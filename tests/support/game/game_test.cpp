/*
 * Plays the real app in tests, either inside the test process through a driver or as a separate
 * program through pipes. What the app reads at its start has to be ready before Start: the save,
 * the remote variables and the endpoints in `options`. Start then makes the driver and runs it
 * until the main scene is active and has settled, after which Do and Can pass commands to it.
 * Launch hands the same folders to a program of its own and collects its answers.
 */
#include "tests/support/game/game_test.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/files.h"
#include "engine/scene/scene.h"
#include "engine/ui/inspection.h"
#include "game/run/save/save_manager.h"

namespace tests {
namespace {

constexpr int kTutorialDone = 19;
constexpr double kStartUpPatience = 20;
constexpr double kSettlingTime = 1.5;

}  // namespace

std::filesystem::path ProgramPath(std::string_view name) {
#ifdef EMULATED_PROGRAMS
  return std::filesystem::path(EMULATED_PROGRAMS) / name;
#else
  // The link leads to the running test binary, so the programs are looked for beside it.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
#endif
}

ProgramResult RunProgram(const std::vector<std::string>& words) {
  std::string command;
  // Single quotes keep the shell from changing a word. A quote inside closes the string, adds an
  // escaped quote and opens it again: it's becomes 'it'\''s'.
  for (const std::string& word : words) command += "'" + engine::ReplaceAll(word, "'", "'\\''") + "' ";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("Cannot run " + command);
  ProgramResult result;
  std::array<char, 4096> buffer;
  // Reads to the end before pclose, which would otherwise close the pipe on a program that is
  // still writing.
  while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
    result.output.append(buffer.data(), count);
  }
  const int status = pclose(pipe);
  // The shell reports a program killed by a signal as 128 plus its number, such as 137 for
  // SIGKILL. The same form is used here if the shell itself is killed.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

Launched::Launched(const std::vector<std::string>& words) {
  // Writing to a program that has ended would otherwise kill the test. Now the write fails, and
  // Ask returns null.
  std::signal(SIGPIPE, SIG_IGN);
  int toChild[2], fromChild[2];
  if (pipe(toChild) != 0 || pipe(fromChild) != 0) throw std::runtime_error("no pipe");
  process = fork();
  if (process == 0) {
    dup2(toChild[0], STDIN_FILENO);
    dup2(fromChild[1], STDOUT_FILENO);
    // The copies on the standard streams remain. If the child kept the write end of its own input,
    // it would never see that input end.
    for (const int end : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) close(end);
    std::vector<char*> arguments;
    for (const std::string& word : words) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    execv(arguments[0], arguments.data());
    // Reached only if execv fails. _Exit skips the exit handlers and the stream buffers copied
    // from the test process.
    std::_Exit(127);
  }
  // The parent must drop the child's ends: while it held the write end of the answers, getline
  // would not see the end after the program has gone.
  close(toChild[0]);
  close(fromChild[1]);
  commands = fdopen(toChild[1], "w");
  answers = fdopen(fromChild[0], "r");
}

Launched::~Launched() {
  // Closing the commands gives the program the end of its input, on which it can finish. This has
  // to come before the wait, or each could wait for the other. After an earlier Wait, `process` is
  // -1 and nothing is left to wait for.
  std::fclose(commands);
  std::fclose(answers);
  if (process > 0) Wait();
}

engine::Json Launched::Ask(std::string_view command) {
  std::fprintf(commands, "%.*s\n", static_cast<int>(command.size()), command.data());
  // Without the flush the command could stay in the buffer while getline waits for its answer.
  std::fflush(commands);
  char* line = nullptr;
  std::size_t size = 0;
  const bool answered = getline(&line, &size, answers) > 0;
  engine::Json answer = answered ? engine::ParseJson(line).value_or(nullptr) : nullptr;
  // getline allocates the line, and it has to be freed even if nothing was read.
  std::free(line);
  return answer;
}

void Launched::Do(std::string_view command) {
  if (!Can(command)) throw std::runtime_error(fmt::format("{} failed", command));
}

int Launched::Wait() {
  int status = 0;
  waitpid(std::exchange(process, -1), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

GameTest::GameTest() {
  engine::Log::SetConsoleLevel(engine::LogLevel::kWarning);
  options.app.dataFolder = data.Path();
  options.app.assetFolders = {assets.Path(), SourceFolder() / "data"};
}

GameTest::~GameTest() {
  // The app quits before the log is checked, so errors from its shutdown count too.
  driver.reset();
  if (!allowsErrors) {
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
  }
}

void GameTest::Start() {
  // One app at a time: an earlier one quits first.
  driver.reset();
  driver = std::make_unique<drive::Driver>(options);
  if (!Session().RunUntil([] { return engine::Scenes::Active().Name() == "MainGameScene"; }, kStartUpPatience)) {
    throw std::runtime_error("The main scene did not load.");
  }
  Session().RunSeconds(kSettlingTime);
}

void GameTest::WriteSave(const SaveChange& change) {
  game::SaveContainer save;
  // Set before `change` runs, so that a test can still choose another step.
  save.progression.onboardingStep = kTutorialDone;
  if (change) change(save);
  ASSERT_TRUE(save.Save(data.Path() / game::SaveManager::filename));
}

void GameTest::StartInMenu(const SaveChange& change) {
  WriteSave(change);
  Start();
}

void GameTest::StartInRun(const SaveChange& change) {
  StartInMenu([&](game::SaveContainer& save) {
    save.progression.currentWaveTimer = 0.01f;
    if (change) change(save);
  });
}

void GameTest::SetRemoteVariables(std::string_view variables, std::string_view sdkPatches) {
  // The assets folder is searched before the game's data, so this file takes the place of one with
  // the same path there. Doubled braces are fmt's escape for single ones.
  assets.Write("LiveOps/default-response-data.json",
               fmt::format(R"({{"ConfigGroups": [{{"Id": "general", "Config": {}}}, {{"Id": "sdk", "Config": {}}}]}})",
                           variables, sdkPatches));
}

void GameTest::Serve(std::string_view settingsJson) {
  backendFolder.Write("settings.json", settingsJson);
  // A later call only rewrites the settings file; the running server and its address stay.
  if (server) return;
  server = std::make_unique<backend::Backend>(backendFolder.Path() / "settings.json", backendFolder.Path());
  options.app.device.endpoints = {server->Url(), server->Url(), server->Url()};
}

std::string GameTest::ServedDevice() const {
  return fmt::format(R"({{"endpoints": {{"liveOps": "{0}", "analytics": "{0}", "logs": "{0}"}}}})", server->Url());
}

std::string GameTest::Uploads(std::string_view file) const {
  return engine::ReadFile(backendFolder.Path() / file).value_or("");
}

engine::Json GameTest::Do(std::string_view commands) {
  engine::Json last;
  for (const std::string& line : engine::Split(commands, '\n')) {
    engine::Json answer = driver->Execute(line);
    // A line without an answer is passed over, so the last real answer is the one returned.
    if (answer.is_null()) continue;
    if (answer["ok"] == false) throw std::runtime_error(line + ": " + answer["error"].get<std::string>());
    last = std::move(answer);
  }
  return last;
}

bool GameTest::Can(std::string_view command) { return driver->Execute(command)["ok"] == true; }

bool GameTest::Shows(std::string_view text) {
  return std::ranges::any_of(engine::ui::VisibleTexts(),
                             [&](const auto& visible) { return engine::Contains(visible.text, text); });
}

std::vector<engine::Json> GameTest::Launch(std::string_view script, std::string_view deviceJson) {
  const TemporaryFolder inputs;
  inputs.Write("script", script);
  inputs.Write("device.json", deviceJson);
  std::vector<std::string> words{
      ProgramPath("boltrush-drive"), "--data-dir", data.Path(), "--assets", assets.Path(), "--device",
      inputs.Path() / "device.json"};
  if (options.date) words.insert(words.end(), {"--date", options.date->ToIso()});
  if (options.app.seed) words.insert(words.end(), {"--seed", std::to_string(*options.app.seed)});
  words.push_back(inputs.Path() / "script");

  const ProgramResult result = RunProgram(words);
  if (result.status != 0) throw std::runtime_error(fmt::format("Status {} after: {}", result.status, result.output));
  std::vector<engine::Json> answers;
  for (const std::string& line : engine::Split(engine::Trim(result.output), '\n')) {
    // A line that is not JSON becomes null and keeps its place, so the answers stay in line with
    // the output.
    answers.push_back(engine::ParseJson(line).value_or(nullptr));
  }
  return answers;
}

}  // namespace tests
