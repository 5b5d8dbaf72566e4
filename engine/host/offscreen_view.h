#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/frame/draw_list.h"

namespace engine {

class GlWindow;
class Renderer;

/// Draws the world into memory, at the size of the `Screen`. It needs no display, and cannot exist beside a `Window`.
class OffscreenView {
 public:
  /// Null, with one line for the user in `error`, without OpenGL.
  static std::unique_ptr<OffscreenView> Open(std::string& error);
  ~OffscreenView();

  /// The world as it stands.
  Bitmap Capture();
  /// Captures into a PNG file. Logs the reason when it fails.
  bool SaveScreenshot(const std::filesystem::path& path) { return Capture().SavePng(path); }
  /// As a slow window does.
  void LowerQuality();
  /// Of the last capture.
  DrawStats Stats() const { return stats; }

 private:
  explicit OffscreenView(std::unique_ptr<GlWindow> window);

  std::unique_ptr<GlWindow> window;
  std::unique_ptr<Renderer> renderer;
  DrawStats stats;
};

}  // namespace engine
