/*
 * Reads size and nine-slice borders from an SVG's root tag, keeps the text, and draws it to a
 * bitmap on request. FromSvg turns away a picture without a positive size, and the divisions by
 * size in ChooseLevel and Rasterize rely on that. ChooseLevel turns a size on the screen into a
 * level, and Rasterize draws that level by adding attributes to the same root tag.
 */
#include "engine/render/assets/sprite.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/data/data_files.h"
#include "engine/render/bitmap.h"

namespace engine {
namespace {

/// A sprite that is stretched further than this, such as a glow behind a whole screen, gains nothing from more pixels.
constexpr float kMaxMagnification = 3;

// Pixels along the picture's longer side: 16 at level 0, then 32, 64 and so on.
int SideOf(int level) { return 16 << level; }

/// From "<svg" up to, but without, its ">". Empty if there is none.
std::string_view RootTag(std::string_view svg) {
  // Without "<svg" the second search starts at npos and fails as well, so testing `end` covers
  // both.
  const std::size_t start = svg.find("<svg"), end = svg.find('>', start);
  return end == svg.npos ? std::string_view() : svg.substr(start, end - start);
}

/// The numbers in an attribute's value, whatever units and separators stand between them.
std::vector<float> NumbersOf(std::string_view tag, std::string_view attribute) {
  const std::string opening = std::string(attribute) + '=';
  // The name must follow white space, so that "width" is not found inside "stroke-width".
  std::size_t at = tag.find(opening);
  while (at != tag.npos && !std::isspace(static_cast<unsigned char>(tag[at - 1]))) at = tag.find(opening, at + 1);
  if (at == tag.npos || at + opening.size() >= tag.size()) return {};
  const std::string_view quoted = tag.substr(at + opening.size());
  // Whatever follows the "=" counts as the quote, single or double. Without a closing one the
  // value runs to the end of the tag.
  const std::string_view value = quoted.substr(1, quoted.find(quoted.front(), 1) - 1);

  constexpr std::string_view kDigits = "0123456789.-";
  std::vector<float> numbers;
  for (std::size_t start = value.find_first_of(kDigits); start != value.npos;) {
    const std::size_t end = value.find_first_not_of(kDigits, start);
    // Text that does not parse becomes 0 rather than being dropped, so the callers' checks on the
    // count still hold.
    numbers.push_back(ParseNumber<float>(value.substr(start, end - start)).value_or(0));
    start = value.find_first_of(kDigits, end);
  }
  return numbers;
}

Bitmap Premultiplied(const SDL_Surface& surface) {
  Bitmap bitmap({surface.w, surface.h});
  SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch, SDL_PIXELFORMAT_RGBA32,
                    bitmap.Data(), surface.w * int(sizeof(Color32)));
  for (Color32& pixel : std::span(bitmap.Data(), surface.w * surface.h)) pixel = pixel.Premultiplied();
  return bitmap;
}

}  // namespace

void Sprite::Describe(Type<Sprite>& type) { type.LoadWith(&Sprite::Load); }

std::unique_ptr<Sprite> Sprite::Load(std::string_view path) {
  std::optional<std::string> svg = DataFiles::Read(std::string(path) + ".svg");
  return svg ? FromSvg(std::move(*svg)) : nullptr;
}

std::unique_ptr<Sprite> Sprite::FromSvg(std::string svg) {
  auto sprite = std::make_unique<Sprite>();
  const std::string_view tag = RootTag(svg);
  const std::vector<float> width = NumbersOf(tag, "width"), height = NumbersOf(tag, "height");
  if (const std::vector<float> box = NumbersOf(tag, "viewBox"); box.size() == 4) sprite->size = {box[2], box[3]};
  // Width and height win over the view box, but only as a pair: 64 and 32 with a box of 128 by 64
  // give 64 by 32.
  if (width.size() == 1 && height.size() == 1) sprite->size = {width[0], height[0]};
  if (sprite->size.x <= 0 || sprite->size.y <= 0) return nullptr;

  if (const std::vector<float> slice = NumbersOf(tag, "data-slice"); slice.size() == 4) {
    sprite->borders = {slice[0], slice[1], slice[2], slice[3]};
  }
  // `tag` points into the text, so the move has to wait until the last attribute is read.
  sprite->svg = std::move(svg);
  return sprite;
}

int Sprite::ChooseLevel(Vec2 pixels, float pixelsPerUnit) const {
  // Borders of a sliced picture keep their size in units however far it is stretched, so only the
  // density counts.
  const float scale = IsSliced() ? pixelsPerUnit : std::max(pixels.x / size.x, pixels.y / size.y);
  const float wanted = std::min(scale, kMaxMagnification) * std::max(size.x, size.y);
  // The 5% of slack avoids doubling the pixels for a trifle: 67 wanted pixels become 63.65, for
  // which a side of 64 is enough.
  int level = 0;
  while (level + 1 < kLevels && float(SideOf(level)) < wanted * 0.95f) ++level;
  return level;
}

Bitmap Sprite::Rasterize(int level) const {
  // A picture of 64 by 32 units becomes 32 by 16 pixels at level 1. A very thin one keeps at least
  // one pixel.
  const Vec2i pixels = glm::max(Vec2i(glm::round(size * float(SideOf(level)) / std::max(size.x, size.y))), 1);

  // Later attributes replace earlier ones: these stretch the picture over whole pixels on both axes.
  const std::string_view tag = RootTag(svg);
  std::string fit = fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", pixels.x, pixels.y);
  // Without a view box the new width and height would only resize the canvas, so the old size
  // becomes the box that is scaled.
  if (NumbersOf(tag, "viewBox").empty()) fit += fmt::format(R"( viewBox="0 0 {} {}")", size.x, size.y);
  const std::string text = std::string(svg).insert(std::size_t(tag.data() - svg.data()) + tag.size(), fit);

  SDL_RWops* source = SDL_RWFromConstMem(text.data(), int(text.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, 0, 0);
  SDL_RWclose(source);
  if (!surface) {
    Log::Error("Cannot draw the sprite {}: {}", Path(), SDL_GetError());
    // Clear pixels of the expected size, so the caller can go on as usual.
    return Bitmap(pixels);
  }
  Bitmap bitmap = Premultiplied(*surface);
  SDL_FreeSurface(surface);
  return bitmap;
}

}  // namespace engine
