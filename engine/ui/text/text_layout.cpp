/*
 * Lays out text in two stages. Shaping, which must come first, turns characters and sprites into
 * pieces measured in em, so that trying another size needs no new shaping. Arranging picks a size
 * for the box, breaks the pieces into lines and gives each piece its pen position. Measuring,
 * fitting and balancing all go through `BreakLines`, which overwrites the lines of the call
 * before.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>

#include "engine/render/assets/sprite.h"

namespace engine::ui {
namespace {

constexpr float kSpriteHeight = 1.05f;
constexpr float kSpriteGap = 0.05f;
/// A text given exactly its measured size must fit, whatever the rounding.
constexpr float kTolerance = 0.01f;
/// A word that is too long shrinks the text down to this share of its size before it is split.
constexpr float kSplitWordsBelow = 0.5f;
// Each step halves the range, so ten leave 1/1024 of it: about 0.04 for a size of 40.
constexpr int kFitSteps = 10;

bool IsSpace(char32_t code) { return code == U' ' || code == U'\t' || code == U'\n'; }

}  // namespace

void TextLayout::Shape(std::string_view markup, const Format& newFormat, std::span<const Ref<Sprite>> sprites) {
  // Shared by all layouts and keeps its memory between calls, so only one layout may be shaped at
  // a time.
  static std::vector<RichCharacter> characters;
  format = newFormat;
  if (format.rich) {
    ParseRichText(markup, format.size, characters);
  } else {
    ParsePlainText(markup, characters);
  }

  pieces.clear();
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const RichCharacter& character = characters[i];
    // A negative index becomes huge in the cast and so is out of range. Such a sprite is left out,
    // as is a null one.
    if (!character.sprite) {
      pieces.push_back(ShapeGlyph(character, i + 1 < characters.size() ? characters[i + 1].code : 0));
    } else if (const auto index = std::size_t(*character.sprite); index < sprites.size() && sprites[index]) {
      pieces.push_back(ShapeSprite(character, *sprites[index]));
    }
  }
}

TextLayout::Piece TextLayout::ShapeGlyph(const RichCharacter& character, char32_t next) const {
  const Font& font = Font::Get(character.style.bold ? FontWeight::kExtraBold : format.weight);
  // A tab or a line break looks like a space, but its piece keeps the real code for `EndOfLine`.
  const Glyph& glyph = font.GetGlyph(IsSpace(character.code) ? U' ' : character.code);
  const float scale = character.style.scale;
  const float kerning = next ? font.Kerning(character.code, next) : 0;
  const Rect quad{glyph.quad.x * scale, glyph.quad.y * scale, glyph.quad.width * scale, glyph.quad.height * scale};
  return {quad.width > 0 ? &glyph : nullptr, character.style, quad, (glyph.advance + kerning) * scale, character.code};
}

TextLayout::Piece TextLayout::ShapeSprite(const RichCharacter& character, const Sprite& sprite) const {
  const float scale = character.style.scale;
  const float height = kSpriteHeight * scale;
  const float width = sprite.Size().y > 0 ? height * sprite.Size().x / sprite.Size().y : height;
  const float middleOfCapitals = Font::Get(format.weight).CapHeight() * scale / 2;
  const Rect quad{kSpriteGap * scale, middleOfCapitals - height / 2, width, height};
  return {&sprite, character.style, quad, width + 2 * kSpriteGap * scale, 0};
}

Vec2 TextLayout::Measure(float maxWidth) { return BreakLines(format.size, maxWidth); }

void TextLayout::Arrange(const Rect& box) {
  fittedSize = format.shrink ? LargestFittingSize(box.Size()) : format.size;
  const float width = format.balance && format.wrap ? BalancedWidth(fittedSize, box.width) : box.width;
  // The searches leave behind the lines of their last trial, so the lines are broken once more
  // with the result.
  const Vec2 taken = BreakLines(fittedSize, width);
  const Vec2 alignment = ToFraction(format.alignment);
  const Vec2 corner = box.Min() + (box.Size() - taken) * alignment;
  bounds = {corner.x, corner.y, taken.x, taken.y};

  const Font& font = Font::Get(format.weight);
  float top = bounds.Max().y;
  for (const Line& line : lines) {
    // Aligned in the whole box, not in the balanced width: a line of 120 centred in 200 starts at
    // 40.
    Vec2 pen{box.x + (box.width - line.width * fittedSize) * alignment.x,
             top - font.Ascent() * line.scale * fittedSize};
    for (std::size_t i = line.begin; i < line.end; ++i) {
      pieces[i].pen = pen;
      pen.x += pieces[i].advance * fittedSize;
    }
    top -= font.LineHeight() * line.scale * format.lineSpacing * fittedSize;
  }
}

float TextLayout::LargestFittingSize(Vec2 room) {
  const auto fits = [&](float size) {
    const Vec2 taken = BreakLines(size, room.x);
    return taken.x <= room.x + kTolerance && taken.y <= room.y + kTolerance;
  };
  if (fits(format.size)) return format.size;

  // `fitting` fits or is 0, and `tooLarge` does not fit. If no trial fits, the result is 0.
  float fitting = 0, tooLarge = format.size;
  for (int step = 0; step < kFitSteps; ++step) {
    const float size = (fitting + tooLarge) / 2;
    (fits(size) ? fitting : tooLarge) = size;
  }
  return fitting;
}

float TextLayout::BalancedWidth(float size, float maxWidth) {
  BreakLines(size, maxWidth);
  const std::size_t count = lines.size();
  if (count < 2) return maxWidth;
  // Any narrower than the text's length shared out among its lines, one more would be needed.
  float widest = maxWidth, narrowest = 0;
  // Lines of 180 and 40 in a box of 200 make the search run from 110 to 200.
  for (const Line& line : lines) narrowest += line.width * size / float(count);
  for (int step = 0; step < kFitSteps; ++step) {
    const float width = (narrowest + widest) / 2;
    BreakLines(size, width);
    (lines.size() <= count ? widest : narrowest) = width;
  }
  return widest;
}

Vec2 TextLayout::BreakLines(float size, float maxWidth) {
  const float limit = format.wrap && size > 0 ? (maxWidth + kTolerance) / size : kUnlimited;
  // When shrinking, a word 500 wide at size 40 would need size 16 to fit into 200; below 20 it may
  // be split instead.
  const bool splitWords = !format.shrink || size < format.size * kSplitWordsBelow;
  lines.clear();
  for (std::size_t begin = 0; begin < pieces.size(); begin = lines.back().end) {
    AddLine(begin, EndOfLine(begin, limit, splitWords));
  }

  const float lineHeight = Font::Get(format.weight).LineHeight();
  Vec2 taken{0, 0};
  for (const Line& line : lines) {
    taken.x = std::max(taken.x, line.width);
    // The spacing counts between lines only. With a line height of 1.2 and a spacing of 1.5, two
    // lines of scale 1 take 1.8 + 1.2 = 3 em.
    taken.y += lineHeight * line.scale * (&line == &lines.back() ? 1 : format.lineSpacing);
  }
  return taken * size;
}

std::size_t TextLayout::EndOfLine(std::size_t begin, float maxWidth, bool splitWords) const {
  std::size_t startOfWord = begin;
  float width = 0;
  for (std::size_t i = begin; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    if (piece.code == U'\n') return i + 1;
    width += piece.advance;
    // A space does not break the line even when it passes the limit; the next word does, and the
    // space stays behind at the end.
    if (IsSpace(piece.code)) {
      startOfWord = i + 1;
    } else if (width > maxWidth) {
      if (startOfWord > begin) return startOfWord;
      // A line takes at least one piece, or `BreakLines` would never get past it.
      if (splitWords && i > begin) return i;
    }
  }
  return pieces.size();
}

void TextLayout::AddLine(std::size_t begin, std::size_t end) {
  Line line{begin, end, 0, 0};
  float width = 0;
  for (std::size_t i = begin; i < end; ++i) {
    width += pieces[i].advance;
    if (IsSpace(pieces[i].code)) continue;
    // Set at visible pieces only, so that trailing spaces do not shift an aligned line.
    line.width = width;
    line.scale = std::max(line.scale, pieces[i].style.scale);
  }
  // Parsed scales are above 0, so this is a line of nothing but spaces. It takes its height from
  // its first piece.
  if (line.scale == 0) line.scale = pieces[begin].style.scale;
  lines.push_back(line);
}

}  // namespace engine::ui
