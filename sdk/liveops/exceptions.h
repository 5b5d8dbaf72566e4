#pragma once

#include <string>
#include <utility>

#include "sdk/foundation/sdk_exception.h"

namespace sdk::liveops {

/// A request to the live-ops server, or for the overrides file, failed. The inner failure says how.
class LiveOpsRequestException : public SdkException {
 public:
  LiveOpsRequestException(const std::string& message, std::exception_ptr inner)
      : SdkException("Pelko.Sdk.LiveOps.LiveOpsRequestException", message, std::move(inner)) {}
  explicit LiveOpsRequestException(std::exception_ptr inner)
      : LiveOpsRequestException("Internal operation failed.", std::move(inner)) {}
};

/// A document or file, from the server or from the disk, that cannot be used.
class InvalidDataException : public SdkException {
 public:
  explicit InvalidDataException(const std::string& message)
      : SdkException("Pelko.Sdk.LiveOps.InvalidDataException", message) {}
};

}  // namespace sdk::liveops
