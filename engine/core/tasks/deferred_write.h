#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// Writes the newest of a series of texts out on the pool, so that whoever saves waits neither for the disk nor for
/// the making of the text.
///
/// Writes run one at a time and in order. A text that a newer one overtakes before its turn is never made, and one
/// that is what the last write put out is not written again. Any thread. Work queued after `Tasks::Shutdown` is
/// dropped, so an owner settles when the app persists and before it ends.
class DeferredWrite {
 public:
  /// Makes the text at its turn, from what it holds: on the pool, or in `Settle`.
  using Text = std::function<std::string()>;
  /// Puts a text out, reports its own failure, and returns whether it succeeded.
  using Writer = std::function<bool(const std::string& text)>;

  explicit DeferredWrite(Writer write);
  DeferredWrite(const DeferredWrite&) = delete;
  /// Settles.
  ~DeferredWrite();

  /// A text whose write fails waits for the next call, or for `Settle`.
  void Write(Text text);

  /// Writes what waits on this thread, once the write under way is over. Returns whether the newest text is out.
  bool Settle();

 private:
  struct State;
  std::shared_ptr<State> state;
};

}  // namespace engine
