// The cost of drawing a crowded fight at 540x1170: 150 figures, 300 shots with trails, 20 effects and a screen's worth
// of panels and text, on a ground that fills the view.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/allocation_counter.h"
#include "bench/support/budget.h"
#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/data/data_files.h"
#include "engine/host/offscreen_view.h"
#include "engine/render/assets/font.h"
#include "engine/render/assets/sprite.h"
#include "engine/render/frame/draw_list_builder.h"
#include "engine/render/module.h"
#include "engine/render/paint/painter.h"
#include "engine/render/render_scene.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"

namespace bench {
namespace {

using namespace engine;

// Paints 4 rows of 4 panels, at x = 10, 140, 270 and 400, each with the digits 0 to 5: 16 panels
// and 96 glyphs, or 112 rectangles a frame. The glyphs are 28 wide but 18 apart, so neighbours
// overlap.
void PaintHud(Painter* painter, const Sprite* button) {
  for (float y : {10.0f, 90.0f, 170.0f, 1090.0f}) {
    for (float x = 10; x < 500; x += 130) {
      painter->AddRect({x, y, 120, 70}, button, Color::Hex(0x4455A0));
      for (int i = 0; i < 6; ++i)
        painter->AddRect({x + float(i) * 18, y + 15, 28, 36}, &Font::Get().GetGlyph(U'0' + i), Color::White());
    }
  }
}

// The scene that both benchmarks measure. Its constructor fills a world and plays it for 50
// frames, so that measuring starts in the middle of a fight and not on a still, fresh scene.
class Fight {
 public:
  Fight() {
    Clock::SetSource(time);
    world = std::make_unique<World>();
    // A spread of 0 puts the one Field at the origin, whatever position was drawn for it.
    Scatter("Field", 1, 0);
    Scatter("Figure", 150, 1);
    Scatter("Effect", 20, 1);
    const std::vector<Object*> shots = Scatter("Shot", 300, 1);
    const Sprite* button = Assets::Load<Sprite>("sprites/ui/pill");
    World::System<RenderScene>().onPaintScreen.Subscribe(Process(),
                                                         [button](Painter* painter) { PaintHud(painter, button); });
    // Simulated time moves one fixed step a frame, so the scene does not depend on the speed of
    // the machine. Each shot is carried 50 times 0.2, or 10 lengths of kForward, which gives its
    // trail a path to follow.
    for (int frame = 0; frame < 50; ++frame) {
      for (Object* shot : shots) shot->SetPosition(shot->Position() + kForward * 0.2f);
      time->Advance(Clock::kFixedStep);
      world->Step();
    }
  }

 private:
  std::vector<Object*> Scatter(const std::string& name, int count, float spread) {
    std::vector<Object*> copies;
    for (int i = 0; i < count; ++i) {
      // Every copy draws from the same generator, even at a spread of 0, so changing the order or
      // the counts of the Scatter calls moves whatever is placed after them.
      const Vec3 position{chance.Range(-7.0f, 7.0f), 0, chance.Range(-10.0f, 30.0f)};
      copies.push_back(
          Assets::Load<Prefab>("prefabs/crowded_fight#" + name)->Instantiate(position * spread, kNoRotation));
    }
    return copies;
  }

  std::shared_ptr<SimulatedTime> time = std::make_shared<SimulatedTime>(DateTime());
  std::unique_ptr<World> world;
  RandomGenerator chance;
};

void BuildDrawList(benchmark::State& state) {
  const Fight fight;
  DrawListBuilder builder;
  // This build comes before the counter is made, so what it allocates is not charged to the loop,
  // whose budget is 0 allocations.
  const DrawStats stats = builder.Build().Stats();
  const AllocationCounter allocations;
  for (auto _ : state) builder.Build();
  // Read before the counters are filled in, since adding an entry to state.counters can allocate
  // too. The figure is the total of the whole loop, not an average for one build.
  const std::uint64_t allocationCount = allocations.Count();
  state.counters[kAllocations] = double(allocationCount);
  state.counters["draw calls"] = stats.drawCalls;
  state.counters["triangles"] = stats.triangles;
}
BENCHMARK(BuildDrawList)->Iterations(200)->Repetitions(3)->Unit(benchmark::kMillisecond);

void DrawFrame(benchmark::State& state) {
  const Fight fight;
  std::string error;
  const auto view = OffscreenView::Open(error);
  if (!view) return state.SkipWithError(error.c_str());
  // One capture outside the timed loop, so that work done only for the first frame stays out of
  // the figures.
  view->Capture();
  for (auto _ : state) view->Capture();
}
BENCHMARK(DrawFrame)->Iterations(10)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  // Owns the state that the program sets up and what it runs makes.
  const engine::GlobalScope globals;
  // The test data is listed first, so it is searched before the game's own.
  engine::DataFiles::SetFolders({SOURCE_FOLDER "/tests/data", SOURCE_FOLDER "/data"});
  engine::RegisterRenderTypes();
  // The keys given to costs.at are the names of the benchmark functions, so renaming one means
  // changing its key here. The frame is judged by wall time, which also counts the time spent
  // waiting for the drawing to finish.
  return bench::RunAgainstBudgets(argc, argv,
                                  {
                                      {"Milliseconds to build a draw list", 2,
                                       [](const auto& costs) { return costs.at("BuildDrawList").milliseconds; }},
                                      {"Allocations to build a draw list", 0,
                                       [](const auto& costs) { return costs.at("BuildDrawList").allocations; }},
                                      {"Milliseconds to draw a frame and read it back", 33,
                                       [](const auto& costs) { return costs.at("DrawFrame").wallMilliseconds; }},
                                  });
}
