// Each offer that is off by default, switched on by the backend, found on the screen and taken by touch.

#include "engine/core/calendar.h"
#include "game/game_references.h"
#include "game/meta/expeditions/expedition_manager.h"
#include "game/run/combat/waves/enemy_generator.h"
#include "game/run/power_ups/power_up_manager.h"
#include "game/run/save/save_manager.h"
#include "game/shell/offers/revive_rv_popup.h"
#include "tests/support/game/game_test.h"

namespace app {
namespace {

using game::Progress;
using game::SaveContainer;

// One row of the table below. The test serves `variable` as true, writes the save with `save`,
// starts the app, calls `setup` if there is one, sends `approach`, waits for `take` and `seen`
// together, taps `take` and asks `taken`.
struct ServedOffer {
  const char* name;
  const char* variable;
  void (*save)(SaveContainer& save);
  // For an offer that comes during a run: the test then saves a wave timer just above zero, so
  // that the start goes on with a run and not in the menu.
  bool inRun;
  /// What is not done by touch: stopping the waves, so that nobody needs to defend while the offer comes, or ending
  /// the run.
  void (*setup)();
  /// Driver commands that bring the offer up.
  const char* approach;
  /// A text of the offer.
  const char* seen;
  // The end of the path of the control that accepts the offer. It is both awaited and tapped, so
  // it has to fit that control alone.
  const char* take;
  // Has to be false right before the tap and true three seconds after it, so it must test
  // something that neither the save nor the approach brings about.
  bool (*taken)();
};

void StopWaves() { game::References().enemyGenerator->StopWaves(/*lose=*/false); }

// The lambdas capture nothing, so they convert to the plain function pointers of ServedOffer and
// the table can be constexpr.
constexpr ServedOffer kOffers[] = {
    {"BetterBox", "RV_BETTER_STARTING_BOX",
     [](SaveContainer& save) { save.progression.worldAttemptsDictionary.SetAttempt(0, 3); }, false, nullptr,
     "tap PlayRow/Play", "Head start", "BetterBoxOffer/Panel/Content/Accept",
     [] { return std::ranges::any_of(Progress().slotDatas, [](const auto& slot) { return slot.Tier == 3; }); }},
    {"FreeBooster", "RV_BOOSTER_OFFER",
     [](SaveContainer& save) {
       // The booster is equipped with an empty stock, so its button leads to the offer; accepting
       // it makes the quantity 1.
       save.progression.boostersEquiped[0] = game::BoosterType::FreezeAll;
       save.progression.boostersOwnedDic[game::BoosterType::FreezeAll] = {};
     },
     true, nullptr, "wait 3\ntap BoosterButton1", "Free booster", "FreeBoosterOffer/Panel/Content/Accept",
     [] { return Progress().boostersOwnedDic[game::BoosterType::FreezeAll].quantity == 1; }},
    {"ComebackBoost", "RV_COMEBACK_BOOST", [](SaveContainer&) {}, true, nullptr, "wait 1", "Welcome back!",
     "ComebackOffer/Panel/Content/Accept", [] { return game::PowerUpManager::Instance()->RVComebackDamageBoost > 1; }},
    {"TimedBoost", "RV_TIMED_TOKEN_DROP_RATE_BOOST", [](SaveContainer&) {}, true, StopWaves, "wait 1", "x2",
     "DamageBoost/Pivot/Offer", [] { return game::PowerUpManager::Instance()->RVDamageBoost == 2; }},
    {"IdleTokens", "RV_COMEBACK_TOKENS",
     [](SaveContainer& save) {
       save.progression.lastRecordedTime = engine::Calendar::AtWall({2026, 1, 1});
     },
     false, nullptr, "wait 1", "", "IdleReward/Panel/Content/Accept", [] { return Progress().tokenHealth > 0; }},
    {"HalfExpedition", "RV_REDUCE_EXPEDITION_TIME_BY_HALF", [](SaveContainer&) {}, false, nullptr,
     "tap ExpeditionsButton\nwait 1\ntap LongExpedition/Actions/Launch", "", "LongExpedition/Actions/Halve",
     [] { return game::ExpeditionManager::Instance()->GetExpeditionsRemainingTime().at(0).Hours() < 5; }},
    {"TokenGauge", "NEW_TOKEN_MULTIPLIER_RV", [](SaveContainer& save) { save.progression.tokenDamage_CurrentRun = 10; },
     true, [] { game::ReviveRVPopup::Fail(); }, "wait 1", "x5", "Multiply",
     [] { return Progress().tokenDamage >= 20; }},
    {"AllAbilities", "RV_NEW_GET_ALL_ABILITIES", [](SaveContainer&) {}, true,
     [] {
       StopWaves();
       game::PowerUpManager::Instance()->OpenPowerUpWindow(3);
     },
     "wait 1\ntap Cards/Card1", "Get all the Abilities!", "GetAll",
     [] {
       // Levels are added up, not abilities counted. After the one card of the approach the sum
       // must not be 3 yet; three abilities at level 1 each make it 3.
       int levels = 0;
       for (const auto& active : game::PowerUpManager::Instance()->ActivePowerups()) levels += active.level;
       return levels == 3;
     }},
};

class ServedOfferTest : public tests::GameTest, public testing::WithParamInterface<ServedOffer> {
 protected:
  /// Whether a control whose path ends so can be touched now.
  bool IsTouchable(std::string_view end) {
    // The screen is asked for again at each call, because the wait below calls this while the game
    // moves on. A control that does not say whether it is enabled counts as not touchable.
    const engine::Json screen = Do("screen");
    return std::ranges::any_of(screen["controls"], [&](const engine::Json& control) {
      return control.value("enabled", false) && control.value("path", "").ends_with(end);
    });
  }
};

TEST_P(ServedOfferTest, IsSeenAndTakenOnceTheBackendSwitchesItOn) {
  const ServedOffer& offer = GetParam();
  // Doubled braces are single ones to fmt. For the first row the text is {"groups": {"general":
  // {"RV_BETTER_STARTING_BOX": true}}}.
  Serve(fmt::format(R"({{"groups": {{"general": {{"{}": true}}}}}})", offer.variable));
  // The first start takes the served values, the second plays with them.
  Launch("wait 10\nquit", ServedDevice());
  // Written after the first launch has quit, so that this launch cannot write over it. The row's
  // own changes come last and may replace the common ones.
  WriteSave([&](SaveContainer& save) {
    save.progression.tickets = 1;
    if (offer.inRun) save.progression.currentWaveTimer = 0.01f;
    offer.save(save);
  });
  Start();
  // The setups reach into live objects of the game, such as the enemy generator, so they have to
  // wait for the start.
  if (offer.setup) offer.setup();
  Do(offer.approach);
  // The text alone could be seen before the control takes a touch, so both must hold at the same
  // moment, within 60 seconds.
  ASSERT_TRUE(Session().RunUntil([&] { return IsTouchable(offer.take) && Shows(offer.seen); }, 60))
      << offer.take << Do("screen").dump();
  EXPECT_FALSE(offer.taken());
  Do(fmt::format("wait 0.6\ntap {}\nwait 3", offer.take));
  EXPECT_TRUE(offer.taken());
  // The single ticket paid for the offer, so no video was needed.
  EXPECT_EQ(Progress().tickets, 0);
}

// The row's name becomes the end of the test's name, so names must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Offers, ServedOfferTest, testing::ValuesIn(kOffers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app
