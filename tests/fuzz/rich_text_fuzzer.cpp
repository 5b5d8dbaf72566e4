/*
 * Runs arbitrary bytes through the rich text, plain text and markup-stripping functions, and
 * checks the characters of the first.
 */
#include <cmath>

#include "engine/ui/text/rich_text.h"
#include "tests/fuzz/fuzzer.h"

void tests::Fuzz(std::string_view input) {
  std::vector<engine::ui::RichCharacter> characters;
  engine::ui::ParseRichText(input, 40, characters);
  for (const engine::ui::RichCharacter& character : characters) {
    Require(character.code <= 0x10FFFF, "every character is in Unicode");
    // Zero is a valid scale; NaN and infinity are not.
    Require(std::isfinite(character.style.scale) && character.style.scale >= 0, "every character has a size");
  }
  engine::ui::ParsePlainText(input, characters);
  engine::ui::StripMarkup(input);
}
