/*
 * Defines the exception for failed file operations, with a coarse error kind that callers can
 * branch on.
 */
#pragma once

#include <string>
#include <system_error>

#include "engine/data/enum_info.h"
#include "sdk/foundation/sdk_exception.h"

namespace sdk {

enum class FileOperationError { Other, NoDiskSpace, SharingViolation, FileNotFound };

// The names are matched to the enumerators by position alone, so both lists must change together
// and keep the same order.
inline engine::EnumInfo DescribeEnum(FileOperationError) {
  return {"FileOperationError", {"Other", "NoDiskSpace", "SharingViolation", "FileNotFound"}};
}

/// A failed read, write or move. Its inner exception is a `std::system_error`.
class FileOperationException : public SdkException {
 public:
  FileOperationException(std::string filePath, std::error_code cause);

  const std::string& FilePath() const { return filePath; }
  FileOperationError Error() const { return error; }

 private:
  std::string filePath;
  FileOperationError error;
};

}  // namespace sdk
