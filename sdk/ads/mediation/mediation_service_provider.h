#pragma once

#include "sdk/ads/ad_service_provider.h"

namespace sdk::ads {

/// Builds the mediation's providers, with one of each registered monitor. It needs the configuration service and the
/// published privacy service.
class MaxServiceProvider final : public AdServiceProvider {
 public:
  MaxServiceProvider();
};

}  // namespace sdk::ads
