/*
 * Reads, extends and replaces text files of one record a line. Adding either opens the file for a
 * single write or, through the appender, reuses the stream while the path stays the same.
 */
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

void Appender::Append(IFileSystem& fileSystem, const std::string& path, std::string_view lines) {
  if (!held || heldPath != path) {
    // The old stream closes before the new one opens. If opening throws, `held` stays empty, so
    // the next call opens the file again whatever `heldPath` says.
    held.reset();
    held = fileSystem.OpenWritingStream(path, FileMode::Append);
    heldPath = path;
  }
  try {
    held->Write(lines);
  } catch (...) {
    // The file may end in a cut line now, which its owner mends by replacing it.
    held.reset();
    throw;
  }
}

void Appender::LetGo(const std::string& path) {
  if (held && heldPath == path) held.reset();
}

void Replace(IFileSystem& fileSystem, const std::string& path, std::string_view lines) {
  fileSystem.WriteTextFile(path, TargetDirectory::None, lines, /*useTwoStepSave=*/true);
}

}  // namespace sdk::analytics::RecordLines
