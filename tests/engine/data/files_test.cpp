#include "engine/data/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/core/global.h"
#include "engine/data/disk_spell.h"
#include "tests/support/engine/engine_test.h"

namespace tests {
namespace {

void Resize(const std::filesystem::path& path, std::uintmax_t size) {
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  ASSERT_GE(descriptor, 0);
  // A file with a hole: as large as asked, and no room taken on the disk.
  EXPECT_EQ(::ftruncate(descriptor, static_cast<off_t>(size)), 0);
  ::close(descriptor);
}

// What stands in the place of a stored file may never end, never begin, or not fit in memory: it is refused at once.
TEST(Files, OnlyAPlainFileOfAtMostTheLargestSizeIsRead) {
  const TemporaryFolder folder;
  const std::filesystem::path path = folder.Path() / "file";
  struct Case {
    const char* what;
    std::function<void()> make;
    std::errc error;
  };
  const Case cases[] = {
      {"a link to an endless device", [&] { std::filesystem::create_symlink("/dev/zero", path); },
       std::errc::not_supported},
      {"a pipe with no writer", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0); }, std::errc::not_supported},
      {"a folder", [&] { std::filesystem::create_directory(path); }, std::errc::is_a_directory},
      {"a file one byte too large", [&] { Resize(path, engine::kMostFileBytes + 1); }, std::errc::file_too_large},
      {"a file of a terabyte", [&] { Resize(path, std::uintmax_t{1} << 40); }, std::errc::file_too_large},
      {"nothing", [] {}, std::errc::no_such_file_or_directory},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    std::filesystem::remove_all(path);
    each.make();
    std::error_code error;
    EXPECT_FALSE(engine::ReadFile(path, &error));
    EXPECT_EQ(error, each.error);
  }

  std::filesystem::remove_all(path);
  folder.Write("file", "bytes");
  EXPECT_EQ(engine::ReadFile(path), "bytes");
  Resize(path, engine::kMostFileBytes);
  const std::optional<std::string> largest = engine::ReadFile(path);
  ASSERT_TRUE(largest);
  EXPECT_EQ(largest->size(), engine::kMostFileBytes);
  EXPECT_EQ(largest->substr(0, 5), "bytes");
}

// A pipe that nobody reads would hold a write up for ever; one in the place of a temporary is no hold-up, since the
// temporary is made anew.
TEST(Files, AWriteThroughAPipeFailsAtOnce) {
  const TemporaryFolder folder;
  const std::filesystem::path path = folder.Path() / "file";
  ASSERT_TRUE(engine::ReplaceFile(path, "old"));
  ASSERT_EQ(::mkfifo((path.native() + ".tmp").c_str(), 0666), 0);
  EXPECT_TRUE(engine::ReplaceFile(path, "new"));
  EXPECT_EQ(engine::ReadFile(path), "new");
  EXPECT_FALSE(std::filesystem::exists(path.native() + ".tmp"));

  std::filesystem::remove(path);
  ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
  std::error_code error;
  EXPECT_FALSE(engine::AppendToFile(path, "line\n", &error));
  EXPECT_EQ(error, std::errc::no_such_device_or_address);
}

/// The names and bytes of every file below `folder`, links not followed.
std::map<std::string, std::string> Tree(const std::filesystem::path& folder) {
  std::map<std::string, std::string> tree;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).string();
    if (entry.is_symlink()) {
      tree[name] = "-> " + std::filesystem::read_symlink(entry.path()).string();
    } else if (entry.is_regular_file()) {
      tree[name] = engine::ReadFile(entry.path()).value_or("<unreadable>");
    }
  }
  return tree;
}

