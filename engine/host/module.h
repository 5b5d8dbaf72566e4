#pragma once

namespace engine {

/// Lets data name the components and assets of every engine module.
void RegisterEngineTypes();

}  // namespace engine
