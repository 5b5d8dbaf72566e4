// Random input among the optional offers and interstitials, with each way an ad can end.

#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "platform/desktop/device_profile.h"
#include "tests/support/game/game_test.h"

namespace app {
namespace {

using platform::desktop::AdBehaviour;

/// The windows that stop the game while they are open.
constexpr const char* kPausingWindows[] = {"PauseScreen",      "ReviveOffer",   "BetterBoxOffer",
                                           "FreeBoosterOffer", "ComebackOffer", "PowerUpWindow/Choice"};

struct AdMode {
  const char* name;
  AdBehaviour behaviour;
};

class AdsMonkeyTest : public tests::GameTest, public testing::WithParamInterface<AdMode> {
 protected:
  static bool IsOpen(std::string_view path) {
    const auto slash = path.find('/');
    const engine::Object* object = engine::FindObject(path.substr(0, slash));
    if (object && slash != std::string_view::npos) object = object->FindChild(path.substr(slash + 1));
    return object && object->IsActive();
  }

  /// The controls that can be pressed now, apart from the test banner's.
  int PressableControls(engine::Json& screen) {
    screen = Do("screen");
    int controls = 0;
    for (const auto& control : screen["controls"]) {
      const std::string path = control.value("path", "");
      if (control.value("enabled", false) && !path.starts_with("TestBanner")) ++controls;
    }
    return controls;
  }

  /// Neither running behind a window that paused it, nor stopped with nothing to press for longer than a window takes
  /// to bring its buttons in (the power-up window's offer to keep every card shows its way out after four seconds).
  void ExpectPlayable(int chunk) {
    const bool paused = engine::Clock::TimeScale() == 0;
    for (const char* window : kPausingWindows) EXPECT_FALSE(IsOpen(window) && !paused) << window << ", " << chunk;
    if (!paused) return;
    engine::Json screen;
    if (PressableControls(screen) > 0) return;
    Do("wait 5");
    if (engine::Clock::TimeScale() != 0) return;
    EXPECT_GT(PressableControls(screen), 0) << "paused with nothing to press, " << chunk << ": " << screen.dump();
  }
};

TEST_P(AdsMonkeyTest, NoSequenceOfPopupsAndAdsStrandsThePlayer) {
  options.app.seed = 7;
  options.app.device.ads = GetParam().behaviour;
  SetRemoteVariables(R"({"RV_BETTER_STARTING_BOX": true, "RV_BOOSTER_OFFER": true, "RV_COMEBACK_BOOST": true,
      "RV_COMEBACK_TOKENS": true, "RV_NEW_GET_ALL_ABILITIES": true, "RV_REVIVE_INDIVIDUAL_TURRET": true,
      "RV_TIMED_TOKEN_DROP_RATE_BOOST": true, "NEW_TOKEN_MULTIPLIER_RV": true,
      "IS_DELAY_FROM_FIRST_SESSION": 1.0, "IS_DELAY_FROM_REPEATED_SESSION": 1.0, "IS_PRESSURE_D0": 20})");
  StartInMenu([](game::SaveContainer& save) {
    save.progression.gems = 500;
    save.progression.tickets = 2;
  });
  for (int turn = 0; turn < 2; ++turn) {
    Do("autoplay 20");
    for (int chunk = 0; chunk < 10; ++chunk) {
      Do("monkey 2");
      Can("resume");  // The monkey may leave the app in the background.
      Do("wait 0.5");
      ExpectPlayable(turn * 10 + chunk);
    }
  }
  Do("autoplay 300 until state == InGame\nautoplay 300 until enemies > 0");
}

INSTANTIATE_TEST_SUITE_P(Ads, AdsMonkeyTest,
                         testing::Values(AdMode{"Complete", AdBehaviour::kComplete}, AdMode{"Skip", AdBehaviour::kSkip},
                                         AdMode{"NoFill", AdBehaviour::kNoFill},
                                         AdMode{"FailToShow", AdBehaviour::kFailToShow}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app
