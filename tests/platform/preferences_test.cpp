#include <fmt/format.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/data/stored_files.h"
#include "platform/desktop/file_preferences.h"
#include "tests/support/engine/engine_test.h"

namespace platform::desktop {
namespace {

using testing::HasSubstr;

class StoredPreferences : public tests::EngineTest {
 protected:
  std::unique_ptr<FilePreferences> Open() { return std::make_unique<FilePreferences>(folder.Path() / kName, stored); }
  std::string File(const std::string& name) const { return engine::ReadFile(folder.Path() / name).value_or(""); }

  static constexpr const char* kName = "preferences.json";
  tests::TemporaryFolder folder;
  engine::StoredFiles stored{folder.Path()};
};

TEST_F(StoredPreferences, AMemberOfTheWrongKindOrRangeIsLeftOutAlone) {
  folder.Write(kName, R"({"count": -3, "name": "a", "volume": 0.5, "whole": 2.0,
      "flag": true, "nothing": null, "list": [1], "object": {"a": 1},
      "large": 3000000000, "small": -3000000000, "unsigned": 18446744073709551615, "far": 1e300})");
  const auto preferences = Open();

  EXPECT_EQ(preferences->GetInt("count"), -3);
  EXPECT_EQ(preferences->GetString("name"), "a");
  EXPECT_EQ(preferences->GetFloat("volume"), 0.5f);
  EXPECT_EQ(preferences->GetFloat("whole"), 2.0f);
  const char* dropped[] = {"flag", "nothing", "list", "object", "large", "small", "unsigned", "far"};
  ASSERT_EQ(log.Warnings().size(), std::size(dropped));
  for (int index = 0; const char* key : dropped) {
    EXPECT_FALSE(preferences->HasKey(key)) << key;
    EXPECT_THAT(log.Warnings()[index++], testing::AllOf(HasSubstr(std::string("\"") + key + "\""), HasSubstr(kName)));
  }
  // The file itself is sound, and stays where it is until the next change replaces it.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "preferences.json.damaged"));
}

TEST_F(StoredPreferences, MoreMembersThanTheGameWritesAreLeftOutWithOneWarning) {
  std::string text = "{";
  for (int number = 0; number < 25'000; ++number) text += fmt::format("\"k{:05}\": {}, ", number, number);
  folder.Write(kName, text + "\"k00000\": -1}");
  {
    const auto preferences = Open();
    EXPECT_EQ(preferences->GetInt("k00000"), -1);
    EXPECT_EQ(preferences->GetInt("k09999"), 9999);
    EXPECT_FALSE(preferences->HasKey("k10000"));
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_THAT(log.Warnings()[0], testing::AllOf(HasSubstr(kName), HasSubstr("15000 members beyond the first 10000")));
    preferences->SetInt("k09999", 0);
    preferences->Flush();
  }
  const std::optional<engine::Json> written = engine::ParseJson(File(kName));
  ASSERT_TRUE(written);
  EXPECT_EQ(written->size(), 10'000u);
  EXPECT_EQ(written->front(), -1);
  EXPECT_EQ(written->back(), 0);
}

TEST_F(StoredPreferences, ADamagedFileKeepsWhatCameBeforeTheDamageAndIsNeverWrittenOver) {
  folder.Write("preferences.json.damaged", "older");
  // Cut short in a number, which must not be read as 12.
  const std::string damaged = "\xEF\xBB\xBF{\"kept\": 1, \"name\": \"x\", \"cut\": 12";
  folder.Write(kName, damaged);
  {
    const auto preferences = Open();
    EXPECT_EQ(preferences->GetInt("kept"), 1);
    EXPECT_EQ(preferences->GetString("name"), "x");
    EXPECT_FALSE(preferences->HasKey("cut"));
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_THAT(log.Warnings()[0], testing::AllOf(HasSubstr(kName), HasSubstr("2 members are kept"),
                                                  HasSubstr("preferences.json.damaged-2")));
    // Until the commit replaces it, the damaged file stays in its place too: a start before then, as after a kill,
    // reads the same members again and keeps the file under the name it has.
    EXPECT_EQ(File(kName), damaged);
    engine::StoredFiles restarted{folder.Path()};
    const FilePreferences again(folder.Path() / kName, restarted);
    EXPECT_EQ(again.GetInt("kept"), 1);
    ASSERT_EQ(log.Warnings().size(), 2u);
    EXPECT_THAT(log.Warnings()[1], HasSubstr("preferences.json.damaged-2"));
  }
  EXPECT_EQ(File("preferences.json.damaged"), "older");
  EXPECT_EQ(File("preferences.json.damaged-2"), damaged);
  // What was saved reaches a new file without any further change.
  EXPECT_THAT(File(kName), testing::AllOf(HasSubstr("\"kept\": 1"), HasSubstr("\"name\": \"x\"")));

  const std::pair<const char*, const char*> unreadable[] = {
      {"[1, 2]", "no object"}, {"", "no object"}, {"{\"a\": 1} {", "kept"}};
  for (const auto& [text, expected] : unreadable) {
    folder.Write(kName, text);
    const auto preferences = Open();
    EXPECT_THAT(log.Warnings().back(), HasSubstr(expected)) << text;
  }
  EXPECT_EQ(File("preferences.json.damaged-5"), "{\"a\": 1} {");
  EXPECT_THAT(File(kName), HasSubstr("\"a\": 1"));

  // Neither an endless device nor a file larger than any the game writes is read: each is set aside.
  std::filesystem::remove(folder.Path() / kName);
  std::filesystem::create_symlink("/dev/urandom", folder.Path() / kName);
  Open();
  EXPECT_THAT(log.Warnings().back(), HasSubstr("(Operation not supported): 0 members are kept"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder.Path() / "preferences.json.damaged-6"));
  folder.Write(kName, "{\"a\": 1}");
  std::filesystem::resize_file(folder.Path() / kName, std::uintmax_t{100} << 30);
  Open();
  EXPECT_THAT(log.Warnings().back(), HasSubstr("(File too large): 0 members are kept"));
  EXPECT_EQ(std::filesystem::file_size(folder.Path() / "preferences.json.damaged-7"), std::uintmax_t{100} << 30);
}

TEST_F(StoredPreferences, ADamagedOrMissingFileLosesNoMemberThatItsLastGoodCopyHolds) {
  const std::string good = R"({"ads": 3, "volume": 0.5, "pa_install_id": "install", "zq_pelko_id": "user"})";
  // A token that is no JSON, a number beyond any, and a file cut short; each after a change to the first member.
  const std::string damages[] = {R"({"ads": 4, "volume": NaN, "pa_install_id": "install", "zq_pelko_id": "user"})",
                                 R"({"ads": 4, "volume": 1e400, "pa_install_id": "install", "zq_pelko_id": "user"})",
                                 R"({"ads": 4, "volume": 0.5, "pa_ins)", ""};
  for (const std::string& damaged : damages) {
    folder.Write(kName, good);
    Open();  // A start that reads the file whole, and copies it.
    folder.Write(kName, damaged);
    {
      const auto preferences = Open();
      EXPECT_EQ(preferences->GetInt("ads"), damaged.empty() ? 3 : 4) << damaged;
      EXPECT_EQ(preferences->GetFloat("volume"), 0.5f) << damaged;
      EXPECT_EQ(preferences->GetString("pa_install_id"), "install") << damaged;
      EXPECT_EQ(preferences->GetString("zq_pelko_id"), "user") << damaged;
      EXPECT_THAT(log.Warnings().back(), HasSubstr("from its last good copy")) << damaged;
    }
    // The mended file is committed, and the copy stands as it was until a start reads a whole file again.
    EXPECT_THAT(File(kName), HasSubstr("\"zq_pelko_id\": \"user\"")) << damaged;
    EXPECT_EQ(File("preferences.json.backup"), good);
    Open();
    EXPECT_EQ(File("preferences.json.backup"), File(kName));
  }

  // Nor does a file that something outside the game removed.
  std::filesystem::remove(folder.Path() / kName);
  EXPECT_EQ(Open()->GetString("zq_pelko_id"), "user");
  EXPECT_THAT(log.Warnings().back(), HasSubstr("members of its last good copy are kept"));
  EXPECT_THAT(File(kName), HasSubstr("\"zq_pelko_id\": \"user\""));
}

TEST_F(StoredPreferences, ATextWithBytesThatAreNotUtf8IsLeftOutAloneAndTheFileSetAside) {
  // Bytes that are not UTF-8 in a value, in a name, nested, after an escaped quote, as a surrogate and overlong; in a
  // comment they are no text, and a quote there starts none.
  const std::string damaged =
      "{ // a \"comment\" \xFF\n"
      "  \"id\": \"ab\xFF\xFE\xC3"
      "cd\", \"k\xFF"
      "ey\": 1, \"after\": 2,\n"
      "  \"list\": [\"\xFF\"], \"name\": \"\xC3\xA9t\xC3\xA9 \xF0\x9F\x8E\xAF\", \"quote\": \"a\\\"b\",\n"
      "  \"escaped\": \"\\\"\xE9\", /* \xFF \" */ \"surrogate\": \"\xED\xA0\x80\", \"overlong\": \"\xC0\xAF\", "
      "\"last\": 3}";
  folder.Write(kName, damaged);
  {
    const auto preferences = Open();
    EXPECT_EQ(preferences->GetInt("after"), 2);
    EXPECT_EQ(preferences->GetString("name"), "\xC3\xA9t\xC3\xA9 \xF0\x9F\x8E\xAF");
    EXPECT_EQ(preferences->GetString("quote"), "a\"b");
    EXPECT_EQ(preferences->GetInt("last"), 3);
    for (const char* key : {"id", "list", "escaped", "surrogate", "overlong"}) EXPECT_FALSE(preferences->HasKey(key));
    const char* warned[] = {"\"id\"", "\"k\\xFFey\"", "\"list\"", "\"escaped\"", "\"surrogate\"", "\"overlong\""};
    ASSERT_EQ(log.Warnings().size(), std::size(warned) + 1);
    for (int index = 0; const char* key : warned) {
      EXPECT_THAT(log.Warnings()[index++], testing::AllOf(HasSubstr(key), HasSubstr(kName)));
    }
    EXPECT_THAT(log.Warnings().back(), testing::AllOf(HasSubstr("4 members are kept"), HasSubstr("json.damaged")));
  }
  EXPECT_EQ(File("preferences.json.damaged"), damaged);
  const std::optional<engine::Json> written = engine::ParseJson(File(kName));
  ASSERT_TRUE(written);
  EXPECT_EQ(written->size(), 4u);
}

TEST_F(StoredPreferences, AValueOfAnotherKindGivesTheFallbackWithOneWarningForEachKey) {
  folder.Write(kName, R"({"count": "text", "name": 3, "volume": "loud", "fraction": 2.5, "whole": 2})");
  const auto preferences = Open();
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(preferences->GetInt("count", 7), 7);
    EXPECT_EQ(preferences->GetString("name", "fallback"), "fallback");
    EXPECT_EQ(preferences->GetFloat("volume", 0.25f), 0.25f);
    EXPECT_EQ(preferences->GetInt("fraction", 1), 1);
    // A whole number is a number too; an absent key is no fault.
    EXPECT_EQ(preferences->GetFloat("whole"), 2.0f);
    EXPECT_EQ(preferences->GetInt("absent", 4), 4);
  }
  const char* warned[] = {"\"count\"", "\"name\"", "\"volume\"", "\"fraction\""};
  ASSERT_EQ(log.Warnings().size(), std::size(warned));
  for (int index = 0; const char* key : warned) {
    EXPECT_THAT(log.Warnings()[index++], testing::AllOf(HasSubstr(key), HasSubstr(kName), HasSubstr("fallback")));
  }

  auto source = std::make_shared<const std::function<std::string()>>([] { return std::string("made"); });
  preferences->SetLazyString("lazy", source);
  EXPECT_EQ(preferences->GetString("lazy"), "made");
  EXPECT_EQ(preferences->GetInt("lazy", 5), 5);
  EXPECT_EQ(log.Warnings().size(), std::size(warned) + 1);
}

}  // namespace
}  // namespace platform::desktop
