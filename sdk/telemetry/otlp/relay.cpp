/*
 * Sends a finished JSON document to the configured endpoint for the exporters. One function
 * reports failures to its caller; the other wraps it for documents that may be lost, and logs or
 * swallows them. Both are coroutines that take their arguments by value, since a caller may return
 * before the request ends.
 */
#include "sdk/telemetry/otlp/relay.h"

#include <utility>

#include "sdk/foundation/http/http_request_builder.h"
#include "sdk/foundation/logging/logger.h"

namespace sdk {

void RelayConfig::Describe(engine::Type<RelayConfig>& type) {
  type.Field("Endpoint", &RelayConfig::Endpoint);
  type.Field("Credentials", &RelayConfig::Credentials);
}

namespace otlp {
namespace {

constexpr engine::TimeSpan kSinkTimeout = engine::TimeSpan::FromSeconds(5);

HttpRequest<HttpResponse<>> BuildRequest(const RelayConfig& relay, std::string json) {
  return HttpRequestBuilder::Post(relay.Endpoint)
      .AddAuthorization(relay.Credentials.get())
      .SetJsonRequestBody(std::move(json))
      .SetSingleRequestTimeout(kSinkTimeout)
      .UseHttpClient("sdk.pelko_open_telemetry")
      .SetMetricsOptions({.SendMetrics = false})
      .Build();
}

}  // namespace

engine::Task<> SinkToRelay(RelayConfig relay, std::string json, engine::CancellationToken token) {
  try {
    const auto response = BuildRequest(relay, std::move(json)).ExecuteAsync(token);
    co_await response;
  } catch (const HttpRequestExecutionException& failure) {
    // A cancelled request gets the same exception type as other cancelled tasks, so callers need
    // one handler for it. A time-out has its own cause and stays a request failure.
    if (failure.Cause() == HttpRequestFailureCause::Cancellation) throw engine::OperationCancelled();
    throw;
  }
}

engine::Task<> SinkOrDrop(RelayConfig relay, std::string json, engine::CancellationToken token,
                          std::shared_ptr<ILogger> logger, std::string subject) {
  try {
    const engine::Task<> sending = SinkToRelay(std::move(relay), std::move(json), token);
    co_await sending;
  } catch (const engine::OperationCancelled&) {
    // Has to come before the general handler, which would otherwise log a cancellation as a
    // failure.
    throw;
  } catch (const HttpRequestExecutionException&) {
    if (IsRetryable(std::current_exception())) co_return;
    logger->LogError("HTTP request exception when sinking " + subject + ".", std::current_exception());
  } catch (const std::exception&) {
    logger->LogError("Exception sinking " + subject + ".", std::current_exception());
  }
}

// Other exception types, such as the one for a bad endpoint, give a null pointer here and so
// false.
bool IsRetryable(const std::exception_ptr& failure) {
  const auto* request = ExceptionAs<HttpRequestExecutionException>(failure);
  return request && (request->Cause() == HttpRequestFailureCause::Timeout ||
                     request->Cause() == HttpRequestFailureCause::ConnectionError);
}

}  // namespace otlp
}  // namespace sdk
