/*
 * Shows text in its rectangle. A change to the text, its format or its sprites only marks the
 * layout as stale; the work is done when a size or a mesh is asked for. Two steps are cached
 * apart: shaping depends on the content and the format, arranging on the box as well. Measuring
 * goes through `Shaped`, drawing through `Arranged`, which shapes first if it must. The quads are
 * then added pass by pass, from the shadow to the face.
 */
#include "engine/ui/text/text.h"

#include <algorithm>

namespace engine::ui {

void TextMaterial::Describe(Type<TextMaterial>& type) {
  type.Field("color", &TextMaterial::color);
  type.Field("outlineColor", &TextMaterial::outlineColor);
}

void Text::Describe(Type<Text>& type) {
  const auto describeSetting = [&type]<class T>(std::string_view name, T TextLayout::Format::*setting) {
    type.Property(
        name, [setting](const Text& self) { return self.format.*setting; },
        [setting](Text& self, T value) { self.Reformat(self.format.*setting, value); });
  };
  type.Base<Graphic>();
  // Also puts the text in front of an image on the same object.
  type.Order(1);
  type.Property("text", &Text::GetText, &Text::SetText);
  type.Property("size", &Text::FontSize, &Text::SetFontSize);
  describeSetting("align", &TextLayout::Format::alignment);
  describeSetting("weight", &TextLayout::Format::weight);
  describeSetting("wrap", &TextLayout::Format::wrap);
  describeSetting("balance", &TextLayout::Format::balance);
  describeSetting("shrink", &TextLayout::Format::shrink);
  describeSetting("lineSpacing", &TextLayout::Format::lineSpacing);
  describeSetting("rich", &TextLayout::Format::rich);
  type.Field("outline", &Text::outline);
  type.Property("outlineColor", &Text::OutlineColor, &Text::SetOutlineColor);
  type.Field("shadow", &Text::shadow);
  type.Field("shadowColor", &Text::shadowColor);
  type.Field("sprites", &Text::sprites);
  type.Field("materials", &Text::materials);
  type.Operation("SetText", &Text::SetText);
  type.Operation("SetFontSize", &Text::SetFontSize);
}

void Text::SetText(std::string_view value) {
  if (text == value) return;
  text = value;
  InvalidateShape();
}

std::string Text::PlainText() const { return format.rich ? StripMarkup(text) : text; }

void Text::SetSprite(int index, Sprite* sprite) {
  if (index < 0) return;
  // Grows the list but never shrinks it: index 3 in an empty list makes four entries, and the
  // layout leaves out the sprites of those still empty.
  sprites.resize(std::max(sprites.size(), std::size_t(index) + 1));
  Reformat(sprites[index], Ref(sprite));
}

Vec2 Text::PreferredSize(float maxWidth) {
  // Measuring breaks the lines of the same layout anew, so the next `Arranged` has to redo its
  // own.
  arrangedFor.reset();
  return Shaped().Measure(maxWidth);
}

// The height is that of the text wrapped to the present width, so the width must be settled before
// the vertical axis is measured.
std::optional<Extent> Text::Measure(Axis axis) {
  return Extent{.preferred = axis == kHorizontal ? PreferredSize().x : PreferredSize(GetRect().Width()).y};
}

void Text::InvalidateShape() {
  isShaped = false;
  arrangedFor.reset();
  InvalidateMesh();
  InvalidateLayout();
}

TextLayout& Text::Shaped() {
  if (!std::exchange(isShaped, true)) layout.Shape(text, format, sprites);
  return layout;
}

// An empty `arrangedFor`, as `InvalidateShape` and `PreferredSize` leave it, differs from any box
// and so forces a new arrangement even if the rectangle stayed the same.
const TextLayout& Text::Arranged() {
  const Rect& box = GetRect().LocalRect();
  if (std::exchange(arrangedFor, box) != box) Shaped().Arrange(box);
  return layout;
}

void Text::BuildQuads(const Rect&, std::vector<PaintVertex>& quads) {
  Arranged();
  // All outlines come before the first face, or each letter's outline would bite into its neighbour.
  if (shadow != Vec2(0)) AddPass(Pass::kShadow, quads);
  if (outline > 0) AddPass(Pass::kOutline, quads);
  AddPass(Pass::kFace, quads);
}

void Text::AddPass(Pass pass, std::vector<PaintVertex>& quads) const {
  for (const TextLayout::Piece& piece : layout.Pieces()) {
    if (!piece.picture || (piece.IsSprite() && pass != Pass::kFace)) continue;
    const Vec2 shift = pass == Pass::kShadow ? shadow * piece.style.scale : Vec2(0);
    PaintVertex vertex = LookOf(piece, pass);
    for (Vec2 corner : kQuadCorners) {
      // The pen is in the object's units, the quad and the shift are in em: a shadow of 0.05 on a
      // piece of scale 2 at size 20 moves by 2.
      vertex.position = {piece.pen + (piece.quad.Min() + piece.quad.Size() * corner + shift) * layout.FittedSize(), 0};
      vertex.uv = corner;
      quads.push_back(vertex);
    }
  }
}

PaintVertex Text::LookOf(const TextLayout::Piece& piece, Pass pass) const {
  const auto found = materials.find(piece.style.material);
  static const TextMaterial kPlain;
  const TextMaterial& material = found == materials.end() ? kPlain : found->second;
  // Opaque, so that the graphic's own alpha does not enter `face.a`, which is multiplied by
  // `Alpha()` below.
  const Color opaque = GetColor().WithAlpha(1);
  // A colour tag wins over the material, and the material over the graphic's colour. Sprites are
  // not tinted by any of them.
  const Color face = piece.IsSprite() ? Color::White() : piece.style.color.value_or(material.color.value_or(opaque));

  PaintVertex vertex{.position{}, .uv{}, .color{}, .picture = piece.picture};
  const float alpha = face.a * Alpha();
  // A fading text must not turn dark: its shadow goes first, and its outline is filled with the face's colour.
  const bool isShadow = pass == Pass::kShadow;
  // At an `alpha` of 0.5 the shadow keeps a quarter of its own.
  vertex.color = Color32::From(isShadow ? shadowColor.WithAlpha(shadowColor.a * alpha * alpha) : face.WithAlpha(alpha));
  if (pass != Pass::kFace) {
    vertex.outlineColor =
        Color32::From(isShadow ? shadowColor.WithAlpha(1) : material.outlineColor.value_or(outlineColor));
    vertex.outlineWidth = std::min(outline, Font::kSpread);
  }
  return vertex;
}

}  // namespace engine::ui
