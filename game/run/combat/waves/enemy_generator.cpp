/*
 * Runs the waves of a run, from the countdown to the chest, on progress kept in the save.
 * `StartWave` leads through `BeginWave` to the spawn loop, while `OnUpdate` moves the timer and
 * the bar. A wave ends once its enemies are sent and gone, and one before the last also when its
 * time is up. `WaveCompleted` then records the result, moves the count on and starts `WrapUp`,
 * which leads to the next wave, a power-up window or the chest. `m_spawn` must be set for
 * `OnUpdate` and `CheckEnemiesRemaining` to end a wave.
 */
#include "game/run/combat/waves/enemy_generator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/number_text.h"
#include "engine/core/saturating.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/meta/currencies/token_manager.h"
#include "game/meta/missions/daily_mission_events_manager.h"
#include "game/meta/onboarding/new_onboarding_manager.h"
#include "game/run/balancing/dvr.h"
#include "game/run/board/tray/spawn_button.h"
#include "game/run/board/ui_manager.h"
#include "game/run/combat/chest/chest_manager.h"
#include "game/run/combat/enemies/enemy.h"
#include "game/run/combat/enemies/enemy_events.h"
#include "game/run/combat/enemies/enemy_pool.h"
#include "game/run/combat/turrets/turret_health.h"
#include "game/run/combat/turrets/turret_manager.h"
#include "game/run/combat/waves/wave_reports.h"
#include "game/run/conveyor/bullet_generator.h"
#include "game/run/power_ups/power_up_manager.h"
#include "game/run/save/save_manager.h"
#include "game/run/worlds/chapter_manager.h"
#include "game/shell/hud/wave_bar.h"
#include "game/shell/menu/menu_ui_manager.h"
#include "game/shell/offers/revive_rv_popup.h"
#include "game/shell/offers/rewarded_object_button.h"
#include "game/shell/run_end/chest_recap.h"
#include "sdk/services/tracking/analytics.h"

