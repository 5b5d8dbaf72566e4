#pragma once

#include <optional>
#include <string>

#include "platform/ads/header_bidding.h"

namespace platform::desktop {

class Journal;

/// Bids for everything while the device is online.
class DesktopHeaderBidding final : public HeaderBidding {
 public:
  explicit DesktopHeaderBidding(Journal& journal) : journal(journal) {}

  void Initialize(const std::string& appId) override;
  void EnableLogging() override;
  void EnableTestMode() override;
  void RequestBid(const BidRequest& request, std::function<void(const BidOutcome&)> onOutcome) override;

  /// Set it to have later requests fail with this text.
  std::optional<std::string> failure;

 private:
  Journal& journal;
};

}  // namespace platform::desktop
