/*
 * Runs the engine's replace and append calls on real files in a temporary folder and checks them
 * through the spell's counts, faults and observer. The counts, a planned fault and the observer
 * are static state of DiskSpell, shared by all paths. A fault is aimed by its place in the running
 * count, so a test first does the same call unharmed to learn how many operations it takes, then
 * arms the fault and calls again.
 */
#include "engine/data/disk_spell.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/global.h"
#include "engine/data/files.h"
#include "tests/support/engine/engine_test.h"

namespace tests {
namespace {

using engine::DiskSpell;

std::string Read(const std::filesystem::path& path) { return engine::ReadFile(path).value_or("<none>"); }

class DiskSpellTest : public testing::Test {
 protected:
  /// The operations that `step` does, by the seam's count.
  template <class Step>
  std::uint64_t OperationsOf(Step step) {
    // The count runs on over the whole test, so only the difference belongs to `step`.
    const std::uint64_t before = DiskSpell::Counted().operations;
    step();
    return DiskSpell::Counted().operations - before;
  }

  // Members are destroyed in reverse order: the folder goes first, while the global scope still
  // stands.
  const engine::GlobalScope globals;
  const TemporaryFolder folder;
};

TEST_F(DiskSpellTest, CountsTheOperationsSyncsAndBytesOfEachFileAndFolder) {
  const std::filesystem::path inside = folder.Path() / "data";
  ASSERT_TRUE(engine::ReplaceFile(inside / "save", "12345"));
  ASSERT_TRUE(engine::AppendToFile(inside / "log", "ab"));
  ASSERT_TRUE(engine::AppendToFile(inside / "log", "cd"));
  ASSERT_TRUE(engine::AppendToFile(folder.Path() / "beside", "xyz"));

  const DiskSpell::Counts data = DiskSpell::Counted(inside);
  // One write for "12345" and one for each append: 5 + 2 + 2 = 9 bytes. The 3 bytes of "beside"
  // lie outside the folder and show only in the total of 12.
  EXPECT_EQ(data.writes, 3);
  EXPECT_EQ(data.bytes, 9);
  // Only a replaced file is synced, before it takes the old one's place.
  EXPECT_EQ(data.syncs, 1);
  EXPECT_GE(data.operations, data.writes + data.syncs);
  const DiskSpell::Counts log = DiskSpell::Counted(inside / "log");
  EXPECT_EQ(log.writes, 2);
  EXPECT_EQ(log.bytes, 4);
  EXPECT_EQ(log.syncs, 0);
  EXPECT_EQ(DiskSpell::Counted().bytes, 12);
  std::vector<std::string> written;
  for (const auto& [file, counts] : DiskSpell::CountedByFile(inside)) {
    if (counts.writes > 0) written.push_back(file.lexically_relative(inside).string());
  }
  // The replaced file's bytes count under its temporary, the name they were written to.
  EXPECT_EQ(written, (std::vector<std::string>{"log", "save.tmp"}));
}

// A replaced file holds its old bytes or its new ones, whichever of its operations fails: the one that fails is
// refused, or cut in half if it is a write, and the app goes on.
TEST_F(DiskSpellTest, AReplacedFileIsOldOrNewWhicheverOperationFails) {
  const std::filesystem::path path = folder.Path() / "save";
  ASSERT_TRUE(engine::ReplaceFile(path, "old bytes"));
  // Measured with the file already in place, as it is on each turn of the loop.
  const std::uint64_t steps = OperationsOf([&] { ASSERT_TRUE(engine::ReplaceFile(path, "old bytes")); });
  // Without this, a count of zero would let the loop pass with nothing tested.
  ASSERT_GE(steps, 3);
  for (std::uint64_t step = 1; step <= steps; ++step) {
    // The number is absolute, so the count is read anew on each turn: with 20 operations done,
    // step 3 fails the 23rd.
    DiskSpell::FailOperation(DiskSpell::Counted().operations + step, DiskSpell::AfterFault::kGoOn);
    std::error_code error;
    EXPECT_FALSE(engine::ReplaceFile(path, "new bytes, longer", &error)) << "step " << step;
    EXPECT_EQ(error, std::errc::io_error) << "step " << step;
    EXPECT_EQ(Read(path), "old bytes") << "step " << step;
  }
  EXPECT_TRUE(engine::ReplaceFile(path, "new bytes, longer"));
  EXPECT_EQ(Read(path), "new bytes, longer");
}

TEST_F(DiskSpellTest, AFailedWritePutsOutHalfOfItsBytes) {
  const std::filesystem::path path = folder.Path() / "log";
  ASSERT_TRUE(engine::AppendToFile(path, "whole\n"));
  // The write is an append's last operation; taking it off leaves those that come before, so
  // `opening + 1` below hits the write itself.
  const std::uint64_t opening = OperationsOf([&] { ASSERT_TRUE(engine::AppendToFile(path, "again\n")); }) - 1;
  DiskSpell::FailOperation(DiskSpell::Counted().operations + opening + 1, DiskSpell::AfterFault::kGoOn);
  std::error_code error;
  EXPECT_FALSE(engine::AppendToFile(path, "cut line\n", &error));
  EXPECT_EQ(error, std::errc::io_error);
  // Half of the 9 bytes of "cut line\n", rounded down, is the 4 of "cut ". The bytes counted are
  // thus 6 + 6 + 4 = 16.
  EXPECT_EQ(Read(path), "whole\nagain\ncut ");
  EXPECT_EQ(DiskSpell::Counted(path).bytes, 16);
}

// As a kill that strikes just after the failure: the disk keeps what the failed write put out, and nothing later.
TEST_F(DiskSpellTest, AnAppThatDiesAfterTheFaultDoesNothingMore) {
  const std::filesystem::path path = folder.Path() / "log";
  ASSERT_TRUE(engine::AppendToFile(path, "whole\n"));
  const std::uint64_t opening = OperationsOf([&] { ASSERT_TRUE(engine::AppendToFile(path, "again\n")); }) - 1;
  // The block runs in a child process, so the kill spares the test, which then reads the file left
  // behind. Reaching the exit would mean that no kill came, and fails the expectation.
  EXPECT_EXIT(
      {
        DiskSpell::FailOperation(DiskSpell::Counted().operations + opening + 1, DiskSpell::AfterFault::kDie);
        (void)engine::AppendToFile(path, "cut line\n");
        (void)engine::AppendToFile(path, "never\n");
        std::exit(0);
      },
      testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(Read(path), "whole\nagain\ncut ");
}

TEST_F(DiskSpellTest, AnObserverSeesWhatIsWritten) {
  std::vector<std::string> seen;
  DiskSpell::Observe([&](const std::filesystem::path& file, std::string_view bytes) {
    seen.push_back(file.filename().string() + ": " + std::string(bytes));
  });
  ASSERT_TRUE(engine::AppendToFile(folder.Path() / "log", "line\n"));
  // An empty function ends the observing. The observer refers to the local `seen`, so it must not
  // stay set after this test.
  DiskSpell::Observe({});
  ASSERT_TRUE(engine::AppendToFile(folder.Path() / "log", "unseen\n"));
  EXPECT_EQ(seen, std::vector<std::string>{"log: line\n"});
}

}  // namespace
}  // namespace tests
