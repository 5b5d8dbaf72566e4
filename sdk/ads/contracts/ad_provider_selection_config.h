#pragma once

#include <string_view>

#include "engine/data/type.h"

namespace sdk::ads {

/// Whether the boot prefers the test-ad provider to the real ones. Read once.
struct AdProviderSelectionConfig {
  static constexpr std::string_view kConfigId = "sdk-ads-ad-provider-selection";
  /// The name under which the test-ad provider's `IServiceProvider` is registered.
  static constexpr char kDummyProviderName[] = "Pelko.Sdk.Ads.Dummy.DummyAdsServiceProvider";

  static void Describe(engine::Type<AdProviderSelectionConfig>& type) {
    type.Field("ForceDummyAdsInEditor", &AdProviderSelectionConfig::ForceDummyAdsInEditor);
    type.Field("ForceDummyAdsOnDevice", &AdProviderSelectionConfig::ForceDummyAdsOnDevice);
  }

  bool ForceDummyAdsInEditor = true;
  bool ForceDummyAdsOnDevice = false;
};

}  // namespace sdk::ads
