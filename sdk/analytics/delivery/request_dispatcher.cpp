/*
 * Sends one request as a JSON POST and reduces what happens to an outcome for the caller. A
 * request passes, in order, the check for events, optional sanitising, serialising and the size
 * limit, and only then goes out. Failures of the HTTP layer are classified by cause and status,
 * and cancellations by whether the app is exiting; other exceptions are counted and thrown on.
 */
#include "sdk/analytics/delivery/request_dispatcher.h"

#include "engine/core/text.h"
#include "sdk/foundation/http/compression.h"
#include "sdk/foundation/http/http_request_builder.h"
#include "sdk/foundation/logging/logger_factory.h"

namespace sdk::analytics {
namespace {

using Result = AnalyticsRequestDispatchResult;
using Outcome = Result::Outcome;

constexpr std::size_t kMaxRequestLength = 32768;
constexpr int kFirstClientError = 400;
constexpr int kFirstServerError = 500;
constexpr int kRequestTimeout = 408;
constexpr int kTooManyRequests = 429;

/// A server error says nothing against the request, and neither does a redirect that could not be followed, a time-out
/// on the server's side or a request to slow down: each is tried again later.
bool IsTheServers(int status) {
  // So 302, 408, 429 and 503 give true, while 400 and 404 give false.
  return status >= kFirstServerError || status < kFirstClientError || status == kRequestTimeout ||
         status == kTooManyRequests;
}

Result Cancelled() {
  // The exit token tells the end of the app from a cancellation that came from elsewhere, which
  // gets an outcome of its own.
  if (engine::ExitToken().IsCancelled()) return {Outcome::AppExit, "Application is exiting"};
  return {Outcome::OtherError, "Dispatch cancelled unexpectedly"};
}

}  // namespace

std::string Result::ToString() const {
  if (outcome == Outcome::Success) return "Success";
  if (outcome == Outcome::InvalidRequest) return "Request is invalid. " + ErrorMessage;
  if (outcome == Outcome::NetworkFailure) return "Network failure. " + ErrorMessage;
  // What is left, such as `OtherError`, gives its message without a prefix.
  return outcome == Outcome::AppExit ? "Cancelled by app exit. " + ErrorMessage : ErrorMessage;
}

HttpAnalyticsRequestDispatcher::HttpAnalyticsRequestDispatcher(
    std::string host, std::shared_ptr<IConfigHandle<EventBatchingConfig>> configHandle)
    : url(std::move(host) + "/api/v1/appevents"),
      _configHandle(std::move(configHandle)),
      _logger(LoggerFactory::Create("Pelko.Sdk.Analytics.PelkoAnalytics.HttpAnalyticsRequestDispatcher")) {}

// Takes the request by value, because sanitising changes it and the task may outlive the caller's
// own copy.
engine::Task<Result> HttpAnalyticsRequestDispatcher::DispatchAnalyticsRequest(Request request) const {
  if (request.Events.empty()) co_return Fail(request, "EmptyBatch", {Outcome::InvalidRequest, "No events in batch"});
  if (_configHandle->Config()->EnableRequestValidation) validator.SanitizeRequest(request);
  std::string json = request.SerializeForSend();
  // Measured after sanitising, in characters rather than bytes, and before any compression. A
  // length of 32768 still passes; 32769 is refused without being sent.
  if (const std::size_t length = engine::CountCharacters(json); length > kMaxRequestLength) {
    co_return Fail(request, "RequestTooBig",
                   {Outcome::InvalidRequest, fmt::format("Request size too large: {0}", length)});
  }

  const std::string source = request.Source();
  try {
    // An exit that has already begun is caught below as a cancellation, before anything is posted.
    engine::ExitToken().ThrowIfCancelled();
    const engine::Task<int> posting = Post(std::move(json));
    const int status = co_await posting;
    _logger->LogTrace("{0} with {1} event(s) sent successfully. Code: {2}", source, request.Events.size(),
                      HttpStatusName(status));
  } catch (const HttpRequestExecutionException& failure) {
    const Result result = Classify(failure);
    // `Classify` may find that the request was delivered although the call threw. That case leaves
    // the handler and is counted as succeeded below.
    if (result.outcome != Outcome::Success) {
      failed.Record(request.Events.size(), {{"status_code", std::to_string(failure.StatusCode())},
                                            {"cause", engine::EnumName(failure.Cause())},
                                            {"source", source}});
      co_return result;
    }
  } catch (const engine::OperationCancelled&) {
    co_return Fail(request, "Cancelled", Cancelled());
  } catch (const std::exception&) {
    // Called for the metric alone: the result is dropped, and the caller gets the exception.
    Fail(request, "UnexpectedException", {});
    throw;
  }
  succeeded.Record(request.Events.size(), {{"source", source}});
  co_return Result();
}

engine::Task<int> HttpAnalyticsRequestDispatcher::Post(std::string json) const {
  // Settings are read for each post rather than kept from construction.
  const auto config = _configHandle->Config();
  auto builder = HttpRequestBuilder::Post(url);
  builder.SetJsonRequestBody(std::move(json))
      .SetSingleRequestTimeout(engine::TimeSpan::FromSeconds(config->RequestTimeout))
      .UseHttpClient("sdk.pelko_analytics")
      .SetMetricsOptions({.SendResponseSizeMetric = false})
      .SetRetries(config->MaxRetriesPerBatch);
  if (config->EnableRequestGzipCompression) builder.SetCompression<GzipCompression>();
  // The exit token lets an end of the app cancel a send that is under way.
  const auto sending = builder.Build().ExecuteAsync(engine::ExitToken());
  const HttpResponse<> response = co_await sending;
  co_return response.StatusCode;
}

Result HttpAnalyticsRequestDispatcher::Classify(const HttpRequestExecutionException& failure) const {
  const std::string status = HttpStatusName(failure.StatusCode());
  switch (failure.Cause()) {
    case HttpRequestFailureCause::Timeout:
      return {Outcome::NetworkFailure, "Client timeout"};
    case HttpRequestFailureCause::ConnectionError:
      return {Outcome::NetworkFailure, "No connection"};
    case HttpRequestFailureCause::NonSuccessStatusCode: {
      return {IsTheServers(failure.StatusCode()) ? Outcome::NetworkFailure : Outcome::InvalidRequest,
              fmt::format("Can't post request to server. Code: {0} Message: {1}.", status, failure.what())};
    }
    case HttpRequestFailureCause::UnsupportedResponsePayload:
      _logger->LogError("Unsupported response payload, but request sent properly with status code {0}", status);
      // An empty result means success: only the reply could not be read, and sending again would
      // deliver the events twice.
      return {};
    case HttpRequestFailureCause::Cancellation:
      // `Cancelled` gives `AppExit` here. A cancellation without an exit leaves the switch and
      // ends as an invalid request, just as `Other` does.
      if (engine::ExitToken().IsCancelled()) return Cancelled();
      break;
    case HttpRequestFailureCause::Other:
      break;
  }
  return {Outcome::InvalidRequest, fmt::format("Exception: {} {}", failure.TypeName(), failure.what())};
}

Result HttpAnalyticsRequestDispatcher::Fail(const Request& request, const char* cause, Result result) const {
  // Counts the failure and passes the result through unchanged, so that an early return can do
  // both in one statement.
  failed.Record(request.Events.size(), {{"cause", cause}, {"source", request.Source()}});
  return result;
}

}  // namespace sdk::analytics
