#include <gmock/gmock.h>

#include "tests/support/game/game_test.h"

namespace app {
namespace {

/// The text from its "Options:" line on.
std::string Options(const std::string& help) { return help.substr(std::min(help.find("\nOptions:"), help.size())); }

// The first thing that a newcomer runs answers at once, before anything is installed or built, and lists the game's
// options as the game itself does.
TEST(PlayTest, HelpComesAtOnceWithTheGamesOwnOptions) {
  const auto game = tests::RunProgram({tests::ProgramPath("boltrush"), "--help"});
  ASSERT_EQ(game.status, 0);
  for (const char* option : {"--help", "-h"}) {
    const std::string play = (tests::SourceFolder() / "play").string();
    const auto help = tests::RunProgram({"sh", "-c", R"("$0" "$@" 2>&1)", play, "--seed", "3", option});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, testing::StartsWith("Installs what is missing"));
    EXPECT_THAT(help.output, testing::HasSubstr("\nUsage: ./play [OPTIONS]\n"));
    EXPECT_EQ(Options(help.output), Options(game.output));
  }
}

}  // namespace
}  // namespace app
