/*
 * Runs a LogFile in temporary folders and compares two outputs of the same lines: the file in the
 * data folder, and the captured stderr, which is the terminal. While the log works, info lines go
 * to the file alone and warnings and errors to both; once the LogFile is destroyed, the terminal
 * gets the lines. Each LogFile therefore lives in a block of its own, and the results are read
 * after that block. The cases are repeated starts, the size limit, a disk that refuses writes and
 * a path that cannot be written.
 */
#include "app/log_file.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/global.h"
#include "engine/data/disk_spell.h"
#include "engine/data/files.h"
#include "tests/support/engine/engine_test.h"

namespace app {
namespace {

/// What a session logs, and what the terminal shows of it and after it.
std::string Session(const std::filesystem::path& dataFolder) {
  // The capture begins before the log is opened, so that whatever the opening itself prints is
  // caught too.
  testing::internal::CaptureStderr();
  {
    const LogFile log(dataFolder);
    engine::Log::Info("Loaded the world table");
    engine::Log::Warning("A value was refused");
    engine::Log::Error("A file could not be read");
  }
  // The LogFile is gone by now, so even an info line reaches the terminal, and the file must not
  // contain it.
  engine::Log::Info("After the session");
  return testing::internal::GetCapturedStderr();
}

TEST(LogFileTest, KeepsTheWholeLogOfTheLastSessionAndShowsWarningsAndErrorsOnTheTerminal) {
  const engine::GlobalScope scope;
  const tests::TemporaryFolder data;
  const std::filesystem::path folder = data.Path() / "not yet made";
  // The first round has to make the folder; the second finds it with a log inside. Both expect the
  // same file text, so a start must replace the log and not add to it.
  for (int session = 0; session < 2; ++session) {
    EXPECT_EQ(Session(folder),
              "[warning] A value was refused\n[error] A file could not be read\n[info] After the session\n");
    EXPECT_EQ(engine::ReadFile(folder / LogFile::kName),
              "[info] Loaded the world table\n[warning] A value was refused\n[error] A file could not be read\n");
  }
}

TEST(LogFileTest, KeepsTheStartBeforeBesideIt) {
  const engine::GlobalScope scope;
  const tests::TemporaryFolder data;
  // Three starts for two files: the last is in the log, the one before beside it, and "first" is
  // in neither.
  for (const char* start : {"first", "second", "third"}) {
    const LogFile log(data.Path());
    engine::Log::Info(start);
  }
  EXPECT_EQ(engine::ReadFile(data.Path() / LogFile::kName), "[info] third\n");
  EXPECT_EQ(engine::ReadFile(data.Path() / LogFile::kPreviousName), "[info] second\n");

  // A link in its place leads out of the data folder: it is not written through.
  const tests::TemporaryFolder outside;
  outside.Write("photo", "a photo");
  std::filesystem::remove(data.Path() / LogFile::kName);
  std::filesystem::create_symlink(outside.Path() / "photo", data.Path() / LogFile::kName);
  {
    const LogFile log(data.Path());
    engine::Log::Info("fourth");
  }
  // Reading follows a link, so with the link still in place both reads would give the same text.
  // Two different texts show that the log became a file of its own.
  EXPECT_EQ(engine::ReadFile(data.Path() / LogFile::kName), "[info] fourth\n");
  EXPECT_EQ(engine::ReadFile(outside.Path() / "photo"), "a photo");
}

TEST(LogFileTest, EndsAtItsLargestSizeOverLongPlay) {
  const engine::GlobalScope scope;
  const tests::TemporaryFolder data;
  testing::internal::CaptureStderr();
  {
    const LogFile log(data.Path());
    const std::string line(99, 'x');
    // The count leaves out the level and the line break: each line takes 7 + 99 + 1 = 107 bytes in
    // the file, so the loop offers more than twice what the file may hold.
    for (std::size_t bytes = 0; bytes < 2 * LogFile::kMostBytes; bytes += line.size()) engine::Log::Info(line);
    engine::Log::Warning("Still shown");
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[warning] Still shown\n");
  const std::string file = engine::ReadFile(data.Path() / LogFile::kName).value();
  EXPECT_LE(file.size(), LogFile::kMostBytes);
  // The limit need not fall on the end of a line. The slack of 200 bytes is less than two lines of
  // 107, so the log cannot have stopped much too early.
  EXPECT_GT(file.size(), LogFile::kMostBytes - 200);
  EXPECT_TRUE(
      file.ends_with("[warning] The log of this start ends here, at its largest size; the terminal still "
                     "shows its warnings and errors.\n"))
      << file.substr(file.size() - 200);
}

// A disk that refuses the log costs the lines that it refused, once each, and the terminal shows them instead.
TEST(LogFileTest, ADiskThatRefusesItLosesOnlyTheLinesThatItRefused) {
  const engine::GlobalScope scope;
  const tests::TemporaryFolder data;
  std::string terminal;
  for (const engine::DiskSpell::Kind kind : {engine::DiskSpell::Kind::kReadOnly, engine::DiskSpell::Kind::kFull}) {
    testing::internal::CaptureStderr();
    {
      const LogFile log(data.Path());
      engine::Log::Info("Before");
      // The end of the spell is too far off to come by itself. With 10 bytes of room, the first
      // write leaves "[info] Ref". The next one starts with a line break to close that torn line,
      // then the notice, so its ten bytes are the break and "[warning]".
      engine::DiskSpell::Begin({.kind = kind, .folder = data.Path(), .until = 1e18, .room = 10});
      engine::Log::Info("Refused");
      engine::Log::Info("Refused again");
      // Without a kind the spell refuses nothing. The next line then brings the count of the
      // refused lines into the file ahead of itself, which is why the notice stands before
      // "After".
      engine::DiskSpell::Begin({.folder = data.Path()});
      engine::Log::Info("After");
    }
    terminal = testing::internal::GetCapturedStderr();
    EXPECT_EQ(engine::ReadFile(data.Path() / LogFile::kName),
              fmt::format("[info] Before\n{}[warning] The disk refused 2 lines of the log, which the terminal "
                          "showed.\n[info] After\n",
                          // A full disk takes the start of each write; the next line begins on a line of its own.
                          kind == engine::DiskSpell::Kind::kFull ? "[info] Ref\n[warning]\n" : ""));
    // The text in the parentheses is left open. The warning comes once, after the first refused
    // line and not after the second; "After" is expected on the terminal as well as in the file.
    EXPECT_THAT(terminal, testing::StartsWith("[info] Refused\n[warning] The disk refuses the log ("));
    EXPECT_THAT(terminal, testing::EndsWith("[info] Refused again\n[info] After\n"));
  }
}

TEST(LogFileTest, LeavesTheWholeLogToTheTerminalWhereTheFileCannotBeWritten) {
  const engine::GlobalScope scope;
  const tests::TemporaryFolder data;
  // Writing below the log's name makes a folder of that name, which cannot be opened as a file. As
  // it is not empty, a plain remove does not clear it away either.
  data.Write(LogFile::kName + std::string("/in the way"), "");
  const std::string terminal = Session(data.Path());
  EXPECT_NE(terminal.find("[warning] The log cannot be written to"), std::string::npos) << terminal;
  // An info line on the terminal is the real proof, since a working log keeps those to the file.
  EXPECT_NE(terminal.find("[info] Loaded the world table\n"), std::string::npos) << terminal;
}

}  // namespace
}  // namespace app
