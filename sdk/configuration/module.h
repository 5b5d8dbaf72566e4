#pragma once

namespace sdk {

/// Registers this module's configurations and serialization extensions.
void RegisterConfigurationTypes();

}  // namespace sdk
