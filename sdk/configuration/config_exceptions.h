#pragma once

#include <exception>
#include <string>
#include <utility>

#include "sdk/foundation/sdk_exception.h"

namespace sdk {

class ConfigNotInitializedException : public SdkException {
 public:
  ConfigNotInitializedException()
      : SdkException("Pelko.Sdk.Configuration.ConfigNotInitializedException",
                     "Configuration has not been initialized. Call 'Config.Initialize' before accessing Config.") {}
};

class InvalidConfigTypeException : public SdkException {
 public:
  InvalidConfigTypeException(const std::string& typeName, const std::string& reason)
      : SdkException("Pelko.Sdk.Configuration.InvalidConfigTypeException",
                     "Type " + typeName + " is an invalid config type. " + reason) {}
};

/// A catalog's text cannot be read, or a value cannot be written.
class ConfigSerializationException : public SdkException {
 public:
  explicit ConfigSerializationException(const std::string& message)
      : SdkException("Pelko.Sdk.Configuration.ConfigSerializationException", message) {}
};

/// A patch, or one of its operations, cannot be applied.
class PatchException : public SdkException {
 public:
  explicit PatchException(const std::string& message, std::exception_ptr inner = nullptr)
      : SdkException("Pelko.Sdk.Configuration.PatchException", message, std::move(inner)) {}
};

}  // namespace sdk
