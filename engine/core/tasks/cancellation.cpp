/*
 * Carries a cancellation from a source to the callbacks registered with its tokens, through one
 * shared state. The flag and the callback map change under the same mutex, so a callback is either
 * in the map when the cancel empties it or is called by the registering thread itself. Callbacks
 * run outside the lock and may therefore use the same token or source again.
 */
#include "engine/core/tasks/cancellation.h"

#include <atomic>
#include <map>
#include <mutex>
#include <vector>

#include "engine/core/tasks/timer.h"

namespace engine {

struct detail::CancellationState {
  std::atomic<bool> cancelled = false;
  std::mutex mutex;
  std::map<std::uint64_t, std::function<void()>> callbacks;
  std::uint64_t lastId = 0;
  std::unique_ptr<Timer> timer;
  std::vector<CancellationRegistration> links;

  void Cancel() {
    std::unique_lock lock(mutex);
    cancelled = true;
    // Taking the whole map means that a second cancel finds nothing, so no callback runs twice.
    const auto due = std::exchange(callbacks, {});
    lock.unlock();
    for (const auto& [id, callback] : due) callback();
  }
};

namespace {

// Holds the target weakly, because the target itself owns the timer and links that carry this
// function; a strong pointer would form a cycle.
std::function<void()> Canceller(std::weak_ptr<detail::CancellationState> target) {
  return [target = std::move(target)] {
    if (const auto state = target.lock()) state->Cancel();
  };
}

}  // namespace

// The former registration ends up in `other`, whose destructor unregisters it.
CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration other) noexcept {
  std::swap(state, other.state);
  std::swap(id, other.id);
  return *this;
}

CancellationRegistration::~CancellationRegistration() {
  if (!state) return;
  std::unique_lock lock(state->mutex);
  // The extracted callback is destroyed after the unlock, since what it owns may unregister
  // something here in turn.
  const auto removed = state->callbacks.extract(id);
  lock.unlock();
}

bool CancellationToken::IsCancelled() const { return state && state->cancelled; }

void CancellationToken::ThrowIfCancelled() const {
  if (IsCancelled()) throw OperationCancelled();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
  CancellationRegistration registration;
  if (!state) return registration;
  std::unique_lock lock(state->mutex);
  if (state->cancelled) {
    lock.unlock();
    callback();
  } else {
    registration.state = state;
    registration.id = ++state->lastId;
    state->callbacks.emplace(registration.id, std::move(callback));
  }
  return registration;
}

CancellationSource::CancellationSource() : state(std::make_shared<detail::CancellationState>()) {}

CancellationSource CancellationSource::Linked(const CancellationToken& first, const CancellationToken& second) {
  CancellationSource source;
  source.state->links.push_back(first.Register(Canceller(source.state)));
  source.state->links.push_back(second.Register(Canceller(source.state)));
  return source;
}

CancellationToken CancellationSource::Token() const {
  CancellationToken token;
  token.state = state;
  return token;
}

bool CancellationSource::IsCancelled() const { return state->cancelled; }

void CancellationSource::Cancel() const { state->Cancel(); }

void CancellationSource::CancelAfter(TimeSpan delay) const {
  auto timer = std::make_unique<Timer>(delay, Canceller(state));
  std::lock_guard lock(state->mutex);
  // The replaced timer leaves through `timer`, declared before the lock and so destroyed after its
  // release.
  std::swap(state->timer, timer);
}

}  // namespace engine
