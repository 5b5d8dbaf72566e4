/*
 * Plays a store's review flow with numbered tickets: a request hands out a new one and a launch
 * spends it. Both read the profile after waiting for the next pump, so a change made in between
 * counts.
 */
#include "platform/desktop/desktop_review.h"

#include <utility>

#include "platform/desktop/device_profile.h"
#include "platform/desktop/journal.h"
#include "platform/device.h"

namespace platform::desktop {

engine::Task<std::optional<ReviewInfo>> DesktopReview::RequestReviewFlow() {
  journal.Record("review", "RequestReviewFlow");
  co_await engine::NextPump();
  if (profile.review == ReviewBehaviour::kFailRequest) co_return std::nullopt;
  validTicket = ++issuedTickets;
  co_return ReviewInfo{issuedTickets};
}

engine::Task<bool> DesktopReview::LaunchReviewFlow(ReviewInfo info) {
  journal.Record("review", "LaunchReviewFlow");
  // Taken before the wait, so a second launch finds no ticket. A launch with an outdated ticket
  // uses up the valid one too.
  const bool isValid = std::exchange(validTicket, std::nullopt) == info.ticket;
  co_await engine::NextPump();
  co_return isValid&& profile.review != ReviewBehaviour::kFailLaunch;
}

std::string DesktopReview::StorePageUrl() const {
  return "https://store.example/apps/details?id=" + GetDevice().App().identifier;
}

}  // namespace platform::desktop
