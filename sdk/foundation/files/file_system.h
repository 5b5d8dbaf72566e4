#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/tasks/task.h"
#include "sdk/foundation/files/file_operation_exception.h"
#include "sdk/foundation/files/target_directory.h"

namespace sdk {

struct FileSearchOptions {
  /// Matched against file names; "*" stands for any text and "?" for one character.
  std::string Pattern = "*";
  bool IncludeSubdirectories = false;
};

struct FileInfo {
  std::string FullName;
  std::int64_t Length = 0;
};

enum class FileMode {
  Create,        ///< Empties a file that exists.
  OpenOrCreate,  ///< Writes over a file that exists from its start, and keeps the rest.
  Append,
};

/// A file that is open for writing until this is destroyed. One thread at a time.
class IFileWriterStream {
 public:
  virtual ~IFileWriterStream() = default;

  /// Hands the bytes to the system at once, so they survive the process. Throws `FileOperationException`.
  virtual void Write(std::string_view bytes) = 0;
  void WriteLine(std::string_view line) { Write(std::string(line) + '\n'); }
  /// The size of the file in bytes.
  virtual std::int64_t Length() const = 0;
};

/// The one way in which the SDK reads and writes files. Bytes and UTF-8 text both travel in a `std::string`.
///
/// Any thread; nothing waits for the main thread. Reads, writes and moves fail with `FileOperationException`, and
/// writing to the streaming assets with `std::logic_error`. The `Async` forms do the same on the pool, and need the
/// object to be owned by a `std::shared_ptr`. Ordering writes to one file is the caller's business.
class IFileSystem : public std::enable_shared_from_this<IFileSystem> {
 public:
  virtual ~IFileSystem() = default;

  static std::shared_ptr<IFileSystem> Default();

  virtual bool FileExists(std::string_view path, TargetDirectory directory = TargetDirectory::None) = 0;
  /// Sorted by full path. Empty for a folder that does not exist.
  virtual std::vector<FileInfo> EnumerateFileInfos(std::string_view path, TargetDirectory directory,
                                                   const FileSearchOptions& options = {}) = 0;
  std::vector<std::string> EnumerateFiles(std::string_view path, TargetDirectory directory,
                                          const FileSearchOptions& options = {});
  /// Never throws. True also for a file that is missing from a folder that exists.
  virtual bool DeleteFile(std::string_view path, TargetDirectory directory = TargetDirectory::None) = 0;
  /// Moves a file of the SDK's own that cannot be read to "<path>.unreadable-N", so that the next write does not
  /// replace it and a later version that can read it still finds it. Logs a warning that names both; never throws.
  /// Nothing for a file that is missing, empty or built in. The writes do this themselves to a folder that stands
  /// where they write.
  virtual void SetAside(std::string_view path, TargetDirectory directory = TargetDirectory::None) = 0;
  /// Replaces a file at `destination`, in one step.
  virtual void MoveFile(std::string_view source, std::string_view destination,
                        TargetDirectory directory = TargetDirectory::None) = 0;

  virtual std::string ReadBinaryFile(std::string_view path, TargetDirectory directory = TargetDirectory::None) = 0;
  /// Without a byte order mark.
  virtual std::string ReadTextFile(std::string_view path, TargetDirectory directory = TargetDirectory::None) = 0;
  std::vector<std::string> ReadTextFileLines(std::string_view path, TargetDirectory directory = TargetDirectory::None);

  /// Creates missing folders. With `useTwoStepSave` the file holds its old or its new contents whatever happens.
  virtual void WriteTextFile(std::string_view path, TargetDirectory directory, std::string_view contents,
                             bool useTwoStepSave = false) = 0;
  /// Creates missing folders. Others may read the file meanwhile; a second writer gets a `SharingViolation`.
  virtual std::unique_ptr<IFileWriterStream> OpenWritingStream(std::string_view absolutePath, FileMode mode) = 0;

  engine::Task<std::string> ReadBinaryFileAsync(std::string path, TargetDirectory directory = TargetDirectory::None);
  engine::Task<std::string> ReadTextFileAsync(std::string path, TargetDirectory directory = TargetDirectory::None);
  engine::Task<std::vector<std::string>> ReadTextFileLinesAsync(std::string path,
                                                                TargetDirectory directory = TargetDirectory::None);
  /// These two give nothing for a file that does not exist.
  engine::Task<std::optional<std::string>> TryReadBinaryFileAsync(std::string path, TargetDirectory directory);
  engine::Task<std::optional<std::string>> TryReadTextFileAsync(std::string path, TargetDirectory directory);
  engine::Task<> WriteTextFileAsync(std::string path, TargetDirectory directory, std::string contents,
                                    bool useTwoStepSave = false);
};

}  // namespace sdk
