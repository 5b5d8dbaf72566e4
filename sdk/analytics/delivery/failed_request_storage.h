#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "sdk/analytics/delivery/backend_request.h"
#include "sdk/foundation/files/file_system.h"
#include "sdk/foundation/logging/logger.h"

namespace sdk::analytics {

/// Requests that wait on the disk for another try, one a line. Any thread. Every operation blocks until it is done,
/// so the main thread calls one only when the app is about to stop. Failures are logged, never thrown.
class FailedRequestStorage {
 public:
  FailedRequestStorage(std::shared_ptr<IFileSystem> fileSystem, std::string storageDirectory, int requestsPerFile);

  void WriteMany(std::span<const Request> requests);
  /// The same at a pause or an exit, when a wait or a failure may cost the requests.
  void WriteManySync(std::span<const Request> requests);
  /// Reads one file and deletes it. Nothing when there is no file left to read.
  std::optional<std::deque<Request>> TakeFile();

 private:
  /// False when no file could be opened.
  bool Push(std::span<const Request> requests);
  bool RefreshWriter();
  std::optional<std::string> GetStorageFilePathForReading();
  std::deque<Request> ReadFile(const std::string& path) const;

  const std::shared_ptr<IFileSystem> _fileSystem;
  const std::string _storageDirectory;
  const int StorageFileSize;
  const std::shared_ptr<ILogger> _logger;

  std::mutex mutex;
  std::unique_ptr<IFileWriterStream> writer;
  std::string writerPath;
  int spaceLeft = 0;
  /// Read, but not deleted: they would be sent again and again.
  std::set<std::string> undeletable;
};

/// Hands out stored requests one by one, and puts back those that it still holds when it is destroyed.
class FailedRequestStorageFileReader {
 public:
  explicit FailedRequestStorageFileReader(FailedRequestStorage& storage) : storage(storage) {}
  FailedRequestStorageFileReader(const FailedRequestStorageFileReader&) = delete;
  ~FailedRequestStorageFileReader();

  std::optional<Request> Next();

 private:
  FailedRequestStorage& storage;
  std::deque<Request> _failedRequestsBuffer;
};

}  // namespace sdk::analytics
