/*
 * Gives render tests a fixture that registers the motion and render types before the test runs.
 */
#pragma once

#include "engine/motion/module.h"
#include "engine/render/module.h"
#include "tests/support/engine/engine_test.h"

namespace tests {

class RenderTest : public EngineTest {
 protected:
  RenderTest() {
    engine::RegisterMotionTypes();
    engine::RegisterRenderTypes();
  }
};

}  // namespace tests
