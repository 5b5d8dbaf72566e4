/*
 * Turns the bytes of an overrides file into `SegmentConfigs`. The `Overrides` constructor checks
 * the digest, then `ConvertOverrides` verifies the FlatBuffers layout, and only after that do the
 * converters walk the tables, from segments to groups to variants to single values. The converters
 * copy what they read into strings and JSON, so the result does not depend on the buffer. Problems
 * found by these checks are thrown as `InvalidDataException`.
 */
#include "sdk/liveops/segments/overrides.h"

#include "engine/core/encoding.h"
#include "engine/core/text.h"
#include "overrides_generated.h"
#include "sdk/foundation/md5.h"
#include "sdk/liveops/exceptions.h"
#include "sdk/liveops/protocol/documents.h"

namespace sdk::liveops {
namespace {

using engine::Json;

template <class Table>
using Tables = flatbuffers::Vector<flatbuffers::Offset<Table>>;

/// An absent vector is an empty one.
template <class Table>
std::vector<const Table*> Each(const Tables<Table>* tables) {
  std::vector<const Table*> all;
  for (flatbuffers::uoffset_t i = 0; tables && i < tables->size(); ++i) all.push_back(tables->Get(i));
  return all;
}

// An absent string becomes a JSON null, while an absent bool or number becomes false or 0.
Json ConvertValue(const buffer::KeyValue& entry) {
  switch (entry.value_type()) {
    case buffer::ValueType::String:
      return entry.text_value() ? Json(entry.text_value()->str()) : Json();
    case buffer::ValueType::Bool:
      return entry.bool_value().value_or(false);
    case buffer::ValueType::Long:
      return entry.long_value().value_or(0);
    case buffer::ValueType::Double:
      return entry.double_value().value_or(0);
    case buffer::ValueType::JSON:
      return ParseDocument(flatbuffers::GetString(entry.text_value()));
  }
  // The verifier does not check enum values, so a file may carry a type that this schema lacks; it
  // matches no case and ends here.
  throw InvalidDataException("A value of the segmentation file has an unknown type.");
}

Json ConvertConfigValues(const Tables<buffer::KeyValue>* entries) {
  Json values = Json::object();
  for (const buffer::KeyValue* entry : Each(entries)) {
    if (!entry->key()) throw InvalidDataException("A value of the segmentation file has no key.");
    // Plain assignment: when a key is repeated within one list, the last entry wins. Between
    // groups it is the reverse, since the resolver keeps the first value written.
    values[entry->key()->str()] = ConvertValue(*entry);
  }
  return values;
}

// The caller must have checked that `info` is present, because it is dereferenced at once.
SegmentConfigGroup ConvertToSegmentConfig(const buffer::SegmentConfigurationGroup& group) {
  SegmentConfigGroup converted{.Id = group.info()->id()->str(), .DefaultValue = ConvertConfigValues(group.config())};
  if (group.info()->type()) converted.Type = group.info()->type()->str();
  for (const buffer::ConfigurationVariant* variant : Each(group.variants())) {
    converted.VariantValues.push_back({variant->id()->str(), ConvertConfigValues(variant->config())});
  }
  return converted;
}

std::vector<SegmentData> ConvertToSegmentData(const Tables<buffer::Segment>* segments) {
  std::vector<SegmentData> converted;
  for (const buffer::Segment* segment : Each(segments)) {
    // The reference into `converted` holds for this pass only; the next `emplace_back` may move
    // the elements.
    SegmentData& data = converted.emplace_back(SegmentData{segment->bit_position()});
    for (const buffer::SegmentConfigurationGroup* group : Each(segment->configuration_groups())) {
      // A group without `info` has no id to be merged under, so it is skipped and the rest of the
      // segment is kept.
      if (group->info()) data.ConfigGroups.push_back(ConvertToSegmentConfig(*group));
    }
  }
  return converted;
}

}  // namespace

bool Md5Match(std::string_view bytes, const std::optional<std::string>& md5Hash) {
  // An absent hash counts as a mismatch, and no digest is computed for it.
  return md5Hash && engine::EqualsIgnoreCase(engine::ToHex(Md5(bytes)), *md5Hash);
}

SegmentConfigs ConvertOverrides(std::string_view bytes) {
  // The verifier checks alignment within the buffer, so the buffer itself must be aligned.
  std::vector<std::uint64_t> aligned(bytes.size() / sizeof(std::uint64_t) + 1);
  // Rounding down and adding one word leaves room for any remainder: 20 bytes get 3 words, which
  // is 24 bytes. An empty input still gets one word, so `data()` points at real storage.
  bytes.copy(reinterpret_cast<char*>(aligned.data()), bytes.size());
  flatbuffers::Verifier verifier(reinterpret_cast<const std::uint8_t*>(aligned.data()), bytes.size());
  // This must precede the first access through `root`: FlatBuffers accessors follow offsets
  // without bounds checks.
  if (!buffer::VerifyOverridesBuffer(verifier)) {
    throw InvalidDataException("Segmentation file data do not match Overrides layout.");
  }
  const buffer::Overrides& root = *buffer::GetOverrides(aligned.data());
  // `root` points into the local `aligned`, so the conversion has to finish before this function
  // returns.
  return {ConvertToSegmentData(root.segments()), ConvertToSegmentData(root.test_segments())};
}

Overrides::Overrides(std::string file, const std::optional<std::string>& md5Hash) : bytes(std::move(file)) {
  // The digest comes first, so a file with a wrong one is never parsed. The parameter has been
  // moved from by now; `bytes` is the member.
  if (!Md5Match(bytes, md5Hash)) throw InvalidDataException("Hash does not match remote file.");
  segments = std::make_shared<const SegmentConfigs>(ConvertOverrides(bytes));
}

}  // namespace sdk::liveops
