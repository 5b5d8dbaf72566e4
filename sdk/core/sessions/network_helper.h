#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/tasks/task.h"
#include "platform/network.h"

namespace sdk {

/// Looks at the reachability at intervals, the first time one interval after it starts. Main thread only.
class NetworkHelper final : public engine::Tracked {
 public:
  static constexpr int ReachabilityCheckIntervalInSeconds = 10;

  /// Starting again replaces the running loop.
  void StartListening();
  void StopListening() { listening.Cancel(); }

  engine::Event<platform::Reachability> OnInitialNetworkReachabilityFetched;
  engine::Event<platform::Reachability> OnNetworkReachabilityChange;

 private:
  engine::Task<> Listen(engine::CancellationToken token);
  void Check();

  engine::CancellationSource listening;
  std::optional<platform::Reachability> _lastReachabilityDetected;
};

}  // namespace sdk
