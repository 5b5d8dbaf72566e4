#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/tasks/task.h"
#include "sdk/foundation/http/http_message.h"

namespace sdk {

/// Carries one request to its server. Any thread.
class IHttpHandler {
 public:
  virtual ~IHttpHandler() = default;

  /// Ends with a response of any status, with `HttpTransportException`, or with `engine::OperationCancelled`.
  virtual engine::Task<HttpResponseMessage> Send(HttpRequestMessage request, engine::CancellationToken token) = 0;
};

struct HttpHandlerOptions {
  /// Never used for loopback addresses.
  std::optional<Uri> Proxy{};
  /// A PEM file of the authorities to trust in place of the system's.
  std::string TrustedCertificatesFile{};
  /// Counted after decompression.
  std::size_t MaxResponseBytes = 32 << 20;
};

/// The real network. It checks certificates, undoes gzip and deflate, and follows redirects to http and https, though
/// never from https to http. All requests share one thread, which `engine::Tasks::Shutdown` ends.
class DefaultHttpHandler final : public IHttpHandler {
 public:
  explicit DefaultHttpHandler(HttpHandlerOptions options = {}) : options(std::move(options)) {}

  engine::Task<HttpResponseMessage> Send(HttpRequestMessage request, engine::CancellationToken token) override;

 private:
  HttpHandlerOptions options;
};

}  // namespace sdk
