/*
 * Brings the game into a fixed situation, runs it without a person at the controls, and holds what
 * it cost against budgets. Most scenarios write a save first, then create the session on that
 * folder, wait for a wave, and either run single frames or let a driven player play. The game's
 * state is reached through globals such as References() and Progress(), not through the session. A
 * scenario returns false for a missed budget and throws when the situation was not reached.
 */
#include "bench/game/scenarios.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/game/measures.h"
#include "bench/game/saved_games.h"
#include "bench/game/sdk_sampler.h"
#include "bench/support/allocation_counter.h"
#include "bench/support/budget.h"
#include "engine/core/clock.h"
#include "engine/host/window.h"
#include "engine/render/frame/draw_list_builder.h"
#include "game/game_references.h"
#include "game/run/board/grid/grid_manager.h"
#include "game/run/board/grid/tile.h"
#include "game/run/board/toy_manager.h"
#include "game/run/combat/turrets/turret.h"
#include "game/run/combat/turrets/turret_manager.h"
#include "game/run/combat/waves/enemy_generator.h"
#include "game/run/flow/speed_manager.h"
#include "game/run/power_ups/power_up_manager.h"
#include "game/run/save/save_manager.h"
#include "tools/drive/autoplay/finger.h"
#include "tools/drive/autoplay/player.h"
#include "tools/drive/game_state.h"
#include "tools/drive/session.h"

namespace bench {
namespace {

using engine::Clock;
using game::References;

constexpr double kPatience = 30;
constexpr double kHour = 3600;
/// Where a new player stands after the bench's first minutes of the tutorial, at the least.
constexpr int kReachedStep = 10;

// Throws instead of returning false, because false already means that a budget was missed. The
// text completes the sentence that main prints.
void Require(bool condition, const char* otherwise) {
  if (!condition) throw std::runtime_error(otherwise);
}

bool IsInRun() { return drive::CurrentGameState() == "InGame"; }
bool IsInWave() { return IsInRun() && References().enemyGenerator->spawn(); }
bool IsRunOver() { return !IsInRun(); }

void AwaitWave(drive::Session& session) { Require(session.RunUntil(IsInWave, kPatience), "no wave began"); }

/// What each of a series of frames cost, with its draw list.
struct FrameCosts {
  // The cost covers the session's frame and the build of its draw list, on the calling thread
  // alone. The clock is read again before any list below grows.
  void RunFrame(drive::Session& session, engine::DrawListBuilder& builder) {
    const AllocationCounter counter;
    const double start = ThreadCpuSeconds();
    session.RunFrames();
    const engine::DrawList& list = builder.Build();
    const double seconds = ThreadCpuSeconds() - start;
    // Count() is evaluated before push_back can enlarge the vector, and each frame has a new
    // counter, so the bench's own lists never show up as allocations.
    allocations.push_back(double(counter.Count()));
    milliseconds.push_back(1000 * seconds);
    drawCalls.push_back(list.Stats().drawCalls);
    triangles.push_back(list.Stats().triangles);
    enemies.push_back(drive::CountEnemies());
  }

