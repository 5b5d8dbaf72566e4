// One player's way through the shell, by touch alone: the automatic player for the long stretches, and taps for the
// rest.

#include "platform/desktop/device_profile.h"
#include "tests/support/game/game_test.h"

namespace app {
namespace {

class JourneyTest : public tests::GameTest {
 protected:
  JourneyTest() { options.app.device.ads = platform::desktop::AdBehaviour::kComplete; }

  engine::Json Progression() { return Do("state")["save"]["progression"]; }
  int Tokens() {
    const engine::Json progression = Progression();
    return progression["tokenDamage"].get<int>() + progression["tokenFireRate"].get<int>() +
           progression["tokenHealth"].get<int>();
  }
  void WaitToSee(std::string_view text, double seconds = 300) {
    ASSERT_TRUE(Session().RunUntil([&] { return Shows(text); }, seconds)) << text << ": " << Do("screen").dump();
    Do("wait 1");
  }
  int EarnedInRun() {
    const engine::Json progression = Progression();
    return progression["tokenDamage_CurrentRun"].get<int>() + progression["tokenFireRate_CurrentRun"].get<int>() +
           progression["tokenHealth_CurrentRun"].get<int>();
  }
  /// Taps "No thanks" on whatever the game offers now, and closes the offer to remove the ads, which comes after a
  /// number of runs.
  void DeclineOffers() {
    for (int offer = 0; offer < 5; ++offer) {
      const engine::Json screen = Do("screen");
      const auto decline = std::ranges::find_if(screen["controls"], [](const engine::Json& control) {
        const std::string path = control.value("path", "");
        return control.value("enabled", false) &&
               (path.ends_with("/NoThanks") || path.ends_with("RemoveAdsPopup/Panel/Close"));
      });
      if (decline == screen["controls"].end()) return;
      Do(fmt::format("tap {}\nwait 1", (*decline)["path"].get<std::string>()));
    }
  }
  /// Plays until the run has earned tokens, then lets the enemies through.
  void EarnTokensAndLose() {
    Do("autoplay 300 until save.progression.tokenDamage_CurrentRun > 0");
    for (int second = 0; second < 900 && !Shows("Revive?"); ++second) {
      // Every second wave ends in a choice, which nobody would leave open for long.
      if (Shows("Select one ability")) Do("wait 0.6\ntap Cards/Card1");
      Do("wait 1");
    }
    Do("wait 1");
  }
};

TEST_F(JourneyTest, FromTheFirstStartThroughAWonWorldARevivalAndALostRun) {
  Start();
  // Won: the tutorial, and as many runs as the first world takes.
  Do("wait 5\nautoplay 3600 until save.progression.bestChapterWave.chapter >= 2");
  Do("autoplay 300 until state == Menu");
  EXPECT_GE(Progression()["turretsOwned"].size(), 2u) << "a chest's turret beside the first";
  EXPECT_TRUE(Shows("New abilities!"));
  Do("tap NewWorldPopup/Panel/Continue\nwait 1");
  DeclineOffers();

  // The carousel, then a run that is sped up, paused and quit.
  Do("tap PreviousWorld\nwait 1\nexpect save.progression.currentChapterNumber == 1");
  Do("tap NextWorld\nwait 1\nexpect save.progression.currentChapterNumber == 2");
  const int tokens = Tokens();
  Do("tap Play\nwait 3\nexpect state == InGame\nexpect timeScale == 1\ntap Speed\nwait 0.5\nexpect timeScale > 1");
  Do("tap Pause\nwait 0.5\nexpect timeScale == 0\ntap Quit\nwait 0.5\ntap ConfirmQuit\nwait 1");
  Do("expect state == Menu");
  EXPECT_EQ(Tokens(), tokens);

  // Revived once and lost, with nobody on the board.
  DeclineOffers();
  Do("tap Play\nwait 3");
  WaitToSee("Revive?", 900);
  Do("tap ReviveOffer/Panel/Content/Accept\nwait 1\nexpect timeScale > 0");
  WaitToSee("Rewards", 900);
  // Only a run that earned something is offered more for a ticket or a video.
  EXPECT_EQ(Shows("Claim more"), EarnedInRun() > 0);
  Do("tap Results/Payout/Claim\nwait 1\nexpect state == Menu");

  // A played run, paid twice over for a video.
  DeclineOffers();
  Do("tap Play\nwait 1\nautoplay 1800 until state == Fail");
  WaitToSee("Claim more");
  const int earned = EarnedInRun();
  ASSERT_GT(earned, 0);
  const int before = Tokens();
  Do("tap Multiply\nwait 3");
  EXPECT_EQ(Tokens(), before + 2 * earned);
}

TEST_F(JourneyTest, TheGaugePaysALostRunByWhatItShows) {
  SetRemoteVariables(R"({"NEW_TOKEN_MULTIPLIER_RV": true})");
  StartInMenu([](game::SaveContainer& save) {
    save.progression.bestChapterWave = {2, 1};
    save.progression.currentChapterNumber = 2;
  });
  Do("tap Play\nwait 3");
  EarnTokensAndLose();
  Do("tap ReviveOffer/Panel/Content/NoThanks");
  WaitToSee("Claim more", 600);
  const int earned = EarnedInRun();
  ASSERT_GT(earned, 0);
  const int before = Tokens();
  Do("tap Multiply\nwait 3");
  const int paid = Tokens() - before;
  EXPECT_EQ(paid % earned, 0);
  EXPECT_THAT(paid / earned, testing::AllOf(testing::Ge(2), testing::Le(5)));
}

}  // namespace
}  // namespace app
