#pragma once

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/render/frame/draw_list_builder.h"

namespace engine {

namespace gl {
class Device;
}

/// Draws the world. An OpenGL ES 3.0 context must be current for as long as it lives.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// Draws the world as it stands, at the size of the `Screen`, without showing it.
  DrawStats Draw();
  /// Copies the last frame to the context's window.
  void Present() const;
  /// The last frame.
  Bitmap ReadPixels() const;
  /// Where the CPU does the drawing, gives up smooth edges at the first call and soft shadows at the second.
  void LowerQuality();

 private:
  DrawListBuilder builder;
  std::unique_ptr<gl::Device> device;
};

}  // namespace engine
