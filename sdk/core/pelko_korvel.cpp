#include "sdk/core/pelko_korvel.h"

#include "sdk/ads/contracts/adverts.h"

namespace sdk {

PelkoBridge& PelkoKorvel::Bridge() {
  static PelkoBridge bridge;
  return bridge;
}

ads::IAdverts* PelkoKorvel::Ads() { return ads::IAdverts::Instance.get(); }

}  // namespace sdk
