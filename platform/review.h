#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/tasks/task.h"
#include "platform/services.h"

namespace platform {

/// The permission to show the review prompt once.
struct ReviewInfo {
  std::uint64_t ticket = 0;
};

/// The store's prompt for rating the app without leaving it. Main thread; the tasks end there, in a later frame.
class Review {
 public:
  virtual ~Review() = default;

  /// Nothing when the store cannot be reached.
  virtual engine::Task<std::optional<ReviewInfo>> RequestReviewFlow() = 0;
  /// Ends when the prompt is over: false if it failed. The store never tells whether the user rated.
  virtual engine::Task<bool> LaunchReviewFlow(ReviewInfo info) = 0;
  /// The address of the app's page in the store.
  virtual std::string StorePageUrl() const = 0;
};

inline Review& GetReview() { return Installed<Review>(); }

}  // namespace platform