  // One entry a frame in each, at the same index.
  std::vector<double> milliseconds, allocations, drawCalls, triangles, enemies;
};

void FillBoard(drive::Session& session) {
  game::ButtonToy::GridManager& grid = game::ButtonToy::ToyManager::Instance()->GridManager();
  grid.FillBoardWithBoxes();
  const auto isFull = [&grid] {
    return std::ranges::all_of(grid.Tiles(), [](const game::ButtonToy::Tile* tile) { return bool(tile->GridObject); });
  };
  // Frames run until each tile holds an object, so the boxes need not all be in place when the
  // call above returns.
  Require(session.RunUntil(isFull, kPatience), "the board is not full");
}

void EnterHeavyScene() {
  constexpr int kAboveAnyLevel = 1000;
  for (int type = 0; type < game::kPowerUpCount; ++type) {
    game::PowerUpManager::Instance()->SetPowerUp(game::PowerUpTypes(type), kAboveAnyLevel);
  }
  // The number of waves serves as the number of the last one. It is set before the restart, which
  // is to begin that wave.
  game::Progress().currentWave = int(References().enemyGenerator->currentChapter->waves.size());
  References().enemyGenerator->RestartWave();
  References().speedManager->SetSpeed(true);

  Require(std::ranges::all_of(References().turretManager->Turrets(),
                              [](const game::Turret* turret) { return turret->IsStanding(); }),
          "a turret is missing");
}

/// The turrets never fall, the speed-up never lapses, and the wave starts over instead of ending.
void ProlongHeavyScene() {
  game::EnemyGenerator& waves = *References().enemyGenerator;
  // The restart is due once the last enemy has been spawned, without waiting for the field to be
  // cleared.
  if (waves.EnemiesSpawnedThisWave >= waves.TotalEnemiesCurrentWave()) waves.RestartWave();
  for (game::Turret* turret : References().turretManager->Turrets()) turret->SetCurrentHealth(turret->MaxHealth());
  References().speedManager->SpeedUp();
  // Checked before every frame, so that a lost run or a changed speed ends the measurement with an
  // error instead of mixing cheaper frames into the figures.
  Require(IsInWave() && Clock::TimeScale() == game::SpeedManager::RunBoostSpeedMultiplier, "the heavy scene ended");
}

}  // namespace

bool MeasureHeavyScene(const app::Options& options) {
  SaveHeavyRun(options);
  drive::Session session({options});
  AwaitWave(session);
  FillBoard(session);
  EnterHeavyScene();

  engine::DrawListBuilder builder;
  const auto run = [&](int seconds) {
    FrameCosts costs;
    for (int frame = 0; frame < seconds * drive::Session::kFrameRate; ++frame) {
      ProlongHeavyScene();
      costs.RunFrame(session, builder);
    }
    return costs;
  };
  // These costs are thrown away. What the game and the builder set up once and then reuse should
  // not count, which is also why both calls share one builder.
  run(5);
  const FrameCosts costs = run(60);

  fmt::print("The heavy scene has {} enemies at the median and {} at most.\n", Percentile(costs.enemies, 50),
             Percentile(costs.enemies, 100));
  bool fits = ReportAtMost("Heavy scene: CPU ms a frame, median", Percentile(costs.milliseconds, 50), 1.5);
  // With &= each report still runs after a miss, so all figures are printed; && would stop at the
  // first.
  fits &= ReportAtMost("Heavy scene: CPU ms a frame, 99th percentile", Percentile(costs.milliseconds, 99), 4);
  // A median of 0 means that at least half of the frames allocate nothing. The others may.
  fits &= ReportAtMost("Heavy scene: allocations in a frame, median", Percentile(costs.allocations, 50), 0);
  fits &= ReportAtMost("Heavy scene: draw calls, most", Percentile(costs.drawCalls, 100), 100);
  fits &= ReportAtMost("Heavy scene: triangles, most", Percentile(costs.triangles, 100), 80'000);
  return fits;
}

bool MeasureOrdinaryRun(const app::Options& options) {
  SaveOrdinaryRun(options);
  drive::Session session({options});
  AwaitWave(session);

  const double start = Clock::RealTime();
  const double cpuAtStart = ProcessCpuSeconds();
  Require(drive::Player(session).Play(kHour, IsRunOver), "the run did not end");
  // Seconds on the game's clock for each second of CPU on all threads: 600 seconds of play for 5
  // of CPU give 120.
  const double multiple = (Clock::RealTime() - start) / (ProcessCpuSeconds() - cpuAtStart);
  return ReportAtLeast("Ordinary run: times real time, in the driver", multiple, 100);
}

bool MeasureTutorial(const app::Options& options) {
  // A new player's first minutes: the lessons on the board, the first run, the first upgrade and the second run.
  constexpr double kFirstMinutes = 180;
  // No save is written first, so the empty data folder makes this a new player.
  drive::Session session({options});
  const double start = Clock::RealTime();
  const double cpuAtStart = ProcessCpuSeconds();
  // The condition never holds, so play goes on for the whole time. Whether it got anywhere is
  // judged by the onboarding step below.
  drive::Player(session).Play(kFirstMinutes, [] { return false; });
  const double multiple = (Clock::RealTime() - start) / (ProcessCpuSeconds() - cpuAtStart);
  Require(game::Progress().onboardingStep >= kReachedStep, "the tutorial did not get past the first upgrade");
  fmt::print("The tutorial is at step {} after {:.0f} seconds of play.\n", game::Progress().onboardingStep,
             Clock::RealTime() - start);
  return ReportAtLeast("Tutorial: times real time, in the driver", multiple, 100);
}

bool MeasureSteadyFrames(const app::Options& options) {
  SaveOrdinaryRun(options);
  drive::Session session({options});
  AwaitWave(session);
  const auto isUnderWay = [] { return IsInWave() && References().enemyGenerator->WaveCount() >= 4; };
  Require(drive::Player(session).Play(kHour, isUnderWay), "the run did not reach its fourth wave");

  engine::DrawListBuilder builder;
  // From here on no player acts, so the frames hold the game's own work without the driver's
  // decisions.
  FrameCosts costs;
  while (IsInWave() && Clock::TimeScale() > 0) costs.RunFrame(session, builder);
  // The loop also stops when the time scale drops to 0. A median over less than a second's worth
  // of frames would say little.
  Require(costs.allocations.size() > drive::Session::kFrameRate, "the wave ended at once");
  return ReportAtMost("Ordinary run: allocations in a frame, median", Percentile(costs.allocations, 50), 0);
}

bool MeasureSdkShare(const app::Options& options) {
  // Over a few runs, since one run holds too few samples of the SDK to tell its share to a tenth of a percent.
  constexpr int kRuns = 3;
  SdkSampler::CpuSeconds spent;
  for (int run = 0; run < kRuns; ++run) {
    // Written anew for each run, since the session before has played on from the last one.
    SaveOrdinaryRun(options);
    drive::Session session({options});
    AwaitWave(session);
    // The SDK's start is over before the sampler exists, so the share is that of a running game.
    Require(session.RunUntil(drive::IsSdkInitialized, kPatience), "the SDK did not start");

    engine::DrawListBuilder builder;
    builder.Build();
    // Building the draw list belongs to the app's CPU time, of which the SDK's share is taken, so
    // it has to happen in each frame. The build above keeps the first one out of the samples.
    session.onFrame.Subscribe(engine::Process(), [&builder] { builder.Build(); });
    // Has to be made on this thread, the one it samples. It is destroyed first at the end of the
    // turn, so the session's teardown is not sampled, and the next turn can make its own.
    const SdkSampler sampler;
    Require(drive::Player(session).Play(kHour, IsRunOver), "the run did not end");
    spent += sampler.Total();
  }
  // Also keeps the divisions below from dividing by zero.
  Require(spent.app > 0, "no stack could be read");
  constexpr std::size_t kShown = 8;
  fmt::print("The SDK's heaviest functions over {} runs, in % of main-thread CPU:\n", kRuns);
  for (const auto& [function, seconds] :
       std::span(spent.sdkByFunction).first(std::min(kShown, spent.sdkByFunction.size()))) {
    fmt::print("  {:5.2f}  {}\n", 100 * seconds / spent.app, function);
  }
  return ReportAtMost("Ordinary run: the SDK's % of main-thread CPU", 100 * spent.sdk / spent.app, 2);
}

bool MeasureStart(const app::Options& options) {
  SaveInMenu(options);
  drive::Session session({options});
  drive::Finger finger(session);
  // Being in the menu is not enough: the button has to be found as well. Look comes before Find,
  // so that the search is made on the present screen.
  const auto isUsable = [&finger] {
    if (drive::CurrentGameState() != "Menu") return false;
    finger.Look();
    return finger.Find("Play") != nullptr;
  };
  Require(session.RunUntil(isUsable, kPatience), "the menu did not become usable");
  // Nothing is subtracted, since the process clock counts from the launch. Loading the program and
  // writing the save are thus included.
  return ReportAtMost("Start: CPU seconds to a usable menu", ProcessCpuSeconds(), 0.3);
}

bool MeasureMemory(const app::Options& options) {
  SaveInMenu(options);
  drive::Session session({options});
  drive::Player player(session);
  std::vector<double> megabytes, heapMegabytes;
  while (megabytes.size() < 10) {
    const int runsBefore = game::Progress().runCount;
    player.Play(kHour, [] { return false; });
    // A player stuck in a menu would show flat memory and pass, so each hour must add at least one
    // run.
    Require(game::Progress().runCount > runsBefore, "an hour passed without a run");
    megabytes.push_back(ResidentMegabytes());
    heapMegabytes.push_back(HeapMegabytes());
  }

  fmt::print("Megabytes after each hour of play: {:.1f}.\n", fmt::join(megabytes, ", "));
  fmt::print("Of them in use on the heap: {:.1f}.\n", fmt::join(heapMegabytes, ", "));
  bool fits = ReportAtMost("Memory: megabytes, most", Percentile(megabytes, 100), 100);
  // Compares only the first and the last hour: from 80 to 82 megabytes is 2.5 percent.
  const double growth = 100 * (megabytes.back() / megabytes.front() - 1);
  fits &= ReportAtMost("Memory: % growth from the first hour to the tenth", growth, 5);
  return fits;
}

bool MeasureWindow(const app::Options& options) {
  SaveOrdinaryRun(options);
  std::string error;
  const auto window = engine::Window::Open("Boltrush", options.size, error);
  Require(window != nullptr, error.c_str());
  app::App app(options);

  const auto framesASecond = [&](double seconds) {
    const double start = Clock::RealTime();
    int frames = 0;
    for (; Clock::RealTime() < start + seconds; ++frames) {
      Require(window->PollEvents(), "the window was closed");
      app.Step();
      window->Show();
    }
    // Divides by the time that really passed, since the last frame overshoots: 301 frames in 10.03
    // seconds are 30.01 a second.
    return frames / (Clock::RealTime() - start);
  };
  // The frames run in the loop's last expression, a second at a time, so the wave and the time
  // limit are checked about once a second.
  for (const double end = Clock::RealTime() + kPatience; !IsInWave(); framesASecond(1)) {
    Require(Clock::RealTime() < end, "no wave began");
  }
  constexpr double kSeconds = 10;
  const double cpuAtStart = ProcessCpuSeconds();
  const double rate = framesASecond(kSeconds);
  // The rate times the seconds gives back the number of frames: 3 seconds of CPU at a rate of 60
  // over 10 seconds are 5 ms a frame.
  fmt::print("A frame takes {:.1f} ms of CPU on all threads. Other programs on the machine lower the rate.\n",
             1000 * (ProcessCpuSeconds() - cpuAtStart) / (rate * kSeconds));
  return ReportAtLeast("Ordinary run: frames a second in the window", rate, 30);
}

}  // namespace bench
