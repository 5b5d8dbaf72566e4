/*
 * Loads assets by path or from JSON written in place, hands out the same object at each request,
 * and destroys those that are no longer referred to. Load picks a type, creates the object,
 * registers it and only then fills it, which may load further assets through the same store.
 * Finish runs OnLoad and adds the asset to the loaded list. Ownership lies in one vector; the maps
 * and the loaded list hold plain pointers into it, so they must change together with it. The
 * Assets functions wrap the store for callers that expect a log line and not an exception.
 */
#include "engine/scene/loading/asset_store.h"

#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/loading/data_reader.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

std::unique_ptr<Asset> AsAsset(std::unique_ptr<Tracked> made, std::string_view problem) {
  // Checked while the pointer still owns the object, so that one of the wrong type is destroyed
  // when this throws. Null fails here too.
  if (!dynamic_cast<Asset*>(made.get())) throw DataError(std::string(problem));
  return std::unique_ptr<Asset>(static_cast<Asset*>(made.release()));
}

/// The type that the JSON names, else the declared one.
const TypeInfo& TypeFor(const Json& json, const TypeInfo* declared) {
  // A type may have a field of that name itself; then only a text there names a type.
  const Json* name = FindMember(json, "type");
  const TypeInfo* named = name && name->is_string() ? FindType(name->get_ref<const std::string&>()) : nullptr;
  if (named) return *named;
  // A "type" that names nothing known is an error, unless the declared type has a field called
  // "type": then the text is taken as that field's value.
  if (declared && (!name || declared->FindField("type"))) return *declared;
  throw DataError(name ? "there is no type " + DumpJson(*name) : "it needs a \"type\"");
}

std::unique_ptr<Asset> Create(const TypeInfo& type) {
  // A type that cannot be created, or is not tracked, gives null, which AsAsset turns into the
  // error.
  std::unique_ptr<Tracked> made(type.create && type.asTracked ? type.asTracked(type.create()) : nullptr);
  return AsAsset(std::move(made), "it needs a \"type\" that is an asset");
}

/// Takes out of `candidates` whatever a value refers to, through records, containers and owned objects.
class ReferenceFinder {
 public:
  explicit ReferenceFinder(std::set<const Tracked*>& candidates) : candidates(candidates) {}

  void InRecord(const TypeInfo& type, const void* record) {
    for (const FieldInfo& field : type.fields) {
      // With no candidate left there is nothing more to learn, so the search ends early.
      if (candidates.empty()) return;
      field.Read(record, [&](const void* value) { InValue(*field.type, value); });
    }
  }

  void InObject(const Object& object) {
    InRecord(TypeOf<Object>(), &object);
    for (const auto& component : object.Components()) {
      // The cast gives the start of the whole object, which may differ from the address of its
      // Component base. The fields are read relative to the type from GetType.
      InRecord(component->GetType(), dynamic_cast<const void*>(component.get()));
    }
    for (const Object* child : object.Children()) InObject(*child);
  }

 private:
  using Kind = ValueType::Kind;

  void InValue(const ValueType& type, const void* value) {
    switch (type.GetKind()) {
      case Kind::kReference:
        // A null reference, or one to something that is no candidate, erases nothing.
        candidates.erase(type.As<ReferenceType>().Get(value));
        break;
      case Kind::kRecord:
        InRecord(type.As<RecordType>().Info(), value);
        break;
      case Kind::kList: {
        const auto& list = type.As<ListType>();
        if (MayRefer(list.Item())) list.ForEach(value, [&](const void* item) { InValue(list.Item(), item); });
        break;
      }
      case Kind::kMap: {
        const auto& map = type.As<MapType>();
        if (MayRefer(map.Key()) || MayRefer(map.Item())) {
          map.ForEach(value, [&](const void* key, const void* item) {
            InValue(map.Key(), key);
            InValue(map.Item(), item);
          });
        }
        break;
      }
      case Kind::kOptional: {
        const auto& optional = type.As<OptionalType>();
        if (const void* item = optional.Get(value)) InValue(optional.Item(), item);
        break;
      }
      case Kind::kOwned: {
        const OwnedType::Target target = type.As<OwnedType>().Get(value);
        // Looked up by the type of the object that is held, so that fields of a derived type are
        // searched too.
        const TypeInfo* actual = target.address ? FindType(*target.type) : nullptr;
        if (actual) InRecord(*actual, target.address);
        break;
      }
      default:
        break;
    }
  }

  /// Lists of numbers and texts are long and hold nothing to find.
  static bool MayRefer(const ValueType& item) {
    switch (item.GetKind()) {
      case Kind::kBool:
      case Kind::kFloat:
      case Kind::kDouble:
      case Kind::kString:
      case Kind::kInteger:
      case Kind::kEnum:
      case Kind::kCustom:
        return false;
      default:
        return true;
    }
  }

  std::set<const Tracked*>& candidates;
};

}  // namespace

AssetStore& AssetStore::Get() { return World::System<AssetStore>(); }

// Destroys the newest first. The vector's own destructor promises no order.
AssetStore::~AssetStore() {
  while (!owned.empty()) owned.pop_back();
}