namespace game {
namespace {

constexpr float kCountdownSeconds = 3;
constexpr float kBoosterLessonWalkSeconds = 10;

void EnableRewardedBox(bool enable) {
  ButtonToy::UIManager::Instance()->SpawnButton().RewardedObjectButton().EnableRewardedObjectButtonInteractions(enable);
}

/// Lasts at least `seconds`, and for as long as the player is being offered a revive.
engine::Routine Linger(float seconds) {
  for (float waited = 0; waited < seconds || References().ReviveRVPopup->IsOpen;) {
    waited += engine::Clock::DeltaTime();
    co_await engine::NextFrame();
  }
}

// True just between the record of that world's last wave and `Win`, which moves the best progress
// on to the next world. `WaveCompleted` therefore asks before it calls `Win`.
bool HasJustEarnedFirstTurret() {
  const int world = DVR::ENABLE_0_14_WORLD1_EASY_BEHAVIOR() ? 2 : 1;
  return Progress().bestChapterWave == ChapterWavePair{world, References().ChapterManager->WaveNumber(world)};
}

// Compares with "at least" rather than "equal", because `Win` may already have moved the best
// progress past the wave that earned the slot. The third slot is tested first, since progress that
// reaches it has passed the second slot's condition too.
void UnlockEarnedSlot(int wave) {
  const ChapterWavePair best = Progress().bestChapterWave;
  if (best >= TurretManager::ThirdTurretWave()) {
    References().turretManager->UnlockTurretSlot(2, wave);
  } else if (best >= TurretManager::SecondTurretWave()) {
    References().turretManager->UnlockTurretSlot(1, wave);
  }
}

}  // namespace

void EnemyGenerator::Describe(engine::Type<EnemyGenerator>& type) {
  // It must count an enemy before the pool hears of it, since the pool may end the wave and so reset the count.
  type.Order(-10);
  type.Field("enemyPool", &EnemyGenerator::enemyPool);
  type.Field("confetti", &EnemyGenerator::confetti);
  type.Field("waveBar", &EnemyGenerator::waveBar).Default("/*");
  type.Field("onRunStarted", &EnemyGenerator::onRunStarted);
  type.Field("onWaveStarted", &EnemyGenerator::onWaveStarted);
  type.Field("onWaveCompleted", &EnemyGenerator::onWaveCompleted);
  type.Field("onWaveFinished", &EnemyGenerator::onWaveFinished);
  type.Operation("SetInGame", &EnemyGenerator::SetInGame);
  type.Operation("StartWave", &EnemyGenerator::StartWave);
}

int EnemyGenerator::WaveCount() const { return Progress().currentWave; }

float EnemyGenerator::Timer() const { return Progress().currentWaveTimer; }

int EnemyGenerator::RunCount() const { return Progress().runCount; }

int EnemyGenerator::LastWave() const { return static_cast<int>(currentChapter->waves.size()); }

// Counts the current wave as well: on wave 8 of 10, 3 are left.
int EnemyGenerator::WavesLeft() const { return LastWave() - WaveCount() + 1; }

// The count stands one past the last wave for a moment when a world is won, so it is clamped: 11
// in a world of 10 waves reads index 9. The world must have at least one wave.
const Wave& EnemyGenerator::CurrentWave() const {
  return currentChapter->waves[std::clamp(WaveCount(), 1, LastWave()) - 1];
}

// The seconds between two spawns, not spawns a second: 60 enemies in 30 seconds give 0.5. A wave
// without enemies counts as one, to avoid dividing by zero.
float EnemyGenerator::SpawnRate() const {
  return WaveDuration() / static_cast<float>(std::max(TotalEnemiesCurrentWave(), 1));
}

// 20 of 30 seconds give 67. The timer of the last wave can run past its duration, which the clamp
// holds at 100.
int EnemyGenerator::GetWavePercentageProgression() const {
  return std::clamp(engine::SaturatingCast<int>(std::nearbyint(Timer() / WaveDuration() * 100)), 0, 100);
}

void EnemyGenerator::OnCreate() {
  // Enemies gone before the save count as sent, so a wave of 20 resumed after 12 sends the other
  // 8. Those that were on the field come again.
  EnemiesSpawnedThisWave = Progress().currentWaveEnemiesKilled;
  enemyPool->onActiveEnemyRemoved.Subscribe(this, &EnemyGenerator::CheckEnemiesRemaining);
}

void EnemyGenerator::OnStart() {
  const auto countGone = [](const Enemy* enemy, auto...) {
    // One whose attack has just ended the run was cleared away with it, and must not count for the next run.
    if (!enemy->IsLive()) return;
    Progress().currentWaveEnemiesKilled = engine::SaturatingAdd(Progress().currentWaveEnemiesKilled, 1);
  };
  EnemyEvents::Instance()->onEnemyDied.Subscribe(this, countGone);
  // An enemy that reaches its attack is counted as gone, just like one that was killed.
  EnemyEvents::Instance()->onEnemyAttacking.Subscribe(this, countGone);
}

// With a countdown the run is being started or resumed, so its tokens and the rewarded box are
// brought back; `FinishWave` goes from wave to wave without one.
void EnemyGenerator::StartWave(bool countdown) {
  if (countdown) {
    ChapterCompleted = false;
    TokenManager::Instance()->RespawnCurrentRunTokens();
    EnableRewardedBox(true);
  }
  StartRoutine(BeginWave(countdown));
}

engine::Routine EnemyGenerator::BeginWave(bool countdown) {
  while (engine::Clock::TimeScale() <= 0) co_await engine::NextFrame();
  if (countdown) {
    co_await CountDown();
    // The turrets may all be down by the end of the countdown. The wave then starts only if a
    // revive is still on offer.
    const bool isRunLost = References().turretHealth->CheckIfAllTurretsDown() && !References().ReviveRVPopup->IsOpen;
    if (isRunLost) co_return;
  }

  // A saved count includes the enemies left over from earlier waves. At least one must come, or the wave might not end.
  EnemiesSpawnedThisWave = std::clamp(EnemiesSpawnedThisWave, 0, std::max(TotalEnemiesCurrentWave(), 1) - 1);
  waveBar->ResetBar(WaveCount());
  waveBar->waveBarWindow->SetActive(true);
  OnWaveStarted();

  if (Progress().onboardingStep == NewOnboardingManager::AskToUseBooster) {
    co_await RunBoosterLesson();
  } else {
    ResumeEnemyGeneration();
  }
}

engine::Routine EnemyGenerator::CountDown() {
  waveBar->waveCountdownWindow->SetActive(true);
  waveBar->waveCompletedWindow->SetActive(false);
  for (float left = kCountdownSeconds; left > 0;) {
    left -= engine::Clock::DeltaTime();
    // The last step can take `left` below zero, so the text is held at 0.0.
    waveBar->waveCountdownText->SetText(
        fmt::format("Wave Starting In <color=#5DD5FF>{}secs", engine::FixedText(std::max(left, 0.0f), 1)));
    co_await engine::NextFrame();
  }
  waveBar->waveCountdownWindow->SetActive(false);
}

// Hides the countdown without stopping it.
void EnemyGenerator::SetWaveCountdownVisibility(bool visible) {
  waveBar->waveCountdownCanvasGroup->SetAlpha(visible ? 1 : 0);
}

void EnemyGenerator::OnWaveStarted() {
  onWaveStarted.Raise();
  // A saved wave 1 resumed at 12 seconds is the same run, and is not counted again.
  if (WaveCount() == 1 && Timer() == 0) CountNewRun();
  wave_reports::WaveStarted();
}

void EnemyGenerator::CountNewRun() {
  onRunStarted.Raise();
  Progress().runCount = engine::SaturatingAdd(RunCount(), 1);
  // The attempts are indexed from 0, the worlds from 1.
  Progress().worldAttemptsDictionary.IncreaseAttempt(Progress().currentChapterNumber - 1);
  TokenManager::Instance()->ResetRunGains();
  wave_reports::RunStarted();
}

engine::Routine EnemyGenerator::RunBoosterLesson() {
  // Holds the timer and keeps the wave from ending while the lesson runs.
  m_spawn = false;
  enemyPool->Onboarding_SpawnBigWave();
  References().newOnboarding->askToUseBoosterClass->StartStep();

  co_await engine::RealSeconds(kBoosterLessonWalkSeconds);
  // The step is checked again because the player may have used the booster during the wait.
  if (Progress().onboardingStep == NewOnboardingManager::AskToUseBooster) enemyPool->Onboarding_SlowDebuffAllEnemies(0);
}

// Stops the earlier loop first, so that two never spawn side by side.
void EnemyGenerator::ResumeEnemyGeneration() {
  m_spawn = true;
  spawning.Stop();
  spawning = StartRoutine(SpawnEnemies());
}

// Has no end of its own: it runs until its routine is stopped. The interval is read again after
// each spawn.
engine::Routine EnemyGenerator::SpawnEnemies() {
  while (true) {
    enemyPool->Spawn();
    co_await engine::Seconds(SpawnRate());
  }
}

void EnemyGenerator::OnUpdate() {
  if (!m_spawn) return;
  Progress().currentWaveTimer += engine::Clock::DeltaTime();

  // Before the last wave, time ends the wave even with enemies on the field. The return matters:
  // `WaveCompleted` has moved the count on, and the code below would take the next wave for the
  // one just played.
  if (WaveCount() < LastWave()) {
    waveBar->SetBar(Timer() / WaveDuration());
    if (Timer() >= WaveDuration()) WaveCompleted();
    return;
  }
  // The last wave's bar shows enemies sent instead of time: 15 of 20 fill three quarters.
  waveBar->SetBar(static_cast<float>(EnemiesSpawnedThisWave) /
                  static_cast<float>(std::max(TotalEnemiesCurrentWave(), 1)));
  // The last wave has no time limit, so one that can send nobody would never end by itself.
  const bool canSendEnemies = TotalEnemiesCurrentWave() > 0 && EnemyPool::TierForRoll(CurrentWave().enemyRates, 0);
  if (!canSendEnemies && IsFieldHeld()) WaveCompleted();
}

// An empty field counts only while a turret has health left, so a lost run is not taken for a
// completed wave.
bool EnemyGenerator::IsFieldHeld() const {
  return enemyPool->activeEnemies().empty() && References().turretManager->CurrentHealthSum() > 0;
}

// Runs whenever the pool removes an enemy, and can end a wave before its time is up.
void EnemyGenerator::CheckEnemiesRemaining() {
  if (m_spawn && EnemiesSpawnedThisWave >= TotalEnemiesCurrentWave() && IsFieldHeld()) WaveCompleted();
}

void EnemyGenerator::WaveCompleted() {
  // Until the onboarding gets this far no wave completes; the timer runs on, and `OnUpdate` asks
  // again each frame.
  if (Progress().onboardingStep < NewOnboardingManager::WaitForPlayerDeath) return;
  References().DailyMissionEventsManager->TriggerMissionEvent_OnWaveCompleted();
  wave_reports::WaveResults(GetWavePercentageProgression());
  waveBar->waveCompletedWindow->SetActive(true);
  m_spawn = false;
  // Ends the spawn loop. It must come before `WrapUp` is started below, or it would stop that too.
  StopAllRoutines();

  // Must come before `GoToWave`, as it records the wave that the count still names.
  const bool isNewBest = RecordBestWave();
  OnWaveCompleted();
  confetti->SetActive(true);
  wave_reports::WaveCompleted();
  GoToWave(engine::SaturatingAdd(WaveCount(), 1));
  TokenManager::Instance()->EndOfWaveEarnTokens();

  const ChapterWavePair best = Progress().bestChapterWave;
  // Fixed now, because `WrapUp` reads it seconds later, when a win has already put the best
  // progress and the wave count elsewhere. The count has moved on, so finishing wave 10 of 10
  // gives 11 and wins the world.
  const WaveOutcome outcome{
      .nextWave = WaveCount(),
      .unlocksSlot =
          isNewBest && (best == TurretManager::SecondTurretWave() || best == TurretManager::ThirdTurretWave()),
      .winsWorld = WaveCount() > LastWave(),
      .earnsFirstChest = HasJustEarnedFirstTurret(),
  };
  if (outcome.earnsFirstChest) References().ChestManager->AddFirstTurretToInventory();
  if (outcome.winsWorld) {
    Win();
    References().ChestManager->FillChest(outcome.earnsFirstChest);
    // Not a loss, so no interruption is reported. `WrapUp` starts after this, since `StopWaves`
    // ends all routines.
    StopWaves(false);
    GoToWave(1);
  } else if (PowerUpManager::FinishingOddWave(WaveCount())) {
    References().bulletGenerator->StopBulletGeneration();
  }
  StartRoutine(WrapUp(outcome));
}

// With a best of wave 4 in world 3, finishing wave 5 there records it, while repeating wave 4 or
// playing another world changes nothing.
bool EnemyGenerator::RecordBestWave() {
  ChapterWavePair& best = Progress().bestChapterWave;
  if (best.chapter != Progress().currentChapterNumber || best.wave >= WaveCount()) return false;
  best.wave = WaveCount();
  wave_reports::NewBestWave();
  return true;
}

// Clears the timer and both counts with the wave, so anything that reports them must run first.
void EnemyGenerator::GoToWave(int wave) {
  Progress().currentWave = wave;
  Progress().currentWaveTimer = 0;
  Progress().currentWaveEnemiesKilled = EnemiesSpawnedThisWave = 0;
}

// The fixed waits add up to at least 3.75 seconds, besides the gathering of the tokens.
engine::Routine EnemyGenerator::WrapUp(WaveOutcome outcome) {
  waveBar->ResetBar(outcome.nextWave);
  co_await Linger(0.75f);
  if (outcome.unlocksSlot) UnlockEarnedSlot(outcome.nextWave);
  co_await TokenManager::Instance()->GatherTokens();
  co_await engine::Seconds(1.5);
  co_await Linger(1.5f);
  waveBar->waveCompletedWindow->SetActive(false);

  if (outcome.winsWorld) {
    OnWaveFinished();
    // If a power-up window opens instead, this routine ends and the next wave waits for a call to
    // `FinishWave`.
    SpawnChest();
  } else if (!PowerUpManager::Instance()->OpenPowerUpWindow(outcome.nextWave)) {
    FinishWave();
  }
}

// The count is already that of the next wave when this runs.
void EnemyGenerator::FinishWave() {
  OnWaveFinished();
  if (WaveCount() > LastWave()) {
    Win();
  } else {
    StartWave(false);
  }
}

void EnemyGenerator::Win() {
  ChapterWavePair& best = Progress().bestChapterWave;
  // Only the furthest world moves the best progress on, from wave 10 of world 2 to wave 1 of world
  // 3, say. Winning an earlier world again leaves it alone.
  if (best.chapter == Progress().currentChapterNumber) {
    wave_reports::WorldFirstCompleted();
    best = {best.chapter + 1, 1};
    UnlockNewChapter = true;
  }
  EnableRewardedBox(false);
  ChapterCompleted = true;
  References().turretHealth->HideReviveOffers();
  SaveManager::Commit();
}

void EnemyGenerator::SpawnChest() {
  TokenManager::Instance()->ClearAllTokens();
  References().ChestManager->SpawnChest();
}

void EnemyGenerator::WinUI() { References().ChestRecap->Open(); }

void EnemyGenerator::StopWaves(bool lose) {
  if (lose) wave_reports::WaveInterrupted(GetWavePercentageProgression());
  // Cleared before the enemies are removed, so that the emptied field is not taken for a completed
  // wave.
  m_spawn = false;
  StopAllRoutines();
  enemyPool->RemoveAllActiveEnemies();
  if (lose && Progress().onboardingStep == NewOnboardingManager::WaitForEndOfBoosterRun)
    References().newOnboarding->NextStep();
}

void EnemyGenerator::ResetWaveInfo(std::string_view reason) {
  // The order matters: the interruption is reported with the timer's percentage, which `GoToWave`
  // clears.
  StopWaves(true);
  wave_reports::RunLost();
  GoToWave(1);
  sdk::Analytics::LevelFailed(std::string(reason));
  // The run is over: a start after a kill pays it, and does not resume it.
  SaveManager::Commit();
  // The flag lets this happen for one loss only, the first after that onboarding step.
  if (!Progress().firstNaturalDeath && Progress().onboardingStep > NewOnboardingManager::AskToStartNewRun) {
    Progress().firstNaturalDeath = true;
    References().MenuUIManager->displayPopupOnOpenMenu = true;
  }
  EnableRewardedBox(false);
}

void EnemyGenerator::RestartWave() {
  if (WaveCount() > LastWave()) return;
  enemyPool->RemoveAllActiveEnemies();
  // Going to the same wave keeps its number and clears its timer and counts.
  GoToWave(WaveCount());
  waveBar->SetBar(0);
}

// In a game the given wave is completed at once, so 5 leads on to wave 6, provided the onboarding
// lets waves complete.
void EnemyGenerator::SetWaveCount(int wave) {
  Progress().currentWave = wave;
  if (inGame()) WaveCompleted();
}

void EnemyGenerator::CompleteCurrentWave() {
  // Past the last wave there is none left to complete.
  if (WaveCount() > LastWave()) return;
  enemyPool->RemoveAllActiveEnemies();
  if (inGame()) WaveCompleted();
}

}  // namespace game
