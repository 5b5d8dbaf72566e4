#include "sdk/analytics/delivery/failed_request_storage.h"

#include "engine/core/text.h"
#include "sdk/foundation/files/file_operation_exception.h"
#include "sdk/foundation/logging/logger_factory.h"

namespace sdk::analytics {
namespace {

std::string CurrentFailure() {
  const ExceptionInfo failure = ExceptionInfo::Of(std::current_exception());
  return fmt::format("{} {}", failure.ShortName(), failure.message);
}

}  // namespace

FailedRequestStorage::FailedRequestStorage(std::shared_ptr<IFileSystem> fileSystem, std::string storageDirectory,
                                           int requestsPerFile)
    : _fileSystem(std::move(fileSystem)),
      _storageDirectory(std::move(storageDirectory)),
      StorageFileSize(std::max(requestsPerFile, 1)),
      _logger(LoggerFactory::Create("Pelko.Sdk.Analytics.PelkoAnalytics.FailedRequestStorage")) {}

bool FailedRequestStorage::WriteMany(std::span<const Request> requests) {
  const std::lock_guard lock(mutex);
  return Store(requests, /*keep=*/true);
}

void FailedRequestStorage::WriteManySync(std::span<const Request> requests) {
  std::unique_lock lock(mutex, std::try_to_lock);
  if (!lock) {
    _logger->LogError("Semaphore is busy, if the session terminates {0} batches will be lost.", requests.size());
    lock.lock();
  }
  // What the disk refused waits in memory, which an end of the app now would cost.
  if (!Store(requests, /*keep=*/true)) {
    _logger->LogError("File writer failed to open, if the session terminates {0} batches will be lost.",
                      unwritten.size());
  }
}

bool FailedRequestStorage::WriteCopies(std::span<const Request> requests) {
  const std::lock_guard lock(mutex);
  return Store(requests, /*keep=*/false);
}

bool FailedRequestStorage::Store(std::span<const Request> requests, bool keep) {
  // Those that wait go first, and the new ones after them, so that the order holds.
  if (!unwritten.empty()) {
    const std::vector<Request> waiting(unwritten.begin(), unwritten.end());
    unwritten.erase(unwritten.begin(), unwritten.begin() + static_cast<std::ptrdiff_t>(Push(waiting)));
  }
  const std::size_t written = unwritten.empty() ? Push(requests) : 0;
  if (written == requests.size()) return unwritten.empty();
  if (keep) KeepInMemory(requests.subspan(written));
  return false;
}

void FailedRequestStorage::KeepInMemory(std::span<const Request> requests) {
  // Bounds the memory that a disk which stays full takes: the oldest go first, as a later start would lose them too.
  constexpr std::size_t kMostKept = 500;
  unwritten.insert(unwritten.end(), requests.begin(), requests.end());
  std::size_t events = 0;
  for (; unwritten.size() > kMostKept; unwritten.pop_front()) events += unwritten.front().Events.size();
  if (events > 0) _logger->LogError("Batches with {0} event(s) permanently lost: the disk refuses them.", events);
  _logger->LogWarning("The disk refused {0} batch(es): {1} wait in memory, to be written or sent later.",
                      requests.size(), unwritten.size());
}

std::size_t FailedRequestStorage::Push(std::span<const Request> requests) {
  std::size_t written = 0;
  while (written < requests.size()) {
    StartFileIfFull();
    const std::size_t count = std::min(requests.size() - written, std::size_t(StorageFileSize - writerLines));
    std::string text = writerText;
    for (const Request& request : requests.subspan(written, count)) text += request.SerializeForStorage() + '\n';
    try {
      _fileSystem->WriteTextFile(writerPath, TargetDirectory::None, text, /*useTwoStepSave=*/true);
    } catch (const std::exception&) {
      _logger->LogError("Exception while writing request to disk. " + CurrentFailure());
      break;
    }
    writerText = std::move(text);
    writerLines += static_cast<int>(count);
    written += count;
  }
  return written;
}

void FailedRequestStorage::StartFileIfFull() {
  if (!writerPath.empty() && writerLines < StorageFileSize) return;
  // A file is made only by a write that succeeds, so that one the disk refused leaves no name behind.
  int number = 0;
  do {
    writerPath = fmt::format("{}/requests_{}.json", _storageDirectory, ++number);
  } while (_fileSystem->FileExists(writerPath));
  writerText.clear();
  writerLines = 0;
}

std::optional<FailedRequestStorage::TakenFile> FailedRequestStorage::TakeFile() {
  std::unique_lock lock(mutex);
  std::optional<std::string> path = GetStorageFilePathForReading();
  if (!path) {
    if (unwritten.empty()) return std::nullopt;
    const auto end = unwritten.begin() + std::min<std::ptrdiff_t>(std::ssize(unwritten), StorageFileSize);
    TakenFile inMemory{std::nullopt, {std::make_move_iterator(unwritten.begin()), std::make_move_iterator(end)}};
    unwritten.erase(unwritten.begin(), end);
    return inMemory;
  }
  taken.insert(*path);
  // While the file exists no writer takes its name, so it can be read without the lock.
  lock.unlock();
  std::deque<Request> requests = ReadFile(*path);
  return TakenFile{std::move(*path), std::move(requests)};
}

void FailedRequestStorage::Settle(const std::string& path) {
  const bool deleted = _fileSystem->DeleteFile(path);
  if (!deleted) {
    _logger->LogWarning("Failed to delete corrupted cache file at {}: it is skipped until the next launch", path);
  }
  const std::lock_guard lock(mutex);
  if (!deleted) undeletable.insert(path);
  taken.erase(path);
}

void FailedRequestStorage::Release(const std::string& path) {
  const std::lock_guard lock(mutex);
  taken.erase(path);
}

std::optional<std::string> FailedRequestStorage::GetStorageFilePathForReading() {
  std::vector<std::string> paths = _fileSystem->EnumerateFiles(_storageDirectory, TargetDirectory::None, {"*.json"});
  std::erase_if(paths, [this](const std::string& path) { return undeletable.contains(path) || taken.contains(path); });
  if (paths.empty()) return std::nullopt;
  if (paths.front() == writerPath) {
    if (paths.size() > 1) return paths[1];
    writerPath.clear();
  }
  return paths.front();
}

std::deque<Request> FailedRequestStorage::ReadFile(const std::string& path) const {
  std::deque<Request> requests;
  try {
    // The storage writes no more than `StorageFileSize` lines to a file: what lies beyond was not written here, and
    // would only be sent as often as it is repeated. Unreadable lines are told once for the file, not line by line.
    std::size_t unreadable = 0;
    std::size_t surplus = 0;
    std::string firstError;
    for (const std::string& line : _fileSystem->ReadTextFileLines(path)) {
      if (engine::IsBlank(line)) continue;
      if (std::ssize(requests) >= StorageFileSize) {
        ++surplus;
        continue;
      }
      std::string error;
      if (std::optional<Request> request = Request::Deserialize(line, error)) {
        requests.push_back(std::move(*request));
      } else if (unreadable++ == 0) {
        firstError = std::move(error);
      }
    }
    if (unreadable == 1) _logger->LogError("Error while deserializing event from cache: {0}", firstError);
    if (unreadable > 1) {
      _logger->LogError("Error while deserializing event from cache: {0} (and {1} more lines of {2})", firstError,
                        unreadable - 1, path);
    }
    if (surplus > 0) {
      _logger->LogWarning("{0} holds {1} lines beyond the {2} that a file of requests has: they are left out.", path,
                          surplus, StorageFileSize);
    }
    // A file of which no line can be read may come from a later version: it is kept for one, out of the queue.
    if (requests.empty() && unreadable > 0) _fileSystem->SetAside(path);
  } catch (const FileOperationException& failure) {
    if (failure.Error() != FileOperationError::FileNotFound) {
      _logger->LogError("Failed to read Pelko Analytics storage file", std::current_exception());
    }
  }
  return requests;
}

FailedRequestStorageFileReader::~FailedRequestStorageFileReader() { LeaveFile(); }

std::optional<Request> FailedRequestStorageFileReader::Next() {
  if (handedOut) unsettled.push_back(*std::exchange(handedOut, std::nullopt));
  while (_failedRequestsBuffer.empty()) {
    LeaveFile();
    std::optional<FailedRequestStorage::TakenFile> taken = storage.TakeFile();
    if (!taken) return std::nullopt;
    holding = true;
    file = std::move(taken->path);
    _failedRequestsBuffer = std::move(taken->requests);
  }
  handedOut = std::move(_failedRequestsBuffer.front());
  _failedRequestsBuffer.pop_front();
  return handedOut;
}

void FailedRequestStorageFileReader::Settle() { handedOut.reset(); }

void FailedRequestStorageFileReader::LeaveFile() {
  if (!holding) return;
  holding = false;
  if (handedOut) unsettled.push_back(*std::exchange(handedOut, std::nullopt));
  std::vector<Request> rest = std::exchange(unsettled, {});
  rest.insert(rest.end(), std::make_move_iterator(_failedRequestsBuffer.begin()),
              std::make_move_iterator(_failedRequestsBuffer.end()));
  _failedRequestsBuffer.clear();
  const std::optional<std::string> left = std::exchange(file, std::nullopt);
  // What came from memory goes back there if the disk still refuses it.
  if (!left) {
    if (!rest.empty()) storage.WriteMany(rest);
    return;
  }
  // Written again first: the file goes only once nothing of it lives in memory alone.
  if (rest.empty() || storage.WriteCopies(rest)) {
    storage.Settle(*left);
  } else {
    storage.Release(*left);
  }
}

}  // namespace sdk::analytics
