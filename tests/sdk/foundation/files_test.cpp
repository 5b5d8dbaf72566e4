/*
 * Runs the file service, and the content cache built on it, against a real temporary data folder
 * with stale temporaries, folders, pipes and links put in their way. Tests prepare the disk
 * directly, call the service, then look at the disk or ask the service again. Failures are
 * compared by the error code their exception carries. The cache tests also write the session
 * counter and the .meta files by hand before opening the cache, because pruning weighs days and
 * sessions together.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/clock.h"
#include "engine/data/disk_spell.h"
#include "engine/data/files.h"
#include "sdk/foundation/app/time.h"
#include "sdk/foundation/cache/file_content_cache.h"
#include "sdk/foundation/files/file_system.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "tests/support/sdk/recorded_metrics.h"
#include "tests/support/sdk/sdk_test.h"

namespace sdk {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr TargetDirectory kPersistent = TargetDirectory::Persistent;
constexpr TargetDirectory kBuiltIn = TargetDirectory::StreamingAssets;

// Turns a thrown failure into a value that can be compared. No exception gives nullopt, and one of
// another type passes through and fails the test.
std::optional<FileOperationError> ErrorOf(const std::function<void()>& operation) {
  try {
    operation();
    return std::nullopt;
  } catch (const FileOperationException& failure) {
    return failure.Error();
  }
}

class FileSystem : public tests::SdkTest {
 protected:
  std::shared_ptr<IFileSystem> fileSystem = IFileSystem::Default();
};

TEST_F(FileSystem, WritesReadsListsAndDeletesWhileTheMainThreadBlocks) {
  for (const bool twoSteps : {false, true}) {
    // A leftover from an earlier write lies where the temporary goes. Either way of writing has to
    // cope with it, and the listing then shows just the finished file.
    dataFolder.Write("Pelko/a/notes.txt.tmp", "stale");
    // Get blocks the main thread, so the work must be able to finish without it, or the test would
    // hang here.
    fileSystem->WriteTextFileAsync("a/notes.txt", kPersistent, "\xEF\xBB\xBFone\r\n\ntwo\n", twoSteps).Get();
    EXPECT_THAT(fileSystem->EnumerateFiles("a", kPersistent), ElementsAre(EndsWith("/Pelko/a/notes.txt")));
  }
  // Reading by lines drops the byte order mark, accepts both kinds of line ending, keeps the empty
  // line and adds none after the last break. The binary read that follows gives the bytes as they
  // are on disk.
  EXPECT_THAT(fileSystem->ReadTextFileLinesAsync("a/notes.txt", kPersistent).Get(), ElementsAre("one", "", "two"));
  EXPECT_EQ(fileSystem->TryReadBinaryFileAsync("a/notes.txt", kPersistent).Get(), ReadDataFile("Pelko/a/notes.txt"));
  EXPECT_FALSE(fileSystem->TryReadTextFileAsync("a/notes.txt", TargetDirectory::Cache).Get());

  fileSystem->WriteTextFile("a/deep/more.txt", kPersistent, "12345");
  fileSystem->MoveFile("a/notes.txt", "a/notes.old", kPersistent);
  EXPECT_THAT(fileSystem->EnumerateFiles("a", kPersistent), ElementsAre(EndsWith("notes.old")));
  // The flag beside the pattern takes in subfolders, which is how more.txt is found in a/deep.
  // notes.old no longer matches the pattern.
  const auto texts = fileSystem->EnumerateFileInfos("a", kPersistent, {"*.txt", true});
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Length, 5);
  EXPECT_THAT(fileSystem->EnumerateFiles("nowhere", kPersistent), IsEmpty());

  EXPECT_TRUE(fileSystem->DeleteFile(texts[0].FullName));
  EXPECT_FALSE(fileSystem->FileExists(texts[0].FullName));
  // Deleting a file that is already gone succeeds while its folder exists. In a folder that does
  // not exist the answer is false.
  EXPECT_TRUE(fileSystem->DeleteFile(texts[0].FullName));
  EXPECT_FALSE(fileSystem->DeleteFile("nowhere/file", kPersistent));
}

TEST_F(FileSystem, BuiltInFilesAreSearchedForAndReadOnly) {
  files.Write("Pelko/extra.txt", "overlay");
  EXPECT_EQ(fileSystem->ReadTextFile("Pelko/extra.txt", kBuiltIn), "overlay");
  EXPECT_TRUE(fileSystem->FileExists(kBuiltIn.ToPath("Pelko", "extra.txt")));
  // Writing to the built-in directory is treated as a mistake in the program: it throws
  // logic_error and not a FileOperationException. Deleting there merely returns false.
  EXPECT_THROW(fileSystem->WriteTextFile("Pelko/extra.txt", kBuiltIn, ""), std::logic_error);
  EXPECT_THROW(fileSystem->OpenWritingStream(kBuiltIn.ToPath("new"), FileMode::Create), std::logic_error);
  EXPECT_FALSE(fileSystem->DeleteFile("Pelko/extra.txt", kBuiltIn));
}

TEST_F(FileSystem, BinaryFilesAreReadWholeAndAFailureNamesItsFile) {
  // The length is passed because the bytes contain a NUL, at which a plain literal would be cut to
  // 4.
  const std::string bytes("\x89PNG\0\r\n\xff", 8);
  std::filesystem::create_directories(kPersistent.ToPath("pictures"));
  { std::ofstream(kPersistent.ToPath("pictures/a.png"), std::ios::binary) << bytes; }
  // The output stream lived in a block of its own, so it was closed and its bytes were on disk
  // before this read.
  EXPECT_EQ(fileSystem->ReadBinaryFileAsync("pictures/a.png", kPersistent).Get(), bytes);
  try {
    fileSystem->ReadBinaryFileAsync("pictures/none.png", kPersistent).Get();
    ADD_FAILURE() << "A missing file is read";
  } catch (const FileOperationException& failure) {
    EXPECT_EQ(failure.Error(), FileOperationError::FileNotFound);
    EXPECT_THAT(failure.FilePath(), EndsWith("pictures/none.png"));
  }
}

TEST_F(FileSystem, AnUnreadableFileIsKeptUnderTheFirstFreeNumberAndNothingElseMoves) {
  const std::string path = (dataFolder.Path() / "Pelko/a.json").string();
  // The second round finds number 1 taken and has to use 2, leaving the first file as it was.
  for (const char* bytes : {"first", "second"}) {
    fileSystem->WriteTextFile(path, kPersistent, bytes);
    fileSystem->SetAside(path, kPersistent);
    EXPECT_FALSE(fileSystem->FileExists(path));
  }
  EXPECT_EQ(fileSystem->ReadTextFile(path + ".unreadable-1"), "first");
  EXPECT_EQ(fileSystem->ReadTextFile(path + ".unreadable-2"), "second");
  EXPECT_THAT(log.Warnings(),
              ElementsAre(EndsWith("kept as a.json.unreadable-1."), EndsWith("kept as a.json.unreadable-2.")));

  // An empty file holds nothing to keep; a missing or built-in one has nothing to move.
  fileSystem->WriteTextFile(path, kPersistent, "");
  fileSystem->SetAside(path, kPersistent);
  fileSystem->SetAside(path + ".missing", kPersistent);
  fileSystem->SetAside("build_order.json", kBuiltIn);
  EXPECT_TRUE(fileSystem->FileExists(path));
  EXPECT_FALSE(fileSystem->FileExists(path + ".unreadable-3"));
  EXPECT_THAT(log.Warnings(), testing::SizeIs(2));

  // A folder where a file is written is moved out of the way, whole, and the write goes on.
  const std::string folder = (dataFolder.Path() / "Pelko/b.json").string();
  // One round writes through a stream and one as text in two steps. The remove at the end takes
  // only the written file, so that the next round can put a folder in its place again.
  for (const bool stream : {false, true}) {
    std::filesystem::create_directories(folder + "/inside");
    if (stream) {
      fileSystem->OpenWritingStream(folder, FileMode::Append)->Write("streamed");
    } else {
      fileSystem->WriteTextFile(folder, kPersistent, "written", /*useTwoStepSave=*/true);
    }
    EXPECT_EQ(fileSystem->ReadTextFile(folder), stream ? "streamed" : "written");
    std::filesystem::remove(folder);
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder + ".unreadable-1/inside"));
  EXPECT_TRUE(std::filesystem::is_directory(folder + ".unreadable-2/inside"));

  // So is a pipe, in the place of the file or of its temporary, which nobody reads: a write would wait for ever.
  const std::string piped = (dataFolder.Path() / "Pelko/c.json").string();
  // Two places and two rounds give four pipes. A stream is opened only when the pipe stands in the
  // place of the file itself; for the temporary, both rounds write text, first in two steps and
  // then without.
  for (const std::string& pipe : {piped, piped + ".tmp"}) {
    for (const bool stream : {false, true}) {
      ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
      if (stream && pipe == piped) {
        fileSystem->OpenWritingStream(piped, FileMode::Create)->Write("streamed");
      } else {
        fileSystem->WriteTextFile(piped, kPersistent, "written", /*useTwoStepSave=*/!stream);
      }
      EXPECT_EQ(fileSystem->ReadTextFile(piped), stream && pipe == piped ? "streamed" : "written");
      std::filesystem::remove(piped);
    }
  }
  for (int n = 1; n <= 4; ++n) {
    // For n = 1 and 2 this is c.json.unreadable-1 and -2, for n = 3 and 4 it is
    // c.json.tmp.unreadable-1 and -2, as numbers are counted for each path on its own.
    const std::string kept = fmt::format("{}{}.unreadable-{}", piped, n <= 2 ? "" : ".tmp", n <= 2 ? n : n - 2);
    EXPECT_TRUE(std::filesystem::is_fifo(kept)) << kept;
  }
}

