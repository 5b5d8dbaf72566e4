/*
 * Runs the system's blocking host look-up on detached threads and gives callers a task for the
 * result. `ResolveAsync` either joins the entry for the host in the map or adds one and starts a
 * thread; `Resolve`, on that thread, removes the entry and then completes the task. The map is
 * guarded by the lock and holds only running look-ups, so it is no cache.
 */
#include "sdk/foundation/http/transport/dns_resolver.h"

#include "engine/core/global.h"

#include <netdb.h>
#include <pthread.h>

#include <memory>
#include <thread>

#include "engine/core/tasks/tasks.h"
#include "engine/core/text.h"
#include "sdk/foundation/http/http_exceptions.h"

namespace sdk {
namespace {

/// Returns 0, or the system's error code.
int LookUp(const std::string& host, DnsResolver::Addresses& addresses) {
  addrinfo hints{};
  // Without a socket type, `getaddrinfo` may list the same address once for each type.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* first = nullptr;
  // An IPv6 host in a URI has brackets, which `getaddrinfo` does not accept: `[::1]` becomes
  // `::1`.
  const std::string name(engine::Trim(host, "[]"));
  if (const int error = ::getaddrinfo(name.c_str(), nullptr, &hints, &first)) return error;
  for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
    char text[NI_MAXHOST];
    if (::getnameinfo(entry->ai_addr, entry->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0) {
      addresses.emplace_back(text);
    }
  }
  ::freeaddrinfo(first);
  return 0;
}

void NameThisThread(const std::string& name) {
  // Linux refuses a thread name longer than 15 bytes and its closing zero.
  constexpr std::size_t kLongestName = 15;
  ::pthread_setname_np(::pthread_self(), name.substr(0, kLongestName).c_str());
}

}  // namespace

DnsResolver& DnsResolver::SharedInstance() {
  struct KeptInstance {
    DnsResolver instance;
  };
  auto* const instance = &engine::Global<KeptInstance>().instance;
  return *instance;
}

engine::Task<DnsResolver::Addresses> DnsResolver::ResolveAsync(const std::string& host) {
  const engine::CompletionSource<Addresses> completion;
  // Held until the return, so that a quick `Resolve` cannot erase the entry before its task is
  // copied.
  std::lock_guard lock(_inFlightLock);
  const auto [entry, isNew] = _inFlightResolutions.emplace(host, completion.GetTask());
  if (isNew) {
    std::thread([this, host, completion, activity = std::make_unique<engine::Activity>()] {
      Resolve(host, completion);
    }).detach();
  }
  return entry->second;
}

void DnsResolver::Resolve(const std::string& host, const engine::CompletionSource<Addresses>& completion) {
  NameThisThread("Pelko DNS resolution: " + host);
  Addresses addresses;
  const int error = LookUp(host, addresses);
  {
    // Erased before the task completes, so that whoever asks after completion starts a new
    // look-up.
    std::lock_guard lock(_inFlightLock);
    _inFlightResolutions.erase(host);
  }
  if (error) {
    completion.TrySetFailure(std::make_exception_ptr(HttpTransportException(::gai_strerror(error))));
  } else {
    completion.TrySetResult(std::move(addresses));
  }
}

}  // namespace sdk
