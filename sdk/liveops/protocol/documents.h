#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json_mapping.h"

// What travels between the client and the live-ops server.
namespace sdk::liveops {

using OptionalText = std::optional<std::string>;
using OptionalTexts = std::optional<std::vector<std::string>>;

struct LiveOpsDebugParameter {
  static void Describe(engine::Type<LiveOpsDebugParameter>& type);
  bool ShowValidationDetails = false;
};

struct CurrentConfigGroup {
  static void Describe(engine::Type<CurrentConfigGroup>& type);
  std::string Id;
  std::string Hash;
};

struct PostConfigRequestBody {
  static void Describe(engine::Type<PostConfigRequestBody>& type);
  std::string UserAgent;
  std::string AppVersion;
  std::string TokenId;
  LiveOpsDebugParameter DebugParameter;
  /// The server leaves out the values of a group that is listed here with its present hash.
  std::vector<CurrentConfigGroup> CurrentConfigGroups{};
  std::string UserId;
  engine::Json Attributes = engine::Json::object();
  OptionalText EnvironmentName;
};

struct CdnFileDefinition {
  static void Describe(engine::Type<CdnFileDefinition>& type);
  OptionalText Url;
  OptionalText Md5;
};

struct SegmentationConfig {
  static void Describe(engine::Type<SegmentationConfig>& type);
  OptionalTexts SegmentNames{};
  OptionalText SegmentBitArray{};
  OptionalTexts TestSegmentNames{};
  OptionalText TestSegmentBitArray{};
  /// Each is "category:event" or "event".
  OptionalTexts SegmentationEventNames;
};

struct ConfigurationGroup {
  static void Describe(engine::Type<ConfigurationGroup>& type);
  std::string Id;
  OptionalText Type;
  OptionalText Hash;
  /// Null means unchanged since the last response.
  engine::Json Config{};
};

struct LiveOpsConfigResponse {
  static void Describe(engine::Type<LiveOpsConfigResponse>& type);
  std::optional<CdnFileDefinition> SegmentationFile;
  OptionalTexts VariantIds;
  std::optional<SegmentationConfig> Segmentation;
  OptionalTexts Warnings;
  std::optional<std::vector<ConfigurationGroup>> ConfigurationGroups;
};

struct LiveOpsErrorResponse {
  static void Describe(engine::Type<LiveOpsErrorResponse>& type);
  /// Nothing unless the body has a "status" and no member but that and "message".
  static std::optional<LiveOpsErrorResponse> Parse(std::string_view body);
  OptionalText Status;
  OptionalText Message;
};

/// Throws `InvalidDataException` for text that is not JSON.
engine::Json ParseDocument(std::string_view text);

void ReadDocument(const engine::Json& json, const engine::ValueType& type, void* document);

/// Unknown members are ignored. Any other fault, such as null in place of the document or of a list's entry, throws
/// `InvalidDataException`: half a document must never come into force.
template <class Document>
Document ReadDocument(const engine::Json& json) {
  Document document;
  ReadDocument(json, engine::ValueTypeOf<Document>(), &document);
  return document;
}

}  // namespace sdk::liveops
