#pragma once

#include <exception>
#include <type_traits>

#include "engine/core/event.h"
#include "sdk/foundation/logging/logger.h"

namespace sdk::ads {

/// Raises a provider's event on behalf of a mediation callback, which a subscriber's failure must not break: the
/// failure is logged as an error, and the subscribers after the failing one are skipped for that raise. Runs on the
/// caller's thread.
class EventSafeInvoker {
 public:
  static void SafeInvoke(const engine::Event<>& ev, ILogger& logger) {
    Guard(
        ev, [&ev] { ev.Raise(); }, logger);
  }
  template <class T>
  static void SafeInvoke(const engine::Event<T>& ev, const std::type_identity_t<T>& arg, ILogger& logger) {
    Guard(
        ev, [&] { ev.Raise(arg); }, logger);
  }
  template <class T1, class T2>
  static void SafeInvoke(const engine::Event<T1, T2>& ev, const std::type_identity_t<T1>& arg1,
                         const std::type_identity_t<T2>& arg2, ILogger& logger) {
    Guard(
        ev, [&] { ev.Raise(arg1, arg2); }, logger);
  }

 private:
  template <class Raise>
  static void Guard(const engine::EventBase& ev, const Raise& raise, ILogger& logger) {
    if (!ev.HasSubscribers()) return;
    try {
      raise();
    } catch (...) {
      logger.LogError(std::current_exception());
    }
  }
};

}  // namespace sdk::ads
