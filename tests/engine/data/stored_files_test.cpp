#include "engine/data/stored_files.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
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

  /// A folder in the place of `name` that cannot be kept aside, since a hundred are kept already: writing it fails.
  void Wedge(std::string_view name) const {
    std::filesystem::create_directories(files.Path() / name / "blocks-the-rename");
    for (int n = 1; n <= 100; ++n) files.Write(fmt::format("{}.unreadable-{}", name, n), "");
  }
  void Unwedge(std::string_view name) const {
    std::filesystem::remove_all(files.Path() / name);
    for (int n = 1; n <= 100; ++n) std::filesystem::remove(files.Path() / fmt::format("{}.unreadable-{}", name, n));
  }

  /// Commits "save" and "preferences" while "save" cannot be replaced, as if the app died between the two.
  void LeaveAJournal(std::string_view save, std::string_view preferences) {
    const std::string oldSave = Read("save");
    std::filesystem::remove(files.Path() / "save");
    Wedge("save");
    {
      // It tries again as it ends, and fails again.
      engine::StoredFiles stored(files.Path());
      stored.Add("preferences", [&] { return std::optional<std::string>(preferences); });
      stored.Add("save", [&] { return std::optional<std::string>(save); });
      stored.Changed();
      EXPECT_FALSE(stored.CommitAndWait());
    }
    Unwedge("save");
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

// A journal that its commit could not remove holds that commit: a later commit of one file must not leave it to be
// completed at the next start over what that commit wrote.
TEST_F(StoredFilesTest, AJournalThatStayedGoesBeforeTheNextCommit) {
  files.Write("save", "old save");
  files.Write("preferences", "old preferences");
  LeaveAJournal("journal save", "journal preferences");
  const std::string stale = engine::ReadFile(Journal()).value();
  std::string save = "journal save";
  {
    engine::StoredFiles stored(files.Path());
    stored.Add("preferences", [] { return std::optional<std::string>("journal preferences"); });
    stored.Add("save", [&] { return std::optional(save); });
    stored.Changed();
    ASSERT_TRUE(stored.CommitAndWait());
    files.Write(std::string(engine::StoredFiles::kJournalName), stale);
    save = "newest save";
    stored.Changed();
    ASSERT_TRUE(stored.CommitAndWait());
    EXPECT_FALSE(std::filesystem::exists(Journal()));
  }
  const engine::StoredFiles restarted(files.Path());
  EXPECT_EQ(Read("save"), "newest save");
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

  // One larger than any commit is not read, and kept likewise.
  ASSERT_TRUE(engine::ReplaceFile(Journal(), whole));
  std::filesystem::resize_file(Journal(), engine::kMostFileBytes + 1);
  const engine::StoredFiles restarted(files.Path());
  EXPECT_EQ(Read("save"), "old save");
  EXPECT_EQ(std::filesystem::file_size(Journal().native() + ".damaged"), engine::kMostFileBytes + 1);
  EXPECT_FALSE(std::filesystem::exists(Journal()));
}

TEST_F(StoredFilesTest, AFailedCommitIsWrittenAgainOnceTheDiskLetsIt) {
  Wedge("pending-commit");
  engine::StoredFiles stored(files.Path());
  stored.Add("preferences.json", [] { return std::optional<std::string>("preferences"); });
  stored.Add("Save.s", [] { return std::optional<std::string>("save"); });
  stored.Changed();
  EXPECT_FALSE(stored.CommitAndWait());
  // It names what failed, rather than the files that it was for alone.
  EXPECT_THAT(log.Errors(),
              testing::ElementsAre("pending-commit is not a file, nor can it be kept aside: File exists",
                                   "Could not write preferences.json, Save.s: pending-commit is not a file, nor can "
                                   "it be kept aside: File exists"));

  Unwedge("pending-commit");
  EXPECT_TRUE(stored.CommitAndWait());
  EXPECT_EQ(Read("Save.s"), "save");
  EXPECT_EQ(Read("preferences.json"), "preferences");
}

TEST_F(StoredFilesTest, WhatIsNoFileInThePlaceOfOneThatIsWrittenIsKeptAside) {
  const std::filesystem::path outside = files.Path() / "outside" / "photo";
  for (const char* name :
       {"Save.s", "preferences.json", "Save.s.tmp", "preferences.json.tmp", "pending-commit", "pending-commit.tmp"}) {
    for (const bool link : {false, true}) {
      SCOPED_TRACE(fmt::format("{} {}", name, link ? "link" : "folder"));
      const std::filesystem::path place = files.Path() / name;
      std::filesystem::remove_all(files.Path());
      files.Write("outside/photo", "a photo");
      // A link would lead the write out of the folder; a folder would fail it.
      if (link) std::filesystem::create_symlink(outside, place);
      if (!link) files.Write(std::string(name) + "/inside", "kept");
      const std::size_t warnings = log.Warnings().size();

      engine::StoredFiles stored(files.Path());
      stored.Add("preferences.json", [] { return std::optional<std::string>("preferences"); });
      stored.Add("Save.s", [] { return std::optional<std::string>("save"); });
      stored.Changed();
      ASSERT_TRUE(stored.CommitAndWait());
      EXPECT_EQ(Read("Save.s"), "save");
      EXPECT_EQ(Read("preferences.json"), "preferences");
      EXPECT_EQ(Read("outside/photo"), "a photo");
      // The start removes a journal's temporary that a commit left, as it is: a link too.
      if (link && name == std::string_view("pending-commit.tmp")) {
        EXPECT_EQ(log.Warnings().size(), warnings);
        continue;
      }
      EXPECT_EQ(Read(std::string(name) + ".unreadable-1" + (link ? "" : "/inside")), link ? "a photo" : "kept");
      ASSERT_EQ(log.Warnings().size(), warnings + 1);
      EXPECT_EQ(log.Warnings().back(), fmt::format("{} is not a file: it is kept as {}.unreadable-1", name, name));
    }
  }
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(StoredFilesTest, AStartKeepsAsideWhatIsNoFileInThePlaceOfTheJournalOrOfAFileThatItCompletes) {
  // A journal that is a folder holds no commit: the files stay as they are, and the next commit writes.
  files.Write("save", "old save");
  files.Write("pending-commit/inside", "kept");
  {
    engine::StoredFiles restarted(files.Path());
    EXPECT_EQ(Read("save"), "old save");
    EXPECT_TRUE(log.Contains("pending-commit is not a file: it is kept as pending-commit.unreadable-1"));
    restarted.Add("preferences", [] { return std::optional<std::string>("new preferences"); });
    restarted.Add("save", [] { return std::optional<std::string>("new save"); });
    restarted.Changed();
    EXPECT_TRUE(restarted.CommitAndWait());
  }
  EXPECT_EQ(Read("pending-commit.unreadable-1/inside"), "kept");

  // A whole journal is completed over a folder that took the place of one of its files.
  LeaveAJournal("newer save", "newer preferences");
  std::filesystem::remove(files.Path() / "save");
  files.Write("save/inside", "kept");
  const engine::StoredFiles restarted(files.Path());
  EXPECT_EQ(Read("save"), "newer save");
  EXPECT_EQ(Read("save.unreadable-1/inside"), "kept");
  EXPECT_FALSE(std::filesystem::exists(Journal()));
  EXPECT_TRUE(log.Contains("save is not a file: it is kept as save.unreadable-1"));
}

}  // namespace
}  // namespace tests
