/*
 * Writes log lines to standard error and passes them to registered callbacks. `Write` mends the
 * text, counts errors, prints and then calls `Announce`, which runs the callbacks with the mutex
 * released. `runningCalls` and `callEnded` let `RemoveCallback` wait for those calls, and a
 * per-thread chain of `RunningCall` keeps a callback from hearing itself. `Write` also works
 * without a `GlobalScope`, while adding and removing callbacks need one.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/text.h"

namespace engine {
namespace {

struct Listener {
  Log::CallbackId id;
  Log::Callback callback;
  // Calls in progress on all threads, guarded by the mutex, as is `removed`.
  int runningCalls = 0;
  bool removed = false;
};

struct Listeners {
  std::mutex mutex;
  std::condition_variable callEnded;
  // Shared, since a snapshot in `Announce` can outlast an entry's removal.
  std::vector<std::shared_ptr<Listener>> all;
  std::uint64_t lastId = 0;
  std::atomic<int> errorCount = 0;
  std::atomic<LogLevel> consoleLevel = LogLevel::kInfo;
};

Listeners& GetListeners() { return Global<Listeners>(); }

/// Null outside any app, where a line goes to the console alone, as from the destructor of a static object.
Listeners* FindListeners() { return GlobalScope::Exists() ? &GetListeners() : nullptr; }

/// One callback on this thread's stack.
class RunningCall {
 public:
  explicit RunningCall(Listener& listener) : listener(listener), outer(innermost) { innermost = this; }
  RunningCall(const RunningCall&) = delete;
  // Runs even when the callback throws, so that a waiting `RemoveCallback` is not left hanging. It
  // locks the mutex, so the thread must not hold it here.
  ~RunningCall() {
    innermost = outer;
    std::lock_guard lock(GetListeners().mutex);
    --listener.runningCalls;
    GetListeners().callEnded.notify_all();
  }

  static bool IsOnThisThread(const Listener& listener) {
    for (const RunningCall* call = innermost; call; call = call->outer) {
      if (&call->listener == &listener) return true;
    }
    return false;
  }

 private:
  static inline thread_local const RunningCall* innermost = nullptr;
  Listener& listener;
  const RunningCall* outer;
};

/// `message`, with each byte of a malformed UTF-8 sequence written as "\xNN", so that a line that quotes a damaged
/// file holds UTF-8 all the same. Nothing is copied when the message is whole.
std::string_view WholeText(std::string_view message, std::string& mended) {
  constexpr char32_t kReplacement = 0xFFFD;
  constexpr std::string_view kReplacementBytes = "\xEF\xBF\xBD";
  for (std::string_view rest = message; !rest.empty();) {
    const std::string_view before = rest;
    // A genuine U+FFFD in the text gives the same code as a malformed byte; its three bytes tell
    // the two apart.
    if (TakeCodePoint(rest) != kReplacement || before.starts_with(kReplacementBytes)) continue;
    // The first malformed byte: what came before is whole.
    mended.assign(message.substr(0, message.size() - before.size()));
    rest = before;
    while (!rest.empty()) {
      const std::string_view start = rest;
      const char32_t code = TakeCodePoint(rest);
      const std::string_view bytes = start.substr(0, start.size() - rest.size());
      if (code == kReplacement && !bytes.starts_with(kReplacementBytes)) {
        mended += fmt::format("\\x{:02X}", static_cast<unsigned char>(bytes.front()));
        // Only one byte is spent, since the next may start a valid sequence: "a", the byte 0xFF
        // and "b" become the six characters a\xFFb.
        rest = start.substr(1);
      } else {
        mended += bytes;
      }
    }
    // The result views the caller's string, which must outlive it.
    return mended;
  }
  return message;
}

void WriteToConsole(LogLevel level, std::string_view message) {
  const std::string line = fmt::format("[{}] {}\n", LogLevelName(level), message);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void Announce(Listeners& listeners, LogLevel level, const std::string& message) {
  std::unique_lock lock(listeners.mutex);
  // Copied, since callbacks run without the mutex and may add or remove entries of `all`.
  const auto snapshot = listeners.all;
  for (const auto& listener : snapshot) {
    if (listener->removed || RunningCall::IsOnThisThread(*listener)) continue;
    // Counted before the mutex is released, or `RemoveCallback` could see no call and return just
    // as one begins.
    ++listener->runningCalls;
    lock.unlock();
    {
      const RunningCall call(*listener);
      listener->callback(level, message);
    }
    lock.lock();
  }
  // Released before `snapshot` goes, which may hold the last reference to a listener and so
  // destroy its callback, whose captures may log in turn.
  lock.unlock();
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  static constexpr const char* kNames[] = {"info", "warning", "error"};
  return kNames[static_cast<int>(level)];
}

void Log::Write(LogLevel level, std::string_view text) {
  std::string mended;
  const std::string_view message = WholeText(text, mended);
  Listeners* const listeners = FindListeners();
  if (!listeners) {
    WriteToConsole(level, message);
    return;
  }
  if (level == LogLevel::kError) ++listeners->errorCount;
  if (level >= listeners->consoleLevel) WriteToConsole(level, message);
  Announce(*listeners, level, std::string(message));
}

void Log::WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
  Write(level, fmt::vformat(format, arguments));
}

int Log::ErrorCount() { return GetListeners().errorCount; }

void Log::SetConsoleLevel(LogLevel level) { GetListeners().consoleLevel = level; }

Log::CallbackId Log::AddCallback(Callback callback) {
  Listeners& listeners = GetListeners();
  std::lock_guard lock(listeners.mutex);
  const CallbackId id{++listeners.lastId};
  listeners.all.push_back(std::make_shared<Listener>(Listener{id, std::move(callback)}));
  return id;
}

void Log::RemoveCallback(CallbackId id) {
  Listeners& listeners = GetListeners();
  // Declared before the lock, so that a callback destroyed with it goes while the mutex is free.
  std::shared_ptr<Listener> listener;
  std::unique_lock lock(listeners.mutex);
  const auto found = std::ranges::find(listeners.all, id, &Listener::id);
  if (found == listeners.all.end()) return;
  listener = *found;
  listeners.all.erase(found);
  listener->removed = true;
  // A callback that removes itself would otherwise wait forever for its own call to end. This
  // thread can have one such call at most, since `Announce` skips a listener already running on
  // it.
  const int ownCalls = RunningCall::IsOnThisThread(*listener) ? 1 : 0;
  listeners.callEnded.wait(lock, [&] { return listener->runningCalls == ownCalls; });
}

}  // namespace engine
