/*
 * Converts a ConfigResponseData from the server's answer, and to and from the JSON text kept in
 * files. StoredResponse mirrors the file with members that may all be missing; Parse reads into
 * it, shortens long lists and fills in defaults, while ToText fills one and dumps it. Missing
 * lists of names and predicates turn into empty ones, but a missing group list stays distinct from
 * an empty one, because callers refuse a response without it. The names given to type.Field are
 * the file format, so changing one makes existing files lose that value.
 */
#include "sdk/liveops/cache/config_response_data.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "sdk/liveops/protocol/documents.h"

namespace sdk::liveops {
namespace {

using Texts = std::vector<std::string>;

struct StoredPredicate : AnalyticsEventPredicate {
  static void Describe(engine::Type<StoredPredicate>& type) {
    type.Field("eventName", &StoredPredicate::eventName);
    type.Field("categoryName", &StoredPredicate::categoryName);
  }

  // The default argument lets lists of this type grow with blank entries. The conversion lets
  // ToText build the stored list from a range of plain predicates; Parse copies back only the base
  // part.
  StoredPredicate(AnalyticsEventPredicate predicate = {std::nullopt, std::nullopt})
      : AnalyticsEventPredicate(std::move(predicate)) {}
};

struct StoredGroup {
  static void Describe(engine::Type<StoredGroup>& type) {
    type.Field("Id", &StoredGroup::id);
    type.Field("Hash", &StoredGroup::hash);
    type.Field("Type", &StoredGroup::groupType);
    type.Field("Config", &StoredGroup::config);
  }

  std::string id;
  OptionalText hash, groupType;
  engine::Json config;
};

/// The file's form, in which any member may be null.
struct StoredResponse {
  static void Describe(engine::Type<StoredResponse>& type) {
    type.Field("CdnFileUrl", &StoredResponse::url);
    type.Field("CdnFileMd5Hash", &StoredResponse::md5);
    type.Field("VariantIds", &StoredResponse::variantIds);
    type.Field("SegmentNames", &StoredResponse::segmentNames);
    type.Field("SegmentBitArray", &StoredResponse::segmentBits);
    type.Field("TestSegmentNames", &StoredResponse::testSegmentNames);
    type.Field("TestSegmentBitArray", &StoredResponse::testSegmentBits);
    type.Field("SegmentationEventPredicates", &StoredResponse::predicates);
    type.Field("ConfigGroups", &StoredResponse::groups);
    // These two keys belong to the form without groups. Parse looks at them only when
    // "ConfigGroups" is absent, and ToText leaves them unset.
    type.Field("ConfigHash", &StoredResponse::legacyHash);
    type.Field("Config", &StoredResponse::legacyConfig);
  }

