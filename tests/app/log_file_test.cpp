#include "app/log_file.h"

#include <gtest/gtest.h>

#include "engine/core/global.h"
#include "engine/data/files.h"
#include "tests/support/engine/engine_test.h"

namespace app {
namespace {

/// What a session logs, and what the terminal shows of it and after it.
std::string Session(const std::filesystem::path& dataFolder) {
  testing::internal::CaptureStderr();
  {
    const LogFile log(dataFolder);
    engine::Log::Info("Loaded the world table");
    engine::Log::Warning("A value was refused");
    engine::Log::Error("A file could not be read");
  }
  engine::Log::Info("After the session");
  return testing::internal::GetCapturedStderr();
}

TEST(LogFileTest, KeepsTheWholeLogOfTheLastSessionAndShowsWarningsAndErrorsOnTheTerminal) {
  const engine::GlobalScope scope;
  const tests::TemporaryFolder data;
  const std::filesystem::path folder = data.Path() / "not yet made";
  for (int session = 0; session < 2; ++session) {
    EXPECT_EQ(Session(folder),
              "[warning] A value was refused\n[error] A file could not be read\n[info] After the session\n");
    EXPECT_EQ(engine::ReadFile(folder / LogFile::kName),
              "[info] Loaded the world table\n[warning] A value was refused\n[error] A file could not be read\n");
  }
}

TEST(LogFileTest, LeavesTheWholeLogToTheTerminalWhereTheFileCannotBeWritten) {
  const engine::GlobalScope scope;
  const tests::TemporaryFolder data;
  data.Write(LogFile::kName + std::string("/in the way"), "");
  const std::string terminal = Session(data.Path());
  EXPECT_NE(terminal.find("[warning] The log cannot be written to"), std::string::npos) << terminal;
  EXPECT_NE(terminal.find("[info] Loaded the world table\n"), std::string::npos) << terminal;
}

}  // namespace
}  // namespace app
