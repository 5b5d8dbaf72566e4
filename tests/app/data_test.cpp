/*
 * Registers the app's types, then checks the source tree's data folder, reporting each problem as
 * its own failure and expecting no logged errors.
 */
#include "app/modules.h"
#include "engine/data/data_files.h"
#include "engine/scene/data_check.h"
#include "tests/support/engine/engine_test.h"

namespace app {
namespace {

using Data = tests::EngineTest;

TEST_F(Data, EveryScenePrefabAndTableLoads) {
  engine::DataFiles::SetFolders({tests::SourceFolder() / "data"});
  RegisterAllTypes();
  for (const std::string& problem : engine::CheckAllData()) ADD_FAILURE() << problem;
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace app
