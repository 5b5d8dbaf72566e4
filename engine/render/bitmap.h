#pragma once

#include <filesystem>
#include <vector>

#include "engine/render/color32.h"

namespace engine {

/// Pixels in memory, the top row first.
class Bitmap {
 public:
  Bitmap() = default;
  explicit Bitmap(Vec2i size, Color32 fill = {0, 0, 0, 0}) : size(size), pixels(std::size_t(size.x) * size.y, fill) {}

  Vec2i Size() const { return size; }
  Color32& At(int x, int y) { return pixels[std::size_t(y) * size.x + x]; }
  const Color32& At(int x, int y) const { return pixels[std::size_t(y) * size.x + x]; }
  Color32* Data() { return pixels.data(); }
  const Color32* Data() const { return pixels.data(); }

  /// Copies all of `source`, which must fit, with its top left corner at `corner`.
  void Paste(const Bitmap& source, Vec2i corner);
  void FlipVertically();
  /// Logs the reason when it fails.
  bool SavePng(const std::filesystem::path& path) const;

 private:
  Vec2i size{0, 0};
  std::vector<Color32> pixels;
};

}  // namespace engine