TEST_F(FileSystem, FailuresAreClassifiedAndLoseNothing) {
  EXPECT_EQ(ErrorOf([&] { fileSystem->ReadTextFileAsync("no", kPersistent).Get(); }), FileOperationError::FileNotFound);
  EXPECT_EQ(ErrorOf([&] { fileSystem->MoveFile("no", "to", kPersistent); }), FileOperationError::FileNotFound);

  const std::string path = kPersistent.ToPath("save");
  // Stays open to the end of the test, which is why the plain write to the same path below is
  // refused as a sharing violation.
  const auto writer = fileSystem->OpenWritingStream(path, FileMode::Create);
  writer->WriteLine("kept");
  EXPECT_EQ(ErrorOf([&] { fileSystem->WriteTextFile("save", kPersistent, "x"); }),
            FileOperationError::SharingViolation);
  // A write that a full disk cuts short leaves the old bytes, with the two steps or without.
  fileSystem->WriteTextFile("privacy.json", kPersistent, "{\"old\": true}");
  // From here on the disk below the data folder is as good as full: the room of 2 is less than
  // either of the next two texts needs.
  engine::DiskSpell::Begin({.folder = dataFolder.Path(), .from = 0, .until = 1e18, .room = 2});
  EXPECT_EQ(ErrorOf([&] { fileSystem->WriteTextFile("save", kPersistent, "other", true); }),
            FileOperationError::NoDiskSpace);
  // The writer has not been closed, so its line reached the file without that.
  EXPECT_EQ(fileSystem->ReadTextFile(path), "kept\n");
  EXPECT_EQ(ErrorOf([&] { fileSystem->WriteTextFile("privacy.json", kPersistent, "{\"new\": true}"); }),
            FileOperationError::NoDiskSpace);
  EXPECT_EQ(fileSystem->ReadTextFile("privacy.json", kPersistent), "{\"old\": true}");
}