// What stands in the data folder as a link came from outside the game: no read, write, listing or deletion goes
// through it, whether it stands for a folder or for a file, and whatever the call.
TEST(Files, BelowTheDataFolderNoCallFollowsALink) {
  const engine::GlobalScope scope;
  const LogCapture log;
  const TemporaryFolder top;
  const std::filesystem::path data = top.Path() / "data";
  const std::filesystem::path outside = top.Path() / "outside";
  top.Write("outside/photo", "a photo");
  top.Write("outside/notes.tmp", "notes");
  top.Write("outside/deep/letter", "a letter");
  const std::map<std::string, std::string> before = Tree(outside);
  top.Write("data/Save.s", "save");
  engine::KeepWithinDataFolder(data);

  const auto link = [&](const std::string& name, const std::filesystem::path& to) {
    std::filesystem::remove_all(data / name);
    std::filesystem::create_directories((data / name).parent_path());
    std::filesystem::create_symlink(to, data / name);
  };
  struct Case {
    const char* what;
    std::function<bool()> call;
  };
  const Case cases[] = {
      {"read through a folder",
       [&] {
         link("Pelko", outside);
         return !engine::ReadFile(data / "Pelko/photo");
       }},
      {"read a file",
       [&] {
         link("a.json", outside / "photo");
         return !engine::ReadFile(data / "a.json");
       }},
      {"list a folder",
       [&] {
         link("Pelko", outside);
         return engine::ListFiles(data / "Pelko", true).empty();
       }},
      {"list the data folder",
       [&] {
         link("Pelko", outside);
         link("b.json", outside / "photo");
         const auto files = engine::ListFiles(data, true);
         return files.size() == 1 && files[0].path == data / "Save.s";
       }},
      {"remove through a folder",
       [&] {
         link("Pelko", outside);
         return !engine::RemoveFile(data / "Pelko/photo");
       }},
      {"remove temporaries",
       [&] {
         link("Pelko", outside);
         return engine::RemoveStrayTemporaries(data) == 0;
       }},
      {"rename out of a folder",
       [&] {
         link("Pelko", outside);
         return !engine::RenameFile(data / "Pelko/photo", data / "photo");
       }},
      {"append to a file",
       [&] {
         link("calls.jsonl", outside / "photo");
         return !engine::AppendToFile(data / "calls.jsonl", "x");
       }},
      {"append through a folder",
       [&] {
         link("Pelko/deep", outside / "deep");
         return engine::AppendToFile(data / "Pelko/deep/letter", "x") &&
                engine::ReadFile(data / "Pelko/deep/letter") == "x";
       }},
      {"replace a file",
       [&] {
         link("c.json", outside / "photo");
         return engine::ReplaceFile(data / "c.json", "x") && engine::ReadFile(data / "c.json") == "x";
       }},
      {"replace through its temporary",
       [&] {
         link("c.json.tmp", outside / "photo");
         return engine::ReplaceFile(data / "c.json", "x") && engine::ReadFile(data / "c.json") == "x";
       }},
      {"replace through a folder",
       [&] {
         link("Pelko", outside);
         return engine::ReplaceFile(data / "Pelko/photo", "x") && engine::ReadFile(data / "Pelko/photo") == "x" &&
                std::filesystem::is_symlink(data / "Pelko.unreadable-1");
       }},
      {"write a file",
       [&] {
         link("d.json", outside / "photo");
         const engine::WritableFile file(data / "d.json", engine::WritableFile::Mode::kKeep);
         return !file.IsOpen();
       }},
      {"keep a file aside",
       [&] {
         link("Pelko", outside);
         return !engine::KeepAside(data / "Pelko/photo");
       }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    EXPECT_TRUE(each.call());
    EXPECT_EQ(Tree(outside), before);
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
      if (entry.path().filename() != "Save.s") std::filesystem::remove_all(entry.path());
    }
  }
  EXPECT_EQ(engine::ReadFile(data / "Save.s"), "save");
  // A link in the place of a folder is set aside, and says so.
  EXPECT_THAT(log.Warnings(),
              testing::Contains(testing::HasSubstr("Pelko is no folder: it is kept as Pelko.unreadable-1")));

  // Outside the data folder, paths are used as they stand.
  const std::filesystem::path linked = top.Path() / "linked";
  std::filesystem::create_symlink(outside, linked);
  EXPECT_EQ(engine::ReadFile(linked / "photo"), "a photo");
}

