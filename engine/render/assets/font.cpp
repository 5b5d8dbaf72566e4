/*
 * Loads one font file per weight with FreeType and turns its characters into signed distance
 * fields. `Get` creates a font on first request, `GetGlyph` measures a character in em and caches
 * it, and `Rasterize` draws that glyph finely and converts the picture to distances. Metrics and
 * outlines share one FreeType face whose glyph slot is overwritten by each load, so values must be
 * read out before the next one.
 */
#include "engine/render/assets/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/render/assets/kerning_table.h"
#include "engine/render/bitmap.h"

namespace engine {
namespace {

constexpr const char* kFolder = "/usr/share/fonts/opentype/league-spartan/";
// Indexed by `FontWeight`, so the order must match the enum.
constexpr std::array kFiles{"LeagueSpartan-Medium.otf", "LeagueSpartan-Bold.otf", "LeagueSpartan-ExtraBold.otf"};

constexpr int kFieldEm = 64;
// 0.1875 em at 64 texels per em is 12 texels.
constexpr int kFieldSpread = int(Font::kSpread * kFieldEm);
/// The field is measured on a picture this many times finer than itself.
constexpr int kFineness = 4;

/// For each cell, the squared distance to the nearest one whose `inside` equals `wanted`, as far as the spread reaches.
/// Only the two middle columns under each texel of the field are worked out.
std::vector<int> SquaredDistances(const std::vector<bool>& inside, Vec2i size, bool wanted) {
  // One texel beyond the spread, 13 * 4 = 52 cells, so that the cap lies outside the range the
  // field can show.
  constexpr int kReach = (kFieldSpread + 1) * kFineness;
  std::vector<int> vertical(inside.size()), squared(inside.size());
  for (int x = 0; x < size.x; ++x) {
    for (int y = 0, run = kReach; y < size.y; ++y) {
      vertical[y * size.x + x] = run = inside[y * size.x + x] == wanted ? 0 : std::min(run + 1, kReach);
    }
    // The first pass only saw wanted cells at smaller y. With one at row 2 of 5 it leaves 52 52 0
    // 1 2, and this pass makes that 2 1 0 1 2.
    for (int y = size.y - 2; y >= 0; --y) {
      vertical[y * size.x + x] = std::min(vertical[y * size.x + x], vertical[(y + 1) * size.x + x] + 1);
    }
  }
  const auto isMiddle = [](int fine) {
    return fine % kFineness == kFineness / 2 || fine % kFineness == kFineness / 2 - 1;
  };
  for (int y = 0; y < size.y; ++y) {
    if (!isMiddle(y)) continue;
    const int* row = &vertical[y * size.x];
    for (int x = 0; x < size.x; ++x) {
      if (!isMiddle(x)) continue;
      int best = row[x] * row[x];
      // A column `step` cells away adds at least `step` squared, so the search ends once that
      // cannot beat the best.
      for (int step = 1; step * step < best; ++step) {
        const int rise = std::min(row[std::max(x - step, 0)], row[std::min(x + step, size.x - 1)]);
        best = std::min(best, step * step + rise * rise);
      }
      squared[y * size.x + x] = best;
    }
  }
  return squared;
}

/// 0.5 on the edge, rising inwards.
Bitmap DistanceField(const std::vector<bool>& inside, Vec2i size) {
  const Vec2i fine = size * kFineness;
  const std::vector<int> toInside = SquaredDistances(inside, fine, true),
                         toOutside = SquaredDistances(inside, fine, false);
  Bitmap field(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // With 4 cells per texel the centre falls between cells 1 and 2, so the four cells around it
      // are averaged.
      const int middle = (y * kFineness + kFineness / 2) * fine.x + x * kFineness + kFineness / 2;
      float depth = 0;
      for (int cell : {middle, middle - 1, middle - fine.x, middle - fine.x - 1}) {
        // Distances run between cell centres, and the edge lies half a cell short of the nearest
        // opposite cell: the cells on either side of a straight edge get 0.5 and -0.5.
        depth += inside[cell] ? std::sqrt(float(toOutside[cell])) - 0.5f : 0.5f - std::sqrt(float(toInside[cell]));
      }
      // An average depth of 48 cells, the full spread, gives 1, a depth of 24 gives 0.75, and -48
      // gives 0.
      field.At(x, y).a = Color32::ToByte(0.5f + depth / 4 / (2 * kFieldSpread * kFineness));
    }
  }
  return field;
}

}  // namespace

struct Font::Face {
  // Closing the library also frees the face opened from it.
  ~Face() { FT_Done_FreeType(library); }

  float ToEm(long fontUnits) const { return float(fontUnits) / face->units_per_EM; }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
  float capHeight = 0;
  KerningTable kerningTable;
  std::unordered_map<char32_t, Glyph> glyphs;
  std::unordered_map<std::uint64_t, float> kernings;
};