/// The names and bytes of every file below `folder`, links not followed.
std::map<std::string, std::string> Tree(const std::filesystem::path& folder) {
  // The map sorts by relative path, so two trees can be compared whatever order the disk lists
  // them in.
  std::map<std::string, std::string> tree;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    // is_regular_file follows a link to its target, so links have to be ruled out separately. The
    // iterator does not enter linked folders by default.
    if (entry.is_regular_file() && !entry.is_symlink()) {
      tree[entry.path().lexically_relative(folder).string()] = engine::ReadFile(entry.path()).value_or("");
    }
  }
  return tree;
}

// A link in the data folder came from outside the game: the file service neither lists nor empties what it leads to,
// nor writes through it, and a link where a file is written is kept aside as anything else that is no file is.
TEST_F(FileSystem, NoCallGoesThroughALinkOutOfTheDataFolder) {
  const tests::TemporaryFolder outside;
  outside.Write("photo", "a photo");
  outside.Write("notes.tmp", "notes");
  outside.Write("inner/letter.json", "a letter");
  // Taken before the first link is made. The later comparisons with it would show a file outside
  // that was changed, added or removed.
  const std::map<std::string, std::string> before = Tree(outside.Path());
  std::filesystem::create_directories(kPersistent.ToPath());
  // Two kinds of link are tried, one to a whole folder and one to a single file.
  std::filesystem::create_symlink(outside.Path(), kPersistent.ToPath("linked"));
  std::filesystem::create_symlink(outside.Path() / "photo", kPersistent.ToPath("photo.json"));

  EXPECT_THAT(fileSystem->EnumerateFiles("linked", kPersistent, {"*", true}), IsEmpty());
  EXPECT_THAT(fileSystem->EnumerateFiles("", kPersistent, {"*", true}), IsEmpty());
  EXPECT_FALSE(fileSystem->FileExists("linked/photo", kPersistent));
  EXPECT_FALSE(fileSystem->FileExists("photo.json", kPersistent));
  EXPECT_FALSE(fileSystem->DeleteFile("linked/photo", kPersistent));
  EXPECT_EQ(ErrorOf([&] { fileSystem->ReadTextFile("photo.json", kPersistent); }), FileOperationError::Other);
  // Which error it is does not matter here, only that the move is refused.
  EXPECT_NE(ErrorOf([&] { fileSystem->MoveFile("linked/photo", "moved", kPersistent); }), std::nullopt);
  Relaunch();  // which removes stray temporaries
  EXPECT_EQ(Tree(outside.Path()), before);

  // A write through the link in the place of the file, or of its temporary, writes a file of its own instead.
  for (const bool twoSteps : {false, true}) {
    for (const char* name : {"photo.json", "photo.json.tmp", "photo.json.temp"}) {
      // remove takes away the link or file itself and not what a link leads to. The name has to be
      // free before a new link can be made.
      std::filesystem::remove(kPersistent.ToPath(name));
      std::filesystem::create_symlink(outside.Path() / "photo", kPersistent.ToPath(name));
      // "photo.json" has 10 characters, so all three names are cut to the same target. The link
      // thus stands once in the place of the file and twice in that of a temporary.
      fileSystem->WriteTextFile(std::string(name).substr(0, 10), kPersistent, "mine", twoSteps);
      EXPECT_EQ(fileSystem->ReadTextFile("photo.json", kPersistent), "mine");
    }
  }
  // Here the link is a folder on the way to the file. It is renamed to linked.unreadable-1 and a
  // real folder takes its place, so the text lands inside the data folder.
  fileSystem->OpenWritingStream(kPersistent.ToPath("linked", "photo"), FileMode::Append)->Write("mine");
  EXPECT_EQ(Tree(outside.Path()), before);
  EXPECT_TRUE(std::filesystem::is_symlink(kPersistent.ToPath("linked.unreadable-1")));
  EXPECT_EQ(fileSystem->ReadTextFile("linked/photo", kPersistent), "mine");
}

