/*
 * Follows segment configuration from bytes to resolved groups: decoding a user's segment ids from
 * a bit array, reading the overrides buffer, and layering segment values over the initial groups.
 * Input is built in memory, with the backend's writer where the content is valid and field by
 * field with the FlatBuffers builders where a field must be missing or wrong. A GlobalScope lives
 * through each test body, around the calls under test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/global.h"
#include "overrides_generated.h"
#include "sdk/liveops/exceptions.h"
#include "sdk/liveops/segments/config_resolver.h"
#include "sdk/liveops/segments/overrides.h"
#include "tools/backend/overrides_writer.h"

namespace sdk::liveops {
namespace {

using engine::Json;

Json Values(std::string_view text) { return *engine::ParseJson(text); }

TEST(UserSegmentation, CountsBitsFromTheTopOfTheFirstByte) {
  const engine::GlobalScope globals;
  // The text is URL-safe Base64 without padding. "AIA" gives the bytes 0x00 0x80, whose first set
  // bit from the top is number 8; "-A" gives 0xF8, so bits 0 to 4.
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"", {}}, {"gA", {0}}, {"AQ", {7}}, {"AIA", {8}}, {"-A", {0, 1, 2, 3, 4}}};
  for (const auto& [text, ids] : cases) {
    EXPECT_EQ(UserSegmentation::Decode({.SegmentBitArray = text}).SegmentIdsForUser, ids) << text;
  }
  // One character carries six bits, too few for a byte.
  EXPECT_THROW(UserSegmentation::Decode({.TestSegmentBitArray = "A"}), InvalidDataException);
}

TEST(ConfigResolver, TestSegmentsThenVariantsThenLaterSegmentsWin) {
  const engine::GlobalScope globals;
  const SegmentConfigs written{
      {{3,
        {{"g", "early", Values(R"({"a": 3, "b": 3, "c": 3, "d": 3.0})"), {{"mine", Values(R"({"a": 30, "b": 30})")}}}}},
       {5, {{"g", "late", Values(R"({"a": 5, "b": 5, "c": 5, "e": [true]})"), {{"other", Values(R"({"c": 50})")}}}}},
       {6, {{"g", "unused", Values(R"({"c": 6})"), {{"mine", Values(R"({"c": 60})")}}}}}},
      {{0, {{"g", "test", Values(R"({"a": "test"})")}}}}};
  // The second "h" repeats a name, and the hash checked at the end shows that the first one is
  // kept.
  const std::vector<ConfigGroup> initial{
      {"g", "1", "base", Values(R"({"z": 0})")}, {"h", "2", "base", Json()}, {"h", "3", "base", Json()}};

  const auto groups = ConfigResolver::ComputeConfig({{3, 5}, {0}, {"mine"}},
                                                    ConvertOverrides(backend::WriteOverrides(written)), initial);
  ASSERT_EQ(groups.size(), 2u);
  // a comes from the test segment, b from variant "mine" of segment 3 although segment 5 is later,
  // c from segment 5 because "other" is not active, and d from segment 3 alone. The z of the
  // initial group is gone.
  EXPECT_EQ(engine::DumpJson(groups[0].Config()), R"({"a":"test","b":30,"c":5,"e":[true],"d":3.0})");
  EXPECT_EQ(groups[0].Type(), "test");
  // A group changed by overrides no longer carries its initial hash "1".
  EXPECT_EQ(groups[0].Hash(), std::nullopt);
  EXPECT_EQ(groups[1].Hash(), "2");
}

// A null key or text leaves that field out of the buffer, and the plain int lets a test write a
// type outside the enum.
std::string FileWithOneValue(const char* key, const char* text, int valueType) {
  flatbuffers::FlatBufferBuilder out;
  constexpr auto none = flatbuffers::nullopt;
  const std::vector values{
      buffer::CreateKeyValueDirect(out, key, text, none, none, none, static_cast<buffer::ValueType>(valueType))};
  const std::vector groups{buffer::CreateSegmentConfigurationGroupDirect(out),
                           buffer::CreateSegmentConfigurationGroupDirect(
                               out, buffer::CreateConfigurationGroupInfoDirect(out, "g"), &values)};
  const std::vector segments{buffer::CreateSegmentDirect(out, 0, &groups)};
  buffer::FinishOverridesBuffer(out, buffer::CreateOverridesDirect(out, &segments));
  return {reinterpret_cast<const char*>(out.GetBufferPointer()), out.GetSize()};
}

TEST(Overrides, AbsentValuesHaveDefaultsAndAGroupWithoutInfoIsDropped) {
  const engine::GlobalScope globals;
  for (const auto& [valueType, value] : {std::pair{0, "null"}, {1, "false"}, {2, "0"}, {3, "0.0"}}) {
    const auto groups = ConvertOverrides(FileWithOneValue("k", nullptr, valueType)).RegularSegments.at(0).ConfigGroups;
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(engine::DumpJson(groups[0].DefaultValue["k"]), value);
  }
}

TEST(Overrides, RefusesWhatIsDamaged) {
  const engine::GlobalScope globals;
  const std::string good = FileWithOneValue("k", "v", 0);
  // In order: empty, cut inside the header, cut at the end, wrong file identifier, no key, broken
  // JSON, unknown value type.
  for (const std::string& bytes :
       {std::string(), good.substr(0, 3), good.substr(0, good.size() - 9), std::string(good).replace(4, 4, "XXXX"),
        FileWithOneValue(nullptr, "v", 0), FileWithOneValue("k", "{", 4), FileWithOneValue("k", "v", 5)}) {
    EXPECT_THROW(ConvertOverrides(bytes), InvalidDataException);
  }
  EXPECT_TRUE(Md5Match("", "D41D8CD98F00B204E9800998ECF8427E"));
  EXPECT_FALSE(Md5Match("", std::nullopt));
}

}  // namespace
}  // namespace sdk::liveops
