#pragma once

namespace sdk {

/// Registers the outputs for logs and metrics, and their configurations.
void RegisterTelemetryTypes();

}  // namespace sdk
