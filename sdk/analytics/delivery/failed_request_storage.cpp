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
      StorageFileSize(requestsPerFile),
      _logger(LoggerFactory::Create("Pelko.Sdk.Analytics.PelkoAnalytics.FailedRequestStorage")) {}

bool FailedRequestStorage::WriteMany(std::span<const Request> requests) {
  const std::lock_guard lock(mutex);
  return Push(requests);
}

void FailedRequestStorage::WriteManySync(std::span<const Request> requests) {
  std::unique_lock lock(mutex, std::try_to_lock);
  if (!lock) {
    _logger->LogError("Semaphore is busy, if the session terminates {0} batches will be lost.", requests.size());
    lock.lock();
  }
  if (!Push(requests)) {
    _logger->LogError("File writer failed to open, if the session terminates {0} batches will be lost.",
                      requests.size());
  }
}

bool FailedRequestStorage::Push(std::span<const Request> requests) {
  bool whole = true;
  for (const Request& request : requests) {
    if (!RefreshWriter()) return false;
    try {
      writer->WriteLine(request.SerializeForStorage());
      --spaceLeft;
    } catch (const std::exception&) {
      _logger->LogError("Exception while writing request to disk. " + CurrentFailure());
      // Half a line may have been written, which would spoil the next one.
      writer = nullptr;
      whole = false;
    }
  }
  return whole;
}

bool FailedRequestStorage::RefreshWriter() {
  if (writer && spaceLeft > 0) return true;
  writer = nullptr;
  try {
    int number = 0;
    do {
      writerPath = fmt::format("{}/requests_{}.json", _storageDirectory, ++number);
    } while (_fileSystem->FileExists(writerPath));
    writer = _fileSystem->OpenWritingStream(writerPath, FileMode::OpenOrCreate);
    spaceLeft = StorageFileSize;
  } catch (const std::exception&) {
    _logger->LogError("Failed to open file writer. Reason: " + CurrentFailure());
  }
  return writer != nullptr;
}

std::optional<FailedRequestStorage::TakenFile> FailedRequestStorage::TakeFile() {
  std::unique_lock lock(mutex);
  std::optional<std::string> path = GetStorageFilePathForReading();
  if (!path) return std::nullopt;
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
  if (writer && paths.front() == writerPath) {
    if (paths.size() > 1) return paths[1];
    writer = nullptr;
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
    file = std::move(taken->path);
    _failedRequestsBuffer = std::move(taken->requests);
  }
  handedOut = std::move(_failedRequestsBuffer.front());
  _failedRequestsBuffer.pop_front();
  return handedOut;
}

void FailedRequestStorageFileReader::Settle() { handedOut.reset(); }

void FailedRequestStorageFileReader::LeaveFile() {
  if (!file) return;
  if (handedOut) unsettled.push_back(*std::exchange(handedOut, std::nullopt));
  std::vector<Request> rest = std::exchange(unsettled, {});
  rest.insert(rest.end(), std::make_move_iterator(_failedRequestsBuffer.begin()),
              std::make_move_iterator(_failedRequestsBuffer.end()));
  _failedRequestsBuffer.clear();
  // Written again first: the file goes only once nothing of it lives in memory alone.
  if (rest.empty() || storage.WriteMany(rest)) {
    storage.Settle(*file);
  } else {
    storage.Release(*file);
  }
  file.reset();
}

}  // namespace sdk::analytics
