/*
 * Copies, flips and saves pixels that lie row after row without gaps, which lets whole rows be
 * handled at once.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

void Bitmap::Paste(const Bitmap& source, Vec2i corner) {
  // Without columns there is no pixel whose address could be taken.
  if (source.size.x == 0) return;
  for (int y = 0; y < source.size.y; ++y) std::copy_n(&source.At(0, y), source.size.x, &At(corner.x, corner.y + y));
}

void Bitmap::FlipVertically() {
  // With five rows, 0 and 4 swap, then 1 and 3; the middle one stays.
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + size.x, &At(0, size.y - 1 - y));
}

bool Bitmap::SavePng(const std::filesystem::path& path) const {
  // The surface borrows the pixels, so freeing it leaves them alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(Data()), size.x, size.y, 32,
                                                            size.x * int(sizeof(Color32)), SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
  if (!saved) Log::Error("Cannot write {}: {}", path.string(), SDL_GetError());
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace engine
