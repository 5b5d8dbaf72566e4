#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/data/json.h"
#include "engine/data/type.h"

namespace engine {

/// A fault that keeps a whole file, or an entry of one, from being used.
struct DataError : std::runtime_error {
  using runtime_error::runtime_error;
};

/// The parsed JSON files of the data folders, and the rules that merge them. Every function throws `DataError`.
class Documents {
 public:
  /// In an expanded object: the prefab that it started from, which "#entry" paths below it are relative to.
  static constexpr std::string_view kSourceKey = "source";

  /// "file#entry" for "#entry" as written in the asset at `source`; any other path as it is.
  static std::string Resolve(std::string_view path, std::string_view source);

  /// Whether the file, or the entry of a file, exists.
  bool Has(const std::string& path);
  /// The paths of a file's entries, or its own path if it is one asset.
  std::vector<std::string> PathsIn(const std::string& file);
  /// The type that a file of several assets gives its entries; null without one.
  const TypeInfo* TypeOfFile(const std::string& path);
  /// An asset's JSON with what it takes from the entry that it is "like". It stays valid.
  const Json& Get(const std::string& path);

  /// The description of an object with its prefabs, styles and overrides merged in.
  Json Expand(const Json& object, const std::string& source);

  /// The prefabs that other files have built on so far.
  const std::set<std::string>& NestedPrefabs() const { return nestedPrefabs; }

 private:
  const Json& File(const std::string& file);
  const Json& Style(const std::string& name);
  const std::map<std::string, const Json*>& Styles();
  Json Compose(const Json& file, const std::string& entry, int depth);

  void Apply(const Json& change, const std::string& source, int depth, Json& object);
  void ApplyBases(const Json& change, const std::string& source, int depth, Json& object);

  std::map<std::string, Json> files;
  std::map<std::string, Json> entries;
  std::map<std::string, const Json*> styles;
  std::set<std::string> nestedPrefabs;
};

}  // namespace engine
