#pragma once

namespace sdk::ads {

/// The ads core, its providers and their settings.
void RegisterAdsTypes();

}  // namespace sdk::ads
