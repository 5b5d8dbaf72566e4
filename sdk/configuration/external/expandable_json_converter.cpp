/*
 * Reads a member that holds either a plain value or a "$extern" reference. `Read` looks for the
 * reference in a copy of the JSON: if there is one, it stores the parsed reference with the
 * remaining JSON and the means to fetch and read the rest later; if not, it reads the original
 * JSON as the wrapped type. The mark that `Expandable` leaves on its type lets this work without
 * knowing `T`.
 */
#include "sdk/configuration/external/expandable_json_converter.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/data/json_mapping.h"
#include "sdk/configuration/config_exceptions.h"
#include "sdk/configuration/serialization/config_serializer.h"

namespace sdk {
namespace {

using engine::Json;
using ExternalConfig::ExpandableAccess;
using ExternalConfig::Expansion;

constexpr char kReferenceKey[] = "$extern";

// The kind is checked first, because only a record type may be viewed as `RecordType`.
const ExpandableAccess* FindAccess(const engine::ValueType& type) {
  if (type.GetKind() != engine::ValueType::Kind::kRecord) return nullptr;
  return type.As<engine::RecordType>().Info().marks.Find<ExpandableAccess>();
}

/// Removes the reference from an object, or the first item that has one from an array, and returns it.
std::optional<Json> TakeReference(Json& content) {
  // A string or number is not structured, so it never holds a reference and is read as a plain
  // value.
  for (auto entry = content.begin(); content.is_structured() && entry != content.end(); ++entry) {
    const Json* found = content.is_array()             ? engine::FindMember(*entry, kReferenceKey)
                        : entry.key() == kReferenceKey ? &*entry
                                                       : nullptr;
    if (!found) continue;
    std::optional<Json> reference(std::in_place, *found);
    // In an array this drops the whole item: `[{"$extern": "u", "x": 1}, 2]` becomes `[2]`. The
    // reference is copied out beforehand, and the loop ends here because erasing invalidates the
    // iterator.
    content.erase(entry);
    return reference;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Expansion> ExpandableJsonConverter::ParseExpansion(const Json& reference) {
  if (reference.is_string()) return Expansion(reference.get<std::string>());
  Expansion expansion;
  return engine::FromJson(reference, expansion) ? std::optional(std::move(expansion)) : std::nullopt;
}

bool ExpandableJsonConverter::CanConvert(const engine::ValueType& type) const { return FindAccess(type); }

bool ExpandableJsonConverter::Read(const Json& json, const engine::ValueType& type, void* value,
                                   ConfigReader& reader) const {
  // Not checked for null: call this only for types that `CanConvert` accepts.
  const ExpandableAccess& access = *FindAccess(type);
  const auto content = std::make_shared<Json>(json);

  if (const std::optional<Json> reference = TakeReference(*content)) {
    std::optional<Expansion> expansion = ParseExpansion(*reference);
    if (!expansion) return false;
    access.setExternal(value, {std::move(*expansion), content, reader.Settings(), expandableDownloaderProvider});
    return true;
  }

  // Filled apart from `value`, so a failed read leaves the member as it was.
  const std::shared_ptr<void> plain = access.valueType->New();
  if (!reader.ReadValue(json, *access.valueType, plain.get())) return false;
  access.setValue(value, plain.get());
  return true;
}

void ExpandableJsonConverter::Write(const void*, Json&) const {
  throw ConfigSerializationException("Expandable write serialization is not supported.");
}

bool ExpandableSerializationExtension::CanSerialize(const engine::ValueType& memberType) const {
  return FindAccess(memberType);
}

}  // namespace sdk
