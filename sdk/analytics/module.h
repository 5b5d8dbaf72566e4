#pragma once

namespace sdk::analytics {

/// Registers the four services that the boot collects and waits for.
void RegisterAnalyticsTypes();

}  // namespace sdk::analytics
