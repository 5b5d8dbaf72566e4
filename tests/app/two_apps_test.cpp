#include <map>

#include "engine/core/text.h"
#include "engine/data/files.h"
#include "game/run/save/save_manager.h"
#include "tests/support/game/game_test.h"

namespace app {
namespace {

/// From the loader scene to the main one, into the tutorial's run, and on with random touches.
constexpr std::string_view kScript =
    "wait 6\n"
    "expect state == Onboarding\n"
    "autoplay 40\n"
    "expect state == InGame\n"
    "monkey 20\n"
    "state\n"
    "screen";

class TwoAppsTest : public tests::GameTest {
 protected:
  /// Starts an app on `folder`, plays the script, and destroys the app.
  std::vector<engine::Json> Play(const std::filesystem::path& folder) {
    options.app.dataFolder = folder;
    driver = std::make_unique<drive::Driver>(options);
    std::vector<engine::Json> answers;
    for (const std::string& line : engine::Split(kScript, '\n')) {
      answers.push_back(driver->Execute(line));
      EXPECT_EQ(answers.back()["ok"], true) << line << ": " << answers.back().dump();
    }
    driver.reset();
    return answers;
  }

  /// Every file that the app has left, by its path in the folder.
  static std::map<std::string, std::string> Files(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file()) {
        files[entry.path().lexically_relative(folder).string()] = engine::ReadFile(entry.path()).value_or("");
      }
    }
    return files;
  }
};

TEST_F(TwoAppsTest, ASecondAppInTheProcessPlaysTheFirstOnesGame) {
  options.app.seed = 5;
  const tests::TemporaryFolder first;
  const tests::TemporaryFolder second;

  const std::vector<engine::Json> played = Play(first.Path());
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(Play(second.Path()), played);
  const auto left = Files(first.Path());
  EXPECT_THAT(left, testing::Contains(testing::Key(std::string(game::SaveManager::filename))));
  EXPECT_EQ(Files(second.Path()), left);

  // Neither has inherited anything from the tests before it: a process of its own plays the same game.
  EXPECT_EQ(Launch(kScript), played);
}

// The SDK's start goes on in the background for a while, and a quit lets what runs end: what ends then must not use
// what the quit has torn down already.
TEST_F(TwoAppsTest, AnAppThatQuitsInAnyFrameOfItsStartEndsCleanly) {
  options.app.seed = 3;
  for (int frames = 0; frames <= 40; ++frames) {
    SCOPED_TRACE(frames);
    const tests::TemporaryFolder folder;
    options.app.dataFolder = folder.Path();
    driver = std::make_unique<drive::Driver>(options);
    EXPECT_EQ(driver->Execute(fmt::format("frames {}", frames))["ok"], true);
    driver.reset();
  }
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
}  // namespace app
