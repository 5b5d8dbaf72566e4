#pragma once

#include <string>

#include "sdk/liveops/protocol/documents.h"
#include "tools/backend/settings.h"

namespace backend {

/// The overrides file of the settings' segments.
std::string BuildOverridesFile(const Settings& settings);

/// The answer to a configuration request. It names the overrides file, at `overridesUrl`, if there are segments.
sdk::liveops::LiveOpsConfigResponse AnswerConfigRequest(const Settings& settings,
                                                        const sdk::liveops::PostConfigRequestBody& request,
                                                        const std::string& overridesUrl);

}  // namespace backend
