/*
 * Checks rich text from markup to mesh. The first tests call the parser directly and need no
 * canvas; the others show labels and read back the font size, bounds and vertices that the layout
 * chose. Line heights are expected to be 1.12 times the font size, and bounds are relative to the
 * label's centre.
 */
#include "engine/ui/text/text.h"
#include "engine/core/global.h"

#include "engine/core/random.h"
#include "tests/engine/ui/ui_test.h"

namespace engine::ui {
namespace {

using TextTest = tests::UiTest;

TEST(RichTextTest, KnownTagsNeverShowAndAnythingElseDoes) {
  // Without the fixture, the test opens the engine's global state itself.
  const engine::GlobalScope globals;
  // A known tag vanishes even when it closes nothing or its value is nonsense, and its name may be
  // in capitals. An unknown or unfinished tag stays as text, a sprite leaves no character, and an
  // invalid byte becomes U+FFFD.
  const std::pair<const char*, const char*> cases[] = {
      {"3/35\n<size=50%>unlocked", "3/35\nunlocked"},
      {"Cannon</color>", "Cannon"},
      {"<sprite=0> Left : <material=\"Time\">01h<br>", " Left : 01h\n"},
      {"<color=nonsense><size=><sprite=x>plain", "plain"},
      {"a < b, <i>c</i> <> <<B>d", "a < b, <i>c</i> <> <d"},
      {"<color=#FF0000", "<color=#FF0000"},
      {"caf\xC3\xA9 \xFF", "caf\xC3\xA9 \xEF\xBF\xBD"},
  };
  for (const auto& [markup, plain] : cases) EXPECT_EQ(StripMarkup(markup), plain);
}

TEST(RichTextTest, TagsNestAndMayOverlap) {
  const engine::GlobalScope globals;
  std::vector<RichCharacter> read;
  // The outer colour closes before the size that opened inside it, so d keeps the size without a
  // colour. Scales are relative to the base of 40: 20 gives 0.5, and +10 gives 50 / 40 = 1.25. The
  // second closing size has nothing to close and must do no harm.
  ParseRichText("<color=#FF0000>a<size=20><color=#0000FF80>b</color>c</color>d</size></size><size=+10><b>e", 40, read);
  ASSERT_EQ(read.size(), 5u);
  EXPECT_EQ(read[1].style.color, (Color{0, 0, 1, 128 / 255.0f}));
  EXPECT_EQ(read[2].style.color, Color::Hex(0xFF0000));
  EXPECT_EQ(read[3].style.color, std::nullopt);
  EXPECT_EQ(read[3].style.scale, 0.5f);
  EXPECT_EQ(read[4].style.scale, 1.25f);
  EXPECT_TRUE(read[4].style.bold);
}

TEST_F(TextTest, AnyGarbageStaysInsideItsRectangle) {
  Show(R"({"name": "Label", "Rect": {"size": [300, 120]}, "Text": {"sprites": ["sprites/icons/gem"]}})");
  // The scraps include unfinished tags, sizes and sprite numbers out of range, and a UTF-8
  // sequence cut short, which may join up into something new when strung together.
  const std::string_view scraps[] = {"<",        ">",        "</size>", "<size=900%>", "<size=-99>",
                                     "<b>",      "\n",       " ",       "<sprite=0>",  "<sprite=-7>",
                                     "<color=#", "\xE2\x82", "=",       "Unbreakable"};
  Text& text = Get<Text>("Label");
  RandomGenerator chance;
  for (int round = 0; round < 300; ++round) {
    std::string markup;
    // Up to 39 scraps; every fortieth round has none, so an empty text must report a positive font
    // size too.
    for (int i = 0; i < round % 40; ++i) markup += scraps[chance.Range(0, int(std::size(scraps)))];
    text.SetText(markup);
    EXPECT_LE(text.ShownBounds().width, 300.1f) << markup;
    EXPECT_LE(text.ShownBounds().height, 120.1f) << markup;
    EXPECT_GT(text.ShownFontSize(), 0) << markup;
  }
}

TEST_F(TextTest, ItWrapsBeforeItShrinksAndShrinksBeforeItSplitsAWord) {
  Show(R"({"name": "Label", "Rect": {"size": [200, 400]}, "Text": {"size": 50, "align": "top-right"}})");
  Text& text = Get<Text>("Label");
  text.SetText("Merge boxes");
  EXPECT_EQ(text.ShownFontSize(), 50);
  // Two lines at the full size of 50, each 56 high: wrapping came first.
  EXPECT_NEAR(text.ShownBounds().height, 2 * 56, 0.01);
  // The rectangle reaches from -100 to 100 and from -200 to 200, so text aligned top right ends at
  // (100, 200).
  EXPECT_NEAR(glm::distance(text.ShownBounds().Max(), Vec2(100, 200)), 0, 0.01);

  // One word cannot wrap, so the font shrinks until the word just fills the width of 200, still on
  // a single line.
  text.SetText("Expeditions");
  EXPECT_LT(text.ShownFontSize(), 50);
  EXPECT_NEAR(text.ShownBounds().width, 200, 1);
  EXPECT_NEAR(text.ShownBounds().height, text.ShownFontSize() * 1.12f, 0.01);
}

// Balanced lines take as many lines as plain wrapping does, each of about the same length, so that the last is no
// orphan; a line that fits, or a text that does not wrap, stays as it was.
TEST_F(TextTest, BalancedLinesAreAsManyAndOfEvenLength) {
  // The two labels differ only in balance, which makes the plain one the measure for the other.
  Show(R"({"name": "Plain", "Rect": {"size": [900, 400]}, "Text": {"size": 46, "align": "top"}},
          {"name": "Even", "Rect": {"size": [900, 400]}, "Text": {"size": 46, "align": "top", "balance": true}})");
  Text& plain = Get<Text>("Plain");
  Text& even = Get<Text>("Even");
  const char* const cases[] = {"Fires slowly, and gets the most out of every bullet.", "A steady gun for every job.",
                               "Unbreakableunbreakableunbreakableunbreakable word"};
  for (const char* line : cases) {
    plain.SetText(line);
    even.SetText(line);
    EXPECT_EQ(even.ShownFontSize(), plain.ShownFontSize()) << line;
    EXPECT_NEAR(even.ShownBounds().height, plain.ShownBounds().height, 0.01) << line;
    EXPECT_LE(even.ShownBounds().width, plain.ShownBounds().width + 0.01) << line;
  }
  plain.SetText(cases[0]);
  even.SetText(cases[0]);
  // Two lines at the full 46 units, about 103 high; the next check relies on there being two.
  EXPECT_NEAR(even.ShownBounds().height, 2 * 46 * 1.12f, 1);
  // Two even lines of a text that plain wrapping ends with one word.
  EXPECT_LT(even.ShownBounds().width, 0.7f * plain.ShownBounds().width);
  // This text fits on one line, where balancing has nothing to even out.
  plain.SetText(cases[1]);
  even.SetText(cases[1]);
  EXPECT_NEAR(even.ShownBounds().width, plain.ShownBounds().width, 0.01);
}

TEST_F(TextTest, OutlinesLieBehindAllFacesAndSpritesKeepTheirColours) {
  // The material's yellow is opaque, but its face is expected with the label's alpha of 0x80 =
  // 128, as is the white sprite. The outlines keep an alpha of 255.
  Show(R"({"name": "Label", "Text": {"text": "a <material=Gold>b<sprite=0>", "color": "#FF000080", "outline": 0.1,
           "sprites": ["sprites/icons/gem"], "materials": {"Gold": {"color": "#FFFF00", "outlineColor": "#0000FF"}}}})");
  std::vector<Color32> colors;
  const auto vertices = Get<Text>("Label").GetMesh().vertices;
  // Each quad has four vertices, of which the first is enough for its colour. The space and the
  // sprite's outline add no quad, so five remain: two outlines, then two faces and the sprite.
  for (std::size_t i = 0; i < vertices.size(); i += 4) {
    colors.push_back(vertices[i].outlineWidth > 0 ? vertices[i].outlineColor : vertices[i].color);
  }
  EXPECT_EQ(colors, (std::vector<Color32>{
                        {0, 0, 0, 255}, {0, 0, 255, 255}, {255, 0, 0, 128}, {255, 255, 0, 128}, {255, 255, 255, 128}}));
}

}  // namespace
}  // namespace engine::ui
