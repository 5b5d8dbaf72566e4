// The cost of the UI in a crowded fight: 150 moving health bars with a number each, a tenth of which change every
// frame, behind a screen that shows every style of the theme.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/allocation_counter.h"
#include "bench/support/budget.h"
#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/number_text.h"
#include "engine/data/data_files.h"
#include "engine/host/module.h"
#include "engine/render/camera.h"
#include "engine/render/frame/draw_list_builder.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text/text.h"

namespace bench {
namespace {

using namespace engine;

// Fifteen rows of ten. A tenth of them, 15 bars, takes a new value and number in a frame.
constexpr int kBars = 150;
// Frames run before anything is counted, so that what is made once, on first use, stays out of an
// allocation budget of zero.
constexpr int kWarmUpFrames = 100;

class Fight {
 public:
  Fight() {
    Clock::SetSource(time);
    world = std::make_unique<World>();
    Object& camera = Object::Create("Camera");
    camera.SetPosition({0, 60, -40});
    camera.SetRotation(FromEuler({55, 0, 0}));
    camera.Add<Camera>().main = true;
    Assets::Load<Prefab>("prefabs/ui/theme_sampler")->Instantiate();
    for (int i = 0; i < kBars; ++i) bars.push_back(Assets::Load<Prefab>("prefabs/health_bar")->Instantiate());
  }

  void Step() {
    ++frame;
    // NOLINTNEXTLINE(bugprone-integer-division): ten bars a row
    for (int i = 0; i < kBars; ++i) bars[i]->SetPosition({i % 10 - 5, 0, i / 10 + frame % 10 * 0.1f});
    // Picks the bars whose last digit is that of the frame: frame 13 changes bars 3, 13 and so on
    // up to 143. A bar's turn comes every ten frames.
    for (int i = frame % 10; i < kBars; i += 10) {
      // Runs from 0.3 to 0.79. Ten frames on, the same bar gets a value 0.1 higher or, after the
      // wrap at 50, 0.4 lower, so each visit is a real change.
      bars[i]->Get<ui::Slider>()->SetValue(0.3f + float(frame % 50) / 100);
      bars[i]->GetInChildren<ui::Text>()->SetText(NumberText(100 + frame % 100));
    }
    time->Advance(Clock::kFixedStep);
    world->Step();
  }

 private:
  std::shared_ptr<SimulatedTime> time = std::make_shared<SimulatedTime>(DateTime());
  std::unique_ptr<World> world;
  std::vector<Object*> bars;
  int frame = 0;
};

void Frame(benchmark::State& state) {
  Fight fight;
  DrawListBuilder builder;
  const auto runFrame = [&] {
    fight.Step();
    // The argument is part of the benchmark's name: "Frame/0" only steps the world, "Frame/1" also
    // builds the draw list. The budgets in `main` look the costs up by these names.
    if (state.range(0)) builder.Build();
  };
  for (int i = 0; i < kWarmUpFrames; ++i) runFrame();
  const AllocationCounter allocations;
  for (auto _ : state) runFrame();
  // Read before the counter is stored, because adding an entry to `state.counters` allocates too.
  const std::uint64_t allocationCount = allocations.Count();
  state.counters[kAllocations] = double(allocationCount);
}
// The fixed count makes each repetition measure the same frames, 101 to 300, after its warm-up.
BENCHMARK(Frame)->Arg(0)->Arg(1)->Iterations(200)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  // Owns the state that the program sets up and what it runs makes.
  const engine::GlobalScope globals;
  engine::DataFiles::SetFolders({SOURCE_FOLDER "/tests/data", SOURCE_FOLDER "/data"});
  engine::RegisterEngineTypes();
  return bench::RunAgainstBudgets(
      argc, argv,
      {
          {"Milliseconds of UI in a frame that is not drawn", 0.1,
           [](const auto& costs) { return costs.at("Frame/0").milliseconds; }},
          {"Milliseconds of UI with its painting", 2,
           [](const auto& costs) { return costs.at("Frame/1").milliseconds; }},
          {"Allocations of the UI", 0, [](const auto& costs) { return costs.at("Frame/1").allocations; }},
      });
}
