#include "tests/support/game/game_test.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <stdexcept>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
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
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
#endif
}

ProgramResult RunProgram(const std::vector<std::string>& words) {
  std::string command;
  for (const std::string& word : words) command += "'" + engine::ReplaceAll(word, "'", "'\\''") + "' ";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("Cannot run " + command);
  ProgramResult result;
  std::array<char, 4096> buffer;
  while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
    result.output.append(buffer.data(), count);
  }
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

GameTest::GameTest() {
  engine::Log::SetConsoleLevel(engine::LogLevel::kWarning);
  options.app.dataFolder = data.Path();
  options.app.assetFolders = {assets.Path(), SourceFolder() / "data"};
}

GameTest::~GameTest() {
  driver.reset();
  if (!allowsErrors) {
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
  }
}

void GameTest::Start() {
  driver = std::make_unique<drive::Driver>(options);
  if (!Session().RunUntil([] { return engine::Scenes::Active().Name() == "MainGameScene"; }, kStartUpPatience)) {
    throw std::runtime_error("The main scene did not load.");
  }
  Session().RunSeconds(kSettlingTime);
}

void GameTest::WriteSave(const SaveChange& change) {
  game::SaveContainer save;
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
  assets.Write("LiveOps/default-response-data.json",
               fmt::format(R"({{"ConfigGroups": [{{"Id": "general", "Config": {}}}, {{"Id": "sdk", "Config": {}}}]}})",
                           variables, sdkPatches));
}

void GameTest::Serve(std::string_view settingsJson) {
  backendFolder.Write("settings.json", settingsJson);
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
    answers.push_back(engine::ParseJson(line).value_or(nullptr));
  }
  return answers;
}

}  // namespace tests
