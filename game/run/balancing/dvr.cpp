/*
 * Reads the remote variables and replaces a value that breaks its rule with the default.
 * RemoteVariable fetches through Served, which also warns when the JSON sent is of another kind
 * than the variable, and then asks its NumberRule or TextRule whether the value will do. All
 * warnings go through one global set of hashes, so a variable that is read every frame does not
 * fill the log.
 */
#include "game/run/balancing/dvr.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/stable_hash.h"
#include "engine/core/text.h"
#include "engine/data/json.h"
#include "game/run/balancing/balancing_text.h"
#include "sdk/services/variables/dynamic_variable.h"
#include "sdk/services/variables/tarvik_config.h"

namespace game {
namespace {

/// The values that were refused and told, by a hash of the key and the value.
struct RefusedValues {
  std::unordered_set<std::uint64_t> told;
};

template <class T>
std::uint64_t HashOf(std::string_view key, const T& value) {
  std::uint64_t valueHash = 0;
  // A string_view's own bytes are a pointer and a length, which differ between equal texts, so its
  // characters are hashed instead.
  if constexpr (std::is_same_v<T, std::string_view>) {
    valueHash = engine::StableHash(value);
  } else {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    valueHash = engine::StableHash(std::string_view(bytes, sizeof(T)));
  }
  // Without the multiplication, a key and a value with the same text would cancel to 0, and
  // swapping the two would give the same hash. The factor is odd, so it loses no bits of the
  // value's hash.
  return engine::StableHash(key) ^ (valueHash * 0x9E3779B97F4A7C15);
}

/// A value as a warning shows it: a text quoted and cut short, in plain characters.
template <class T>
std::string Shown(const T& value) {
  if constexpr (std::is_same_v<T, std::string_view>) {
    constexpr std::size_t kLongest = 80;
    std::string shown = engine::ForLog(value.substr(0, kLongest));
    // The cut may fall inside a multi-byte character; each byte outside plain ASCII becomes its
    // own question mark. A text of 100 bytes shows its first 80, then its full length.
    for (char& c : shown) c = c >= ' ' && c <= '~' ? c : '?';
    if (value.size() <= kLongest) return fmt::format("\"{}\"", shown);
    return fmt::format("\"{}...\" ({} bytes)", shown, value.size());
  } else if constexpr (std::is_same_v<T, bool>) {
    return value ? "true" : "false";
  } else {
    return engine::NumberText(value);
  }
}

/// The label of a field is not read, but there must be one.
std::optional<std::string_view> LabelledNumber(std::string_view field) {
  const std::size_t comma = field.find(',');
  // \"Label,5\" gives \"5\"; \"5\", \",5\" and \"Label,5,6\" give nothing.
  if (comma == 0 || comma == std::string_view::npos || field.find(',', comma + 1) != std::string_view::npos) {
    return std::nullopt;
  }
  return field.substr(comma + 1);
}

/// The texts of the numbers, as the form cuts them; nothing when it cannot.
std::optional<std::vector<std::string>> NumberTexts(TextRule::Form form, std::string_view text) {
  std::vector<std::string> items;
  if (form == TextRule::Form::kIntegers) {
    // Each item is trimmed, so \"1, 2\" is read like \"1,2\".
    for (const std::string& item : engine::Split(text, ',')) items.emplace_back(engine::Trim(item));
    return items;
  }
  // Only the ends are trimmed here. Two blanks in a row leave an empty field between them, which
  // has no comma and so refuses the whole text.
  for (const std::string& field : engine::Split(engine::Trim(text), ' ')) {
    const std::optional<std::string_view> number = LabelledNumber(field);
    if (!number) return std::nullopt;
    items.emplace_back(*number);
  }
  return items;
}

bool HasCount(const TextRule& rule, std::size_t count) {
  // With groups of 3, 6 numbers pass, while 7 or none do not. Without repeats the count must match
  // exactly.
  return rule.repeats ? count > 0 && count % rule.count == 0 : count == rule.count;
}

std::string RangesText(const TextRule& rule) {
  std::vector<std::string> ranges;
  for (std::size_t index = 0; index < rule.rangeCount; ++index) {
    ranges.push_back(fmt::format("from {} to {}", rule.ranges[index].min, rule.ranges[index].max));
  }
  return rule.rangeCount == 1 ? ranges.front() : engine::Join(ranges, ", then ");
}

/// Tells once in the app's run that a value of the server is refused.
template <class T>
void WarnOfRefusal(std::string_view key, const T& value, const std::string& accepted, const T& defaultValue) {
  // insert() reports true only for a hash that is new, so the set is tested and updated in one
  // step.
  if (engine::Global<RefusedValues>().told.insert(HashOf(key, value)).second) {
    engine::Log::Warning("The remote value {} is {}, which is not {}: its default {} is used instead.", key,
                         Shown(value), accepted, Shown(defaultValue));
  }
}

/// What the store keeps of a JSON value for a variable of type `T`: a server's 1 is an integer, not a double.
template <class T>
bool IsOfType(const engine::Json& value) {
  if constexpr (std::is_same_v<T, bool>) return value.is_boolean();
  if constexpr (std::is_same_v<T, int>) return value.is_number_integer();
  if constexpr (std::is_same_v<T, double>) return value.is_number_float();
  // Objects and lists count as texts, so a text variable that is sent one causes no warning about
  // its kind.
  if constexpr (std::is_same_v<T, std::string>) return value.is_string() || value.is_object() || value.is_array();
}

std::string_view KindOf(const engine::Json& value) {
  if (value.is_boolean()) return "true or false";
  if (value.is_number_integer()) return "a whole number";
  if (value.is_number_float()) return "a number with a decimal point";
  if (value.is_string()) return "a text";
  return value.is_object() ? "a JSON object" : "a JSON list";
}

// Uses the same words as the overload above, so that a warning names the kind sent and the kind
// expected in like terms.
template <class T>
std::string_view KindOf() {
  if constexpr (std::is_same_v<T, bool>) return "true or false";
  if constexpr (std::is_same_v<T, int>) return "a whole number";
  if constexpr (std::is_same_v<T, double>) return "a number with a decimal point";
  if constexpr (std::is_same_v<T, std::string>) return "a text";
}

/// Once for each key and kind in the app's run, since some variables are read every frame.
template <class T>
void WarnOfWrongType(std::string_view key, const engine::Json& sent, std::string_view expected, const T& defaultValue) {
  const std::string_view kind = KindOf(sent);
  // The kind is hashed in place of the value: another value of the same wrong kind stays silent, a
  // different wrong kind is told.
  if (engine::Global<RefusedValues>().told.insert(HashOf(key, kind)).second) {
    engine::Log::Warning("The remote value {} is {}, where {} is expected: its default {} is used instead.", key, kind,
                         expected, Shown(defaultValue));
  }
}

}  // namespace

template <class T>
std::string NumberRule<T>::Description() const {
  return fmt::format("from {} to {}", engine::NumberText(min), engine::NumberText(max));
}

// The template's body is in this file, so Description links only for the types instantiated here.
template struct NumberRule<int>;
template struct NumberRule<double>;

// Nothing means refused. An empty list means accepted without numbers, which is what free text
// gives.
std::optional<std::vector<int>> TextRule::Numbers(std::string_view text) const {
  // Tested before the text is split, so an overlong one costs no more than this comparison.
  if (text.size() > longest) return std::nullopt;
  if (form == Form::kAny) return std::vector<int>{};
  const std::optional<std::vector<std::string>> items = NumberTexts(form, text);
  if (!items || !HasCount(*this, items->size())) return std::nullopt;
  std::vector<int> numbers;
  for (const std::string& item : *items) {
    const std::optional<int> number = engine::ParseNumber<int>(item);
    // The ranges repeat in turn, chosen by how many numbers have been read: with two ranges, the
    // first, third and fifth numbers use the first one. rangeCount must be at least 1 for any form
    // with numbers.
    const IntegerRange& range = ranges[numbers.size() % rangeCount];
    if (!number || *number < range.min || *number > range.max) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

bool TextRule::Accepts(std::string_view text) const { return Numbers(text).has_value(); }

std::string TextRule::Description() const {
  const std::string groups = repeats ? fmt::format("groups of {} ", count) : fmt::format("{} ", count);
  const std::string length = fmt::format("in at most {} bytes", longest);
  switch (form) {
    case Form::kAny:
      return fmt::format("a text of at most {} bytes", longest);
    case Form::kIntegers:
      return fmt::format("{}integers between commas, {}, {}", groups, RangesText(*this), length);
    case Form::kLabelled:
      return fmt::format("{}fields \"Label,integer\" between blanks, {}, {}", groups, RangesText(*this), length);
  }
  return {};
}

template <class T>
T RemoteVariable<T>::operator()() const {
  const Value value = Served();
  if (rule.Accepts(value)) return T(value);
  // Left out for bool when compiling, so a refused bool gets its default without this warning.
  if constexpr (!std::is_same_v<T, bool>) WarnOfRefusal(value, rule.Description());
  return T(defaultValue);
}

template <class T>
std::vector<int> RemoteVariable<T>::Numbers() const requires std::is_same_v<T, std::string> {
  const Value value = Served();
  if (std::optional<std::vector<int>> numbers = rule.Numbers(value)) return std::move(*numbers);
  WarnOfRefusal(value, rule.Description());
  // The default goes through the same rule, so it has to satisfy it: otherwise the caller gets an
  // empty list.
  return rule.Numbers(defaultValue).value_or(std::vector<int>{});
}

template <class T>
auto RemoteVariable<T>::Served() const -> Value {
  const Value value = sdk::DynamicVariable<T>::Get(key, defaultValue);
  // This looks at the JSON as it was sent, and only to warn: the value returned is the one from
  // Get either way. A key that the server did not send is passed over.
  if (const auto* sent = sdk::Tarvik::Config::DvrDatabase().Raw.TryGet(key); sent && !IsOfType<T>(*sent->Value())) {
    WarnOfWrongType(key, *sent->Value(), KindOf<T>(), defaultValue);
  }
  return value;
}

template <class T>
void RemoteVariable<T>::WarnOfRefusal(Value value, const std::string& accepted) const {
  // A refused value equal to the default is not reported, since replacing it changes nothing.
  if (value != defaultValue) game::WarnOfRefusal(key, value, accepted, defaultValue);
}

template <class T>
void RemoteVariable<T>::WarnOfUnread(Value value,
                                     std::string_view accepted) const requires std::is_same_v<T, std::string> {
  // Puts the caller's own account of what it accepts before that of the rule.
  WarnOfRefusal(value, fmt::format("{}, {}", accepted, rule.Description()));
}

// As with NumberRule, a variable of another type would not link. It would also need its own branch
// in IsOfType and KindOf.
template struct RemoteVariable<bool>;
template struct RemoteVariable<int>;
template struct RemoteVariable<double>;
template struct RemoteVariable<std::string>;

// Each call reads the shipped file again to serve as the default. The rule given here sets the
// length, to the same limit that ParseBalancing applies; the cells are judged there.
std::string DVR::BALANCING_WORLDS() {
  const std::string builtIn = ReadBalancingFile(kShippedTableFile);
  return RemoteVariable<std::string>{"BALANCING_WORLDS", builtIn, TextRule{.longest = kLongestTable}}();
}

}  // namespace game