const Font& Font::Get(FontWeight weight) {
  struct Loaded {
    std::array<std::unique_ptr<Font>, kFiles.size()> fonts;
  };
  std::unique_ptr<Font>& font = Global<Loaded>().fonts[std::size_t(weight)];
  if (!font) font.reset(new Font(weight));
  return *font;
}

Font::Font(FontWeight weight) : face(std::make_unique<Face>()) {
  const std::string path = std::string(kFolder) + kFiles[std::size_t(weight)];
  if (FT_Init_FreeType(&face->library) != 0 || FT_New_Face(face->library, path.c_str(), 0, &face->face) != 0) {
    Log::Error("Cannot read the font {}: install fonts-league-spartan", path);
    std::_Exit(EXIT_FAILURE);
  }
  FT_Set_Pixel_Sizes(face->face, 0, kFieldEm * kFineness);
  FT_Load_Char(face->face, 'H', FT_LOAD_NO_SCALE);
  face->capHeight = face->ToEm(face->face->glyph->metrics.horiBearingY);

  // With a zero length FreeType only reports the table's size. If the font has no such table the
  // length stays 0, and the empty `KerningTable` adjusts nothing.
  FT_ULong length = 0;
  FT_Load_Sfnt_Table(face->face, TTAG_GPOS, 0, nullptr, &length);
  std::vector<std::uint8_t> gpos(length);
  FT_Load_Sfnt_Table(face->face, TTAG_GPOS, 0, gpos.data(), &length);
  face->kerningTable = KerningTable(std::move(gpos));
}

Font::~Font() = default;

const Glyph& Font::GetGlyph(char32_t character) const {
  if (const auto known = face->glyphs.find(character); known != face->glyphs.end()) return known->second;

  const unsigned index = FT_Get_Char_Index(face->face, HasGlyph(character) ? character : U'?');
  // An `unordered_map` never moves its elements, so references survive later insertions.
  Glyph& glyph = face->glyphs.try_emplace(character, *this, index).first->second;
  FT_Load_Glyph(face->face, index, FT_LOAD_NO_SCALE);
  const FT_Glyph_Metrics& metrics = face->face->glyph->metrics;
  glyph.advance = face->ToEm(metrics.horiAdvance);
  if (metrics.width > 0) {
    const Vec2 corner(face->ToEm(metrics.horiBearingX), face->ToEm(metrics.horiBearingY - metrics.height));
    const Vec2 size(face->ToEm(metrics.width), face->ToEm(metrics.height));
    // Rounding up makes the quad a whole number of texels: a width of 0.51 em is 32.64 texels,
    // becomes 33, and with 12 on each side 57.
    const Vec2 wholeTexels = glm::ceil(size * float(kFieldEm)) / float(kFieldEm);
    glyph.quad = {corner.x - kSpread, corner.y - kSpread, wholeTexels.x + 2 * kSpread, wholeTexels.y + 2 * kSpread};
  }
  return glyph;
}

bool Font::HasGlyph(char32_t character) const { return FT_Get_Char_Index(face->face, character) != 0; }

float Font::Kerning(char32_t left, char32_t right) const {
  // The left character fills the upper 32 bits, so "AV" and "VA" get separate entries.
  const auto [entry, isNew] = face->kernings.try_emplace(std::uint64_t{left} << 32 | right);
  if (isNew) entry->second = face->ToEm(face->kerningTable.Adjustment(GetGlyph(left).index, GetGlyph(right).index));
  return entry->second;
}

float Font::CapHeight() const { return face->capHeight; }

Bitmap Glyph::Rasterize(int) const {
  // A blank has an empty quad, so the size is kept to at least one texel.
  const Vec2i size = glm::max(Vec2i(glm::round(quad.Size() * float(kFieldEm))), 1), fine = size * kFineness;
  std::vector<unsigned char> coverage(std::size_t(fine.x) * fine.y);
  FT_Bitmap target{.rows = unsigned(fine.y),
                   .width = unsigned(fine.x),
                   .pitch = fine.x,
                   .buffer = coverage.data(),
                   .num_grays = 256,
                   .pixel_mode = FT_PIXEL_MODE_GRAY,
                   .palette_mode = 0,
                   .palette = nullptr};

  FT_Load_Glyph(font.face->face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
  FT_Outline& outline = font.face->face->glyph->outline;
  constexpr float kOutlineUnitsPerEm = 64 * kFieldEm * kFineness;
  // Moves the quad's lower left corner to the bitmap's origin, in FreeType's 1/64 pixels: 64 * 64
  // * 4 = 16384 per em.
  FT_Outline_Translate(&outline, std::lround(-quad.x * kOutlineUnitsPerEm), std::lround(-quad.y * kOutlineUnitsPerEm));
  FT_Outline_Get_Bitmap(font.face->library, &outline, &target);

  std::vector<bool> inside(coverage.size());
  for (std::size_t i = 0; i < coverage.size(); ++i) inside[i] = coverage[i] >= 128;
  return DistanceField(inside, size);
}

}  // namespace engine