Asset& AssetStore::Load(const std::string& path, const TypeInfo* declared) {
  // The asset found may still be in the middle of being filled. If A refers to B and B back to A,
  // the second request for A ends here and gets its address, where it would otherwise load A
  // without end.
  if (const auto known = byPath.find(path); known != byPath.end()) return *known->second;
  try {
    // A type with its own file loader bypasses the JSON documents: there are no fields to fill,
    // only OnLoad to run.
    if (declared && declared->loadFile) {
      Asset& asset = Keep(AsAsset(declared->loadFile(path), "it is missing or unreadable"), path);
      return Finish(asset);
    }
    const Json& json = documents.Get(path);
    // What the documents know about the file's type goes before what the caller declared.
    const TypeInfo* ofFile = documents.TypeOfFile(path);
    const TypeInfo& type = TypeFor(json, ofFile ? ofFile : declared);
    // Known before it is filled, so that assets can refer to each other.
    return Fill(Keep(Create(type), path), type, json, path);
  } catch (const std::exception& error) {
    // Forgotten, so that the next request tries again and fails again, and does not get a
    // half-filled asset. The object itself stays in the owned list, as others in a cycle may
    // already point to it.
    byPath.erase(path);
    throw DataError(fmt::format("{}: {}", path, error.what()));
  }
}

Asset& AssetStore::LoadInPlace(const Json& json, const std::string& source, const TypeInfo& declared) {
  // The key is the address of the JSON node, so the node must stay where it is as long as its
  // entry is in use.
  if (const auto known = byPlace.find(&json); known != byPlace.end()) return *known->second;
  const TypeInfo& type = TypeFor(json, &declared);
  Asset& asset = Fill(*owned.emplace_back(Create(type)), type, json, source);
  // Noted only after filling has succeeded, so that a failure is met again at the next request.
  byPlace[&json] = &asset;
  return asset;
}

std::size_t AssetStore::ReleaseUnreferenced(const TypeInfo& type) {
  std::set<const Tracked*> unreferenced;
  for (const auto& asset : owned) {
    const Asset& held = *asset;
    const TypeInfo* own = FindType(typeid(held));
    // Candidates need a path, so assets written in place are not released here, though what they
    // refer to is still searched.
    if (!asset->path.empty() && own && own->IsA(type)) unreferenced.insert(asset.get());
  }
  ReferenceFinder finder(unreferenced);
  for (const auto& scene : Scenes::All()) finder.InObject(scene->Root());
  // What a kept asset refers to is kept too, also when it was kept only by another candidate.
  std::set<const Asset*> searched;
  // Say a scene refers to A and only A refers to B, both candidates. The scenes take A out, the
  // first round searches A and takes B out, and B is searched in its turn. The loop ends after a
  // round with nothing new to search. Two candidates that refer only to each other are not
  // reached, so both go.
  for (bool found = true; found && !unreferenced.empty();) {
    found = false;
    for (const auto& asset : owned) {
      if (unreferenced.contains(asset.get()) || !searched.insert(asset.get()).second) continue;
      const Asset& held = *asset;
      if (const TypeInfo* own = FindType(typeid(held))) finder.InRecord(*own, dynamic_cast<const void*>(&held));
      found = true;
    }
  }
  if (unreferenced.empty()) return 0;

  // The plain pointers go before their owner does. From the last erase on, the set holds addresses
  // of destroyed assets, good only for counting.
  std::erase_if(loaded, [&](const Asset* asset) { return unreferenced.contains(asset); });
  std::erase_if(byPath, [&](const auto& entry) { return unreferenced.contains(entry.second); });
  std::erase_if(owned, [&](const auto& asset) { return unreferenced.contains(asset.get()); });
  return unreferenced.size();
}

Asset& AssetStore::Keep(std::unique_ptr<Asset> asset, const std::string& path) {
  asset->path = path;
  // The part after the last "/" or "#": "prefabs/door" gives "door". Without either, npos + 1
  // wraps to 0 and the whole path is the name.
  asset->name = path.substr(path.find_last_of("/#") + 1);
  byPath[path] = asset.get();
  return *owned.emplace_back(std::move(asset));
}

Asset& AssetStore::Fill(Asset& asset, const TypeInfo& type, const Json& json, const std::string& source) {
  if (auto* prefab = dynamic_cast<Prefab*>(&asset)) {
    // A prefab is kept as its expanded JSON, from which copies are built later; no fields are read
    // here.
    Json description = documents.Expand(json, source);
    // A name in the data wins over the one from the path, and one that is not a text leaves the
    // name empty.
    if (!description.contains("name")) description["name"] = prefab->name;
    prefab->name = description["name"].is_string() ? description["name"].get<std::string>() : "";
    prefab->description = std::make_unique<const Json>(std::move(description));
    prefab->source = source;
  } else {
    DataReader reader;
    reader.ReadAsset(json, type, asset, source);
    // The reader goes on after a problem, so one error can list several.
    if (!reader.Problems().empty()) throw DataError(Join(reader.Problems(), "; "));
  }
  return Finish(asset);
}

Asset& AssetStore::Finish(Asset& asset) {
  try {
    asset.OnLoad();
  } catch (const std::exception& error) {
    // Whatever OnLoad throws becomes a DataError, the kind that callers of the store catch.
    throw DataError(error.what());
  }
  // Reached only on success, so a failed asset is not in this list.
  loaded.push_back(&asset);
  return asset;
}

Asset* Assets::Load(std::string_view path, const ReferenceType& wanted) {
  try {
    Asset& asset = AssetStore::Get().Load(std::string(path), wanted.AssetType());
    // Needed although the type was passed along: a path that is already known returns its asset
    // whatever type is asked for.
    if (wanted.Fits(asset)) return &asset;
    Log::Error("{}: it is an asset of another type", path);
  } catch (const DataError& error) {
    Log::Error(error.what());
  }
  return nullptr;
}

std::size_t Assets::ReleaseUnused(const TypeInfo& type) {
  const std::size_t released = AssetStore::Get().ReleaseUnreferenced(type);
#ifdef __GLIBC__
  // Their blocks sit among others in the allocator's heap, which keeps free pages until it is asked to return them.
  if (released > 0) malloc_trim(0);
#endif
  return released;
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
