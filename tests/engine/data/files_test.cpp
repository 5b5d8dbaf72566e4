#include "engine/data/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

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

// A pipe that nobody reads would hold a write up for ever.
TEST(Files, AWriteThroughAPipeFailsAtOnce) {
  const TemporaryFolder folder;
  const std::filesystem::path path = folder.Path() / "file";
  ASSERT_TRUE(engine::ReplaceFile(path, "old"));
  ASSERT_EQ(::mkfifo((path.native() + ".tmp").c_str(), 0666), 0);
  std::error_code error;
  EXPECT_FALSE(engine::ReplaceFile(path, "new", &error));
  EXPECT_EQ(error, std::errc::no_such_device_or_address);
  EXPECT_EQ(engine::ReadFile(path), "old");

  std::filesystem::remove(path);
  ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
  EXPECT_FALSE(engine::AppendToFile(path, "line\n", &error));
  EXPECT_EQ(error, std::errc::no_such_device_or_address);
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
