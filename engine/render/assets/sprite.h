#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/paint/picture.h"
#include "engine/scene/asset.h"

namespace engine {

/// An SVG picture, named in data as "sprites/icons/gem". Loading reads only its size and borders.
class Sprite final : public Asset, public Picture {
 public:
  struct Borders {
    float left = 0, top = 0, right = 0, bottom = 0;
  };

  static void Describe(Type<Sprite>& type);
  /// Null unless the root element gives a width and a height, or a view box.
  static std::unique_ptr<Sprite> FromSvg(std::string svg);

  /// In UI units.
  Vec2 Size() const { return size; }
  /// The nine-slice borders, in the same units.
  const Borders& GetBorders() const { return borders; }
  bool IsSliced() const { return borders.left + borders.top + borders.right + borders.bottom > 0; }

  int ChooseLevel(Vec2 pixels, float pixelsPerUnit) const override;
  Bitmap Rasterize(int level) const override;

 private:
  static std::unique_ptr<Sprite> Load(std::string_view path);

  std::string svg;
  Vec2 size{0, 0};
  Borders borders;
};

}  // namespace engine
