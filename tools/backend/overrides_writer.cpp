/*
 * Serialises segment configurations into one FlatBuffers buffer. A table can be started only when
 * the strings, vectors and tables it refers to are finished, so the functions work from the inside
 * out: values, then variants and groups, then segments, then the root. They share one builder, and
 * the offsets they return mean something only within it.
 */
#include "tools/backend/overrides_writer.h"

#include "overrides_generated.h"

namespace backend {
namespace {

using engine::Json;
using flatbuffers::FlatBufferBuilder;
using flatbuffers::Offset;
namespace liveops = sdk::liveops;
namespace buffer = sdk::liveops::buffer;

// Fills just the field that fits the value and tags it with the type: 3 is a Long, 3.0 a Double.
// Null, arrays and objects are stored as JSON text.
Offset<buffer::KeyValue> WriteValue(FlatBufferBuilder& out, const std::string& key, const Json& value) {
  constexpr auto none = flatbuffers::nullopt;
  const auto write = [&](const char* text, flatbuffers::Optional<bool> flag, flatbuffers::Optional<std::int64_t> whole,
                         flatbuffers::Optional<double> real, buffer::ValueType type) {
    // Copies the strings into the buffer, which is why the calls below may pass pointers into
    // temporaries.
    return buffer::CreateKeyValueDirect(out, key.c_str(), text, flag, whole, real, type);
  };
  if (value.is_string()) return write(value.get<std::string>().c_str(), none, none, none, buffer::ValueType::String);
  if (value.is_boolean()) return write(nullptr, value.get<bool>(), none, none, buffer::ValueType::Bool);
  // Has to come before the next test, since is_number() is true for integers too.
  if (value.is_number_integer()) return write(nullptr, none, value.get<std::int64_t>(), none, buffer::ValueType::Long);
  if (value.is_number()) return write(nullptr, none, none, value.get<double>(), buffer::ValueType::Double);
  return write(engine::DumpJson(value).c_str(), none, none, none, buffer::ValueType::JSON);
}

// An empty object gives an empty list.
std::vector<Offset<buffer::KeyValue>> WriteValues(FlatBufferBuilder& out, const Json& values) {
  std::vector<Offset<buffer::KeyValue>> written;
  for (const auto& [key, value] : values.items()) written.push_back(WriteValue(out, key, value));
  return written;
}

Offset<buffer::SegmentConfigurationGroup> WriteGroup(FlatBufferBuilder& out, const liveops::SegmentConfigGroup& group) {
  std::vector<Offset<buffer::ConfigurationVariant>> variants;
  for (const liveops::VariantSegmentConfigGroup& variant : group.VariantValues) {
    const auto values = WriteValues(out, variant.Value);
    variants.push_back(buffer::CreateConfigurationVariantDirect(out, variant.VariantId.c_str(), &values));
  }
  const auto defaults = WriteValues(out, group.DefaultValue);
  // With a null pointer the type is left out of the table, which a reader can tell from an empty
  // type.
  const char* type = group.Type ? group.Type->c_str() : nullptr;
  const auto info = buffer::CreateConfigurationGroupInfoDirect(out, group.Id.c_str(), type);
  // The lists are passed even when empty, so a reader finds an empty vector and not a missing one.
  return buffer::CreateSegmentConfigurationGroupDirect(out, info, &defaults, &variants);
}

std::vector<Offset<buffer::Segment>> WriteSegments(FlatBufferBuilder& out,
                                                   const std::vector<liveops::SegmentData>& segments) {
  std::vector<Offset<buffer::Segment>> written;
  for (const liveops::SegmentData& segment : segments) {
    std::vector<Offset<buffer::SegmentConfigurationGroup>> groups;
    for (const liveops::SegmentConfigGroup& group : segment.ConfigGroups) groups.push_back(WriteGroup(out, group));
    // The position is written out, so the file ties a segment to its membership bit by number and
    // not by its place in the list.
    written.push_back(buffer::CreateSegmentDirect(out, segment.BitPosition, &groups));
  }
  return written;
}

}  // namespace

std::string WriteOverrides(const liveops::SegmentConfigs& configs) {
  FlatBufferBuilder out;
  const auto regular = WriteSegments(out, configs.RegularSegments);
  const auto test = WriteSegments(out, configs.TestSegments);
  // Finishing sets the root and has to come last; the bytes may be read only after it.
  buffer::FinishOverridesBuffer(out, buffer::CreateOverridesDirect(out, &regular, &test));
  // Copied with the explicit size, because the buffer holds zero bytes and is freed with the
  // builder on return.
  return {reinterpret_cast<const char*>(out.GetBufferPointer()), out.GetSize()};
}

}  // namespace backend
