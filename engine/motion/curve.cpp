/*
 * Reads and writes curves of numbers and colours as JSON. Both kinds share the templates here,
 * which leave the forms of keys to `ReadKeys`, and only a number curve may also be the bare name
 * of an ease.
 */
#include "engine/motion/curve.h"

#include <nlohmann/json.hpp>

#include "engine/data/json_mapping.h"
#include "engine/motion/key_reader.h"

namespace engine {
namespace {

// On failure the curve keeps the value it had.
template <class T>
bool ReadCurve(const Json& json, KeyedValue<T>& curve) {
  auto keys = ReadKeys<T>(json, 1, Ease::Linear, [](const Json& item, T& value) { return FromJson(item, value); });
  if (keys) curve = std::move(*keys);
  return keys.has_value();
}

// Writes full keys whatever form was read: a constant 2 becomes `[[0, 2, "Linear"]]`, and a curve
// without keys an empty array.
template <class T>
void WriteCurve(const KeyedValue<T>& curve, Json& json) {
  json = Json::array();
  for (const Key<T>& key : curve.Keys()) {
    json.push_back(Json::array({JsonFromFloat(key.time), ToJson(key.value), EnumName(key.ease)}));
  }
}

}  // namespace

bool JsonForm<Curve>::Read(const Json& json, Curve& value) {
  const std::optional<Ease> ease = ReadEase(json);
  // The ease belongs to the second key, because a key's ease shapes the way that leads to it.
  if (ease) value = Curve{{0, 0}, {1, 1, *ease}};
  return ease || ReadCurve(json, value);
}

void JsonForm<Curve>::Write(const Curve& value, Json& json) { WriteCurve(value, json); }

bool JsonForm<ColorCurve>::Read(const Json& json, ColorCurve& value) { return ReadCurve(json, value); }

void JsonForm<ColorCurve>::Write(const ColorCurve& value, Json& json) { WriteCurve(value, json); }

}  // namespace engine
