/*
 * Collects player attributes by name and sends them through `Config` as one delayed request, with
 * at most one send scheduled at a time.
 */
#include "sdk/services/variables/user_attributes.h"

#include <algorithm>
#include <utility>

#include "engine/core/clock.h"
#include "sdk/services/variables/tarvik_config.h"

namespace sdk::Tarvik {

void RequestBatcher::BatchSetAttributes(const AnalyticsParameters& attributes) {
  for (const auto& [name, value] : attributes) pending[name] = value;
  if (!std::exchange(isScheduled, true)) SendLater();
}

engine::TimeSpan RequestBatcher::TimeUntilNextRequest() const {
  if (!lastRequestTime) return BufferBeforeAnyRequest;
  const auto sinceLast = engine::TimeSpan::FromSeconds(engine::Clock::RealTime() - *lastRequestTime);
  // 15 s after a request this gives 45 s; after 70 s the difference is negative, so 20 ms.
  return std::max(RequestCooldown - sinceLast, BufferBeforeAnyRequest);
}

engine::Task<> RequestBatcher::SendLater() {
  co_await engine::Delay(TimeUntilNextRequest());
  const AnalyticsParameters attributes(pending.begin(), pending.end());
  // Reset before the request is awaited, so attributes set meanwhile start a new batch.
  pending.clear();
  isScheduled = false;
  lastRequestTime = engine::Clock::RealTime();
  co_await Config::SendUserAttributes(attributes);
}

}  // namespace sdk::Tarvik
