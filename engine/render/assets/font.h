#pragma once

#include <memory>

#include "engine/render/paint/picture.h"

namespace engine {

class Font;

/// One character of a font. Lengths are in em: multiply them by the font size.
class Glyph final : public Picture {
 public:
  Glyph(const Font& font, unsigned index) : Picture(true), font(font), index(index) {}

  int ChooseLevel(Vec2, float) const override { return 0; }
  Bitmap Rasterize(int level) const override;

  /// How far the pen moves on.
  float advance = 0;
  /// Where to paint the picture, from the pen on the baseline, y up. It includes `Font::kSpread` on every side, and is
  /// empty for a blank.
  Rect quad;

 private:
  friend class Font;
  const Font& font;
  unsigned index;
};

enum class FontWeight { kMedium, kBold, kExtraBold };

/// League Spartan, from the system's font folder. Needs no GPU. Main thread only. Lengths are in em.
class Font {
 public:
  /// How far a glyph's distance field reaches beyond its edge: the widest outline.
  static constexpr float kSpread = 0.1875f;

  /// Lives as long as the process. Stops the program with a message if the font is not installed.
  static const Font& Get(FontWeight weight = FontWeight::kBold);
  ~Font();

  /// A character that the font lacks gives "?". The reference stays valid.
  const Glyph& GetGlyph(char32_t character) const;
  bool HasGlyph(char32_t character) const;
  /// To add to the advance of `left`.
  float Kerning(char32_t left, char32_t right) const;

  /// Above and below the baseline, both positive. They are balanced so that capitals sit in the middle of a line.
  float Ascent() const { return (LineHeight() + CapHeight()) / 2; }
  float Descent() const { return LineHeight() - Ascent(); }
  float LineHeight() const { return 1.12f; }
  float CapHeight() const;

 private:
  friend class Glyph;
  struct Face;
  explicit Font(FontWeight weight);

  std::unique_ptr<Face> face;
};

}  // namespace engine
