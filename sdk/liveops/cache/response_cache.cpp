/*
 * Stores the last response as two files, the JSON and the bytes of its overrides, in the
 * persistent folder. Save writes both under temporary names and then swaps them in; the public
 * Load reads both and takes over a file from the legacy path. One process-wide lock covers each
 * Save and each single read, but not a whole Load, so another Save can fall between its two reads.
 * Whoever loads a pair must therefore check that its halves belong together.
 */
#include "sdk/liveops/cache/response_cache.h"

#include <mutex>

#include "sdk/foundation/files/file_operation_exception.h"
#include "sdk/liveops/exceptions.h"

namespace sdk::liveops {
namespace {

constexpr char kResponsePath[] = "LiveOps/remote-config-cache.json";
constexpr char kOverridesPath[] = "LiveOps/segmentation-overrides.bin";
constexpr char kLegacyPath[] = "zarvo/remote-config-cache.json";
constexpr TargetDirectory kFolder = TargetDirectory::Persistent;
constexpr std::size_t kRootOffsetSize = 4;

// Shared by all instances, because they all use the same paths. It is not recursive: the public
// Load calls Save and so must not hold it.
std::mutex FileLock;

std::string Temporary(const char* path) { return std::string(path) + ".temp"; }

bool IsNotFound(const std::exception_ptr& failure) {
  const auto* fileFailure = ExceptionAs<FileOperationException>(failure);
  return fileFailure && fileFailure->Error() == FileOperationError::FileNotFound;
}

}  // namespace

LiveOpsResponseCache::LiveOpsResponseCache(std::shared_ptr<IFileSystem> fileSystem, std::shared_ptr<ILogger> logger)
    : _fileSystem(std::move(fileSystem)), _logger(std::move(logger)) {}

bool LiveOpsResponseCache::Save(const ConfigResponseData& configResponse,
                                const std::optional<std::string>& overrides) const {
  const std::lock_guard lock(FileLock);
  try {
    // Both temporary files are complete before a live file is touched, so a failure while writing,
    // such as a full disk, leaves the earlier pair in place.
    _fileSystem->WriteTextFile(Temporary(kResponsePath), kFolder, configResponse.ToText());
    if (overrides) {
      _fileSystem->OpenWritingStream(kFolder.ToPath(Temporary(kOverridesPath)), FileMode::Create)->Write(*overrides);
    }
    // An end between these steps leaves a pair that fails its digest check, and so counts as no cache.
    _fileSystem->DeleteFile(kResponsePath, kFolder);
    _fileSystem->MoveFile(Temporary(kResponsePath), kResponsePath, kFolder);
    // Runs even without new overrides. Old bytes left beside a response that names no file would
    // make the client refuse the pair.
    _fileSystem->DeleteFile(kOverridesPath, kFolder);
    if (overrides) _fileSystem->MoveFile(Temporary(kOverridesPath), kOverridesPath, kFolder);
    return true;
  } catch (const std::exception&) {
    Report("Failed to save LiveOpsConfig to cache. ", "Failed to serialize LiveOpsConfig. ");
    return false;
  }
}

StoredPair LiveOpsResponseCache::Load() const {
  std::optional<ConfigResponseData> legacy = Load(kLegacyPath);
  StoredPair pair{Load(kResponsePath), LoadOverrides()};
  if (legacy) {
    // The old file goes whether or not it is used. A response at the current path wins over it.
    _fileSystem->DeleteFile(kLegacyPath, kFolder);
    if (!pair.data) {
      // The result is ignored on purpose of the return below: the response is handed back even if
      // it could not be written to its new place.
      Save(*legacy, pair.overrides);
      pair.data = std::move(legacy);
    }
  }
  return pair;
}

std::optional<ConfigResponseData> LiveOpsResponseCache::Load(const std::string& cacheFilePath) const {
  // This check is made outside the lock, so a Save may remove the file before it is read. That is
  // why "not found" below counts as no cache and is not reported.
  if (!_fileSystem->FileExists(cacheFilePath, kFolder)) return std::nullopt;
  const std::lock_guard lock(FileLock);
  try {
    return ConfigResponseData::Parse(_fileSystem->ReadTextFile(cacheFilePath, kFolder), cacheFilePath);
  } catch (const std::exception&) {
    if (IsNotFound(std::current_exception())) return std::nullopt;
    Report("Failed to read LiveOpsConfig  cache. ", "Failed to deserialize LiveOpsConfig cache. ");
    // Once deleted, a damaged file is not read and reported again on the next load.
    _fileSystem->DeleteFile(cacheFilePath, kFolder);
    return std::nullopt;
  }
}

std::optional<std::string> LiveOpsResponseCache::LoadOverrides() const {
  if (!_fileSystem->FileExists(kOverridesPath, kFolder)) return std::nullopt;
  const std::lock_guard lock(FileLock);
  try {
    std::string bytes = _fileSystem->ReadBinaryFile(kOverridesPath, kFolder);
    // Thrown into the catch below, so a file of fewer than four bytes is reported and deleted like
    // any other unreadable one.
    if (bytes.size() < kRootOffsetSize) throw InvalidDataException("The file is too short.");
    return bytes;
  } catch (const std::exception&) {
    if (IsNotFound(std::current_exception())) return std::nullopt;
    Report("Failed to read overrides from cache. ", "Failed to load overrides from cache. ");
    _fileSystem->DeleteFile(kOverridesPath, kFolder);
    return std::nullopt;
  }
}

void LiveOpsResponseCache::Report(std::string_view ofFileService, std::string_view ofAnythingElse) const {
  // Relies on an exception being handled at this moment; outside a catch block current_exception
  // gives null.
  const ExceptionInfo failure = ExceptionInfo::Of(std::current_exception());
  if (ExceptionAs<FileOperationException>(std::current_exception())) {
    _logger->LogError("{}{}", ofFileService, failure.message);
  } else {
    _logger->LogError("{}{} {}", ofAnythingElse, failure.ShortName(), failure.message);
  }
}

}  // namespace sdk::liveops
