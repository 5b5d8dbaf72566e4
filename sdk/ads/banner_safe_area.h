#pragma once

#include "engine/core/math.h"

namespace sdk::ads {

/// The screen's safe area without the banner, in pixels from the bottom left. It is the whole safe area until the SDK
/// is initialized, and while no banner is visible. Main thread only.
engine::Rect GetBannerAdjustedSafeArea();

}  // namespace sdk::ads
