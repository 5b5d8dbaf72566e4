/*
 * Checks playback by rendering an offline device in step with the world's frames and comparing
 * peak levels with that of one known sound. Tests that listen call OpenDevice first, which
 * measures the reference that LevelAfter divides by. The rest cover opening the system's device,
 * playing without one, and the WAV data that is refused or shipped.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/audio_device.h"
#include "engine/audio/module.h"
#include "engine/audio/sound_source.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/data/data_files.h"
#include "tests/support/engine/engine_test.h"

namespace engine {
namespace {

constexpr int kRate = 20000;

class Audio : public tests::EngineTest {
 protected:
  Audio() {
    RegisterAudioTypes();
    source = &Object::Create("Source").Add<SoundSource>();
  }

  /// Runs the world and the device side by side, and returns the level at the end, where 1 is `hum` played alone.
  float LevelAfter(float seconds) {
    // Only the last block's peak is kept; the earlier ones are rendered to move the device on
    // along with the world. The plain maximum is enough because `hum` is constant and positive.
    float level = 0;
    for (long frame = std::lround(seconds / kFrameTime); frame > 0; --frame) {
      RunFrames();
      level = std::ranges::max(device->Render(static_cast<int>(kRate * kFrameTime)));
    }
    return level / fullLevel;
  }

  // A failed ASSERT leaves only this function, so tests wrap the call in ASSERT_NO_FATAL_FAILURE
  // to stop as well.
  void OpenDevice() {
    device = AudioDevice::OpenOffline(kRate);
    ASSERT_TRUE(device);
    source->PlayOneShot(&hum);
    // `fullLevel` is still 1 here, so this call returns the raw peak that later calls are measured
    // against.
    fullLevel = LevelAfter(0.1f);
    ASSERT_GT(fullLevel, 0.02f);
    source->Stop();
    // Renders past the stop, so that nothing of the reference sound is left in a test's first
    // level.
    LevelAfter(0.1f);
  }

  /// One second at a constant level, so that overlapping copies add up exactly.
  Sound hum{std::vector<std::int16_t>(kRate, 3000), kRate};
  std::unique_ptr<AudioDevice> device;
  Ref<SoundSource> source;
  float fullLevel = 1;
};

// Whether this machine has a sound device or not, the terminal gets at most one line of it, and no line of the
// libraries'; what they said is in the log.
TEST(AudioDeviceTest, OpeningTheSystemsDeviceShowsOneLineAtMost) {
  const GlobalScope scope;
  Log::SetConsoleLevel(LogLevel::kWarning);
  std::vector<std::string> heard;
  const Log::CallbackId listening =
      Log::AddCallback([&](LogLevel, const std::string& message) { heard.push_back(message); });
  testing::internal::CaptureStderr();
  const bool opened = AudioDevice::Open() != nullptr;
  const std::string terminal = testing::internal::GetCapturedStderr();
  Log::RemoveCallback(listening);
  Log::SetConsoleLevel(LogLevel::kInfo);

  EXPECT_EQ(terminal, opened ? "" : "[warning] No sound device was found: the game runs silent.\n");
  for (const std::string& line : heard) {
    if (line.find("runs silent") == std::string::npos) {
      EXPECT_TRUE(line.starts_with("The sound library: ")) << line;
    }
  }
}

TEST_F(Audio, OneShotsOverlapPauseTogetherAndEndOnce) {
  ASSERT_NO_FATAL_FAILURE(OpenDevice());
  source->PlayOneShot(&hum);
  LevelAfter(0.5f);
  source->PlayOneShot(&hum, 0.5f);
  EXPECT_NEAR(LevelAfter(0.2f), 1.5f, 0.05f);

  source->Pause();
  // A shot added during the pause waits with the others: 0.2 s after Resume the three give 1 + 0.5
  // + 0.25. By 0.3 s later the first has run its full second, which leaves 0.75.
  source->PlayOneShot(&hum, 0.25f);
  EXPECT_NEAR(LevelAfter(3), 0, 0.01f);
  source->Resume();
  EXPECT_NEAR(LevelAfter(0.2f), 1.75f, 0.05f);
  EXPECT_NEAR(LevelAfter(0.3f), 0.75f, 0.05f);
  EXPECT_NEAR(LevelAfter(0.7f), 0, 0.01f);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Audio, PitchSetsTheSpeedAndZeroHolds) {
  ASSERT_NO_FATAL_FAILURE(OpenDevice());
  source->SetClip(&hum);
  source->SetPitch(0);
  source->Play();
  EXPECT_NEAR(LevelAfter(2), 0, 0.01f);
  source->SetPitch(6);
  // At six times the speed the second-long clip lasts about 0.17 s, so it sounds after 0.1 s and
  // is over after 0.3 s.
  EXPECT_NEAR(LevelAfter(0.1f), 1, 0.05f);
  EXPECT_NEAR(LevelAfter(0.2f), 0, 0.01f);
}

TEST_F(Audio, LoopOutlivesAFloodOfShotsAndFollowsItsGroupUntilHidden) {
  ASSERT_NO_FATAL_FAILURE(OpenDevice());
  MixerGroup group;
  source->SetOutput(&group);
  source->SetClip(&hum);
  source->SetLoop(true);
  source->Play();
  // Playing again must not stack a second copy: the level expected below is 1, not 2.
  source->Play();
  // The shots outnumber the voices three to one and last a second, so at 2.5 s only the loop can
  // be left.
  for (int i = 0; i < 3 * AudioDevice::kVoiceCount; ++i) source->PlayOneShot(&hum, 0.01f);
  EXPECT_NEAR(LevelAfter(2.5f), 1, 0.05f);

  group.SetVolume(0.5f);
  EXPECT_NEAR(LevelAfter(0.1f), 0.5f, 0.05f);
  source->GetObject().SetActive(false);
  EXPECT_NEAR(LevelAfter(0.1f), 0, 0.01f);
}

TEST_F(Audio, SourceFromDataKeepsTimeWithoutADevice) {
  Object& object = Spawn(R"({"SoundSource": {"clip": "sounds/merge", "output": "tables/mixer#Sfx",
                                             "playOnEnable": true}})");
  const SoundSource& merge = *object.Get<SoundSource>();
  // With no device opened, the world's frames alone advance the sound: it is checked 0.1 s before
  // its end and 0.1 s after.
  RunSeconds(merge.Clip()->Duration() - 0.1);
  EXPECT_TRUE(merge.IsPlaying());
  RunSeconds(0.2);
  EXPECT_FALSE(merge.IsPlaying());
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Audio, DamagedOrForeignWavIsRefused) {
  const std::string good = DataFiles::Read("sounds/click.wav").value();
  ASSERT_TRUE(Sound::FromWav(good));
  for (std::size_t size : {0, 11, 20, 40, 100}) EXPECT_FALSE(Sound::FromWav(good.substr(0, size))) << size;

  // Each damage goes into a fresh copy, so a single wrong header field must be enough for a
  // refusal. "\10" is octal: 8 bits per sample.
  const std::pair<std::size_t, std::string> damages[] = {
      {8, "AVI "}, {20, "\3"}, {22, "\2"}, {24, std::string(4, '\0')}, {34, "\10"}, {40, "\xFF\xFF\xFF\xFF"}};
  for (const auto& [offset, bytes] : damages) {
    EXPECT_FALSE(Sound::FromWav(std::string(good).replace(offset, bytes.size(), bytes))) << offset;
  }
}

TEST_F(Audio, ShippedSoundsLeaveHeadroomAndDoNotClickAtTheirEnds) {
  const std::vector<std::string> paths = DataFiles::List("sounds", ".wav");
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    const std::unique_ptr<Sound> sound = Sound::FromWav(DataFiles::Read(path).value());
    ASSERT_TRUE(sound) << path;
    const auto [lowest, highest] = std::ranges::minmax(sound->Samples());
    EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(3000), testing::Lt(24000))) << path;
    EXPECT_LT(std::abs(sound->Samples().front() - sound->Samples().back()), 300) << path;
  }
}

}  // namespace
}  // namespace engine
