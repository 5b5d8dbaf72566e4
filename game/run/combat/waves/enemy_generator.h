#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/run/balancing/world.h"

namespace game {

class EnemyPool;
class WaveBar;

/// Drives the waves of the world being played, from the countdown to the chest. The wave's number, its timer and its
/// count of enemies gone live in the save, so that an interrupted run resumes in the same wave.
class EnemyGenerator final : public engine::Component {
 public:
  static void Describe(engine::Type<EnemyGenerator>& type);

  bool inGame() const { return _inGame; }
  void SetInGame(bool value) { _inGame = value; }
  /// Whether a wave is under way.
  bool spawn() const { return m_spawn; }

  /// The current wave, counted from 1.
  int WaveCount() const;
  int LastWave() const;
  /// Seconds into the current wave.
  float Timer() const;
  int RunCount() const;
  const Wave& CurrentWave() const;
  int TotalEnemiesCurrentWave() const { return CurrentWave().enemiesSpawned; }
  /// Seconds between two timed spawns.
  float SpawnRate() const;
  float WaveDuration() const { return static_cast<float>(currentChapter->waveDuration); }
  /// With the current one.
  int WavesLeft() const;
  /// Whether a wave is still to be fought: once the world is won, an offer for the run would buy nothing.
  bool HasWaveToFight() const { return !ChapterCompleted; }
  int GetWavePercentageProgression() const;

  /// The first wave after entering the run has the countdown. It waits for the end of a pause.
  void StartWave(bool countdown);
  /// Books the wave's results and starts the break. Ignored early in the tutorial.
  void WaveCompleted();
  /// Ends the break.
  void FinishWave();
  void Win();
  /// Shows the chest that the win filled.
  void SpawnChest();
  /// Opens the recap of the chest.
  void WinUI();

  /// Ends whatever the wave loop was doing, and clears the field.
  void StopWaves(bool lose);
  /// For a run that is lost or abandoned.
  void ResetWaveInfo(std::string_view reason);
  /// Starts the current wave over, after a revive.
  void RestartWave();
  void ResumeEnemyGeneration();
  void SetWaveCountdownVisibility(bool visible);

  // For the debug tools.
  /// In a run, it also completes that wave.
  void SetWaveCount(int wave);
  void CompleteCurrentWave();

  void OnWaveCompleted() { onWaveCompleted.Raise(); }
  void OnWaveFinished() { onWaveFinished.Raise(); }

  engine::Ref<EnemyPool> enemyPool;
  engine::Ref<WaveBar> waveBar;
  /// One of the balancing's worlds, which last as long as the app.
  const World* currentChapter = nullptr;
  int EnemiesSpawnedThisWave = 0;
  /// This run completed the best world for the first time. The menu clears it when it has shown that.
  bool UnlockNewChapter = false;
  bool ChapterCompleted = false;

  engine::Event<> onRunStarted;
  engine::Event<> onWaveStarted;
  engine::Event<> onWaveCompleted;
  /// The break after a wave is over.
  engine::Event<> onWaveFinished;

 private:
  /// What the break after a wave has to announce.
  struct WaveOutcome {
    int nextWave = 0;
    bool unlocksSlot = false;
    bool winsWorld = false;
    bool earnsFirstChest = false;
  };

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  engine::Routine BeginWave(bool countdown);
  engine::Routine CountDown();
  engine::Routine SpawnEnemies();
  engine::Routine RunBoosterLesson();
  engine::Routine WrapUp(WaveOutcome outcome);

  void OnWaveStarted();
  void CountNewRun();
  void CheckEnemiesRemaining();
  /// No enemy is on the field, and a turret has health left.
  bool IsFieldHeld() const;
  /// Returns whether this wave is further than the player has ever come.
  bool RecordBestWave();
  void GoToWave(int wave);

  engine::Ref<engine::Object> confetti;

  bool m_spawn = false;
  bool _inGame = false;
  engine::RoutineHandle spawning;
};

}  // namespace game
