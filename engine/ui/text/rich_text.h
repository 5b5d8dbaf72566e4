#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine::ui {

/// What the open tags say about a character.
struct CharacterStyle {
  std::optional<Color> color;
  float scale = 1;  ///< Of the text's own size.
  bool bold = false;
  std::string_view material;  ///< Points into the markup.
};

/// A character to show, or an inline sprite.
struct RichCharacter {
  char32_t code = 0;
  std::optional<int> sprite;
  CharacterStyle style;
};

/// Reads UTF-8 with the tags `<color=#RRGGBB>`, `<size=40>`, `<size=50%>`, `<size=+4>`, `<b>`, `<material=name>`,
/// `<sprite=0>` and `<br>` into `characters`, which is cleared first. `textSize` is what absolute sizes are related to.
///
/// Nothing is an error: an unclosed tag lasts to the end, a stray closing tag or a bad value has no effect, whatever is
/// not one of these tags is plain text, and invalid UTF-8 becomes U+FFFD.
void ParseRichText(std::string_view markup, float textSize, std::vector<RichCharacter>& characters);

/// As `ParseRichText`, but taking tags for plain text.
void ParsePlainText(std::string_view text, std::vector<RichCharacter>& characters);

/// The text without its tags and inline sprites.
std::string StripMarkup(std::string_view markup);

}  // namespace engine::ui
