#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// A JSON value whose objects keep the order of their members. Only declared here: a file that looks inside one
/// includes <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

inline constexpr int kMaxJsonDepth = 64;

/// Nothing if `text` is not one JSON value, or nests deeper than `kMaxJsonDepth`; `error` then says why and where.
/// A byte order mark and comments are skipped.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);
/// The same, but leaving out the strings at the places in `omittedStrings`, in rising order. A place counts the
/// strings of the text as they are written, keys too, from 0. A key left out takes its value with it; a string value
/// left out is missing from its object or list. A place that the text does not reach fails it.
std::optional<Json> ParseJson(std::string_view text, std::string* error, std::span<const std::size_t> omittedStrings);

/// Compact text, or one member a line with `indent` blanks a level. Bytes that are not UTF-8 become U+FFFD.
std::string DumpJson(const Json& value, int indent = -1);

/// Deep equality that ignores the order of members and tells 1 from 1.0.
bool JsonEquals(const Json& a, const Json& b);

/// The member of that name; null if there is none or `object` is not an object.
const Json* FindMember(const Json& object, std::string_view name);

/// The number that is written with the shortest digits of `value`: 0.1, where plain widening gives 0.10000000149.
Json JsonFromFloat(float value);

}  // namespace engine
