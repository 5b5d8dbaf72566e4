#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/loading/documents.h"

namespace engine {

/// Owns the world's assets. Its functions throw `DataError`, again at each try.
class AssetStore final : public Tracked {
 public:
  static AssetStore& Get();
  ~AssetStore() override;

  /// `declared` may be null for a file that names its type.
  Asset& Load(const std::string& path, const TypeInfo* declared);
  /// An asset that is written in place in `source`. Every reader of that `json` gets the same one.
  Asset& LoadInPlace(const Json& json, const std::string& source, const TypeInfo& declared);
  /// Destroys the assets of `type` that were loaded from a file and that no field of an object in an open scene, nor
  /// of another asset, refers to. A later `Load` reads them again. Returns how many went.
  std::size_t ReleaseUnreferenced(const TypeInfo& type);

  Documents documents;
  /// Those that loaded, oldest first.
  std::vector<Asset*> loaded;

 private:
  Asset& Keep(std::unique_ptr<Asset> asset, const std::string& path);
  Asset& Fill(Asset& asset, const TypeInfo& type, const Json& json, const std::string& source);
  Asset& Finish(Asset& asset);

  std::vector<std::unique_ptr<Asset>> owned;
  std::unordered_map<std::string, Asset*> byPath;
  std::map<const Json*, Asset*> byPlace;
};

}  // namespace engine
