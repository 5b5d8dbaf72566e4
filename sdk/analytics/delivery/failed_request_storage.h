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
///
/// A file is written whole beside its place and then put there, so that a full disk or an end of the app never leaves
/// half a line: each write holds what the file held and what it adds. What the disk refuses waits in memory, to be
/// written first by the next write, or handed to a reader when there is no file left to read.
class FailedRequestStorage {
 public:
  FailedRequestStorage(std::shared_ptr<IFileSystem> fileSystem, std::string storageDirectory, int requestsPerFile);

  /// False when some of them wait in memory, where an end of the app would cost them.
  bool WriteMany(std::span<const Request> requests);
  /// The same at a pause or an exit, when a wait or a failure may cost the requests.
  void WriteManySync(std::span<const Request> requests);
  /// Writes requests of which another copy stays on the disk until this succeeds. What the disk refuses is not kept:
  /// false then, and the other copy stays.
  bool WriteCopies(std::span<const Request> requests);

  /// Requests in the hands of a reader: a file that stays on the disk, out of the queue, until the reader settles or
  /// releases it, or, without a `path`, requests that waited in memory.
  struct TakenFile {
    std::optional<std::string> path;
    std::deque<Request> requests;
  };
  /// Reads the first file that no reader holds, or else takes what waits in memory. Nothing when neither is left.
  std::optional<TakenFile> TakeFile();
  /// Every request of the file has been delivered, stored again or dropped: the file goes.
  void Settle(const std::string& path);
  /// The file stays, to be read again.
  void Release(const std::string& path);

 private:
  /// Writes from the first on, and gives how many were written before the disk refused one.
  std::size_t Push(std::span<const Request> requests);
  bool Store(std::span<const Request> requests, bool keep);
  void KeepInMemory(std::span<const Request> requests);
  void StartFileIfFull();
  std::optional<std::string> GetStorageFilePathForReading();
  std::deque<Request> ReadFile(const std::string& path) const;

  const std::shared_ptr<IFileSystem> _fileSystem;
  const std::string _storageDirectory;
  const int StorageFileSize;
  const std::shared_ptr<ILogger> _logger;

  std::mutex mutex;
  /// The file being filled, empty when none is, and what it holds on the disk.
  std::string writerPath;
  std::string writerText;
  int writerLines = 0;
  /// What the disk refused, oldest first.
  std::deque<Request> unwritten;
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
  /// Whether it holds requests taken from the storage, and from which file, if they came from one.
  bool holding = false;
  std::optional<std::string> file;
  std::deque<Request> _failedRequestsBuffer;
  std::optional<Request> handedOut;
  std::vector<Request> unsettled;
};

}  // namespace sdk::analytics
