#pragma once

#include "engine/core/ref.h"
#include "platform/review.h"

namespace platform::desktop {

struct DeviceProfile;
class Journal;

/// Answers as the profile's "review" says and shows nothing, like a store whose quota of prompts is used up.
class DesktopReview final : public Review, public engine::Tracked {
 public:
  DesktopReview(const DeviceProfile& profile, Journal& journal) : profile(profile), journal(journal) {}

  engine::Task<std::optional<ReviewInfo>> RequestReviewFlow() override;
  engine::Task<bool> LaunchReviewFlow(ReviewInfo info) override;
  std::string StorePageUrl() const override;

 private:
  const DeviceProfile& profile;
  Journal& journal;
  std::uint64_t issuedTickets = 0;
  /// Only the newest ticket is good, and only once.
  std::optional<std::uint64_t> validTicket;
};

}  // namespace platform::desktop
