/*
 * Builds a draw list from the world, hands it with the atlas to the OpenGL device, and copies or
 * reads back the device's output afterwards.
 */
#include "engine/render/renderer.h"

#include "engine/render/gl/device.h"

namespace engine {

Renderer::Renderer() : device(std::make_unique<gl::Device>()) {}

// Here `gl::Device` is complete, as `unique_ptr` needs it to be for deletion.
Renderer::~Renderer() = default;

DrawStats Renderer::Draw() {
  const DrawList& list = builder.Build();
  device->Draw(list, builder.GetAtlas());
  return list.Stats();
}

void Renderer::LowerQuality() { device->LowerQuality(); }

void Renderer::Present() const { device->Output().CopyTo(0, device->Output().Size()); }

Bitmap Renderer::ReadPixels() const {
  Bitmap bitmap(device->Output().Size());
  device->Output().Bind();
  glReadPixels(0, 0, bitmap.Size().x, bitmap.Size().y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Data());
  bitmap.FlipVertically();
  return bitmap;
}

}  // namespace engine
