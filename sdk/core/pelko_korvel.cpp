/*
 * Gives the game the same bridge at each call, and the ads core set at that moment, or null.
 */
#include "sdk/core/pelko_korvel.h"

#include "engine/core/global.h"

#include "sdk/ads/contracts/adverts.h"

namespace sdk {

PelkoBridge& PelkoKorvel::Bridge() {
  struct KeptBridge {
    PelkoBridge bridge;
  };
  PelkoBridge& bridge = engine::Global<KeptBridge>().bridge;
  return bridge;
}

ads::IAdverts* PelkoKorvel::Ads() { return ads::IAdverts::Instance.get(); }

}  // namespace sdk
