#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/date_time.h"

// Everything here may be used from any thread.

namespace engine {

namespace detail {
struct CancellationState;
}

/// How a cancelled wait ends. A task that ends with it is not logged as a failure.
class OperationCancelled : public std::runtime_error {
 public:
  explicit OperationCancelled(const std::string& message = "The operation was cancelled.") : runtime_error(message) {}
};

/// Keeps a callback registered with a token. Destruction does not wait for a call that has begun, so the callback
/// should own what it uses.
class [[nodiscard]] CancellationRegistration {
 public:
  CancellationRegistration() = default;
  CancellationRegistration(CancellationRegistration&&) = default;
  CancellationRegistration& operator=(CancellationRegistration other) noexcept;
  ~CancellationRegistration();

 private:
  friend class CancellationToken;
  std::shared_ptr<detail::CancellationState> state;
  std::uint64_t id = 0;
};

/// Tells work that it is no longer wanted. A default token is never cancelled.
class CancellationToken {
 public:
  bool IsCancelled() const;
  void ThrowIfCancelled() const;
  /// `callback` runs once, on the thread that cancels, or at once if that has happened.
  CancellationRegistration Register(std::function<void()> callback) const;

 private:
  friend class CancellationSource;
  std::shared_ptr<detail::CancellationState> state;
};

/// Cancels its tokens. Copies share one state, and destroying them cancels nothing.
class CancellationSource {
 public:
  CancellationSource();
  /// A source that is also cancelled by `first` or `second`.
  static CancellationSource Linked(const CancellationToken& first, const CancellationToken& second = {});

  CancellationToken Token() const;
  bool IsCancelled() const;
  void Cancel() const;
  /// Cancels after a span of `Clock::RealTime`. A later call replaces the earlier one.
  void CancelAfter(TimeSpan delay) const;

 private:
  std::shared_ptr<detail::CancellationState> state;
};

/// Cancelled when the app quits.
CancellationToken ExitToken();

}  // namespace engine
