#include "engine/scene/loading/asset_store.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/loading/data_reader.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

std::unique_ptr<Asset> AsAsset(std::unique_ptr<Tracked> made, std::string_view problem) {
  if (!dynamic_cast<Asset*>(made.get())) throw DataError(std::string(problem));
  return std::unique_ptr<Asset>(static_cast<Asset*>(made.release()));
}

/// The type that the JSON names, else the declared one.
const TypeInfo& TypeFor(const Json& json, const TypeInfo* declared) {
  // A type may have a field of that name itself; then only a text there names a type.
  const Json* name = FindMember(json, "type");
  const TypeInfo* named = name && name->is_string() ? FindType(name->get_ref<const std::string&>()) : nullptr;
  if (named) return *named;
  if (declared && (!name || declared->FindField("type"))) return *declared;
  throw DataError(name ? "there is no type " + DumpJson(*name) : "it needs a \"type\"");
}

std::unique_ptr<Asset> Create(const TypeInfo& type) {
  std::unique_ptr<Tracked> made(type.create && type.asTracked ? type.asTracked(type.create()) : nullptr);
  return AsAsset(std::move(made), "it needs a \"type\" that is an asset");
}

}  // namespace

AssetStore& AssetStore::Get() { return World::System<AssetStore>(); }

AssetStore::~AssetStore() {
  while (!owned.empty()) owned.pop_back();
}

Asset& AssetStore::Load(const std::string& path, const TypeInfo* declared) {
  if (const auto known = byPath.find(path); known != byPath.end()) return *known->second;
  try {
    if (declared && declared->loadFile) {
      Asset& asset = Keep(AsAsset(declared->loadFile(path), "it is missing or unreadable"), path);
      return Finish(asset);
    }
    const Json& json = documents.Get(path);
    const TypeInfo* ofFile = documents.TypeOfFile(path);
    const TypeInfo& type = TypeFor(json, ofFile ? ofFile : declared);
    // Known before it is filled, so that assets can refer to each other.
    return Fill(Keep(Create(type), path), type, json, path);
  } catch (const std::exception& error) {
    byPath.erase(path);
    throw DataError(fmt::format("{}: {}", path, error.what()));
  }
}

Asset& AssetStore::LoadInPlace(const Json& json, const std::string& source, const TypeInfo& declared) {
  if (const auto known = byPlace.find(&json); known != byPlace.end()) return *known->second;
  const TypeInfo& type = TypeFor(json, &declared);
  Asset& asset = Fill(*owned.emplace_back(Create(type)), type, json, source);
  byPlace[&json] = &asset;
  return asset;
}

Asset& AssetStore::Keep(std::unique_ptr<Asset> asset, const std::string& path) {
  asset->path = path;
  asset->name = path.substr(path.find_last_of("/#") + 1);
  byPath[path] = asset.get();
  return *owned.emplace_back(std::move(asset));
}

Asset& AssetStore::Fill(Asset& asset, const TypeInfo& type, const Json& json, const std::string& source) {
  if (auto* prefab = dynamic_cast<Prefab*>(&asset)) {
    Json description = documents.Expand(json, source);
    if (!description.contains("name")) description["name"] = prefab->name;
    prefab->name = description["name"].is_string() ? description["name"].get<std::string>() : "";
    prefab->description = std::make_unique<const Json>(std::move(description));
    prefab->source = source;
  } else {
    DataReader reader;
    reader.ReadAsset(json, type, asset, source);
    if (!reader.Problems().empty()) throw DataError(Join(reader.Problems(), "; "));
  }
  return Finish(asset);
}

Asset& AssetStore::Finish(Asset& asset) {
  try {
    asset.OnLoad();
  } catch (const std::exception& error) {
    throw DataError(error.what());
  }
  loaded.push_back(&asset);
  return asset;
}

Asset* Assets::Load(std::string_view path, const ReferenceType& wanted) {
  try {
    Asset& asset = AssetStore::Get().Load(std::string(path), wanted.AssetType());
    if (wanted.Fits(asset)) return &asset;
    Log::Error("{}: it is an asset of another type", path);
  } catch (const DataError& error) {
    Log::Error(error.what());
  }
  return nullptr;
}

bool Assets::Exists(std::string_view path) {
  try {
    return AssetStore::Get().documents.Has(std::string(path));
  } catch (const DataError&) {
    return true;  // It exists; loading it says what is wrong.
  }
}

std::span<Asset* const> Assets::All() { return AssetStore::Get().loaded; }

}  // namespace engine
