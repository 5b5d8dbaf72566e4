/*
 * Sorts the members of a JSON object into collections by type and passes each value on to
 * `DynamicVariable`. `Raw` holds the JSON last accepted for a key and lets an update skip members
 * that have not changed. A changed member goes to `Raw` first, then to the readers, and last to
 * the typed collection, whose entries notify their subscribers.
 */
#include "sdk/services/variables/dvr_database.h"

#include <fmt/format.h>

#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/liveops/config_group.h"
#include "sdk/services/variables/dynamic_variable.h"

namespace sdk::Tarvik {
namespace {

constexpr char kLogCategory[] = "PelkoGames.Tarvik.DvrDatabase";
constexpr int kIndent = 2;

int ToInt(const std::string& key, const engine::Json& number) {
  // Unsigned numbers are compared as unsigned: read as signed, 18446744073709551615 would turn
  // into -1 and seem to fit.
  const bool fits = number.is_number_unsigned() ? std::in_range<int>(number.get<std::uint64_t>())
                                                : std::in_range<int>(number.get<std::int64_t>());
  if (!fits) throw std::overflow_error(fmt::format("The value of {} does not fit in 32 bits.", key));
  return number.get<int>();
}

}  // namespace

void DvrDatabase::Update(const engine::Json& variables) {
  // The whole loop shares one handler, so members stored before a failure stay stored and those
  // after it are not reached.
  try {
    for (const auto& [key, value] : variables.items()) {
      const auto* known = Raw.TryGet(key);
      if (!known || !engine::JsonEquals(*known->Value(), value)) Store(key, value);
    }
  } catch (const std::exception&) {
    LoggerFactory::Create(kLogCategory)
        ->LogError("There was an error trying to update DVR database", std::current_exception());
  }
}

void DvrDatabase::Store(const std::string& key, const engine::Json& value) {
  // A refused null leaves the earlier value of the key in place; it does not delete the variable.
  if (value.is_null() || value.is_binary()) {
    return LoggerFactory::Create(kLogCategory)
        ->LogWarning(
            fmt::format("Cannot recognize standard type {} : please get in touch with your publishing manager.",
                        value.is_null() ? "Null" : "Bytes"));
  }

  if (value.is_string() && value.get_ref<const std::string&>().size() > liveops::kLongestVariableText) {
    return liveops::WarnOfOverlongText(key, value.get_ref<const std::string&>().size());
  }
  Raw.AddOrSet(key, std::make_shared<const engine::Json>(value), /*allowNew=*/true);
  // The JSON type alone picks the collection: 1 goes to `Ints` and 1.0 to `Doubles`. When a key
  // changes type, its entry under the old type stays as it was.
  if (value.is_boolean()) {
    Set(Booleans, key, value.get<bool>());
  } else if (value.is_number_integer()) {
    Set(Ints, key, ToInt(key, value));
  } else if (value.is_number_float()) {
    Set(Doubles, key, value.get<double>());
  } else if (value.is_string()) {
    Set(Strings, key, value.get<std::string>());
  } else if (std::string text = engine::DumpJson(value, kIndent); text.size() <= liveops::kLongestVariableText) {
    Set(Strings, key, std::move(text));
  } else {
    liveops::WarnOfOverlongText(key, text.size());
  }
}

template <class T>
void DvrDatabase::Set(DvrCollection<T>& collection, std::string_view key, T value) {
  // The readers first, so that a subscriber who reads the variable sees the value that it is told of.
  DynamicVariable<T>::Set(key, value);
  // With `AllowNewValues` off, this updates only keys that already have an entry, while the
  // readers above have received the value either way.
  collection.AddOrSet(key, std::move(value), AllowNewValues);
}

}  // namespace sdk::Tarvik
