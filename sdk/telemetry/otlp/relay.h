#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/tasks/task.h"
#include "engine/data/type.h"
#include "sdk/foundation/http/http_authentication.h"

namespace sdk {

class ILogger;

/// Where an exporter sends its documents. There is no default: only remote configuration supplies one.
struct RelayConfig {
  static void Describe(engine::Type<RelayConfig>& type);

  std::string Endpoint;
  std::shared_ptr<const IHttpAuthentication> Credentials;
};

namespace otlp {

/// Posts one document: one attempt of at most five seconds, which records no metrics of its own. It fails with
/// `HttpRequestExecutionException`, with `std::invalid_argument` for a bad endpoint, or with `OperationCancelled`.
engine::Task<> SinkToRelay(RelayConfig relay, std::string json, engine::CancellationToken token);

/// The same for a document that is lost if this fails. Failures are logged, naming `subject`, unless they are
/// retryable: a phone is often out of reach. Only cancellation reaches the caller.
engine::Task<> SinkOrDrop(RelayConfig relay, std::string json, engine::CancellationToken token,
                          std::shared_ptr<ILogger> logger, std::string subject);

/// A request's time-out or connection error.
bool IsRetryable(const std::exception_ptr& failure);

}  // namespace otlp
}  // namespace sdk
