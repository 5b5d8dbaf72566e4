/*
 * Turns UTF-8 markup into a flat list of characters and inline sprites, each with a copy of the
 * style in force where it stands. The parser walks the markup once: at each step it either
 * consumes a whole tag, which changes the current style or adds an entry, or it takes one code
 * point. Plain text takes the same path with tags switched off, and stripping parses in full, then
 * keeps the codes alone. A style's material is a view, so the markup must outlive the characters.
 */
#include "engine/ui/text/rich_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "engine/core/number_text.h"
#include "engine/core/text.h"

namespace engine::ui {
namespace {

// Both brackets count towards it. The limit keeps a lone `<` from searching all the text behind
// it.
constexpr std::size_t kMaxTagLength = 96;
constexpr float kMinScale = 0.05f;
constexpr float kMaxScale = 10;

constexpr std::pair<std::string_view, unsigned> kNamedColors[] = {
    {"white", 0xFFFFFF}, {"black", 0x000000},  {"red", 0xFF0000},    {"green", 0x00FF00},
    {"blue", 0x0000FF},  {"yellow", 0xFFFF00}, {"orange", 0xFF8000}, {"purple", 0xA020F0},
};

std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, rgb] : kNamedColors) {
    if (EqualsIgnoreCase(text, name)) return Color::Hex(rgb);
  }
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  unsigned digits = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
  // With eight digits the last two are the alpha: `#FF000080` gives the colour FF0000 and an alpha
  // of 128 / 255, about 0.5.
  return text.size() == 7 ? Color::Hex(digits) : Color::Hex(digits >> 8).WithAlpha(float(digits & 255) / 255);
}

std::optional<float> ParseScale(std::string_view text, float textSize) {
  const bool isPercent = text.ends_with('%');
  const auto number = ParseNumber<float>(isPercent ? text.substr(0, text.size() - 1) : text);
  if (!number || textSize <= 0) return std::nullopt;
  const bool isRelative = text.starts_with('+') || text.starts_with('-');
  return std::clamp(*number / (isPercent ? 100 : textSize) + (isRelative ? 1 : 0), kMinScale, kMaxScale);
}

struct Tag {
  std::string_view name;
  std::string_view value;
  bool closes;
  std::size_t length;
};

/// What looks like a tag at the start of `text`.
std::optional<Tag> PeekTag(std::string_view text) {
  if (!text.starts_with('<')) return std::nullopt;
  // Another `<` ends the search too, so in `< <b>` the first bracket stays text and the tag behind
  // it is still found.
  const std::size_t end = text.substr(0, kMaxTagLength).find_first_of("<>", 1);
  if (end == text.npos || text[end] != '>') return std::nullopt;
  const bool closes = text[1] == '/';
  const std::string_view inside = text.substr(1 + closes, end - 1 - closes);
  const std::size_t equals = std::min(inside.find('='), inside.size());
  // The value still begins with its `=`, hence that sign among the characters to trim.
  return Tag{inside.substr(0, equals), Trim(inside.substr(equals), "=\" "), closes, end + 1};
}

/// Remembers what one kind of tag replaced, so that tags of different kinds may be closed in any order.
template <class T>
class TagStack {
 public:
  explicit TagStack(T& current) : current(current) {}

  void Apply(const Tag& tag, const T& value) {
    if (!tag.closes) {
      // Levels past the eighth are counted but not saved, so that closing tags still pair up with
      // their opening ones.
      if (depth < outer.size()) outer[depth] = current;
      ++depth;
      current = value;
    } else if (depth > 0 && --depth < outer.size()) {
      current = outer[depth];
    }
  }

 private:
  T& current;
  std::array<T, 8> outer{};
  std::size_t depth = 0;
};

class Parser {
 public:
  Parser(float textSize, std::vector<RichCharacter>& characters) : textSize(textSize), characters(characters) {}

  void Parse(std::string_view markup, bool readsTags) {
    characters.clear();
    while (!markup.empty()) {
      // If `Apply` refuses a tag, only its `<` is taken as text here, and the rest follows
      // character by character.
      if (const auto tag = PeekTag(markup); readsTags && tag && Apply(*tag)) {
        markup.remove_prefix(tag->length);
      } else if (const char32_t code = TakeCodePoint(markup); code >= U' ' || code == U'\n' || code == U'\t') {
        characters.push_back({code, std::nullopt, style});
      }
    }
  }

 private:
  /// False for an unknown tag.
  bool Apply(const Tag& tag) {
    if (EqualsIgnoreCase(tag.name, "color")) {
      const auto color = ParseColor(tag.value);
      // A bad value is pushed as the current one again, so that its closing tag has a level of its
      // own to close.
      colors.Apply(tag, color ? color : style.color);
    } else if (EqualsIgnoreCase(tag.name, "size")) {
      scales.Apply(tag, ParseScale(tag.value, textSize).value_or(style.scale));
    } else if (EqualsIgnoreCase(tag.name, "b")) {
      weights.Apply(tag, true);
    } else if (EqualsIgnoreCase(tag.name, "material")) {
      materials.Apply(tag, tag.value);
    } else if (EqualsIgnoreCase(tag.name, "sprite")) {
      if (const auto index = ParseNumber<int>(tag.value)) characters.push_back({0, index, style});
    } else if (EqualsIgnoreCase(tag.name, "br")) {
      characters.push_back({U'\n', std::nullopt, style});
    } else {
      return false;
    }
    return true;
  }

  float textSize;
  std::vector<RichCharacter>& characters;
  CharacterStyle style;
  TagStack<std::optional<Color>> colors{style.color};
  TagStack<float> scales{style.scale};
  TagStack<bool> weights{style.bold};
  TagStack<std::string_view> materials{style.material};
};

}  // namespace

void ParseRichText(std::string_view markup, float textSize, std::vector<RichCharacter>& characters) {
  Parser(textSize, characters).Parse(markup, true);
}

void ParsePlainText(std::string_view text, std::vector<RichCharacter>& characters) {
  // No tag is applied, so the size given here has no effect.
  Parser(1, characters).Parse(text, false);
}

std::string StripMarkup(std::string_view markup) {
  std::vector<RichCharacter> characters;
  ParseRichText(markup, 1, characters);
  std::string text;
  for (const RichCharacter& character : characters) {
    if (!character.sprite) AppendCodePoint(text, character.code);
  }
  return text;
}

}  // namespace engine::ui
