#pragma once

#include <memory>

#include "platform/attribution.h"
#include "sdk/foundation/logging/logger.h"

namespace sdk::analytics::AdjustLogCallbacks {

/// Makes the vendor's receipts and attribution changes appear in the trace log.
void AddTo(platform::AdjustConfig& config, const std::shared_ptr<ILogger>& logger);

}  // namespace sdk::analytics::AdjustLogCallbacks
