#include "engine/data/stored_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/data/files.h"
#include "tests/support/engine/engine_test.h"

namespace tests {
namespace {

class StoredFilesTest : public EngineTest {
 protected:
  std::string Read(std::string_view name) const { return engine::ReadFile(files.Path() / name).value_or("<none>"); }
  bool Exists(std::string_view name) const { return std::filesystem::exists(files.Path() / name); }
  std::filesystem::path Journal() const { return files.Path() / engine::StoredFiles::kJournalName; }

  /// Commits "save" and "preferences" while "save" cannot be replaced, as if the app died between the two.
  void LeaveAJournal(std::string_view save, std::string_view preferences) {
    const std::string oldSave = Read("save");
    std::filesystem::remove(files.Path() / "save");
    std::filesystem::create_directories(files.Path() / "save" / "blocks-the-rename");
    {
      // It tries again as it ends, and fails again.
      engine::StoredFiles stored(files.Path());
      stored.Add("preferences", [&] { return std::optional<std::string>(preferences); });
      stored.Add("save", [&] { return std::optional<std::string>(save); });
      stored.Changed();
      EXPECT_FALSE(stored.CommitAndWait());
    }
    std::filesystem::remove_all(files.Path() / "save");
    files.Write("save", oldSave);
  }
};

TEST_F(StoredFilesTest, CommitsWhatDiffersAndOnlyWhenToldOfAChange) {
  std::string save = "save 1";
  std::string preferences = "preferences 1";
  int snapshots = 0;
  engine::StoredFiles stored(files.Path());
  stored.Add("Save.s", [&] { return ++snapshots, std::optional(save); });
  stored.Add("preferences.json", [&] { return std::optional(preferences); });

  stored.CommitChanges();
  EXPECT_EQ(snapshots, 0);
  EXPECT_FALSE(Exists("Save.s"));

  stored.Changed();
  ASSERT_TRUE(stored.CommitAndWait());
  EXPECT_EQ(Read("Save.s"), "save 1");
  EXPECT_EQ(Read("preferences.json"), "preferences 1");
  EXPECT_FALSE(std::filesystem::exists(Journal()));

  // Only the preferences changed: the save is not written again, even when its file went meanwhile.
  std::filesystem::remove(files.Path() / "Save.s");
  preferences = "preferences 2";
  stored.Changed();
  ASSERT_TRUE(stored.CommitAndWait());
  EXPECT_FALSE(Exists("Save.s"));
  EXPECT_EQ(Read("preferences.json"), "preferences 2");
}

TEST_F(StoredFilesTest, TheNextStartCompletesACommitThatWasCutShort) {
  files.Write("save", "old save");
  files.Write("preferences", "old preferences");
  LeaveAJournal("new save", "new preferences");
  // The preferences were replaced before the save failed: the two files disagree until the journal is replayed.
  ASSERT_TRUE(std::filesystem::exists(Journal()));
  EXPECT_EQ(Read("preferences"), "new preferences");

  const engine::StoredFiles restarted(files.Path());
  EXPECT_EQ(Read("save"), "new save");
  EXPECT_EQ(Read("preferences"), "new preferences");
  EXPECT_FALSE(std::filesystem::exists(Journal()));
}

TEST_F(StoredFilesTest, AJournalThatIsNotWholeOrLeavesTheFolderChangesNothing) {
  files.Write("save", "old save");
  files.Write("preferences", "old preferences");
  LeaveAJournal("new save", "new preferences");
  const std::string whole = engine::ReadFile(Journal()).value();
  files.Write("preferences", "old preferences");

  const auto replaceAll = [](std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
      text.replace(at, from.size(), to);
    }
    return text;
  };
  const std::string damaged[] = {
      whole.substr(0, whole.size() / 2),          // cut off
      replaceAll(whole, "new save", "NEW SAVE"),  // edited without a new sum
      replaceAll(whole, "\nsave\n", "\n../save\n"),
  };
  for (const std::string& journal : damaged) {
    ASSERT_TRUE(engine::ReplaceFile(Journal(), journal));
    const engine::StoredFiles restarted(files.Path());
    EXPECT_EQ(Read("save"), "old save");
    EXPECT_EQ(Read("preferences"), "old preferences");
    EXPECT_EQ(engine::ReadFile(Journal().native() + ".damaged"), journal);
    EXPECT_FALSE(std::filesystem::exists(Journal()));
  }
  EXPECT_FALSE(std::filesystem::exists(files.Path().parent_path() / "save"));
}

TEST_F(StoredFilesTest, AFailedCommitIsWrittenAgainOnceTheDiskLetsIt) {
  std::filesystem::create_directories(files.Path() / "Save.s" / "blocks-the-rename");
  engine::StoredFiles stored(files.Path());
  stored.Add("Save.s", [] { return std::optional<std::string>("save"); });
  stored.Changed();
  EXPECT_FALSE(stored.CommitAndWait());
  EXPECT_EQ(log.Errors().size(), 1u);

  std::filesystem::remove_all(files.Path() / "Save.s");
  EXPECT_TRUE(stored.CommitAndWait());
  EXPECT_EQ(Read("Save.s"), "save");
}

}  // namespace
}  // namespace tests
