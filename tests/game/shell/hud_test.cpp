/*
 * Checks the run's heads-up display: the wave bar, the speed button and the pause screen. Each
 * case begins with StartWave, which can also edit the save before the run starts, and then either
 * calls the bar directly or taps through Do. Results are read from the visible text, the clock's
 * time scale and the saved progress, which have to agree.
 */
#include "engine/ui/rectangle.h"
#include "engine/ui/text/text.h"
#include "game/run/power_ups/power_up_types.h"
#include "game/shell/hud/wave_bar.h"
#include "tests/game/shell/run_shell_fixture.h"

namespace game {
namespace {

using engine::Clock;
using HudTest = RunShellTest;

/// Each marker as its number and icon, or "-" when it is hidden.
std::vector<std::string> Markers(WaveBar& bar) {
  std::vector<std::string> markers;
  for (const char* name : {"Previous2", "Previous1", "CurrentWave", "Next1", "Next2"}) {
    engine::Object& pivot = *bar.GetObject().FindDescendant(name)->FindChild("Pivot");
    std::string look = pivot.FindDescendant("Number")->Get<engine::ui::Text>()->GetText();
    for (const char* icon : {"Passed", "Current", "Ahead", "Reward", "Last"}) {
      // Every lit icon is appended, so two at once would read "1PassedCurrent" and fail the
      // comparison.
      if (pivot.FindDescendant(icon)->IsActiveSelf()) look += icon;
    }
    markers.push_back(pivot.IsActiveSelf() ? look : "-");
  }
  return markers;
}

TEST_F(HudTest, TheWaveBarMarksTheWavesAroundTheCurrentOneAndShowsAMarkerAgainInTheNextRun) {
  using testing::ElementsAre;
  StartWave();
  WaveBar& bar = *References().enemyGenerator->waveBar;
  EXPECT_THAT(Markers(bar), ElementsAre("-", "-", "0Current", "1Ahead", "2Reward"));
  // The step back to 1 hides Previous1 again; the second 2 must bring it back. Waves count from 1
  // here but markers from 0, so ResetBar(2) gives "1Current".
  for (const int wave : {2, 1, 2}) bar.ResetBar(wave);
  EXPECT_THAT(Markers(bar), ElementsAre("-", "0Passed", "1Current", "2Reward", "3Ahead"));
  bar.ResetBar(10);
  EXPECT_THAT(Markers(bar), ElementsAre("7Passed", "8Passed", "9Current", "10Last", "-"));

  const auto& strip = *bar.GetObject().FindDescendant("Strip")->Get<engine::ui::Rectangle>();
  // Progress is clamped to 0..1 and moves the strip from -30 to -170: 0.5 gives -30 - 0.5 * 140 =
  // -100.
  for (const auto& [progress, x] : {std::pair{-1.0f, -30.0f}, {0.5f, -100.0f}, {2.0f, -170.0f}}) {
    bar.SetBar(progress);
    EXPECT_FLOAT_EQ(strip.AnchoredPosition().x, x);
  }
}

TEST_F(HudTest, TheSpeedButtonCyclesAndReachesSixOnlyWithTheBonus) {
  StartWave(1, 0, [](SaveContainer& save) { save.settings.baseSpeed = 3; });
  EXPECT_EQ(Clock::TimeScale(), 3);
  const auto expectTaps = [this](std::vector<int> speeds) {
    for (const int speed : speeds) {
      Do("tap Speed");
      EXPECT_EQ(Clock::TimeScale(), speed);
      EXPECT_EQ(PlayerSettings().baseSpeed, speed);
      EXPECT_TRUE(Shows("x" + std::to_string(speed)));
    }
  };
  // The run starts at 3, so the first tap wraps to 1.
  expectTaps({1, 3, 1});
  Purchases().clickSpeedRunBonusPurchased = true;
  expectTaps({3, 6, 1});
}

TEST_F(HudTest, ThePauseScreenShowsTheRunAndHasRoomForEveryPowerUp) {
  StartWave(4);
  Progress().tokenFireRate_CurrentRun = 1200;
  Progress().tokenFireRate_CurrentWave = 34;
  SetAllSavedLevels(2);
  Do("tap Pause\nwait 0.5");
  EXPECT_TRUE(IsPaused());
  EXPECT_TRUE(Shows("7 waves left before the end"));
  // The screen adds both token counts: 1200 + 34.
  EXPECT_TRUE(Shows("1234"));
  Do("tap PowerUp24\nwait 0.5\ntap CloseDetail\ntap PowerUp1\nwait 0.5");
  EXPECT_TRUE(Shows("20% Piercing shot"));

  Do("tap CloseDetail\ntap Resume");
  EXPECT_FALSE(IsPaused());
  // Power-ups at level 0 get no entry, so PowerUp1 is gone.
  SetAllSavedLevels(0);
  Do("tap Pause\nwait 0.5");
  EXPECT_FALSE(Can("tap PowerUp1"));
}

TEST_F(HudTest, QuittingReturnsToTheMenuAndPaysNothing) {
  StartWave(4, 0, [](SaveContainer& save) { save.progression.tokenDamage_CurrentRun = 50; });
  Do("tap Pause\nwait 0.5\ntap Quit\nwait 0.5\ntap Stay");
  EXPECT_TRUE(IsPaused());

  Do("tap Quit\nwait 0.5\ntap ConfirmQuit\nwait 1");
  EXPECT_TRUE(IsIn(States::Menu));
  EXPECT_EQ(Clock::TimeScale(), 1);
  // The sum covers both places the 50 tokens could be: paid out or left in the run.
  EXPECT_EQ(Progress().tokenDamage + Progress().tokenDamage_CurrentRun, 0);
  EXPECT_FALSE(Progress().IsInGame());
  EXPECT_FALSE(Can("tap Speed"));
}

}  // namespace
}  // namespace game
