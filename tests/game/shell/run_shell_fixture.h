#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "game/game_references.h"
#include "game/run/combat/waves/enemy_generator.h"
#include "game/run/flow/state_transition_manager.h"
#include "game/run/save/save_manager.h"
#include "game/shell/ads/ads_manager.h"
#include "sdk/services/static_events.h"
#include "tests/support/game/game_test.h"

namespace game {

/// A run of the real game, with the ads played by the test.
class RunShellTest : public tests::GameTest {
 protected:
  using States = StateTransitionManager::States;

  /// Resumes a run in that wave and waits for the end of its countdown.
  void StartWave(int wave = 1, int tickets = 0, const SaveChange& change = {}) {
    StartInRun([&](SaveContainer& save) {
      save.progression.currentWave = wave;
      save.progression.tickets = tickets;
      save.progression.firstNaturalDeath = true;
      if (change) change(save);
    });
    WaitForWave();
  }

  /// Ends the app as a kill would, with the player's files as the disk has them now, and starts it again on them.
  void KillAndStart() {
    namespace fs = std::filesystem;
    const tests::TemporaryFolder onDisk;
    fs::copy(data.Path(), onDisk.Path(), fs::copy_options::recursive);
    driver.reset();
    for (const fs::directory_entry& entry : fs::directory_iterator(data.Path())) fs::remove_all(entry.path());
    fs::copy(onDisk.Path(), data.Path(), fs::copy_options::recursive);
    Start();
  }

  void WaitForWave() {
    WaitFor([] { return References().enemyGenerator->spawn(); });
  }

  void WaitFor(const std::function<bool()>& condition, double seconds = 20) {
    if (!Session().RunUntil(condition, seconds)) throw std::runtime_error("What the test waits for never came.");
  }

  /// Waits until the text is shown, and its window has popped in.
  void WaitToSee(std::string_view text, double seconds = 20) {
    WaitFor([&] { return Shows(text); }, seconds);
    Do("wait 0.6");
  }

  static bool IsPaused() { return engine::Clock::TimeScale() == 0; }
  static bool IsIn(States state) { return StateTransitionManager::Instance()->IsIn(state); }

  static void StartVideo(std::string_view claimId) {
    AdsManager::adName() = claimId;
    sdk::Events::onRewardedVideoAdStartedEvent.Raise({});
  }
  static void RewardVideo() { sdk::Events::onRewardedVideoAdRewardedEvent.Raise({}, {}); }
  static void CloseVideo() { sdk::Events::onRewardedVideoAdClosedEvent.Raise({}); }
  static void WatchVideo(std::string_view claimId) {
    StartVideo(claimId);
    RewardVideo();
    CloseVideo();
  }
};

}  // namespace game
