#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Painter;
}

namespace engine::ui {

class Canvas;

/// The world's system that knows the live canvases, keeps them fitted to the screen and has them painted.
class CanvasSystem final : public Tracked {
 public:
  CanvasSystem();

  void Add(Canvas& canvas) { canvases.push_back(&canvas); }
  void Remove(Canvas& canvas) { std::erase(canvases, &canvas); }
  std::uint64_t NextAge() { return ++lastAge; }

  /// Brings the canvases and their layouts up to date.
  void Settle();

  // A layer is a canvas that sorts on its own. Each list is from back to front, and valid until the next one is made.

  std::span<const Canvas* const> ScreenLayers();
  std::span<const Canvas* const> WorldLayers(Vec3 eye);
  /// Those that the main camera shows.
  std::span<const Canvas* const> MainCameraLayers();

 private:
  struct SortKey {
    int order;
    float nearness;
    std::uint64_t age;
    const Canvas* canvas;

    auto operator<=>(const SortKey&) const = default;
  };

  std::span<const Canvas* const> SortLayers(bool inWorld, Vec3 eye);
  void PaintScreen(Painter* painter);
  void PaintWorld(Painter* painter);

  std::vector<Canvas*> canvases;
  std::vector<SortKey> keys;
  std::vector<const Canvas*> layers;
  std::uint64_t lastAge = 0;
};

}  // namespace engine::ui