TEST_F(FileSystem, AStartRemovesTheTemporariesThatWritesCutShortLeft) {
  dataFolder.Write("Pelko/PelkoAnalytics/FailedRequests/requests_3.json.tmp", "{\"half");
  dataFolder.Write("Pelko/PelkoAnalytics/FailedRequests/requests_1.json", "{}\n");
  dataFolder.Write("Pelko/LiveOps/remote-config-cache.json.temp", "{");
  dataFolder.Write("cache/Pelko/picture.tmp", "");
  dataFolder.Write("Save.s.tmp", "<half");
  // The removal covers both endings, .tmp and .temp, and reaches into subfolders and the cache
  // directory. The finished requests_1.json stays.
  Relaunch();
  EXPECT_THAT(fileSystem->EnumerateFiles("", kPersistent, {"*", true}),
              ElementsAre(EndsWith("FailedRequests/requests_1.json")));
  EXPECT_THAT(fileSystem->EnumerateFiles("", TargetDirectory::Cache, {"*", true}), IsEmpty());
  // The player's files are the platform's: each temporary is made anew by its next write.
  EXPECT_TRUE(ReadDataFile("Save.s.tmp"));
}

class ContentCache : public FileSystem {
 protected:
  // Each call counts as one more session, because Initialize raises the number in cache.json. A
  // test that writes 35 there therefore runs in session 36.
  std::shared_ptr<FileContentCache> Open() {
    // A file goes only when it is past both limits, 7 days and 30 sessions.
    const FileContentCacheOptions options{.RetentionPolicy = {engine::TimeSpan::FromDays(7), 30}, .CacheName = "c"};
    const auto cache = std::make_shared<FileContentCache>(fileSystem, LoggerFactory::Create("Cache"), ITime::Default(),
                                                          metrics, dataFolder.Path(), options);
    Await(cache->Initialize());
    return cache;
  }

