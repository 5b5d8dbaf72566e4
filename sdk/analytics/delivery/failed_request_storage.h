#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "sdk/analytics/delivery/backend_request.h"
#include "sdk/foundation/files/file_system.h"
#include "sdk/foundation/logging/logger.h"

namespace sdk::analytics {

/// Requests that wait on the disk for another try, one a line. Any thread. Every operation blocks until it is done,
/// so the main thread calls one only when the app is about to stop. Failures are logged, never thrown.
class FailedRequestStorage {
 public:
  FailedRequestStorage(std::shared_ptr<IFileSystem> fileSystem, std::string storageDirectory, int requestsPerFile);

  /// False when some of them could not be written.
  bool WriteMany(std::span<const Request> requests);
  /// The same at a pause or an exit, when a wait or a failure may cost the requests.
  void WriteManySync(std::span<const Request> requests);

  /// A file in the hands of a reader: it stays on the disk, out of the queue, until the reader settles or releases it.
  struct TakenFile {
    std::string path;
    std::deque<Request> requests;
  };
  /// Reads the first file that no reader holds. Nothing when there is no file left to read.
  std::optional<TakenFile> TakeFile();
  /// Every request of the file has been delivered, stored again or dropped: the file goes.
  void Settle(const std::string& path);
  /// The file stays, to be read again.
  void Release(const std::string& path);

 private:
  /// False when some of them could not be written.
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
  /// In the hands of a reader.
  std::set<std::string> taken;
};

/// Hands out stored requests one by one. A file leaves the disk only once each of its requests has been settled, or
/// written to another file, so that an end of the app at any instant costs no request: at worst one is sent twice.
class FailedRequestStorageFileReader {
 public:
  explicit FailedRequestStorageFileReader(FailedRequestStorage& storage) : storage(storage) {}
  FailedRequestStorageFileReader(const FailedRequestStorageFileReader&) = delete;
  /// Writes what it holds and has not settled to another file, and then lets its file go.
  ~FailedRequestStorageFileReader();

  std::optional<Request> Next();
  /// The request that `Next` gave last has been delivered, stored again or dropped. One that is not settled is
  /// written back with the rest.
  void Settle();

 private:
  void LeaveFile();

  FailedRequestStorage& storage;
  std::optional<std::string> file;
  std::deque<Request> _failedRequestsBuffer;
  std::optional<Request> handedOut;
  std::vector<Request> unsettled;
};

}  // namespace sdk::analytics
