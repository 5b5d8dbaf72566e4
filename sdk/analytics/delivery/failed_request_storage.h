#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "sdk/analytics/delivery/backend_request.h"
#include "sdk/analytics/delivery/record_lines.h"
#include "sdk/foundation/files/file_system.h"
#include "sdk/foundation/logging/logger.h"

namespace sdk::analytics {

/// Names a request that the storage keeps, for as long as it keeps it.
using StoredId = std::uint64_t;

/// A request as the storage hands it out, held by its taker until it is removed or released.
struct StoredRequest {
  StoredId id = 0;
  Request request;
};

/// Requests that are to be sent, one a line, from the moment their batch closes until the server has taken them or
/// refused them for good, so that an end of the app at any instant costs none of them: at worst one arrives twice.
/// Any thread. Every operation blocks until it is done, so the main thread calls one only when a batch closes or the
/// app is about to stop. Failures are logged, never thrown.
///
/// A request is added to the end of its file in one write, which is all that it costs while the file stays open, and
/// its line is forgotten in memory when it is removed: a file is written whole again only when its removed lines
/// outweigh its kept ones, and deleted when none is kept. A write that the disk refuses may leave the file's last line
/// cut, so that file is written whole at its next write.
/// What the disk refuses waits in memory, to be written first by the next write, or handed to a reader when no file
/// has anything left to read.
class FailedRequestStorage {
 public:
  FailedRequestStorage(std::shared_ptr<IFileSystem> fileSystem, std::string storageDirectory, int requestsPerFile);

  /// Stores a request that its caller goes on to send, and which it settles with `Remove` or `Release`.
  StoredId Keep(const Request& request);
  /// Stores requests that nobody holds, for a reader. With `keepRefused` false, what the disk refuses is not kept,
  /// for a caller that keeps another copy of it. False when some of them are not on the disk.
  bool WriteMany(std::span<const Request> requests, bool keepRefused = true);
  /// At a pause or an exit, on the calling thread: writes what waits in memory. Gives the events and the requests
  /// that are held, by a sender or a reader, and now stand on the disk.
  std::pair<std::size_t, std::size_t> WriteManySync();
  /// Tries again to write what the disk refused, if anything waits: a disk that was full may have room now.
  void WriteWaitingAgain();

  /// The server has taken it, or refused it for good.
  void Remove(StoredId id);
  /// It is to be sent again later, by a reader: true when it stands on the disk, and false when the disk still
  /// refuses it and it waits in memory. Nothing for one that is settled or not held.
  bool Release(StoredId id);
  /// Whether it is on the disk, or settled: an end of the app now costs it nothing.
  bool IsSafe(StoredId id);

  /// Takes the requests that nobody holds of the first file that has some, or else some of those that wait in
  /// memory. Nothing when neither is left.
  std::vector<StoredRequest> Take();

 private:
  enum class State : std::uint8_t { Held, Free, Removed };
  struct Line {
    StoredId id = 0;
    std::size_t events = 0;
    State state = State::Removed;
  };
  struct StoredFile {
    /// One for each line of the file; blank, unreadable and surplus ones removed. Empty until a file of an earlier
    /// launch is read.
    std::vector<Line> lines;
    bool read = false;
    /// Its last line may be cut, so the next write writes it whole.
    bool mayBeCut = false;
    /// How many lines this launch has written to it; a file takes no more than `StorageFileSize`.
    int written = 0;
  };
  /// In the form that it is written in.
  struct Waiting {
    StoredId id = 0;
    std::string line;
    std::size_t events = 0;
    bool held = false;
  };

  bool Store(std::vector<Waiting> requests, bool keepRefused);
  /// Writes what waits in memory, oldest first. False when some still waits.
  bool WriteWaiting();
  bool WriteTo(const std::string& path, StoredFile& file, std::size_t count);
  /// Rewrites the file with its kept lines and then `added`. Throws when the disk refuses it.
  void Rewrite(const std::string& path, StoredFile& file, const std::string& added);
  void KeepInMemory(std::size_t refused);
  /// The file that takes the next line: the one begun, or a new one.
  std::string WriterPath();
  void Forget(std::map<std::string, StoredFile>::iterator file);
  /// A full file of which every line waits for a later try is read again as a file of an earlier launch is, when a
  /// reader comes to it: until then it takes no memory, however long the app stays offline.
  void ForgetIfWaiting(std::map<std::string, StoredFile>::iterator file);
  void CompactIfWorthIt(std::map<std::string, StoredFile>::iterator file);
  void ListFiles();
  /// The first file that a reader has not read yet, or that has lines that nobody holds.
  std::optional<std::map<std::string, StoredFile>::iterator> GetStorageFilePathForReading();
  /// The requests of its lines that nobody holds; they are held from now on.
  std::vector<StoredRequest> TakeFrom(std::map<std::string, StoredFile>::iterator file);
  void Report(const std::string& path, const RecordLines::Parsed<Request>& parsed) const;
  Line* Find(StoredId id, std::map<std::string, StoredFile>::iterator& file);

  const std::shared_ptr<IFileSystem> _fileSystem;
  const std::string _storageDirectory;
  const int StorageFileSize;
  const std::shared_ptr<ILogger> _logger;

  std::mutex mutex;
  StoredId lastId = 0;
  bool listed = false;
  std::map<std::string, StoredFile> files;
  /// The file that new lines go to, empty when none is begun.
  std::string writerPath;
  /// Holds the file that lines were last added to.
  RecordLines::Appender _currentFileWriter;
  /// Where each request that stands on the disk is.
  std::unordered_map<StoredId, std::string> located;
  /// What the disk refused, oldest first.
  std::deque<Waiting> waiting;
  std::atomic<std::size_t> waitingCount = 0;
  /// Whether the last write was refused.
  bool refusing = false;
};

/// Hands out stored requests one by one, which the storage holds for it: the taker removes or releases each one
/// before it asks for the next, and the reader releases what its taker has not settled.
class FailedRequestStorageFileReader {
 public:
  explicit FailedRequestStorageFileReader(FailedRequestStorage& storage) : storage(storage) {}
  FailedRequestStorageFileReader(const FailedRequestStorageFileReader&) = delete;
  ~FailedRequestStorageFileReader();

  std::optional<StoredRequest> Next();

 private:
  FailedRequestStorage& storage;
  std::deque<StoredRequest> _failedRequestsBuffer;
  std::optional<StoredId> handedOut;
};

}  // namespace sdk::analytics
