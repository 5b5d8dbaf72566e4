#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/foundation/files/file_system.h"

namespace sdk::analytics::RecordLines {

/// The lines of a file of one record a line, blank ones included, so that a line's index names it. Nothing for a
/// file that does not exist; any other failure throws `FileOperationException`.
std::optional<std::vector<std::string>> Read(IFileSystem& fileSystem, const std::string& path);

/// Adds whole lines at the end in one write. Throws when the disk refuses any of it, and the file may then end in a
/// cut line: write it whole with `Replace` before anything is added again.
void Append(IFileSystem& fileSystem, const std::string& path, std::string_view lines);

/// Adds whole lines at the end of one file at a time, as `Append` does, but keeps the file open between writes, so
/// that each costs the system one write and nothing else. A file that is replaced, set aside or deleted must be let
/// go first, or the lines after would go to what is no longer there.
class Appender {
 public:
  void Append(IFileSystem& fileSystem, const std::string& path, std::string_view lines);
  /// Closes `path` if it is the one held.
  void LetGo(const std::string& path);

 private:
  std::string heldPath;
  std::unique_ptr<IFileWriterStream> held;
};

/// Writes the file whole beside its place and then puts it there, so that it holds its old lines or its new ones
/// whatever happens. Throws when the disk refuses it.
void Replace(IFileSystem& fileSystem, const std::string& path, std::string_view lines);

/// The records that `parse` reads from lines, with each one's index among them.
template <class Record>
struct Parsed {
  std::vector<std::pair<std::size_t, Record>> records;
  /// Lines that are not blank and do not read back, and the reason of the first.
  std::size_t unreadable = 0;
  std::string firstError;
  /// Readable or not, the lines after the first `most` records: they were not written here.
  std::size_t surplus = 0;
};

/// Reads each line that is not blank with `parse(line, error)`, which gives an optional record, until `most` records
/// are read.
template <class Record, class Parse>
Parsed<Record> ParseLines(const std::vector<std::string>& lines, std::size_t most, Parse parse) {
  Parsed<Record> parsed;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    if (lines[index].find_first_not_of(" \t\r") == std::string::npos) continue;
    if (parsed.records.size() >= most) {
      ++parsed.surplus;
      continue;
    }
    std::string error;
    if (std::optional<Record> record = parse(lines[index], error)) {
      parsed.records.emplace_back(index, std::move(*record));
    } else if (parsed.unreadable++ == 0) {
      parsed.firstError = std::move(error);
    }
  }
  return parsed;
}

}  // namespace sdk::analytics::RecordLines
