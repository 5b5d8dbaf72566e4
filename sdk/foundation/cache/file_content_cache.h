#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/tasks/task.h"

namespace sdk {

class IFileSystem;
class ILogger;
class IMetricRecorder;
class IMetricRecorderFactory;
class ITime;

/// A file is kept until it has gone unread for longer than both of these.
struct FileRetentionPolicy {
  engine::TimeSpan Duration;
  int NumberOfSessions = 0;
};

struct FileContentCacheOptions {
  FileRetentionPolicy RetentionPolicy;
  bool SendMetrics = true;
  std::string CacheName;
};

/// Keeps downloaded files in "<directory>/content", each with a ".meta" file that says when it was last read, and
/// removes those that are no longer read. Make one for a folder per run, with `std::make_shared`.
/// Any thread may call it; the work is done on the pool. A damaged file of its own counts as absent.
class FileContentCache : public std::enable_shared_from_this<FileContentCache> {
 public:
  /// `metricRecorderFactory` may be null. `directory` is absolute.
  FileContentCache(std::shared_ptr<IFileSystem> fileSystem, std::shared_ptr<ILogger> logger,
                   std::shared_ptr<ITime> time, const std::shared_ptr<IMetricRecorderFactory>& metricRecorderFactory,
                   std::string directory, FileContentCacheOptions options);

  /// Counts this run as a session.
  engine::Task<> Initialize();
  /// Deletes nothing if it is cancelled.
  engine::Task<> Prune(engine::CancellationToken token = {});

 private:
  void CountSession();
  void DeleteExpiredFiles(const engine::CancellationToken& token);
  bool HasExpired(const std::string& contentFile) const;
  void StartRecordingMetrics();
  void RecordMetrics() const;

  std::shared_ptr<IFileSystem> _fileSystem;
  std::shared_ptr<ILogger> _logger;
  std::shared_ptr<ITime> _time;
  FileContentCacheOptions _options;
  std::string _baseDirectory;
  std::string _contentDirectory;
  std::shared_ptr<IMetricRecorder> _fileSizeMetricRecorder;
  std::shared_ptr<IMetricRecorder> _fileCountMetricRecorder;
  std::atomic<int> _sessionNumber = 0;
};

}  // namespace sdk
