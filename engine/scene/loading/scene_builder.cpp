/*
 * Builds objects from an expanded prefab description in two passes. CreateScene or CreateCopy
 * makes the whole tree, reading each object's own keys at once and noting each component with its
 * JSON in `unfilled`. Fill then reads the components, when every name and component that a
 * reference may seek exists. Unfilled holds pointers into the description and to `file`, so both
 * must stay unchanged until Fill is done.
 */
#include "engine/scene/loading/scene_builder.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/scene/loading/asset_store.h"

namespace engine {
namespace {

// The address of this one object marks a component that has no JSON yet. An empty {} from a file
// has another address and is not mistaken for it.
const Json& NoFields() {
  static const Json empty = Json::object();
  return empty;
}

}  // namespace

void SceneBuilder::CreateScene(const std::string& name) {
  scene = std::make_unique<Scene>(name);
  reader.roots = {&scene->Root()};
  // Keeps the Load step pending for the whole tree until NotifyLoaded runs on the root.
  scene->Root().awaitsLoaded = true;
  try {
    file = "scenes/" + name;
    const auto& prefab = static_cast<Prefab&>(AssetStore::Get().Load(file, &TypeOf<Prefab>()));
    for (const auto& [key, member] : prefab.description->get_ref<const Json::object_t&>()) {
      if (key == "children") {
        for (const Json& child : member) CreateObject(child, scene->Root(), file);
      } else if (key != "name") {
        problems.push_back(fmt::format("{}: a scene holds only \"children\", not \"{}\"", file, key));
      }
    }
  } catch (const DataError& error) {
    // Objects made before the error stay in the scene, and the message joins the other problems.
    problems.emplace_back(error.what());
  }
}

Object& SceneBuilder::CreateCopy(const Prefab& prefab) {
  scene = std::make_unique<Scene>("");
  reader.roots = {&scene->Root()};
  file = prefab.source;
  // No DataError is caught here, unlike in CreateScene, so one passes to the caller.
  Object& copy = CreateObject(*prefab.description, scene->Root(), file);
  copy.awaitsLoaded = true;
  return copy;
}

Object& SceneBuilder::CreateObject(const Json& json, Object& parent, const std::string& parentSource) {
  const Json* ownSource = FindMember(json, Documents::kSourceKey);
  const std::string& source = ownSource ? ownSource->get_ref<const std::string&>() : parentSource;

  Object& object = *parent.children.emplace_back(new Object(""));
  object.parent = &parent;
  // Set before the JSON is read, so a "layer" there overrides what the parent hands down.
  object.layer = parent.layer;
  reader.ReadObject(json, object);
  CollectProblems(object, source);
  CreateComponents(json, object, source);
  if (const Json* children = FindMember(json, "children")) {
    for (const Json& child : *children) CreateObject(child, object, source);
  }
  return object;
}

// Attaches a component for each capitalised key. A "#" suffix only tells keys apart: "Light#2"
// makes another Light.
void SceneBuilder::CreateComponents(const Json& json, Object& object, const std::string& source) {
  const std::size_t first = unfilled.size();
  for (const auto& [key, fields] : json.get_ref<const Json::object_t&>()) {
    if (key.empty() || !std::isupper(key[0] & 0x7F)) continue;
    const TypeInfo* type = FindType(std::string_view(key).substr(0, key.find('#')));
    if (!type || !type->isComponent || !type->create) {
      Note(object, source, fmt::format("there is no component type \"{}\"", key));
      continue;
    }
    // It may be there already, because an earlier component requires it.
    const auto isWaiting = [&](const Unfilled& u) { return u.fields == &NoFields() && u.component->type == type; };
    if (std::none_of(unfilled.begin() + first, unfilled.end(), isWaiting)) {
      object.Attach(*type);
      // Attach may add companions too. Since `unfilled` gains one entry for each component of this
      // object, unfilled.size() - first is the number already noted: with 2 noted and 4 attached,
      // the last 2 are new.
      for (const auto& added : object.Components().subspan(unfilled.size() - first)) {
        unfilled.push_back({added.get(), &NoFields(), &source});
      }
    }
    // The entry surely exists now. Companions that no key claims keep the empty fields, and Fill
    // still reads them, so their defaults and required references are handled too.
    std::find_if(unfilled.begin() + first, unfilled.end(), isWaiting)->fields = &fields;
  }
}

void SceneBuilder::Fill(std::span<const std::unique_ptr<Scene>> others) {
  for (const auto& other : others) reader.roots.push_back(&other->Root());
  for (const Unfilled& next : unfilled) {
    reader.ReadComponent(*next.fields, *next.component, *next.source);
    CollectProblems(next.component->GetObject(), *next.source);
  }
}

void SceneBuilder::CollectProblems(const Object& object, const std::string& source) {
  while (collectedCount < reader.Problems().size()) Note(object, source, reader.Problems()[collectedCount++]);
}

void SceneBuilder::Note(const Object& object, const std::string& source, std::string_view problem) {
  // Names both files when the object comes from a nested prefab, as in "ui/button (in
  // scenes/Main)".
  const std::string where = source == file ? source : fmt::format("{} (in {})", source, file);
  problems.push_back(fmt::format("{}: {}: {}", where, object.Path(), problem));
}

bool SceneBuilder::LogProblems() const {
  for (const std::string& problem : problems) Log::Error(problem);
  return !problems.empty();
}

}  // namespace engine
