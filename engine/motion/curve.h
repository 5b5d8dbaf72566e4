#pragma once

#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/data/json_form.h"
#include "engine/motion/ease.h"

namespace engine {

template <class T>
struct Key {
  float time = 0;
  T value{};
  Ease ease = Ease::Linear;  ///< Of the way from the key before to this one.
};

/// A value that changes over time, given by keys. It holds still before the first key and after the last.
template <class T>
class KeyedValue {
 public:
  KeyedValue() = default;
  explicit KeyedValue(T constant) : keys{{0, constant}} {}
  /// The keys are in order of time.
  KeyedValue(std::initializer_list<Key<T>> keys) : keys(keys) {}
  explicit KeyedValue(std::vector<Key<T>> keys) : keys(std::move(keys)) {}

  /// `T{}` when there are no keys.
  T Evaluate(float time) const {
    if (keys.empty()) return T{};
    if (time < keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
      const Key<T>&from = keys[i - 1], &to = keys[i];
      if (time < to.time) {
        return Lerp(from.value, to.value, engine::Evaluate(to.ease, (time - from.time) / (to.time - from.time)));
      }
    }
    return keys.back().value;
  }

  bool IsEmpty() const { return keys.empty(); }
  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
  std::span<const Key<T>> Keys() const { return keys; }

 private:
  std::vector<Key<T>> keys;
};

/// Data writes a curve as a constant (`1`), an ease from 0 to 1 (`"OutBack"`), values spread evenly over 0..1
/// (`[0, 1, 0]`), or keys of time, value and optionally ease (`[[0, 0], [0.5, 1, "OutQuad"], [1, 0, "InQuad"]]`).
using Curve = KeyedValue<float>;
/// Written like a curve: `"#FFAA00"`, `["#FFFFFF", "#FFFFFF00"]` or `[[0, "#FFFFFF"], [0.8, "#FF000000"]]`.
using ColorCurve = KeyedValue<Color>;

template <>
struct JsonForm<Curve> {
  static bool Read(const Json& json, Curve& value);
  static void Write(const Curve& value, Json& json);
};
template <>
struct JsonForm<ColorCurve> {
  static bool Read(const Json& json, ColorCurve& value);
  static void Write(const ColorCurve& value, Json& json);
};

}  // namespace engine
