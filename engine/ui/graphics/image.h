#pragma once

#include "engine/motion/curve.h"
#include "engine/render/assets/sprite.h"
#include "engine/ui/graphics/graphic.h"

namespace engine::ui {

/// How a part of an image is shown: from the left, from the bottom, or clockwise from the top.
enum class FillMode { kNone, kHorizontal, kVertical, kRadial };
inline EnumInfo DescribeEnum(FillMode) { return {"FillMode", {"none", "horizontal", "vertical", "radial"}}; }

/// A sprite multiplied by a colour, or plain colour without one. A sprite with borders is sliced; any other keeps its
/// proportions unless told not to.
class Image final : public Graphic {
 public:
  static void Describe(Type<Image>& type);

  Image() : Graphic(true) {}

  Sprite* GetSprite() const { return sprite; }
  void SetSprite(Sprite* value);
  void SetKeepAspect(bool value) { Change(keepAspect, value); }

  FillMode GetFillMode() const { return fillMode; }
  void SetFillMode(FillMode value) { Change(fillMode, value); }
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float value) { Change(fillAmount, Clamp01(value)); }

  /// Multiplies the colour, from the top (0) to the bottom (1), or from left to right. An empty one has no effect.
  const ColorCurve& Gradient() const { return gradient; }
  void SetGradient(ColorCurve value);

  std::optional<Extent> Measure(Axis axis) override;

 private:
  void BuildQuads(const Rect& rect, std::vector<PaintVertex>& quads) override;

  Rect DrawnArea(const Rect& rect) const;
  Rect FilledPart(const Rect& area) const;
  void AddSlices(const Rect& area, const Rect& shown, std::vector<PaintVertex>& quads) const;
  void AddFan(const Rect& area, std::vector<PaintVertex>& quads) const;
  PaintVertex MakeVertex(const Rect& area, Vec2 position, Vec2 uv) const;

  Ref<Sprite> sprite;
  bool keepAspect = true;
  float borderScale = 1;
  FillMode fillMode = FillMode::kNone;
  float fillAmount = 1;
  bool fillReversed = false;
  ColorCurve gradient;
  Axis gradientAxis = kVertical;
};

}  // namespace engine::ui
