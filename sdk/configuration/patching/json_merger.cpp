/*
 * Writes a value into a JSON tree and says whether that counts as a change. The form with a path
 * first looks for an equal value in place, then wraps the new one in nested objects and hands it
 * to the form without a path. Members that the new content does not name are kept.
 */
#include "sdk/configuration/patching/json_merger.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace sdk {
namespace {

using engine::Json;
using Kind = PropertyPath::Part::Kind;

void MergeMembers(Json& target, const Json& content) {
  for (const auto& [name, value] : content.items()) {
    // Creates a missing member as null, which is no object, so the new value is simply assigned.
    Json& current = target[name];
    if (current.is_object() && value.is_object()) {
      MergeMembers(current, value);
    } else {
      current = value;
    }
  }
}

const Json* Follow(const Json& container, const PropertyPath::Part& part) {
  if (part.kind == Kind::kName) return engine::FindMember(container, part.name);
  const bool isItem = part.kind == Kind::kIndex && container.is_array() && std::cmp_less(part.index, container.size());
  return isItem ? &container[part.index] : nullptr;
}

}  // namespace

// Subscripting a null value by name turns it into an object, so path `a.b` with 5 grows into
// `{"a": {"b": 5}}`. An empty path returns `value` itself.
Json JsonBuilder::CreateWithProperty(const PropertyPath& path, Json value) {
  Json root;
  Json* innermost = &root;
  for (const PropertyPath::Part& part : path.Parts()) {
    if (part.kind == Kind::kIndex) throw std::invalid_argument("Path contains index which is not supported.");
    innermost = &(*innermost)[part.name];
  }
  *innermost = std::move(value);
  return root;
}

bool JsonMerger::Merge(Json& target, const Json& content) {
  if (engine::JsonEquals(target, content)) return false;
  MergeMembers(target, content);
  return true;
}

bool JsonMerger::Merge(Json& target, const Json& value, const PropertyPath& path) {
  const Json* current = GetJTokenAtPath(path, target);
  // The comparison comes first, so a path with an index gives false, not an exception, when the
  // value there is already equal.
  if (current && engine::JsonEquals(*current, value)) return false;

  const Json content = JsonBuilder::CreateWithProperty(path, value);
  if (!content.is_object()) {
    throw std::invalid_argument(
        fmt::format("Property path '{}' does not point to a JObject. Cannot merge.", path.Text()));
  }
  return Merge(target, content);
}

const Json* JsonMerger::GetJTokenAtPath(const PropertyPath& path, const Json& container) {
  const Json* current = &container;
  for (const PropertyPath::Part& part : path.Parts()) {
    current = Follow(*current, part);
    if (!current) break;
  }
  return current;
}

}  // namespace sdk
