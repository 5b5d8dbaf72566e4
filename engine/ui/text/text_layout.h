#pragma once

#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/assets/font.h"
#include "engine/ui/placement.h"
#include "engine/ui/text/rich_text.h"

namespace engine {
class Sprite;
inline EnumInfo DescribeEnum(FontWeight) { return {"FontWeight", {"medium", "bold", "extra-bold"}}; }
}  // namespace engine

namespace engine::ui {

/// Breaks characters into lines and places them. It keeps its buffers, so that a new text seldom allocates.
class TextLayout {
 public:
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  struct Format {
    float size = 48;
    FontWeight weight = FontWeight::kBold;
    float lineSpacing = 1;
    Alignment alignment = Alignment::kCenter;
    bool wrap = true;
    /// Wrapped lines of even length, as narrow as their number allows, so that no word is left alone on the last.
    bool balance = false;
    bool shrink = true;
    bool rich = true;
  };

  /// A glyph or an inline sprite.
  struct Piece {
    bool IsSprite() const { return code == 0; }

    const Picture* picture = nullptr;
    CharacterStyle style;
    Rect quad;       ///< From the pen, in em of the text's size.
    float advance;   ///< Likewise.
    char32_t code;   ///< 0 for a sprite.
    Vec2 pen{0, 0};  ///< In the box, once arranged.
  };

  /// `markup` must stay as it is until the next call. `<sprite=n>` without such a sprite takes no room.
  void Shape(std::string_view markup, const Format& format, std::span<const Ref<Sprite>> sprites);

  /// The room that the text takes at its full size within `maxWidth`.
  Vec2 Measure(float maxWidth = kUnlimited);

  /// Places the pieces in `box`, shrinking them if the format says so.
  void Arrange(const Rect& box);

  /// The results of `Arrange`: the size that was used, and the room taken.
  float FittedSize() const { return fittedSize; }
  const Rect& Bounds() const { return bounds; }
  std::span<const Piece> Pieces() const { return pieces; }

 private:
  struct Line {
    std::size_t begin, end;
    float width;
    float scale;  ///< Of its largest piece.
  };

  Piece ShapeGlyph(const RichCharacter& character, char32_t next) const;
  Piece ShapeSprite(const RichCharacter& character, const Sprite& sprite) const;
  /// Returns the room taken, in the units of `size`.
  Vec2 BreakLines(float size, float maxWidth);
  std::size_t EndOfLine(std::size_t begin, float maxWidth, bool splitWords) const;
  void AddLine(std::size_t begin, std::size_t end);
  float LargestFittingSize(Vec2 room);
  /// The narrowest width up to `maxWidth` that breaks the text into no more lines than `maxWidth` does.
  float BalancedWidth(float size, float maxWidth);

  Format format;
  std::vector<Piece> pieces;
  std::vector<Line> lines;
  float fittedSize = 0;
  Rect bounds;
};

}  // namespace engine::ui
