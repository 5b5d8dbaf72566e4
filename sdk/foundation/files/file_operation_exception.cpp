/*
 * Turns a system error code into the SDK's exception, sorting it into a kind that appears both in
 * the message and in Error().
 */
#include "sdk/foundation/files/file_operation_exception.h"

#include <fmt/format.h>

#include <cerrno>

namespace sdk {
namespace {

FileOperationError Classify(std::error_code cause) {
  // Only the number is compared, not the category, so causes must carry errno values.
  switch (cause.value()) {
    case EACCES:
    case EPERM:
    case EBUSY:
    case ETXTBSY:
    case EWOULDBLOCK:
      return FileOperationError::SharingViolation;
    case ENOENT:
    case ENOTDIR:
      return FileOperationError::FileNotFound;
    case ENOSPC:
    case EDQUOT:
      return FileOperationError::NoDiskSpace;
    default:
      return FileOperationError::Other;
  }
}

}  // namespace

// The base is built first, so the message reads the path before it is moved into filePath.
FileOperationException::FileOperationException(std::string path, std::error_code cause)
    : SdkException("Pelko.Sdk.Foundation.FileOperationException",
                   fmt::format("File operation at {} failed. Error: {}. Reason: {}", path,
                               engine::EnumName(Classify(cause)), cause.message()),
                   std::make_exception_ptr(std::system_error(cause))),
      filePath(std::move(path)),
      error(Classify(cause)) {}

}  // namespace sdk