// A full or read-only disk reaches every call that changes a file, and a refused call changes nothing.
TEST(Files, TheDiskSpellRefusesEveryChange) {
  const engine::GlobalScope scope;
  const LogCapture log;
  const TemporaryFolder data;
  engine::KeepWithinDataFolder(data.Path());
  const std::filesystem::path file = data.Path() / "file";
  struct Case {
    const char* what;
    std::function<bool()> call;
    bool refusedWhenFull;
  };
  const Case cases[] = {
      {"create folders", [&] { return engine::CreateFolders(data.Path() / "a/b"); }, false},
      {"remove", [&] { return engine::RemoveFile(file); }, false},
      {"rename", [&] { return engine::RenameFile(file, data.Path() / "other"); }, false},
      {"set aside", [&] { return engine::SetAside(file).has_value(); }, false},
      {"keep aside", [&] { return engine::KeepAside(file).has_value(); }, false},
      {"replace", [&] { return engine::ReplaceFile(file, "new"); }, true},
      {"append", [&] { return engine::AppendToFile(file, "new"); }, true},
      {"append in a new folder", [&] { return engine::AppendToFile(data.Path() / "c/file", "new"); }, true},
      {"write an open file",
       [&] {
         engine::WritableFile open(file, engine::WritableFile::Mode::kAppend);
         return open.IsOpen() && open.Write("new");
       },
       true},
  };
  const std::map<std::string, std::string> before = [&] {
    data.Write("file", "old");
    return Tree(data.Path());
  }();
  for (const engine::DiskSpell::Kind kind : {engine::DiskSpell::Kind::kReadOnly, engine::DiskSpell::Kind::kFull}) {
    for (const Case& each : cases) {
      SCOPED_TRACE(
          fmt::format("{} on a {} disk", each.what, kind == engine::DiskSpell::Kind::kFull ? "full" : "read-only"));
      const bool refused = kind == engine::DiskSpell::Kind::kReadOnly || each.refusedWhenFull;
      engine::DiskSpell::Begin({.kind = kind, .folder = data.Path(), .from = 0, .until = 1e18});
      EXPECT_EQ(each.call(), !refused);
      // A full disk still makes folders and empty files, as a real one with a few blocks left does.
      std::map<std::string, std::string> after = Tree(data.Path());
      if (kind == engine::DiskSpell::Kind::kFull)
        std::erase_if(after, [](const auto& file) { return file.second.empty(); });
      if (refused) {
        EXPECT_EQ(after, before);
      }
      engine::DiskSpell::Begin({.folder = data.Path()});
      std::filesystem::remove_all(data.Path());
      data.Write("file", "old");
    }
  }
}

// A start that dies before anything replaces a file it kept aside must find that file again, and keep it once.
TEST(Files, AFileKeptAsideStaysInPlaceUntilItIsReplaced) {
  const TemporaryFolder folder;
  const std::filesystem::path path = folder.Path() / "save";
  folder.Write("save", "old");
  const std::filesystem::path kept = folder.Path() / "save.unreadable-1";
  EXPECT_EQ(engine::KeepAside(path), kept);
  EXPECT_EQ(engine::ReadFile(path), "old");
  EXPECT_EQ(engine::KeepAside(path), kept);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "save.unreadable-2"));

  ASSERT_TRUE(engine::ReplaceFile(path, "new"));
  EXPECT_EQ(engine::ReadFile(kept), "old");
  EXPECT_EQ(engine::KeepAside(path), folder.Path() / "save.unreadable-2");

  // What is no plain file moves, since a write could not replace it.
  std::filesystem::remove(path);
  folder.Write("save/inside", "kept");
  EXPECT_EQ(engine::KeepAside(path), folder.Path() / "save.unreadable-3");
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(engine::ReadFile(folder.Path() / "save.unreadable-3/inside"), "kept");
}

}  // namespace
}  // namespace tests
