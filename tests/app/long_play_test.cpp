/*
 * Alternates the automatic player with random input from the menu, then checks that a run can
 * still be reached and brings enemies; the last case puts an offer in the automatic player's way.
 */
#include "tests/support/game/game_test.h"

namespace {

/// A short spell of what `./check deep play` does for hours.
class LongPlayTest : public tests::GameTest {
 protected:
  void PlayInTurnsAndCarryOn(int seed) {
    options.app.seed = seed;
    StartInMenu([](game::SaveContainer& save) { save.progression.gems = 500; });
    for (int turn = 0; turn < 2; ++turn) Do("autoplay 20\nmonkey 20");
    // Random input can leave the game on another screen, so the way back into a run is awaited
    // first, then a wave.
    Do("autoplay 300 until state == InGame\nautoplay 300 until enemies > 0");
  }
};

TEST_F(LongPlayTest, GoesOnAfterRandomInput) { PlayInTurnsAndCarryOn(1); }

TEST_F(LongPlayTest, GoesOnAfterRandomInputWithTheOptionalOffers) {
  SetRemoteVariables(R"({"RV_BETTER_STARTING_BOX": true, "RV_BOOSTER_OFFER": true, "RV_COMEBACK_BOOST": true,
      "RV_COMEBACK_TOKENS": true, "RV_NEW_GET_ALL_ABILITIES": true, "RV_REVIVE_INDIVIDUAL_TURRET": true,
      "RV_TIMED_TOKEN_DROP_RATE_BOOST": true, "NEW_TOKEN_MULTIPLIER_RV": true})");
  PlayInTurnsAndCarryOn(2);
}

TEST_F(LongPlayTest, TheAutomaticPlayerDeclinesAnOffer) {
  SetRemoteVariables(R"({"RV_BETTER_STARTING_BOX": true})");
  StartInMenu([](game::SaveContainer& save) {
    save.progression.tickets = 1;
    save.progression.worldAttemptsDictionary.SetAttempt(0, 3);
  });
  Do("tap PlayRow/Play\nwait 2");
  ASSERT_TRUE(Shows("Head start"));
  // The one ticket could have paid for the offer, so a count still at 1 shows that it was
  // declined.
  Do("autoplay 30 until enemies > 0\nexpect save.progression.tickets == 1");
}

}  // namespace
