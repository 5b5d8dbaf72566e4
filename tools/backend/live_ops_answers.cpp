/*
 * Works out what one client is told about its configuration, and writes the overrides file that
 * the answer points to. Both number the segments through SegmentsOf, so the bits that Place sets
 * for a user match the positions that ToSegmentData writes. Membership and variants come from
 * hashes of the user id, so nothing has to be stored between requests. The file depends on the
 * settings alone; what differs by user is the names, bits and variant ids in the answer.
 */
#include "tools/backend/live_ops_answers.h"

#include <algorithm>

#include "engine/core/encoding.h"
#include "engine/core/text.h"
#include "sdk/foundation/md5.h"
#include "tools/backend/overrides_writer.h"

namespace backend {
namespace {

using engine::Json;
namespace liveops = sdk::liveops;

/// The regular or the test segments; each one's index is its bit.
std::vector<Segment> SegmentsOf(const Settings& settings, bool test) {
  std::vector<Segment> segments;
  // On the device a segment's group replaces the base group whole. With the base values in a first segment that
  // everyone is in, the others need to list only what differs.
  if (!test) segments.push_back({.name = "everyone", .groups = settings.groups});
  // Keeps the order of the settings, so inserting or moving a segment shifts the bits of those
  // behind it. Regular segments start at bit 1, after "everyone", and test segments at bit 0.
  std::ranges::copy_if(settings.segments, std::back_inserter(segments), [&](const auto& s) { return s.test == test; });
  return segments;
}

std::vector<liveops::SegmentData> ToSegmentData(const Settings& settings, bool test) {
  std::vector<liveops::SegmentData> all;
  for (const Segment& segment : SegmentsOf(settings, test)) {
    // The size is read before the new element is in, so the first segment gets position 0.
    auto& groups = all.emplace_back(liveops::SegmentData{static_cast<int>(all.size())}).ConfigGroups;
    for (const auto& [id, values] : segment.groups) groups.push_back({id, settings.TypeOf(id), values});
    for (const auto& [variantId, variantGroups] : segment.variants) {
      for (const auto& [id, values] : variantGroups) {
        // Each pair of variant and group becomes an entry of its own, with empty defaults and one
        // variant. Two variants that both change group "a" give two entries with the id "a".
        groups.push_back({id, settings.TypeOf(id), Json::object(), {{variantId, values}}});
      }
    }
  }
  return all;
}

/// A number that is fixed for one user and one question.
unsigned Draw(const std::string& userId, const std::string& question) {
  // The first two bytes of the digest make a number from 0 to 65535. Bytes 0x12 and 0x34 give
  // 4660, and 4660 % 100 is 60, which is inside a segment of 61 percent but not of 60. The casts
  // keep bytes above 0x7F from turning negative.
  const std::string digest = sdk::Md5(userId + '/' + question);
  return static_cast<unsigned char>(digest[0]) << 8 | static_cast<unsigned char>(digest[1]);
}

bool IsMember(const Segment& segment, const liveops::PostConfigRequestBody& request) {
  const auto hasAttribute = [&](const auto& wanted) {
    const Json* value = engine::FindMember(request.Attributes, wanted.first);
    return value && *value == wanted.second;
  };
  // Without a user list everyone passes, but an empty list admits nobody. The draw is at most 99,
  // so 100 percent takes all and 0 takes none. The segment's name is part of the draw, so renaming
  // it picks other members.
  return (!segment.users || std::ranges::count(*segment.users, request.UserId) > 0) &&
         std::ranges::all_of(segment.attributes, hasAttribute) &&
         static_cast<int>(Draw(request.UserId, segment.name) % 100) < segment.percent;
}

// The alphabet that needs no escaping in an address, without padding: the single byte 0x80 becomes
// "gA" instead of "gA==".
std::string ToBase64Url(const std::string& bytes) {
  const std::string text = engine::ReplaceAll(engine::ReplaceAll(engine::ToBase64(bytes), "+", "-"), "/", "_");
  return std::string(engine::TrimEnd(text, "="));
}

struct Membership {
  std::vector<std::string> names;
  std::string bits;
};

// Appends the chosen variants to `variantIds`, so that the calls for regular and test segments can
// fill one list.
Membership Place(const std::vector<Segment>& segments, const liveops::PostConfigRequestBody& request,
                 std::vector<std::string>& variantIds) {
  std::vector<std::string> names;
  // One byte for each eight segments begun: nine segments take two bytes, and none take zero.
  std::string bits((segments.size() + 7) / 8, '\0');
  for (std::size_t bit = 0; bit < segments.size(); ++bit) {
    const Segment& segment = segments[bit];
    if (!IsMember(segment, request)) continue;
    names.push_back(segment.name);
    // The first segment is the highest bit of the first byte. Membership in segments 0 and 2 gives
    // 0x80 | 0x20 = 0xA0.
    bits[bit / 8] = static_cast<char>(bits[bit / 8] | 0x80 >> bit % 8);
    if (segment.variants.empty()) continue;
    // The suffix makes this a separate draw. At 1 percent the members' first draws are all
    // multiples of 100, so reusing them would give all of them the first of two variants.
    const std::size_t choice = Draw(request.UserId, segment.name + "/variant") % segment.variants.size();
    variantIds.push_back(std::next(segment.variants.begin(), static_cast<std::ptrdiff_t>(choice))->first);
  }
  return {names, ToBase64Url(bits)};
}

std::vector<liveops::ConfigurationGroup> AnswerGroups(const Settings& settings,
                                                      const std::vector<liveops::CurrentConfigGroup>& held) {
  std::vector<liveops::ConfigurationGroup> groups;
  for (const auto& [id, values] : settings.groups) {
    liveops::ConfigurationGroup& group = groups.emplace_back();
    group = {id, settings.TypeOf(id), engine::ToHex(sdk::Md5(engine::DumpJson(values)))};
    const auto isThis = [&](const auto& known) { return known.Id == group.Id && known.Hash == group.Hash; };
    // A client that already holds the group with this hash gets the id, type and hash without the
    // values.
    if (std::ranges::none_of(held, isThis)) group.Config = values;
  }
  return groups;
}

}  // namespace

std::string BuildOverridesFile(const Settings& settings) {
  return WriteOverrides({ToSegmentData(settings, false), ToSegmentData(settings, true)});
}

liveops::LiveOpsConfigResponse AnswerConfigRequest(const Settings& settings,
                                                   const liveops::PostConfigRequestBody& request,
                                                   const std::string& overridesUrl) {
  liveops::LiveOpsConfigResponse response;
  response.ConfigurationGroups = AnswerGroups(settings, request.CurrentConfigGroups);
  response.Segmentation = {.SegmentationEventNames = settings.refreshEvents};
  // Without segments the variant ids and the file stay unset, and only the refresh events are
  // filled in.
  if (settings.segments.empty()) return response;

  std::vector<std::string>& variantIds = response.VariantIds.emplace();
  const Membership regular = Place(SegmentsOf(settings, false), request, variantIds);
  const Membership test = Place(SegmentsOf(settings, true), request, variantIds);
  response.Segmentation = {regular.names, regular.bits, test.names, test.bits, settings.refreshEvents};
  // A client keeps its values unless the groups or the file change, so the address tells a new membership apart.
  const std::string membership =
      engine::ToHex(sdk::Md5(regular.bits + '/' + test.bits + engine::Join(variantIds, "/")));
  // Editing the segments changes the hash, while a change in the user's membership changes the
  // address.
  response.SegmentationFile = {overridesUrl + "?for=" + membership,
                               engine::ToHex(sdk::Md5(BuildOverridesFile(settings)))};
  return response;
}

}  // namespace backend
