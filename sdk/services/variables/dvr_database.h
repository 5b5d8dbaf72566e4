#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/json.h"
#include "sdk/services/variables/dvr_collection.h"

namespace sdk::Tarvik {

/// The remote variables by type, for callers that want to hear of changes:
/// `Booleans.GetOrCreate("FAST_RV_ENABLED", false).Subscribe(...)`. Keys are never removed. Main thread only.
class DvrDatabase {
 public:
  /// Stores the members of the object `variables` here and in `DynamicVariable`. A value that does not fit its type
  /// is logged and ends the update; a text longer than `liveops::kLongestVariableText` is refused with a warning.
  void Update(const engine::Json& variables);

  /// Without `Raw`.
  std::size_t Count() const { return Booleans.Count() + Ints.Count() + Doubles.Count() + Strings.Count(); }

  DvrCollection<bool> Booleans;
  DvrCollection<int> Ints;
  DvrCollection<double> Doubles;
  DvrCollection<std::string> Strings;  ///< Also objects and arrays, as indented JSON text.
  /// The last value received for each key, whatever its type.
  DvrCollection<std::shared_ptr<const engine::Json>> Raw;
  bool AllowNewValues = true;

 private:
  void Store(const std::string& key, const engine::Json& value);
  template <class T>
  void Set(DvrCollection<T>& collection, std::string_view key, T value);
};

}  // namespace sdk::Tarvik
