#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/services.h"

namespace platform {

struct BidRequest {
  enum class Kind { kBanner, kVideo };

  Kind kind = Kind::kBanner;
  int width = 0;
  int height = 0;
  /// The bidder's own id for the ad unit.
  std::string slotId;
};

struct BidOutcome {
  /// Absent when there is a bid.
  std::optional<std::string> errorMessage;
  /// The bid or the error, in a form that only the mediation's adapter reads.
  std::string payload;
};

/// A buyer that bids for an ad before the mediation loads it. Main thread only.
class HeaderBidding {
 public:
  virtual ~HeaderBidding() = default;

  virtual void Initialize(const std::string& appId) = 0;
  virtual void EnableLogging() = 0;
  virtual void EnableTestMode() = 0;
  /// Only after `Initialize`. It is answered exactly once, later, on the main thread.
  virtual void RequestBid(const BidRequest& request, std::function<void(const BidOutcome&)> onOutcome) = 0;
};

inline HeaderBidding& GetHeaderBidding() { return Installed<HeaderBidding>(); }

}  // namespace platform
