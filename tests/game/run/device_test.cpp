/*
 * Checks sound, vibration, playtime and render scale against the player's settings, the remote
 * values and the time scale. The objects under test are built by hand on the SDK fixture, without
 * the game's scenes. Remote values and settings are global state that a test changes between
 * steps, so each check depends on the switches set before it.
 */
#include "engine/audio/module.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/scene.h"
#include "game/run/device/haptic_manager.h"
#include "game/run/device/module.h"
#include "game/run/device/performance_optimization_manager.h"
#include "game/run/device/playtime_timer.h"
#include "game/run/device/sfx_system.h"
#include "game/run/save/save_manager.h"
#include "platform/haptics.h"
#include "platform/preferences.h"
#include "sdk/services/variables/dynamic_variable.h"
#include "tests/support/sdk/sdk_test.h"

namespace game {
namespace {

using engine::Clock;
using engine::SoundSource;
using DeviceTest = tests::SdkTest;
using testing::ElementsAre;

TEST_F(DeviceTest, SoundFollowsItsSwitchesAndTheTimeScale) {
  engine::RegisterAudioTypes();
  RegisterDeviceTypes();
  // Saved before the system spawns, since the music is expected at this volume further down.
  platform::GetPreferences().SetFloat("Musicvolume", 0.5f);
  engine::Object& system = Spawn(R"({"SfxSystem": {"sfxData": "tables/sfx", "sfxMixerGroup": "tables/mixer#Sfx"}})");
  RunFrames();
  const SoundSource& oneShots = *system.Get<SoundSource>();
  const SoundSource& music = *system.FindChild("Music")->Get<SoundSource>();
  SfxSystem::PlaySound("Shoot");
  EXPECT_FALSE(oneShots.IsPlaying() || music.IsPlaying()) << "The remote switch is off by default";

  sdk::DynamicVariable<bool>::Set("SFX_ENABLED", true);
  // Neither an unknown name nor a variant that the sound does not have may start anything, even
  // with the switch on.
  SfxSystem::PlaySound("Nothing");
  SfxSystem::PlaySound("Shoot", 4);
  EXPECT_FALSE(oneShots.IsPlaying());
  SfxSystem::PlaySound("MergeAndMove", 0);
  // Stopping time pauses the sound rather than ending it: after 3 seconds it is still held, and it
  // plays on once time moves again.
  Clock::SetTimeScale(0);
  RunSeconds(3);
  EXPECT_TRUE(oneShots.IsPaused());
  EXPECT_EQ(music.Pitch(), 0);

  Clock::SetTimeScale(3);
  RunFrames();
  EXPECT_TRUE(oneShots.IsPlaying() && music.IsPlaying());
  EXPECT_EQ(music.Pitch(), 3);
  EXPECT_EQ(music.Volume(), 0.5f);

  PlayerSettings().isSoundsOn = false;
  RunSeconds(3);
  SfxSystem::PlaySound("Shoot");
  EXPECT_FALSE(oneShots.IsPlaying() || music.IsPlaying());
}

TEST_F(DeviceTest, APulseNeedsItsOwnSwitchAndThePlayersSetting) {
  struct CountingHaptics : platform::Haptics {
    void PlayLightPulse() override { ++pulses; }
    int pulses = 0;
  };
  const auto& haptics = desktop->Install<platform::Haptics, CountingHaptics>();
  // Only the switch for moving a box is on, so the other two calls stay silent even while the
  // player allows vibrations.
  sdk::DynamicVariable<bool>::Set("HAPTIC_MOVE_BOX", true);
  for (const bool setting : {true, false}) {
    PlayerSettings().isVibrationsOn = setting;
    HapticManager::CallHaptic_MoveBox();
    HapticManager::CallHaptic_TapScreen();
    HapticManager::CallHaptic_TakeDamage();
    // The count runs over both rounds: one pulse in the first, none in the second, so it is 1 each
    // time.
    EXPECT_EQ(haptics.pulses, 1);
  }
}

TEST_F(DeviceTest, PlaytimeCountsRealUnpausedTimeHoweverLargeItIs) {
  engine::Object::Create("Timer").Add<PlaytimeTimer>();
  Progress().playtime = 1'000'000;
  // Two real seconds at scale 1, none while paused and two at scale 3 add up to 4, where scaled
  // time would give 8. Near a million a float moves in steps of 0.0625, so short frames added to
  // one would be lost; the sum needs a wider type.
  for (const float timeScale : {1.0f, 0.0f, 3.0f}) {
    Clock::SetTimeScale(timeScale);
    RunSeconds(2);
  }
  EXPECT_NEAR(PlaytimeTimer::Playtime(), 1'000'004, 0.1);
}

TEST_F(DeviceTest, TheRenderScaleComesFromTheFirstUsableRule) {
  struct Case {
    const char* rules;
    double fallback;
    float expected;
  };
  // The device is Phone and the region FR. A white-listed device gets the full scale of 1 even if
  // its region has a ratio. Otherwise the ratio at the region's own position counts, so in the
  // first row FR takes the second entry, 0.6. A missing region or a ratio that is no number, zero
  // or huge gives the fallback, and a fallback of -1 or NaN gives way to 0.75.
  for (const auto& [rules, fallback, expected] : std::initializer_list<Case>{
           {R"({"region_code": ["DE", "FR"], "region_code_ratio": [null, "0.6"]})", 0.8, 0.6f},
           {R"({"region_code": ["FR"], "region_code_ratio": ["0.6"], "devices_white_listed": ["Phone"]})", 0.8, 1},
           {R"({"region_code": ["DE"], "region_code_ratio": ["0.6", "0.5"]})", 0.8, 0.8f},
           {R"({"region_code": ["FR"], "region_code_ratio": ["half"]})", 0.8, 0.8f},
           {R"({"region_code": ["FR"], "region_code_ratio": ["0"]})", 0.8, 0.8f},
           {R"({"region_code": ["FR"], "region_code_ratio": ["1e9"]})", -1, 0.75f},
           {R"({"region_code": ["FR"], "devices_white_listed": null})", 0.8, 0.8f},
           {"null", 0.8, 0.8f},
           {R"("")", std::numeric_limits<double>::quiet_NaN(), 0.75f},
       }) {
    sdk::DynamicVariable<std::string>::Set(DVR::PERFORMANCE_OPTIMIZATION.key, rules);
    EXPECT_EQ(PerformanceOptimizationManager::ChooseRenderScale(DVR::PERFORMANCE_OPTIMIZATION, fallback, "Phone", "FR"),
              expected)
        << rules;
  }
  // A text that is not a JSON object, but for the default, is refused with one warning each.
  EXPECT_THAT(log.Warnings(), ElementsAre(testing::StartsWith("The remote value PERFORMANCE_OPTIMIZATION is \"null\", "
                                                              "which is not a JSON object of render-scale rules, a "
                                                              "text of at most 65536 bytes: its default")));
}

}  // namespace
}  // namespace game