  // Writes a content file and its .meta, read last daysAgo days before the simulated now. A
  // negative number puts that moment in the future.
  void AddEntry(const std::string& name, int daysAgo, int session) {
    dataFolder.Write("content/" + name, "data");
    dataFolder.Write("content/" + name + ".meta",
                     fmt::format(R"({{"LastReadUtc": "{}Z", "LastReadSessionNumber": {}}})",
                                 time->UtcNow().AddDays(-daysAgo).ToIso(), session));
  }

  std::vector<std::string> Content() const {
    std::vector<std::string> names = fileSystem->EnumerateFiles((dataFolder.Path() / "content").string(), kPersistent);
    for (std::string& name : names) name = std::filesystem::path(name).filename();
    return names;
  }

  std::shared_ptr<tests::RecordedMetrics> metrics = std::make_shared<tests::RecordedMetrics>();
};

TEST_F(ContentCache, CountsSessionsAndRestartsAfterDamage) {
  Open();
  Open();
  EXPECT_EQ(ReadDataFile("cache.json"), R"({"SessionNumber":2})");
  int kept = 0;
  // A text cut short, JSON that is not an object and a number replaced by an object: in each case
  // the count starts again, and this opening is session 1.
  for (const char* damaged : {"{\"Sess", "[]", R"({"SessionNumber": {}})"}) {
    dataFolder.Write("cache.json", damaged);
    Open();
    EXPECT_EQ(ReadDataFile("cache.json"), R"({"SessionNumber":1})");
    // The count that could not be read is kept for a version that can.
    EXPECT_EQ(ReadDataFile(fmt::format("cache.json.unreadable-{}", ++kept)), damaged);
  }
}

