#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/tasks/cancellation.h"
#include "engine/core/tasks/task.h"
#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"
#include "game/shell/log_shipping/coralogix_log_entry.h"
#include "sdk/configuration/config_handle.h"

namespace game {

/// Tells any thread how long the app had run at the last frame; 0 without an instance.
class TimeProvider final : public engine::SingleInstance<TimeProvider> {
 public:
  static float SafeRealtimeSinceStartup() { return _cachedRealtime(); }

 private:
  void OnCreateInstance() override { GetObject().KeepAcrossScenes(); }
  void OnUpdate() override;

  static std::atomic<float>& _cachedRealtime();
};

/// Ships log lines and metrics in batches to the `logs` endpoint. A batch that fails goes out again with the next.
class CoralogixService {
 public:
  /// Starts the sink, which runs until it is disposed or the app quits. Main thread, once the configuration exists.
  static engine::Task<> Initialize();
  /// Null unless the sink runs. Any thread may call this and the next two.
  static std::shared_ptr<CoralogixService> Instance();
  /// Queues a record, past the filters of log lines.
  static void Metric(const std::string& name, double value);
  void Dispose();

 private:
  void OnLogMessageReceivedThreaded(const std::string& message, LogType type);
  bool CanDispatchIncomingLog(const CoralogixConfig& config, const std::string& message, LogType type);
  engine::Task<> PersistentLogsDispatcher();
  engine::Task<> WaitForWork(bool mayWakeEarly);
  /// False when the send failed.
  engine::Task<bool> SinkLogs();
  /// The whole batch that is to go out now.
  std::vector<CoralogixLogEntry> TakeWaitingEntries();
  void RequeueEntries();

  std::shared_ptr<sdk::IConfigHandle<CoralogixConfig>> _configHandle;
  engine::CancellationSource _disposeCts = engine::CancellationSource::Linked(engine::ExitToken());
  std::atomic<engine::Log::CallbackId> logCallback = engine::Log::CallbackId::kNone;

  std::mutex mutex;  ///< Guards all below.
  std::vector<CoralogixLogEntry> _logEntriesQueue;
  std::vector<CoralogixLogEntry> _entriesInSink;
  /// Cancelled to wake the dispatcher.
  engine::CancellationSource forceSend;
  std::int64_t _totalDispatchedAmount = 0;
};

}  // namespace game
