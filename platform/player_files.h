#pragma once

#include "platform/services.h"

namespace engine {
class StoredFiles;
}

namespace platform {

/// The files of the persistent data folder that hold the player's state, the save and the preferences among them,
/// which reach the disk together (see `engine::StoredFiles`). Main thread.
inline engine::StoredFiles& GetPlayerFiles() { return Installed<engine::StoredFiles>(); }

}  // namespace platform
