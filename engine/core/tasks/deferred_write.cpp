#include "engine/core/tasks/deferred_write.h"

#include <mutex>
#include <optional>
#include <utility>

#include "engine/core/tasks/task.h"

namespace engine {

struct DeferredWrite::State {
  explicit State(Writer write) : write(std::move(write)) {}

  bool WriteWaiting() {
    const std::lock_guard turn(writing);
    Text next;
    {
      const std::lock_guard lock(mutex);
      if (!waiting) return !failed;
      next = std::exchange(waiting, nullptr);
    }
    std::string text = next();
    if (text == written) return true;
    const bool succeeded = write(text);
    const std::lock_guard lock(mutex);
    failed = !succeeded;
    if (succeeded) {
      written = std::move(text);
    } else {
      written.reset();
      if (!waiting) waiting = [text = std::move(text)] { return text; };
    }
    return succeeded;
  }

  const Writer write;
  /// Held while a text is made and written; taken before `mutex`, which is never held while the disk works.
  std::mutex writing;
  std::mutex mutex;
  Text waiting;
  /// What the last write put out, unless it failed. Only the turns touch these two.
  std::optional<std::string> written;
  bool failed = false;
};

DeferredWrite::DeferredWrite(Writer write) : state(std::make_shared<State>(std::move(write))) {}

DeferredWrite::~DeferredWrite() { Settle(); }

void DeferredWrite::Write(Text text) {
  {
    const std::lock_guard lock(state->mutex);
    state->waiting = std::move(text);
  }
  // One turn for each text, so that none can be lost between turns; a turn that finds nothing does nothing.
  RunOnPool([state = state] { state->WriteWaiting(); });
}

bool DeferredWrite::Settle() { return state->WriteWaiting(); }

}  // namespace engine
