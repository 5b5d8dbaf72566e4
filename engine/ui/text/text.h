#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/assets/sprite.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/text/text_layout.h"

namespace engine::ui {

/// What `<material=name>` changes.
struct TextMaterial {
  static void Describe(Type<TextMaterial>& type);

  std::optional<Color> color;
  std::optional<Color> outlineColor;
};

/// Text with the markup of `ParseRichText`. It wraps, and shrinks until it fits its rectangle, unless told not to.
class Text final : public Graphic {
 public:
  static void Describe(Type<Text>& type);

  Text() : Graphic(false) {}

  /// With its markup.
  const std::string& GetText() const { return text; }
  /// Costs a comparison when the text is the same.
  void SetText(std::string_view value);
  /// Without markup.
  std::string PlainText() const;

  float FontSize() const { return format.size; }
  void SetFontSize(float size) { Reformat(format.size, std::max(size, 0.0f)); }
  void SetAlignment(Alignment alignment) { Reformat(format.alignment, alignment); }
  /// Without it, tags are shown as they stand.
  void SetRich(bool rich) { Reformat(format.rich, rich); }
  Color OutlineColor() const { return outlineColor; }
  void SetOutlineColor(Color value) { Change(outlineColor, value); }
  /// What `<sprite=index>` shows.
  void SetSprite(int index, Sprite* sprite);

  /// The room that the text takes at its full size, wrapped within `maxWidth`.
  Vec2 PreferredSize(float maxWidth = TextLayout::kUnlimited);
  /// The size and the area in the object's own space with which it is shown.
  float ShownFontSize() { return Arranged().FittedSize(); }
  Rect ShownBounds() { return Arranged().Bounds(); }

  std::optional<Extent> Measure(Axis axis) override;

 private:
  enum class Pass { kShadow, kOutline, kFace };

  void BuildQuads(const Rect& rect, std::vector<PaintVertex>& quads) override;

  template <class T>
  void Reformat(T& setting, T value) {
    if (Change(setting, value)) InvalidateShape();
  }
  void InvalidateShape();
  TextLayout& Shaped();
  const TextLayout& Arranged();
  void AddPass(Pass pass, std::vector<PaintVertex>& quads) const;
  PaintVertex LookOf(const TextLayout::Piece& piece, Pass pass) const;

  std::string text;
  TextLayout::Format format;
  /// These two are in em.
  float outline = 0;
  Vec2 shadow{0, 0};
  Color outlineColor = Color::Black();
  Color shadowColor{0, 0, 0, 0.5f};
  std::vector<Ref<Sprite>> sprites;
  std::map<std::string, TextMaterial, std::less<>> materials;

  TextLayout layout;
  bool isShaped = false;
  std::optional<Rect> arrangedFor;
};

}  // namespace engine::ui
