#pragma once

namespace engine {

void RegisterMotionTypes();

}  // namespace engine
