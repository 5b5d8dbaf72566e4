/*
 * Binds the fields of the request and response structs to their JSON member names, and fills such
 * structs from JSON. ParseDocument turns text into a JSON value and ReadDocument fills a struct
 * from one by way of its Describe bindings; both throw InvalidDataException on failure. An error
 * body takes another path, LiveOpsErrorResponse::Parse, which returns nothing instead of throwing,
 * because it is read while another failure is being handled.
 */
#include "sdk/liveops/protocol/documents.h"

#include "sdk/foundation/logging/log_text.h"
#include "sdk/liveops/exceptions.h"

namespace sdk::liveops {

void LiveOpsDebugParameter::Describe(engine::Type<LiveOpsDebugParameter>& type) {
  type.Field("show_validation_details", &LiveOpsDebugParameter::ShowValidationDetails);
}

void CurrentConfigGroup::Describe(engine::Type<CurrentConfigGroup>& type) {
  type.Field("id", &CurrentConfigGroup::Id);
  type.Field("hash", &CurrentConfigGroup::Hash);
}

void PostConfigRequestBody::Describe(engine::Type<PostConfigRequestBody>& type) {
  type.Field("user_agent", &PostConfigRequestBody::UserAgent);
  type.Field("app_version", &PostConfigRequestBody::AppVersion);
  type.Field("token_id", &PostConfigRequestBody::TokenId);
  type.Field("debug", &PostConfigRequestBody::DebugParameter);
  type.Field("current_config_groups", &PostConfigRequestBody::CurrentConfigGroups);
  // The wire name differs from the field's: the user id travels as "device_id". The string is what
  // the server sees, so renaming the field is harmless and changing the string is not.
  type.Field("device_id", &PostConfigRequestBody::UserId);
  type.Field("attributes", &PostConfigRequestBody::Attributes);
  type.Field("environment", &PostConfigRequestBody::EnvironmentName);
}

void CdnFileDefinition::Describe(engine::Type<CdnFileDefinition>& type) {
  type.Field("url", &CdnFileDefinition::Url);
  type.Field("md5", &CdnFileDefinition::Md5);
}

void SegmentationConfig::Describe(engine::Type<SegmentationConfig>& type) {
  type.Field("segment_names", &SegmentationConfig::SegmentNames);
  type.Field("segment_bit_array", &SegmentationConfig::SegmentBitArray);
  type.Field("test_segment_names", &SegmentationConfig::TestSegmentNames);
  type.Field("test_segment_bit_array", &SegmentationConfig::TestSegmentBitArray);
  type.Field("segmentation_event_names", &SegmentationConfig::SegmentationEventNames);
}

void ConfigurationGroup::Describe(engine::Type<ConfigurationGroup>& type) {
  type.Field("id", &ConfigurationGroup::Id);
  type.Field("type", &ConfigurationGroup::Type);
  type.Field("hash", &ConfigurationGroup::Hash);
  // "conf", like "config_groups" below, is also spelled out in the path of the client's
  // VariablesBound; change them together, or the length bound no longer finds the variables.
  type.Field("conf", &ConfigurationGroup::Config);
}

void LiveOpsConfigResponse::Describe(engine::Type<LiveOpsConfigResponse>& type) {
  type.Field("file", &LiveOpsConfigResponse::SegmentationFile);
  type.Field("variant_ids", &LiveOpsConfigResponse::VariantIds);
  type.Field("segmentation", &LiveOpsConfigResponse::Segmentation);
  type.Field("warnings", &LiveOpsConfigResponse::Warnings);
  type.Field("config_groups", &LiveOpsConfigResponse::ConfigurationGroups);
}

void LiveOpsErrorResponse::Describe(engine::Type<LiveOpsErrorResponse>& type) {
  type.Field("status", &LiveOpsErrorResponse::Status);
  type.Field("message", &LiveOpsErrorResponse::Message);
}

std::optional<LiveOpsErrorResponse> LiveOpsErrorResponse::Parse(std::string_view body) {
  LiveOpsErrorResponse error;
  engine::JsonReader reader({.strict = true});
  // Text that is not JSON is read as null, which leaves Status empty and so ends in nothing.
  reader.Read(engine::ParseJson(body).value_or(nullptr), error);
  // {"message": "x"} fails for want of a status, and {"status": "a", "code": 1} because the strict
  // reader objects to the extra member.
  return reader.Problems().empty() && error.Status ? std::optional(error) : std::nullopt;
}

engine::Json ParseDocument(std::string_view text) {
  std::string error;
  std::optional<engine::Json> json = engine::ParseJson(text, &error);
  // Tests whether parsing worked, not what came out: the text "null" is valid JSON and passes
  // here, to be refused by ReadDocument.
  if (!json) throw InvalidDataException(error);
  return std::move(*json);
}

// The untyped half of the template: type must describe the very object that document points to,
// since nothing here can check it. After a throw that object may be partly filled; the template
// drops it.
void ReadDocument(const engine::Json& json, const engine::ValueType& type, void* document) {
  engine::JsonReader reader;
  reader.ReadValue(json, type, document);
  // A problem may quote the server's names, and it gets logged.
  if (!reader.Problems().empty()) throw InvalidDataException(EscapeForLog(reader.Problems().front()));
}

}  // namespace sdk::liveops
