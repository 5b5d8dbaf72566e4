/*
 * Parses property paths, merges single JSON values at such paths and applies lists of patches to a
 * catalog. Each merge carries a parsed path, so the path cases come first and the applier cases
 * build on the merge cases. Results are compared as dumped text, which makes the order of keys
 * part of what is checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/global.h"
#include "sdk/configuration/patching/merge_patch_operation.h"
#include "sdk/configuration/patching/patch_applier.h"
#include "tests/support/sdk/config_test.h"

namespace sdk {
namespace {

using engine::Json;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

std::shared_ptr<const IPatchOperation> Merge(std::string id, std::string_view path, std::string_view value) {
  return std::make_shared<MergePatchOperation>(std::move(id), PropertyPath(path), Json::parse(value));
}

TEST(PropertyPath, ParsesNamesIndicesAndKeys) {
  const engine::GlobalScope globals;
  using Kind = PropertyPath::Part::Kind;
  // Dots and brackets inside a quoted key do not split it: a.b[0] stays one part. Names and keys
  // leave the index at 0, an index leaves the text empty.
  const PropertyPath path(R"(Ads[12]["a.b[0]"].Id)");
  EXPECT_THAT(path.Parts(),
              ElementsAre(testing::FieldsAre(Kind::kName, "Ads", 0), testing::FieldsAre(Kind::kIndex, "", 12),
                          testing::FieldsAre(Kind::kKey, "a.b[0]", 0), testing::FieldsAre(Kind::kName, "Id", 0)));
  EXPECT_TRUE(PropertyPath("").IsEmpty());
}

TEST(PropertyPath, RejectsMalformedText) {
  const engine::GlobalScope globals;
  std::string tooDeep = "a";
  // Gives 1001 valid names in a row, so that size alone can be what gets this path refused.
  for (int i = 0; i < 1000; ++i) tooDeep += ".a";
  for (const char* text : {".a", "a.", "a..b", "a[-1]", "a[x]", "a[]", "a[1", "a[\"k]", "a[0]b", tooDeep.c_str()}) {
    EXPECT_THROW(PropertyPath{text}, std::invalid_argument) << text;
  }
}

TEST(MergePatchOperation, MergesObjectsAndReplacesEverythingElse) {
  const engine::GlobalScope globals;
  const std::string before = R"({"n":1,"list":[1,2],"o":{"a":1,"b":2}})";
  // The flag is no comparison of the two texts: merging {"n":1} at the root, or 1 at ["n"],
  // reports a change and leaves the document as it was. A 1.0 over a 1 counts as a change, a null
  // is stored instead of removing the member, and n.x.y turns the number at n into nested objects.
  const struct {
    const char *path, *value;
    bool changed;
    std::string after;
  } cases[] = {
      {"o.a", "1", false, before},
      {"list[1]", "2", false, before},
      {"", R"({"o":{"b":2,"a":1},"list":[1,2],"n":1})", false, before},
      {"", R"({"n":1})", true, before},
      {R"(["n"])", "1", true, before},
      {"n", "1.0", true, R"({"n":1.0,"list":[1,2],"o":{"a":1,"b":2}})"},
      {"N", "null", true, R"({"n":1,"list":[1,2],"o":{"a":1,"b":2},"N":null})"},
      {"n.x.y", "5", true, R"({"n":{"x":{"y":5}},"list":[1,2],"o":{"a":1,"b":2}})"},
      {"list", "[3]", true, R"({"n":1,"list":[3],"o":{"a":1,"b":2}})"},
      {"o", R"({"b":null,"c":3})", true, R"({"n":1,"list":[1,2],"o":{"a":1,"b":null,"c":3}})"},
  };
  for (const auto& [path, value, changed, after] : cases) {
    Json config = Json::parse(before);
    EXPECT_EQ(Merge("id", path, value)->ApplyTo(config), changed) << path << " = " << value;
    EXPECT_EQ(config.dump(), after);
  }
}

using PatchApplierTest = tests::ConfigTest;

TEST_F(PatchApplierTest, AppliesByPriorityAndKeepsTheOrderOfEquals) {
  const auto source = std::make_shared<tests::TestPatchSource>();
  // Priority -1 runs first and writes x 3 and z 3. The two patches of priority 5 follow in list
  // order, so x becomes 1 and y ends as 2. Keys keep the order of their first write: x, z, y.
  // Writing 0 over the 0 in "same" changes nothing, which keeps that id out of the modified ones.
  const std::vector<CompletePatchData> patches = {
      {{"1", {Merge("a", "x", "1"), Merge("a", "y", "1")}}, source, 5},
      {{"2", {Merge("a", "y", "2"), Merge("same", "x", "0")}}, source, 5},
      {{"3", {Merge("a", "x", "3"), Merge("a", "z", "3")}}, source, -1},
  };
  PatchingReport report;
  const PatchingResult result = PatchApplier::ApplyPatches(Json::parse(R"({"same":{"x":0}})"), patches, report);

  EXPECT_EQ(result.Catalog->dump(), R"({"same":{"x":0},"a":{"x":1,"z":3,"y":2}})");
  EXPECT_THAT(result.ModifiedConfigIds, ElementsAre("a"));
}

TEST_F(PatchApplierTest, ReportsAndSkipsOperationsThatFail) {
  // A failure does not stop what follows: b refuses the bare 7 and still takes x afterwards. The
  // failed step on "new" leaves an empty object behind, yet that id is not listed as modified.
  const Patch patch{"1",
                    {Merge("text", "x", "1"), Merge("new", "x[0]", "1"), Merge("b", "", "7"), Merge("b", "x", "1")}};
  PatchingReport report;
  const PatchingResult result = PatchApplier::ApplyPatches(
      Json::parse(R"({"text":"t"})"), {{patch, std::make_shared<tests::TestPatchSource>()}}, report);

  EXPECT_EQ(result.Catalog->dump(), R"({"text":"t","new":{},"b":{"x":1}})");
  EXPECT_THAT(result.ModifiedConfigIds, ElementsAre("b"));
  EXPECT_THAT(
      log.Errors(),
      ElementsAre(
          StartsWith(
              "Failed to apply patch operation 'MergePatchOperation'\nConfig Id: text\nSource: TestPatchSource\n"),
          AllOf(HasSubstr("Failed to apply merge operation.\nConfigId: 'new'\nPath: 'x[0]'"),
                HasSubstr("Path contains index which is not supported.")),
          HasSubstr("Config Id: b")));
}

}  // namespace
}  // namespace sdk
