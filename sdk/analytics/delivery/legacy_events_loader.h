#pragma once

#include "sdk/analytics/delivery/failed_request_storage.h"

namespace sdk::analytics::LegacyEventsLoader {

/// Moves the events that an older version of the SDK left on the disk into `storage`. It blocks, and logs a failure,
/// which leaves the remaining files for the next launch.
void MoveLegacyEvents(IFileSystem& fileSystem, FailedRequestStorage& storage);

}  // namespace sdk::analytics::LegacyEventsLoader
