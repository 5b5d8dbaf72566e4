#pragma once

namespace sdk {

/// Registers the sampling configurations.
void RegisterServicesTypes();

}  // namespace sdk
