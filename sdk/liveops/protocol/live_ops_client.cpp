/*
 * Posts the config request and downloads CDN files, and passes failures on as
 * LiveOpsRequestException. GetConfig runs Post, measures it and reports the outcome through
 * TrackRequestCompleted before it returns or throws; GetRawCdnFile makes no such report. A failed
 * config request gets two texts: ErrorText for the report and WrapException for the caller.
 */
#include "sdk/liveops/protocol/live_ops_client.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "sdk/foundation/http/http_exceptions.h"
#include "sdk/foundation/http/http_request_builder.h"
#include "sdk/foundation/logging/log_text.h"
#include "sdk/liveops/config_group.h"
#include "sdk/liveops/exceptions.h"

namespace sdk::liveops {
namespace {

LiveOpsRequestException WrapException(const std::exception_ptr& failure) {
  const auto* http = ExceptionAs<HttpRequestExecutionException>(failure);
  // No HTTP answer to describe, as with an invalid document, so the failure is wrapped as it is.
  if (!http) return LiveOpsRequestException(failure);

  const std::string code = HttpStatusName(http->StatusCode());
  const HttpResponseMessage* response = http->HttpResponseMessage();
  // Stays empty without a response or when the body is not a plain status and message, such as an
  // HTML error page; the text then names the code alone.
  const auto body = response ? LiveOpsErrorResponse::Parse(response->Content) : std::nullopt;
  if (!body) return {fmt::format("Server returned code: {0}.", code), failure};
  // Status can be dereferenced because Parse returns nothing without one; Message may be absent.
  // Both are the server's own words, hence the escaping.
  return {fmt::format("Server returned code: {0}, Status {1} Message: {2}.", code, EscapeForLog(*body->Status),
                      EscapeForLog(body->Message.value_or(""))),
          failure};
}

std::string ErrorText(const std::exception_ptr& failure) {
  if (const auto* http = ExceptionAs<HttpRequestExecutionException>(failure)) {
    // The number is always given, but its name only if there was a response; otherwise the text
    // ends after the colon.
    return fmt::format("Error code {0}: {1}", http->StatusCode(),
                       http->HttpResponseMessage() ? HttpStatusName(http->StatusCode()) : "");
  }
  const ExceptionInfo info = ExceptionInfo::Of(failure);
  return fmt::format("{}: {}", info.typeName, info.message);
}

/// The variables of each group of the answer: a text too long for one is cut out of the answer as it is read, so
/// that it costs no more than the answer that brought it.
JsonTextBound VariablesBound() { return {kLongestVariableText, {"config_groups", "", "conf"}, WarnOfOverlongText}; }

}  // namespace

LiveOpsClient::LiveOpsClient(LiveOpsClientConfig config, std::shared_ptr<ILogger> logger, Report trackRequestCompleted)
    : _config(std::move(config)), _logger(std::move(logger)), TrackRequestCompleted(std::move(trackRequestCompleted)) {}

engine::Task<LiveOpsConfigResponse> LiveOpsClient::GetConfig(PostConfigRequestBody payload) const {
  const double start = engine::Clock::RealTime();
  // Copies the user id now, because the payload is moved into Post below.
  CompletedRequestInfo report{.RequestPath = _config.ConfigRequestPath, .UserId = payload.UserId};
  _logger->LogTrace("Fetching LiveOps config");

  const engine::Task<LiveOpsConfigResponse> request = Post(std::move(payload));
  LiveOpsConfigResponse response;
  // The failure is kept instead of being thrown from the handler, so that success and failure
  // share the timing and the single report below.
  std::exception_ptr failure;
  try {
    response = co_await request.Taken();
  } catch (const std::exception&) {
    failure = std::current_exception();
    report.Error = ErrorText(failure);
  }
  // Covers the whole of Post, including retries and the reading of the answer.
  report.Duration = engine::TimeSpan::FromSeconds(engine::Clock::RealTime() - start);
  TrackRequestCompleted(report);
  // Comes after the report, which would otherwise be lost for failed requests.
  if (failure) throw WrapException(failure);
  co_return std::move(response);
}

engine::Task<LiveOpsConfigResponse> LiveOpsClient::Post(PostConfigRequestBody payload) const {
  const auto request = HttpRequestBuilder::Post<engine::Json>(_config.LiveOpsHost + _config.ConfigRequestPath)
                           .SetRetries(_config.RequestRetryCount)
                           .SetTextBound(VariablesBound())
                           .SetJsonRequestBody(std::move(payload))
                           .UseHttpClient("sdk-liveops")
                           .SetSingleRequestTimeout(_config.SingleRequestTimeout)
                           .Build()
                           .ExecuteAsync();
  const HttpResponse<engine::Json> reply = co_await request.Taken();
  // Runs as part of the request, so a malformed document makes GetConfig report an error even
  // though the server answered.
  co_return ReadDocument<LiveOpsConfigResponse>(reply.Response);
}

engine::Task<std::string> LiveOpsClient::GetRawCdnFile(std::string cdnFileUrl) const {
  _logger->LogTrace("Fetching LiveOps CDN file");
  try {
    const auto request = HttpRequestBuilder::GetRaw(cdnFileUrl)
                             .SetRetries(_config.RequestRetryCount)
                             .SetSingleRequestTimeout(_config.SingleRequestTimeout)
                             .UseHttpClient("sdk-liveops-cdn")
                             .Build()
                             .ExecuteAsync();
    HttpResponseMessage reply = co_await request.Taken();
    co_return std::move(reply.Content);
  } catch (const std::exception&) {
    // Wrapped so that the service's ReportFailure finds the HTTP failure inside, just as it does
    // for GetConfig.
    throw LiveOpsRequestException(std::current_exception());
  }
}

}  // namespace sdk::liveops
