#pragma once

namespace sdk {

/// Registers the configurations of logging and of the exporters.
void RegisterTelemetryTypes();

}  // namespace sdk
