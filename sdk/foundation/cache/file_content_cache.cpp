/*
 * Ages cached files by two measures at once: the time and the number of sessions since the last
 * read. Initialize raises the session count stored in cache.json and keeps it in memory; Prune
 * compares it with the session in each file's metadata and deletes what is past both limits. Both
 * run on the pool with a shared pointer to the cache, so it outlives its callers' interest. File
 * totals go to the gauges after either step.
 */
#include "sdk/foundation/cache/file_content_cache.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "engine/core/text.h"
#include "engine/data/json_mapping.h"
#include "sdk/foundation/app/time.h"
#include "sdk/foundation/files/file_system.h"
#include "sdk/foundation/logging/logger.h"
#include "sdk/foundation/metrics/metric_recorder.h"

namespace sdk {
namespace {

constexpr std::string_view kMetadataSuffix = ".meta";

struct CacheData {
  static void Describe(engine::Type<CacheData>& type) { type.Field("SessionNumber", &CacheData::SessionNumber); }

  int SessionNumber = 0;
};

struct ContentMetadata {
  static void Describe(engine::Type<ContentMetadata>& type) {
    type.Field("LastReadUtc", &ContentMetadata::LastReadUtc);
    type.Field("LastReadSessionNumber", &ContentMetadata::LastReadSessionNumber);
  }

