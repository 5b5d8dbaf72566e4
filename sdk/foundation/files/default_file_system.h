/*
 * Declares the file system that works on the device's disk. Its overrides block the calling
 * thread; the Async forms inherited from IFileSystem run these same methods on the pool.
 */
#pragma once

#include <memory>

#include "sdk/foundation/files/file_system.h"

namespace sdk {

class ILogger;

/// The device's own files. Paths in the streaming assets are looked up in `engine::DataFiles`.
class DefaultFileSystem : public IFileSystem {
 public:
  static constexpr std::string_view kTypeName = "Pelko.Sdk.Foundation.DefaultFileSystem";

  DefaultFileSystem();
  // The logger must not be null, as reads and writes log through it unchecked.
  explicit DefaultFileSystem(std::shared_ptr<ILogger> logger) : _logger(std::move(logger)) {}

  bool FileExists(std::string_view path, TargetDirectory directory) override;
  std::vector<FileInfo> EnumerateFileInfos(std::string_view path, TargetDirectory directory,
                                           const FileSearchOptions& options) override;
  // False for anything in the streaming assets, which are left untouched.
  bool DeleteFile(std::string_view path, TargetDirectory directory) override;
  void SetAside(std::string_view path, TargetDirectory directory) override;
  void MoveFile(std::string_view source, std::string_view destination, TargetDirectory directory) override;
  std::string ReadBinaryFile(std::string_view path, TargetDirectory directory) override;
  std::string ReadTextFile(std::string_view path, TargetDirectory directory) override;
  // Saves take turns under one mutex shared by all instances, so a slow save holds up the others,
  // even those to different files.
  void WriteTextFile(std::string_view path, TargetDirectory directory, std::string_view contents,
                     bool useTwoStepSave) override;
  std::unique_ptr<IFileWriterStream> OpenWritingStream(std::string_view absolutePath, FileMode mode) override;

 private:
  std::shared_ptr<ILogger> _logger;
};

}  // namespace sdk
