/*
 * Checks sprites and font glyphs by turning them into bitmaps and reading single pixels. Sprites
 * come from SVG text written here or from the shipped files; glyphs come from the one font and
 * hold a distance field whose alpha rises towards the inside of the letter.
 */
#include <algorithm>
#include <span>

#include "engine/data/data_files.h"
#include "engine/render/assets/font.h"
#include "engine/render/assets/sprite.h"
#include "engine/render/bitmap.h"
#include "tests/engine/render/render_test.h"

namespace engine {
namespace {

using PictureTest = tests::RenderTest;

TEST_F(PictureTest, ASpriteKnowsItsBordersAndIsRasterisedAsLargeAsItIsDrawn) {
  // The stroke width comes before the width, so a search for the bare word would find the wrong
  // number. Of the slice numbers, the second is the top and the third the right.
  const auto sprite = Sprite::FromSvg(R"(<svg stroke-width="9" width="200px" height='100' data-slice="1 2 3 4">
    <rect width="100" height="100" fill="#FF0000" opacity="0.5"/></svg>)");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->Size(), Vec2(200, 100));
  EXPECT_EQ(sprite->GetBorders().top, 2);
  EXPECT_EQ(sprite->GetBorders().right, 3);

  const Bitmap bitmap = sprite->Rasterize(sprite->ChooseLevel({5000, 5000}, 0.5f));
  EXPECT_EQ(bitmap.Size(), Vec2i(128, 64));
  // The rectangle covers half the width, so it ends at pixel 64 of 128: 60 is inside and 68
  // outside. Red is 127, not 255, because colors are multiplied by their alpha.
  EXPECT_EQ(bitmap.At(60, 60), (Color32{127, 0, 0, 127}));
  EXPECT_EQ(bitmap.At(68, 60).a, 0);

  EXPECT_FALSE(Sprite::FromSvg("<svg></svg>"));
  EXPECT_FALSE(Sprite::FromSvg("not a picture"));
}

TEST_F(PictureTest, EveryShippedSpriteShowsSomething) {
  for (const std::string& file : DataFiles::List("sprites", ".svg")) {
    // Sprites are loaded by their path without the extension, which the listing includes.
    const Sprite* sprite = Assets::Load<Sprite>(file.substr(0, file.rfind('.')));
    ASSERT_TRUE(sprite) << file;
    const Bitmap bitmap = sprite->Rasterize(1);
    EXPECT_TRUE(std::ranges::any_of(std::span(bitmap.Data(), bitmap.Size().x * bitmap.Size().y), &Color32::a)) << file;
  }
}

TEST_F(PictureTest, TheFontKernsAndItsFieldsCrossOneHalfAtTheEdge) {
  const Font& font = Font::Get();
  EXPECT_LT(font.Kerning('A', 'V'), -0.02f);
  EXPECT_EQ(font.Kerning('H', 'H'), 0);
  EXPECT_EQ(font.GetGlyph(' ').quad.width, 0);
  // A character that the font lacks is shown as a question mark and takes up the same room.
  EXPECT_EQ(font.GetGlyph(U'\u4E16').advance, font.GetGlyph('?').advance);

  const Glyph& bar = font.GetGlyph('I');
  const Bitmap field = bar.Rasterize(0);
  // The quad has a margin of kSpread around the letter. Scaled from quad width to pixels, the
  // margin gives the column where the bar's left edge lies, and there the alpha crosses 128.
  const int row = field.Size().y / 2, edge = int(std::lround(Font::kSpread / bar.quad.width * float(field.Size().x)));
  EXPECT_LT(field.At(0, row).a, 12);
  EXPECT_LT(field.At(edge - 1, row).a, 128);
  EXPECT_GT(field.At(edge, row).a, 128);
}

}  // namespace
}  // namespace engine