  OptionalText url{}, md5{}, segmentBits{}, testSegmentBits{}, legacyHash{};
  OptionalTexts variantIds, segmentNames, testSegmentNames;
  std::optional<std::vector<StoredPredicate>> predicates{};
  std::optional<std::vector<StoredGroup>> groups{};
  engine::Json legacyConfig{};
};

// Splits "category:event" and puts the event first: "shop:open" gives {"open", "shop"}, and "open"
// gives {"open"} with no category. "a:b:c" has three parts and gives nothing.
std::optional<AnalyticsEventPredicate> ParseEventPredicate(const std::string& text) {
  const Texts parts = engine::Split(text, ':');
  if (parts.size() == 2) return AnalyticsEventPredicate{parts[1], parts[0]};
  return parts.size() < 2 ? std::optional(AnalyticsEventPredicate{text}) : std::nullopt;
}

std::optional<std::vector<ConfigGroup>> CreateGroupsFromLegacyModel(const StoredResponse& stored) {
  // The hash and the values are both required. Without either there is no group list at all, which
  // the client's Validate refuses.
  if (!stored.legacyHash || stored.legacyConfig.is_null()) return std::nullopt;
  const std::string general = ConfigGroup::kGeneralId;
  // The one group gets "general" as its id and as its type.
  return std::vector{ConfigGroup(general, stored.legacyHash, general, stored.legacyConfig)};
}

/// Far more groups, variants, segments and predicates than a response of the service holds (a few dozen at most):
/// a stored list longer than this was not written by the SDK, and would only slow down every comparison of responses.
constexpr std::size_t kMostStoredEntries = 1000;

template <class List>
void BoundList(std::string_view file, std::string_view field, std::optional<List>& list) {
  // A list of exactly 1000 entries passes untouched; one of 1003 loses its last three.
  if (!list || list->size() <= kMostStoredEntries) return;
  engine::Log::Warning("{} in {} has {} entries, more than the {} read: the others are left out.", field,
                       file.empty() ? std::string_view("a stored live-ops response") : file, list->size(),
                       kMostStoredEntries);
  // resize compiles only for entries that can be default-constructed, even though it only ever
  // shrinks the list here. A new stored type needs a default constructor too.
  list->resize(kMostStoredEntries);
}

}  // namespace

ConfigResponseData ConfigResponseData::FromLiveOpsConfiguration(const LiveOpsConfigResponse& configuration) {
  // A missing section is replaced by a blank one, so the reads below need no checks and yield no
  // address, no digest and empty lists.
  const CdnFileDefinition file = configuration.SegmentationFile.value_or(CdnFileDefinition());
  const SegmentationConfig segments = configuration.Segmentation.value_or(SegmentationConfig());
  // The group list starts out present but empty, even if the answer has none. The client
  // dereferences it without a check when it compares responses and builds requests.
  ConfigResponseData data{file.Url,
                          file.Md5,
                          {configuration.VariantIds.value_or(Texts()), segments.SegmentNames.value_or(Texts()),
                           segments.SegmentBitArray.value_or(""), segments.TestSegmentNames.value_or(Texts()),
                           segments.TestSegmentBitArray.value_or("")},
                          std::vector<ConfigGroup>()};
  for (const std::string& name : segments.SegmentationEventNames.value_or(Texts())) {
    // A name that does not parse is skipped and the rest of the response is kept.
    if (auto predicate = ParseEventPredicate(name)) data.Segmentation.SegmentationEventPredicates.push_back(*predicate);
  }
  if (configuration.ConfigurationGroups) {
    for (const ConfigurationGroup& group : *configuration.ConfigurationGroups) {
      // The ConfigGroup constructor drops overlong texts and throws for values that are neither an
      // object nor null, which abandons the whole conversion.
      data.ConfigGroups->emplace_back(group.Id, group.Hash, group.Type, group.Config);
    }
  }
  return data;
}

std::optional<ConfigResponseData> ConfigResponseData::Parse(std::string_view text, std::string_view file) {
  const engine::Json json = ParseDocument(text);
  if (json.is_null()) return std::nullopt;
  auto stored = ReadDocument<StoredResponse>(json);
  // The lists are cut before anything is converted, so the surplus entries never become
  // ConfigGroup objects.
  BoundList(file, "VariantIds", stored.variantIds);
  BoundList(file, "SegmentNames", stored.segmentNames);
  BoundList(file, "TestSegmentNames", stored.testSegmentNames);
  BoundList(file, "SegmentationEventPredicates", stored.predicates);
  BoundList(file, "ConfigGroups", stored.groups);
  ConfigResponseData data{
      stored.url,
      stored.md5,
      {stored.variantIds.value_or(Texts()), stored.segmentNames.value_or(Texts()), stored.segmentBits.value_or(""),
       stored.testSegmentNames.value_or(Texts()), stored.testSegmentBits.value_or("")}};
  if (stored.predicates) {
    data.Segmentation.SegmentationEventPredicates.assign(stored.predicates->begin(), stored.predicates->end());
  }
  // A "ConfigGroups" that is present but empty stays an empty list; the older keys are tried only
  // when it is absent or null.
  data.ConfigGroups = stored.groups ? std::vector<ConfigGroup>() : CreateGroupsFromLegacyModel(stored);
  if (stored.groups) {
    for (const StoredGroup& group : *stored.groups) {
      data.ConfigGroups->emplace_back(group.id, group.hash, group.groupType, group.config);
    }
  }
  return data;
}

std::string ConfigResponseData::ToText() const {
  // Designated initializers must follow the order in which StoredResponse declares its members, so
  // moving a member there means moving it here.
  StoredResponse stored{.url = CdnFileUrl,
                        .md5 = CdnFileMd5Hash,
                        .segmentBits = Segmentation.SegmentBitArray,
                        .testSegmentBits = Segmentation.TestSegmentBitArray,
                        .variantIds = Segmentation.VariantIds,
                        .segmentNames = Segmentation.SegmentNames,
                        .testSegmentNames = Segmentation.TestSegmentNames};
  const auto& predicates = Segmentation.SegmentationEventPredicates;
  stored.predicates.emplace(predicates.begin(), predicates.end());
  // A response without groups is written without them, and since the older keys are unset as well,
  // Parse reads it back as having none.
  if (ConfigGroups) {
    stored.groups.emplace();
    for (const ConfigGroup& group : *ConfigGroups) {
      stored.groups->push_back({group.Id(), group.Hash(), group.Type(), group.Config()});
    }
  }
  return engine::DumpJson(engine::ToJson(stored));
}

}  // namespace sdk::liveops
