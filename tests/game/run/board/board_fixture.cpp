#include "tests/game/run/board/board_fixture.h"

#include "engine/core/text.h"
#include "tools/drive/target.h"

namespace tests {

void BoardTest::Drag(const std::string& from, const std::string& to) {
  // A finger presses whatever lies on the place, so neither end need be uncovered.
  Session().Drag(drive::DropPoint(engine::Trim(from, "\"")), drive::DropPoint(engine::Trim(to, "\"")));
}

}  // namespace tests