TEST_F(ContentCache, PrunesWhatIsOldInBothWaysOrIncomplete) {
  dataFolder.Write("cache.json", R"({"SessionNumber": 35})");
  // In session 36 this one is 10 days and 36 - 5 = 31 sessions old, past both limits. The next is
  // at 7 days and the one after at 36 - 6 = 30 sessions, and being within one limit is enough to
  // stay.
  AddEntry("expired", 10, 5);
  AddEntry("fewDays", 7, 5);
  AddEntry("fewSessions", 10, 6);
  AddEntry("damaged", 0, 35);
  // Three kinds of incomplete entry follow: a .meta that cannot be parsed, content without a
  // .meta, and a .meta without content. They go whatever their age.
  dataFolder.Write("content/damaged.meta", "{");
  dataFolder.Write("content/bare", "");
  dataFolder.Write("content/dangling.META", "");
  const auto cache = Open();

  const engine::CancellationSource cancelled;
  cancelled.Cancel();
  EXPECT_THROW(Await(cache->Prune(cancelled.Token())), engine::OperationCancelled);
  // Nothing was removed: four entries of two files each, plus bare and dangling.META, make 10.
  EXPECT_EQ(Content().size(), 10u);

  Await(cache->Prune());
  EXPECT_THAT(Content(), ElementsAre("fewDays", "fewDays.meta", "fewSessions", "fewSessions.meta"));
  const auto counts = metrics->Samples("sdk.file_cache.total_file_count");
  ASSERT_EQ(counts.size(), 2u);
  // The second sample is the count after pruning, two entries of two files each.
  EXPECT_EQ(counts[1].value, 4);
  EXPECT_THAT(counts[1].labels, ElementsAre(MetricLabel("cache_name", "c")));
}

// A content folder that is a link leads out of the data folder: what lies there is not the cache's to prune.
TEST_F(ContentCache, PrunesNothingThroughALink) {
  const tests::TemporaryFolder outside;
  outside.Write("photo", "a photo");
  outside.Write("photo.meta", "{}");
  const std::map<std::string, std::string> before = Tree(outside.Path());
  std::filesystem::create_symlink(outside.Path(), dataFolder.Path() / "content");
  Await(Open()->Prune());
  EXPECT_EQ(Tree(outside.Path()), before);

  // Removes only the link. The content folder is a real one from here on, with a link inside it.
  std::filesystem::remove(dataFolder.Path() / "content");
  dataFolder.Write("content/bare", "");
  std::filesystem::create_symlink(outside.Path() / "photo", dataFolder.Path() / "content/linked");
  Await(Open()->Prune());
  // bare was pruned for want of a .meta. The link beside it is not listed, and the next check
  // shows that it was not removed either.
  EXPECT_THAT(Content(), IsEmpty());
  EXPECT_TRUE(std::filesystem::is_symlink(dataFolder.Path() / "content/linked"));
  EXPECT_EQ(Tree(outside.Path()), before);
}

TEST_F(ContentCache, AgesAFileReadAfterNowFromNow) {
  dataFolder.Write("cache.json", R"({"SessionNumber": 35})");
  // Minus 30 days ago means read 30 days from now. By sessions the file is already past its limit
  // at 36 - 5 = 31, so the date alone keeps it.
  AddEntry("ahead", -30, 5);
  const auto cache = Open();
  Await(cache->Prune());
  EXPECT_THAT(Content(), ElementsAre("ahead", "ahead.meta"));
  // Pruning has replaced the future date with the present one.
  EXPECT_THAT(*ReadDataFile("content/ahead.meta"), HasSubstr(time->UtcNow().ToIso()));

  // Eight days from the corrected date is past the limit of 7. By the first date the file would
  // still lie 22 days ahead and stay.
  engine::Clock::ShiftCalendar(engine::TimeSpan::FromDays(8));
  Await(cache->Prune());
  EXPECT_THAT(Content(), IsEmpty());
}

}  // namespace
}  // namespace sdk
