#include "sdk/analytics/delivery/record_lines.h"

namespace sdk::analytics::RecordLines {

std::optional<std::vector<std::string>> Read(IFileSystem& fileSystem, const std::string& path) {
  try {
    return fileSystem.ReadTextFileLines(path);
  } catch (const FileOperationException& failure) {
    if (failure.Error() == FileOperationError::FileNotFound) return std::nullopt;
    throw;
  }
}

void Append(IFileSystem& fileSystem, const std::string& path, std::string_view lines) {
  fileSystem.OpenWritingStream(path, FileMode::Append)->Write(lines);
}

void Replace(IFileSystem& fileSystem, const std::string& path, std::string_view lines) {
  fileSystem.WriteTextFile(path, TargetDirectory::None, lines, /*useTwoStepSave=*/true);
}

}  // namespace sdk::analytics::RecordLines
