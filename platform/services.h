#pragma once

#include <atomic>
#include <source_location>

// How the game and the SDK reach the services of the platform they run on. Each interface has an accessor beside it,
// such as `GetPreferences()` in "platform/preferences.h", which is built on `Installed`.

namespace platform {

namespace detail {
template <class Service>
inline std::atomic<Service*> installed = nullptr;

[[noreturn]] void FailMissingService(const char* accessor);
}  // namespace detail

/// The implementation of `Service` that is in use. Any thread. Stops the program with a message if there is none.
template <class Service>
Service& Installed(std::source_location caller = std::source_location::current()) {
  Service* service = detail::installed<Service>;
  if (!service) detail::FailMissingService(caller.function_name());
  return *service;
}

/// Puts an implementation of `Service` in use while this object exists, then brings back the one before it.
/// Background work that uses the service must have ended by then.
template <class Service>
class Installation {
 public:
  explicit Installation(Service& service) : previous(detail::installed<Service>.exchange(&service)) {}
  Installation(const Installation&) = delete;
  ~Installation() { detail::installed<Service> = previous; }

 private:
  Service* previous;
};

}  // namespace platform
