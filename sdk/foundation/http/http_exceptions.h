#pragma once

#include <memory>
#include <string>

#include "engine/data/enum_info.h"
#include "sdk/foundation/http/http_message.h"
#include "sdk/foundation/sdk_exception.h"

namespace sdk {

enum class HttpRequestFailureCause {
  Other,
  NonSuccessStatusCode,
  Timeout,
  UnsupportedResponsePayload,
  ConnectionError,
  Cancellation,
};

inline engine::EnumInfo DescribeEnum(HttpRequestFailureCause) {
  return {
      "HttpRequestFailureCause",
      {"Other", "NonSuccessStatusCode", "Timeout", "UnsupportedResponsePayload", "ConnectionError", "Cancellation"}};
}

/// How every request fails, a cancelled one too.
class HttpRequestExecutionException : public SdkException {
 public:
  HttpRequestExecutionException(const std::string& detail, HttpRequestFailureCause cause, int attemptsMade,
                                std::shared_ptr<const sdk::HttpResponseMessage> response = nullptr,
                                std::exception_ptr inner = nullptr)
      : SdkException("Pelko.Sdk.Foundation.HttpRequestExecutionException", "Network request failed: " + detail,
                     std::move(inner)),
        cause(cause),
        attemptsMade(attemptsMade),
        response(std::move(response)) {}

  HttpRequestFailureCause Cause() const { return cause; }
  int AttemptsMade() const { return attemptsMade; }
  /// 0 without a response.
  int StatusCode() const { return response ? response->StatusCode : 0; }
  /// Null without a response.
  const sdk::HttpResponseMessage* HttpResponseMessage() const { return response.get(); }

 private:
  HttpRequestFailureCause cause;
  int attemptsMade;
  std::shared_ptr<const sdk::HttpResponseMessage> response;
};

/// No response came: the name, the connection or the certificate failed, or the address could not be followed.
class HttpTransportException : public SdkException {
 public:
  explicit HttpTransportException(const std::string& message)
      : SdkException("Pelko.Sdk.Foundation.HttpTransportException", message) {}
};

/// A response came that cannot be used: its body is not the JSON that was expected, or it is too large.
class HttpPayloadException : public SdkException {
 public:
  explicit HttpPayloadException(const std::string& message)
      : SdkException("Pelko.Sdk.Foundation.HttpPayloadException", message) {}
};

}  // namespace sdk
