/*
 * Merges the configuration of a user's segments into one list of groups. The result rests on the
 * order of the writes: a builder keeps the first value of a key, so sources are visited from the
 * strongest to the weakest, and both passes share the same builders. Initial groups come last and
 * fill in only the ids that are still free.
 */
#include "sdk/liveops/segments/config_resolver.h"

#include <algorithm>

#include "engine/core/ordered_map.h"

namespace sdk::liveops::ConfigResolver {
namespace {

struct ConfigGroupBuilder {
  std::optional<std::string> Type;
  engine::Json values = engine::Json::object();
};

using Builders = engine::OrderedMap<std::string, ConfigGroupBuilder>;

/// The first value that is written for a key wins.
void AddConfig(Builders& builders, const SegmentConfigGroup& group, const engine::Json& values) {
  // `try_emplace` leaves an existing builder alone, so the type, too, comes from the first group
  // written under this id, even when that type is absent.
  ConfigGroupBuilder& builder = builders.try_emplace(group.Id, ConfigGroupBuilder{group.Type}).first->second;
  for (const auto& [key, value] : values.items()) builder.values.emplace(key, engine::Json(value));
}

void ComputeConfigGroupsFromSegments(Builders& builders, const std::vector<int>& segmentIdsForUser,
                                     const std::vector<std::string>& userVariantIds,
                                     const std::vector<SegmentData>& segments) {
  std::vector<const SegmentConfigGroup*> groups;
  for (auto segment = segments.rbegin(); segment != segments.rend(); ++segment) {
    // The search needs ascending positions, as `UserSegmentation::Decode` gives them; an unsorted
    // list could miss segments.
    if (!std::ranges::binary_search(segmentIdsForUser, segment->BitPosition)) continue;
    for (const SegmentConfigGroup& group : segment->ConfigGroups) groups.push_back(&group);
  }
  for (const SegmentConfigGroup* group : groups) {
    // Backwards, so that the last matching variant in the list is written first and wins.
    for (auto variant = group->VariantValues.rbegin(); variant != group->VariantValues.rend(); ++variant) {
      if (std::ranges::count(userVariantIds, variant->VariantId) > 0) AddConfig(builders, *group, variant->Value);
    }
  }
  // Defaults wait until the variants of all collected groups are in. If a later segment has the
  // default x = 1 and an earlier one a matching variant x = 2, the user gets 2.
  for (const SegmentConfigGroup* group : groups) AddConfig(builders, *group, group->DefaultValue);
}

}  // namespace

std::vector<ConfigGroup> ComputeConfig(const UserSegmentation& user, const SegmentConfigs& segments,
                                       const std::vector<ConfigGroup>& initialGroups) {
  Builders builders;
  // The whole test pass runs first, so even a test default beats a regular variant.
  ComputeConfigGroupsFromSegments(builders, user.TestSegmentIdsForUser, user.VariantIds, segments.TestSegments);
  ComputeConfigGroupsFromSegments(builders, user.SegmentIdsForUser, user.VariantIds, segments.RegularSegments);

  std::vector<ConfigGroup> groups;
  for (auto& [id, builder] : builders) groups.emplace_back(id, std::nullopt, builder.Type, std::move(builder.values));
  for (const ConfigGroup& group : initialGroups) {
    // `groups` grows during the loop, so of two initial groups with one id only the first is kept.
    if (std::ranges::count(groups, group.Id(), &ConfigGroup::Id) == 0) groups.push_back(group);
  }
  return groups;
}

}  // namespace sdk::liveops::ConfigResolver
