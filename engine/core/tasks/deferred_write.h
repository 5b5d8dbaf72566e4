#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// Writes the newest of a series of texts out on the pool, so that whoever saves does not wait for the disk.
///
/// Writes run one at a time and in order. A text that a newer one overtakes before its turn is never written, nor is
/// one that the last write already put out. Any thread. Work queued after `Tasks::Shutdown` is dropped, so an owner
/// settles when the app persists and before it ends.
class DeferredWrite {
 public:
  /// Puts a text out, reports its own failure, and returns whether it succeeded. On the pool, or in `Settle`.
  using Writer = std::function<bool(const std::string& text)>;

  explicit DeferredWrite(Writer write);
  DeferredWrite(const DeferredWrite&) = delete;
  /// Settles.
  ~DeferredWrite();

  /// A text whose write fails waits for the next call, or for `Settle`.
  void Write(std::string text);

  /// Writes what waits on this thread, once the write under way is over. Returns whether the newest text is out.
  bool Settle();

 private:
  struct State;
  std::shared_ptr<State> state;
};

}  // namespace engine
