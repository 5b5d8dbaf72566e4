/*
 * Polls the platform's reachability in a cancellable loop, raising one event for the first reading
 * and another whenever a later reading differs from the one before.
 */
#include "sdk/core/sessions/network_helper.h"

#include <utility>

namespace sdk {

void NetworkHelper::StartListening() {
  StopListening();
  listening = engine::CancellationSource();
  Listen(listening.Token());
}

engine::Task<> NetworkHelper::Listen(engine::CancellationToken token) {
  while (true) {
    co_await engine::DelaySeconds(ReachabilityCheckIntervalInSeconds, token);
    Check();
  }
}

void NetworkHelper::Check() {
  const platform::Reachability current = platform::GetNetwork().GetReachability();
  // The last reading survives StopListening, so a restarted loop compares against it and doesn't
  // raise the initial event again.
  const std::optional<platform::Reachability> previous = std::exchange(_lastReachabilityDetected, current);
  if (!previous) {
    OnInitialNetworkReachabilityFetched.Raise(current);
  } else if (current != *previous) {
    OnNetworkReachabilityChange.Raise(current);
  }
}

}  // namespace sdk