  engine::DateTime LastReadUtc;
  int LastReadSessionNumber = 0;
};

/// Nothing for a file that is missing or unreadable.
template <class Record>
std::optional<Record> ReadRecord(IFileSystem& fileSystem, const std::string& path) {
  try {
    if (!fileSystem.FileExists(path)) return std::nullopt;
    const std::optional<engine::Json> json = engine::ParseJson(fileSystem.ReadTextFile(path));
    engine::JsonReader reader;
    Record record;
    // A record with any reported problem is dropped whole, so callers never work with one that is
    // half filled in.
    if (json && reader.Read(*json, record) && reader.Problems().empty()) return record;
    return std::nullopt;
  } catch (const FileOperationException&) {
    return std::nullopt;
  }
}

}  // namespace

FileContentCache::FileContentCache(std::shared_ptr<IFileSystem> fileSystem, std::shared_ptr<ILogger> logger,
                                   std::shared_ptr<ITime> time,
                                   const std::shared_ptr<IMetricRecorderFactory>& metricRecorderFactory,
                                   std::string directory, FileContentCacheOptions options)
    : _fileSystem(std::move(fileSystem)),
      _logger(std::move(logger)),
      _time(std::move(time)),
      _options(std::move(options)),
      _baseDirectory(std::move(directory)),
      _contentDirectory(TargetDirectory::None.ToPath(_baseDirectory, "content")) {
  // Without a factory both recorders stay null. They are made together, which is why
  // StartRecordingMetrics tests only one of them.
  if (!metricRecorderFactory) return;
  MetricLabels labels;
  if (!_options.CacheName.empty()) labels.emplace_back("cache_name", _options.CacheName);
  _fileSizeMetricRecorder = metricRecorderFactory->CreateGauge("sdk.file_cache.total_file_size", "bytes", labels);
  _fileCountMetricRecorder = metricRecorderFactory->CreateGauge("sdk.file_cache.total_file_count", {}, labels);
}

engine::Task<> FileContentCache::Initialize() {
  return engine::RunOnPool([self = shared_from_this()] {
    self->CountSession();
    self->StartRecordingMetrics();
  });
}

engine::Task<> FileContentCache::Prune(engine::CancellationToken token) {
  return engine::RunOnPool([self = shared_from_this(), token] { self->DeleteExpiredFiles(token); });
}

void FileContentCache::CountSession() {
  const std::string path = TargetDirectory::None.ToPath(_baseDirectory, "cache.json");
  std::optional<CacheData> read = ReadRecord<CacheData>(*_fileSystem, path);
  // The count starts again; a file that holds none is kept for a version that can read it.
  if (!read && _fileSystem->FileExists(path)) _fileSystem->SetAside(path);
  CacheData data = read.value_or(CacheData());
  // Counting starts at 1, so no session number below 0 was written here.
  if (data.SessionNumber < 0) {
    _logger->LogWarning("SessionNumber in {} is {}, below 0: it is read as 0.", path, data.SessionNumber);
    data.SessionNumber = 0;
  }
  data.SessionNumber = engine::SaturatingAdd(data.SessionNumber, 1);
  // Set before the write is started, so this run has its number even if the write fails. A prune
  // that runs earlier still sees 0: a file last read in session 4 then gives 0 - 4 = -4 and is
  // kept under any limit of 0 or more.
  _sessionNumber = data.SessionNumber;
  // A session that goes uncounted only keeps files a little longer.
  _fileSystem
      ->WriteTextFileAsync(path, TargetDirectory::None, engine::DumpJson(engine::ToJson(data)), /*useTwoStepSave=*/true)
      .IgnoreFailure();
}

// Works in two passes, marking first and deleting afterwards. The token is looked at only while
// marking, so a cancelled prune throws before the first deletion, and one that has begun to delete
// runs to its end.
void FileContentCache::DeleteExpiredFiles(const engine::CancellationToken& token) {
  std::vector<std::string> marked;
  for (const std::string& file : _fileSystem->EnumerateFiles(_contentDirectory, TargetDirectory::None)) {
    token.ThrowIfCancelled();
    if (engine::ToLower(file).ends_with(kMetadataSuffix)) {
      // Metadata is judged only by whether its content file still exists: "a.bin.meta" goes when
      // "a.bin" is gone, and is otherwise left to the branch below.
      if (!_fileSystem->FileExists(file.substr(0, file.size() - kMetadataSuffix.size()))) marked.push_back(file);
    } else if (HasExpired(file)) {
      marked.push_back(file);
      // Marked even if there is no such file, which DeleteFile accepts. Should the process end
      // between the two deletions, the metadata left behind is picked up by the next prune.
      marked.push_back(file + std::string(kMetadataSuffix));
    }
  }
  for (const std::string& file : marked) _fileSystem->DeleteFile(file);
  if (!marked.empty()) StartRecordingMetrics();
}

bool FileContentCache::HasExpired(const std::string& contentFile) const {
  const std::string metadataFile = contentFile + std::string(kMetadataSuffix);
  std::optional<ContentMetadata> metadata = ReadRecord<ContentMetadata>(*_fileSystem, metadataFile);
  // Content whose metadata is missing or unreadable has no known age and is treated as expired,
  // whatever the policy says.
  if (!metadata) return true;
  const engine::DateTime now = _time->UtcNow();
  // A file read at a time that the clock, set back since, has not reached was read now, and ages from now on.
  if (metadata->LastReadUtc > now) {
    engine::Log::Warning("The last read of {} is {}, after the clock's {}: it is taken as now", metadataFile,
                         metadata->LastReadUtc.ToIso(), now.ToIso());
    // The age becomes zero, so a policy with a duration of zero or more keeps the file this time.
    metadata->LastReadUtc = now;
    try {
      _fileSystem->WriteTextFile(metadataFile, TargetDirectory::None, engine::DumpJson(engine::ToJson(*metadata)),
                                 /*useTwoStepSave=*/true);
    } catch (const FileOperationException&) {
      // Unwritten, the file is only judged the same way at the next prune.
    }
  }
  const FileRetentionPolicy& policy = _options.RetentionPolicy;
  // Both limits must be exceeded, not just reached. With 30 days and 5 sessions, in session 12, a
  // file last read 40 days ago in session 7 stays, as 12 - 7 = 5; one from session 6 goes. The
  // subtraction saturates because a damaged record may hold any number, and a wrapped result would
  // turn the verdict round.
  return now - metadata->LastReadUtc > policy.Duration &&
         engine::SaturatingSubtract(_sessionNumber.load(), metadata->LastReadSessionNumber) > policy.NumberOfSessions;
}

void FileContentCache::StartRecordingMetrics() {
  if (!_options.SendMetrics || !_fileSizeMetricRecorder) return;
  engine::RunOnPool([self = shared_from_this()] { self->RecordMetrics(); });
}

void FileContentCache::RecordMetrics() const {
  // StartRecordingMetrics drops the task, so no caller would see a failure: it is caught and
  // logged here.
  try {
    const std::vector<FileInfo> files =
        _fileSystem->EnumerateFileInfos(_contentDirectory, TargetDirectory::None, {.IncludeSubdirectories = true});
    std::int64_t totalSize = 0;
    for (const FileInfo& file : files) totalSize += file.Length;
    // The listing includes the metadata files, so ten content files with their metadata are
    // recorded as twenty.
    _fileSizeMetricRecorder->Record(static_cast<double>(totalSize));
    _fileCountMetricRecorder->Record(static_cast<double>(files.size()));
  } catch (const std::exception&) {
    _logger->LogError("Error while recording metrics.", std::current_exception());
  }
}

}  // namespace sdk
