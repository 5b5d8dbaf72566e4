/*
 * Loads JSON files once, composes their entries and expands object descriptions into plain trees
 * without prefabs, styles or overrides. Get merges an entry over the one it is "like". Expand runs
 * Apply, which first lays down the prefab and then the styles through ApplyBases, and then the
 * object's own members on top, so the most specific value wins. Parsed files, composed entries and
 * styles stay in maps, whose nodes do not move, so the references and pointers handed out survive
 * later loads.
 */
#include "engine/scene/loading/documents.h"

#include <fmt/format.h>

#include "engine/data/data_files.h"
#include "engine/scene/prefab.h"

namespace engine {
namespace {

constexpr int kMaxDepth = 64;
constexpr std::string_view kExtension = ".json";

// Cuts the path at "#": "ui/panel#Button" gives "ui/panel". Without a "#", find gives npos and the
// whole path is kept, which is how callers recognise a path that names a file.
std::string FileOf(std::string_view path) { return std::string(path.substr(0, path.find('#'))); }

const std::string& Text(const Json& json, std::string_view key) {
  if (!json.is_string()) throw DataError(fmt::format("\"{}\" needs a name", key));
  return json.get_ref<const std::string&>();
}

const Json::object_t& Members(const Json& json, std::string_view what) {
  if (!json.is_object()) throw DataError(fmt::format("{} must be an object", what));
  return json.get_ref<const Json::object_t&>();
}

/// `object[key]`, except that the other members move when they need more room. Left to itself the object copies them,
/// with all that they hold, because its keys are constant.
Json& Member(Json& object, const std::string& key) {
  auto& members = object.get_ref<Json::object_t&>();
  if (const auto found = members.find(key); found != members.end()) return found->second;
  if (members.size() == members.capacity()) {
    Json::object_t roomier;
    roomier.reserve(2 * members.size() + 2);
    for (auto& [name, value] : members) roomier.emplace_back(name, std::move(value));
    members.swap(roomier);
  }
  return members.emplace_back(key, nullptr).second;
}

// Objects merge key by key at every depth; anything else replaces the old value whole. {"a": {"x":
// 1}} over {"a": {"y": 2}} gives both x and y, but a list replaces a list and does not extend it.
// A null in here is stored as a null; only Apply takes it as a removal.
void Merge(const Json& change, Json& value) {
  if (!change.is_object() || !value.is_object()) {
    value = change;
    return;
  }
  for (const auto& [key, member] : change.get_ref<const Json::object_t&>()) Merge(member, Member(value, key));
}

struct Match {
  Json* object = nullptr;
  int depth = 0;
  bool isAmbiguous = false;
};

// Walks the whole tree and keeps the match with the least depth, counted from 0 for direct
// children. A shallower match replaces the best and clears its ambiguity, while a second one at
// the same depth sets it. The walk does not go below a match, since anything there would be
// deeper.
void FindShallowest(Json& object, const std::string& path, std::string_view ending, int depth, Match& best) {
  const auto children = object.find("children");
  if (children == object.end()) return;
  for (Json& child : *children) {
    const Json* name = FindMember(child, "name");
    const std::string childPath = path + '/' + (name && name->is_string() ? name->get<std::string>() : "");
    if (!childPath.ends_with(ending)) {
      FindShallowest(child, childPath, ending, depth + 1, best);
    } else if (!best.object || depth < best.depth) {
      best = {&child, depth, false};
    } else if (depth == best.depth) {
      best.isAmbiguous = true;
    }
  }
}

Json& FindOverridden(Json& object, const std::string& path) {
  Match match;
  // The slash in front makes the match start at a whole name: "/Hand" ends "/Arm/Hand" but not
  // "/Arm/LeftHand".
  FindShallowest(object, "", '/' + path, 0, match);
  if (!match.object) throw DataError(fmt::format("the override \"{}\" finds no object", path));
  if (match.isAmbiguous) throw DataError(fmt::format("the override \"{}\" finds several objects", path));
  return *match.object;
}

}  // namespace

std::string Documents::Resolve(std::string_view path, std::string_view source) {
  // With the source "levels/a#Room", "#Door" becomes "levels/a#Door".
  return path.starts_with('#') ? FileOf(source).append(path) : std::string(path);
}

const Json& Documents::File(const std::string& file) {
  if (const auto known = files.find(file); known != files.end()) return known->second;
  const std::optional<std::string> text = DataFiles::Read(file + std::string(kExtension));
  if (!text) throw DataError(fmt::format("there is no file {}.json", file));
  std::string error;
  std::optional<Json> json = ParseJson(*text, &error);
  if (!json) throw DataError(fmt::format("{}.json: {}", file, error));
  // Checked before the file is stored, so everything in `files` is an object. A file that fails is
  // not remembered, and the next call reads it again.
  Members(*json, file + std::string(kExtension));
  return files[file] = std::move(*json);
}

bool Documents::Has(const std::string& path) {
  const std::string file = FileOf(path);
  if (!DataFiles::Find(file + std::string(kExtension))) return false;
  if (file == path) return true;
  const Json* assets = FindMember(File(file), "assets");
  return assets && FindMember(*assets, path.substr(file.size() + 1));
}

std::vector<std::string> Documents::PathsIn(const std::string& file) {
  const Json* assets = FindMember(File(file), "assets");
  if (!assets) return {file};
  std::vector<std::string> paths;
  for (const auto& [name, entry] : Members(*assets, "\"assets\"")) paths.push_back(file + '#' + name);
  return paths;
}

const TypeInfo* Documents::TypeOfFile(const std::string& path) {
  const Json* name = path.find('#') == path.npos ? nullptr : FindMember(File(FileOf(path)), "type");
  if (!name) return nullptr;
  const TypeInfo* type = *name == "Prefab" ? &TypeOf<Prefab>() : FindType(Text(*name, "type"));
  if (!type) throw DataError("there is no type " + DumpJson(*name));
  return type;
}

const Json& Documents::Get(const std::string& path) {
  const std::string file = FileOf(path);
  if (file == path) return File(file);
  if (const auto known = entries.find(path); known != entries.end()) return known->second;
  Json entry = Compose(File(file), path.substr(file.size() + 1), 0);
  return entries[path] = std::move(entry);
}

// Builds the "like" chain from its far end: the recursion returns the finished base, and the
// entry's own members are merged over it. Names are looked up in the same file only. A chain that
// leads back to itself ends at the depth limit.
Json Documents::Compose(const Json& file, const std::string& name, int depth) {
  const Json* assets = FindMember(file, "assets");
  const Json* own = assets ? FindMember(*assets, name) : nullptr;
  if (!own) throw DataError(fmt::format("the file has no entry \"{}\"", name));
  if (depth > kMaxDepth) throw DataError(fmt::format("\"{}\" is like itself", name));
  Members(*own, name);

  Json entry = Json::object();
  if (const Json* like = FindMember(*own, "like")) entry = Compose(file, Text(*like, "like"), depth + 1);
  Merge(*own, entry);
  // The key came in with the entry's own members and has done its work.
  entry.erase("like");
  return entry;
}

const std::map<std::string, const Json*>& Documents::Styles() {
  if (!styles.empty()) return styles;
  // Filled aside and stored only when complete, so a duplicate name that throws does not leave
  // half a list that later calls would take for the whole.
  std::map<std::string, const Json*> all;
  for (const std::string& path : DataFiles::List("styles", kExtension)) {
    const Json& file = File(path.substr(0, path.size() - kExtension.size()));
    for (const auto& [name, style] : Members(file, path)) {
      if (!all.emplace(name, &style).second) throw DataError(fmt::format("the style \"{}\" is defined twice", name));
    }
  }
  return styles = std::move(all);
}

const Json& Documents::Style(const std::string& name) {
  const auto found = Styles().find(name);
  if (found == styles.end()) throw DataError(fmt::format("there is no style \"{}\"", name));
  return *found->second;
}

Json Documents::Expand(const Json& object, const std::string& source) {
  Json expanded = Json::object();
  Apply(object, source, 0, expanded);
  return expanded;
}

void Documents::ApplyBases(const Json& change, const std::string& source, int depth, Json& object) {
  if (const Json* prefab = FindMember(change, "prefab")) {
    const std::string path = Resolve(Text(*prefab, "prefab"), source);
    nestedPrefabs.insert(path);
    // Set before the prefab is applied. SceneBuilder reads it back to resolve the paths of this
    // object and of the children below it.
    object[kSourceKey] = path;
    // The prefab's own entry is the new source, so "#entry" paths inside it refer to its file and
    // not to the file that uses it.
    Apply(Get(path), path, depth + 1, object);
  }
  if (const Json* names = FindMember(change, "style")) {
    // A lone name iterates as a list of one.
    for (const Json& name : *names) Apply(Style(Text(name, "style")), source, depth + 1, object);
  }
}

void Documents::Apply(const Json& change, const std::string& source, int depth, Json& object) {
  if (depth > kMaxDepth) throw DataError("a prefab or style contains itself");
  try {
    ApplyBases(change, source, depth, object);
    for (const auto& [key, member] : Members(change, "each object")) {
      if (key == "overrides") {
        for (const auto& [path, override] : Members(member, "\"overrides\"")) {
          // An override is applied like any description, so it may add children or styles of its
          // own. It finds only what the bases and the members before it have put into `object`.
          Apply(override, source, depth + 1, FindOverridden(object, path));
        }
      } else if (key == "children") {
        if (!member.is_array()) throw DataError("\"children\" must be a list");
        for (const Json& child : member)
          Apply(child, source, depth + 1, Member(object, key).emplace_back(Json::object()));
      } else if (member.is_null()) {
        // A null takes away what a prefab or style brought in, such as a whole component.
        object.erase(key);
      } else if (key != "prefab" && key != "style" && key != "note") {
        Merge(member, Member(object, key));
      }
    }
  } catch (const DataError& error) {
    const Json* name = FindMember(change, "name");
    if (!name || !name->is_string()) throw;
    throw DataError(fmt::format("{}: {}", name->get<std::string>(), error.what()));
  }
}

}  // namespace engine
