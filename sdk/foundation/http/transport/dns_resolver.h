#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/tasks/task.h"

namespace sdk {

/// Looks up host names, each on a thread of its own, since the system's look-up blocks and cannot be interrupted.
/// Nothing waits for such a thread at exit. Any thread.
class DnsResolver {
 public:
  using Addresses = std::vector<std::string>;

  static DnsResolver& SharedInstance();

  /// Joins a look-up of the same host that is running. Fails with `HttpTransportException`.
  engine::Task<Addresses> ResolveAsync(const std::string& host);

 private:
  DnsResolver() = default;
  void Resolve(const std::string& host, const engine::CompletionSource<Addresses>& completion);

  std::mutex _inFlightLock;
  std::map<std::string, engine::Task<Addresses>> _inFlightResolutions;
};

}  // namespace sdk
