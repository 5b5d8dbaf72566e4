#pragma once

#include "engine/core/tasks/task.h"

namespace sdk {

/// Tells the container how to make the logging pipeline, the metrics service and their outputs.
void RegisterCoreServices();

/// Starts configuration, logging and metrics, and fills the container with them, the file system and the network.
engine::Task<> StartCoreServices();
/// Empties the container, and brings back the fallback logger and the no-op metrics.
void StopCoreServices();

}  // namespace sdk
