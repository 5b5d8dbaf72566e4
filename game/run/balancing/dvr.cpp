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

namespace game {
namespace {

/// The values that were refused and told, by a hash of the key and the value.
struct RefusedValues {
  std::unordered_set<std::uint64_t> told;
};

template <class T>
std::uint64_t HashOf(std::string_view key, const T& value) {
  std::uint64_t valueHash = 0;
  if constexpr (std::is_same_v<T, std::string_view>) {
    valueHash = engine::StableHash(value);
  } else {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    valueHash = engine::StableHash(std::string_view(bytes, sizeof(T)));
  }
  return engine::StableHash(key) ^ (valueHash * 0x9E3779B97F4A7C15);
}

/// A value as a warning shows it: a text quoted and cut short, in plain characters.
template <class T>
std::string Shown(const T& value) {
  if constexpr (std::is_same_v<T, std::string_view>) {
    constexpr std::size_t kLongest = 80;
    std::string shown;
    for (const char c : value.substr(0, kLongest)) shown += c >= ' ' && c <= '~' ? c : '?';
    return fmt::format("\"{}{}\"", shown, value.size() > kLongest ? "..." : "");
  } else {
    return engine::NumberText(value);
  }
}

/// Calls `each` with every item between commas, blanks around it trimmed, until it answers false.
template <class Each>
bool EveryItem(std::string_view text, Each each) {
  while (true) {
    const std::size_t comma = text.find(',');
    if (!each(engine::Trim(text.substr(0, comma)))) return false;
    if (comma == std::string_view::npos) return true;
    text.remove_prefix(comma + 1);
  }
}

bool AcceptsIntegers(const TextRule& rule, std::string_view text) {
  std::size_t index = 0;
  return EveryItem(text, [&](std::string_view item) {
    const std::optional<int> number = engine::ParseNumber<int>(item);
    const IntegerRange& range = rule.ranges[index++ % rule.rangeCount];
    return !number || (*number >= range.min && *number <= range.max);
  });
}

std::string RangesText(const TextRule& rule) {
  std::vector<std::string> ranges;
  for (std::size_t index = 0; index < rule.rangeCount; ++index) {
    ranges.push_back(fmt::format("from {} to {}", rule.ranges[index].min, rule.ranges[index].max));
  }
  return rule.rangeCount == 1 ? ranges.front() : "alternately " + engine::Join(ranges, " and ");
}

}  // namespace

template <class T>
std::string NumberRule<T>::Description() const {
  return fmt::format("from {} to {}", engine::NumberText(min), engine::NumberText(max));
}

template struct NumberRule<int>;
template struct NumberRule<double>;

bool TextRule::Accepts(std::string_view text) const {
  switch (form) {
    case Form::kAny:
      return true;
    case Form::kIntegers:
      return AcceptsIntegers(*this, text);
    case Form::kTest:
      return test(text);
  }
  return false;
}

std::string TextRule::Description() const {
  switch (form) {
    case Form::kAny:
      return "any text";
    case Form::kIntegers:
      return "integers between commas, " + RangesText(*this);
    case Form::kTest:
      return std::string(accepted);
  }
  return {};
}

template <class T>
T RemoteVariable<T>::operator()() const {
  const Value value = sdk::DynamicVariable<T>::Get(key, defaultValue);
  if (rule.Accepts(value)) return T(value);
  if constexpr (!std::is_same_v<T, bool>) {
    if (engine::Global<RefusedValues>().told.insert(HashOf(key, value)).second) {
      engine::Log::Warning("The remote value {} is {}, which is not {}: its default {} is used instead.", key,
                           Shown(value), rule.Description(), Shown(defaultValue));
    }
  }
  return T(defaultValue);
}

template struct RemoteVariable<bool>;
template struct RemoteVariable<int>;
template struct RemoteVariable<double>;
template struct RemoteVariable<std::string>;

bool remote_rules::WorldPackNumbersHold(std::string_view text) {
  constexpr std::size_t kFieldsInGroup = 5;
  constexpr int kFirstWorld = 2, kLastWorld = 10, kMostQuantity = 1'000'000;
  std::size_t field = 0;
  for (const std::string& each : engine::Split(engine::Trim(text), ' ')) {
    const std::vector<std::string> parts = engine::Split(each, ',');
    const std::optional<int> number =
        parts.size() == 2 ? engine::ParseNumber<int>(engine::Trim(parts[1])) : std::nullopt;
    const bool isWorld = field++ % kFieldsInGroup == 0;
    if (number && (*number < (isWorld ? kFirstWorld : 0) || *number > (isWorld ? kLastWorld : kMostQuantity))) {
      return false;
    }
  }
  return true;
}

std::string DVR::BALANCING_WORLDS() {
  const std::string builtIn = ReadBalancingFile("balancing/worlds.csv");
  return RemoteVariable<std::string>{"BALANCING_WORLDS", builtIn}();
}

}  // namespace game
