/*
 * Runs the currency managers in a started game and checks the amounts kept in the save's progress
 * against what the scene shows. A test starts the menu, calls the managers through their
 * instances, then reads the balance pills or counts the objects under a manager. Amounts and
 * visible objects are checked apart, since many tokens may be shown by few objects.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/scene/scene.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text/text.h"
#include "game/meta/currencies/animated_currency_manager.h"
#include "game/meta/currencies/gem_manager.h"
#include "game/meta/currencies/hud_ticket_counter.h"
#include "game/meta/currencies/tickets_manager.h"
#include "game/meta/currencies/token_manager.h"
#include "game/run/save/save_manager.h"
#include "tests/support/game/game_test.h"

namespace game {
namespace {

constexpr engine::Vec3 kOnTheField{0, 0, 20};

/// Of the children of `owner`'s object.
int CountNamed(const engine::Component& owner, std::string_view name, bool onlyShown = true) {
  // Matches by prefix, so an empty name counts all children. With onlyShown false the inactive
  // ones count too, which is how icons kept in a pool are seen.
  return static_cast<int>(std::ranges::count_if(owner.GetObject().Children(), [&](const engine::Object* child) {
    return child->Name().starts_with(name) && (child->IsActive() || !onlyShown);
  }));
}

TokenManager& Tokens() { return *TokenManager::Instance(); }

std::string Balance(std::string_view pill) {
  return engine::FindObject(pill, engine::Inactive::kInclude)->FindChild("Amount")->Get<engine::ui::Text>()->GetText();
}

using CurrenciesTest = tests::GameTest;

TEST_F(CurrenciesTest, TheBarFollowsEveryBalance) {
  StartInMenu([](SaveContainer& save) {
    save.progression.gems = 50;
    // One below the limit of int, so the 7 tokens added later must stop at INT_MAX instead of
    // wrapping round.
    save.progression.tokenHealth = INT_MAX - 1;
  });
  // Asked for 0 at a balance of 0, the two checks answer differently, so one can't replace the
  // other.
  EXPECT_FALSE(Tokens().HasTokens(0, Token::Damage));
  EXPECT_TRUE(Tokens().HasTokensDamage(0));

  Tokens().OnTokenChanged(7, sdk::ResourceFlowType::Source, "reward", "DAILY", Token::FireRate);
  Tokens().OnTokenChanged(7, sdk::ResourceFlowType::Source, "reward", "DAILY", Token::Health);
  TicketsManager::Instance()->AddTickets(3, "reward", "Expedition");
  EXPECT_EQ(Balance("DamageBalance"), "0");
  EXPECT_EQ(Balance("FireRateBalance"), "7");
  EXPECT_EQ(Balance("HealthBalance"), "2147483647");
  EXPECT_EQ(Balance("TicketBalance"), "3");

  // 51 of 50 gems is refused and takes nothing; 50 of 50 is allowed and leaves 0.
  EXPECT_FALSE(GemManager::Instance()->TrySpendGems(51, "purchase", "pack"));
  EXPECT_EQ(Balance("GemBalance"), "50");
  EXPECT_TRUE(GemManager::Instance()->TrySpendGems(50, "purchase", "pack"));
  EXPECT_EQ(Balance("GemBalance"), "0");
}

TEST_F(CurrenciesTest, TheDensityLimitsWhatIsShownAndNeverWhatIsCounted) {
  StartInMenu();
  int dropped = 0;
  // The total grows by 5000 + 40 in each pass and isn't reset, as ClearAllTokens leaves the wave's
  // count alone. The objects shown are 100, 10, 0 and 0.
  for (const int density : {100, 10, 0, -1}) {
    PlayerSettings().tokenDensity = density;
    Tokens().ClearAllTokens();
    for (const int count : {5000, 40}) {
      Tokens().AddTokenToWaveReward(Token::Damage, kOnTheField, count);
      dropped += count;
    }
    Tokens().SpawnTokenByChest(Token::Damage, kOnTheField);
    EXPECT_EQ(CountNamed(Tokens(), "DamageToken"), std::max(density, 0));
    EXPECT_EQ(Progress().tokenDamage_CurrentWave, dropped);
  }
  // The chest's tokens counted when it was filled: its burst shows them only.
  EXPECT_EQ(Progress().tokenDamage_CurrentRun, 0);
  // No save can hold a density of -1: the next commit mends it, and says so.
  AllowErrors();
}

TEST_F(CurrenciesTest, AResumedWavesTokensReturnOnceAndAreGatheredForTheRun) {
  StartInMenu();
  Progress().tokenDamage_CurrentWave = 30;
  Progress().tokenFireRate_CurrentWave = 3;
  Progress().tokenDamage_CurrentRun = 10;
  Tokens().RespawnCurrentRunTokens();
  // The second call must add nothing: the 30 damage tokens stay 25 objects, not 50.
  Tokens().RespawnCurrentRunTokens();
  EXPECT_EQ(CountNamed(Tokens(), "DamageToken"), 25);
  EXPECT_EQ(CountNamed(Tokens(), "FireRateToken"), 3);
  EXPECT_EQ(CountNamed(Tokens(), "HealthToken"), 0);

  Tokens().EndOfWaveEarnTokens();
  Tokens().StartRoutine(Tokens().GatherTokens());
  Do("wait 1.2");
  EXPECT_EQ(CountNamed(Tokens(), ""), 0);
  // All 30 counted tokens reach the run, 10 + 30, not just the 25 that were shown.
  EXPECT_EQ(Progress().tokenDamage_CurrentRun, 40);
  EXPECT_EQ(Progress().tokenDamage_CurrentWave, 0);
}

TEST_F(CurrenciesTest, TwoFlightsAtOnceGrowThePoolWhichKeepsItsIcons) {
  StartInMenu();
  AnimatedCurrencyManager& flights = *AnimatedCurrencyManager::Instance();
  const auto& origin = *engine::ui::Rectangle::Of(*engine::FindObject("Play"));
  flights.StartCollectCoinAnimation(origin, CurrencyType::Gem);
  flights.StartCollectCoinAnimation(origin, CurrencyType::Gem);
  Do("wait 0.8");
  // Both flights are in the air, so their icons can't be shared. Once landed, all 30 remain as
  // inactive children.
  EXPECT_EQ(CountNamed(flights, "Gem"), 30);
  Do("wait 2");
  EXPECT_EQ(CountNamed(flights, "Gem"), 0);
  EXPECT_EQ(CountNamed(flights, "Gem", false), 30);
}

TEST_F(CurrenciesTest, WithTicketsSwitchedOffTheirCountersWaitForAWorldPack) {
  // Set before the start, so that the menu comes up without the ticket counters.
  SetRemoteVariables(R"({"ENABLE_010_FEATURES": false})");
  StartInMenu();
  EXPECT_FALSE(engine::FindObject("TicketBalance"));
  EXPECT_FALSE(engine::FindComponent<HUDTicketCounter>());
  TicketsManager::Instance()->AddTickets(4, "purchase", "World_Pack_2");
  TicketsManager::Instance()->onTicketsRestored.Raise();
  EXPECT_TRUE(engine::FindObject("TicketBalance"));
  EXPECT_TRUE(engine::FindComponent<HUDTicketCounter>());
}

}  // namespace
}  // namespace game
