/*
 * Carries out a request from its settings: checks the address, looks up the host if a DNS limit is
 * set, makes attempts with growing pauses, and hands a successful response to the reader. Control
 * goes from `Execute` through `RunWithRetriesAsync` and `RunAttempt` to `SendRequestAsync`. They
 * share an `Execution`, which counts attempts and holds two tokens: the caller's, and a linked one
 * that the total time limit cancels too. Looking at the caller's token alone tells a cancellation
 * from a timeout. Failures of single attempts may be retried; whatever is left reaches `Execute`,
 * which gives it a cause and a message.
 */
#include "sdk/foundation/http/http_request_runner.h"

#include <algorithm>

#include "engine/core/encoding.h"
#include "engine/core/text.h"
#include "platform/endpoints.h"
#include "sdk/foundation/app/stopwatch.h"
#include "sdk/foundation/http/address_rule.h"
#include "sdk/foundation/http/content_source.h"
#include "sdk/foundation/http/transport/dns_resolver.h"
#include "sdk/foundation/http/transport/http_client.h"
#include "sdk/foundation/logging/logger_factory.h"

namespace sdk {
namespace {

using engine::CancellationSource;
using engine::CancellationToken;
using engine::OperationCancelled;
using engine::Task;
using Cause = HttpRequestFailureCause;

constexpr int kRequestTimeoutStatus = 408;
constexpr int kFirstServerErrorStatus = 500;

// The pause grows by 1.25 seconds per attempt: 3.25 seconds after the first, 4.5 after the second.
double PauseSecondsAfter(int attemptsMade) { return attemptsMade * 1.25 + 2; }

HttpRequestSettings Complete(HttpRequestSettings settings) {
  std::vector<std::string> pairs;
  // A key with several values gives one pair for each, so `a` with `1` and `2` becomes `a=1&a=2`.
  // Key and value are escaped before they are joined, so that an `&` or `=` inside them cannot
  // split a pair.
  for (const auto& [key, values] : settings.QueryParams) {
    for (const std::string& value : values) {
      pairs.push_back(engine::EscapeUrlComponent(key) + '=' + engine::EscapeUrlComponent(value));
    }
  }
  if (!settings.QueryParams.empty()) settings.Uri = settings.Uri.WithQuery(engine::Join(pairs, "&"));
  // The source is wrapped here, once for the request, so the attempts need not know about
  // compression.
  if (settings.ContentSource && settings.Compression) {
    settings.ContentSource = ContentSource::Compressed(settings.ContentSource, settings.Compression);
  }
  if (!settings.Logger) settings.Logger = LoggerFactory::Create("Pelko.Sdk.Foundation.HttpRequest");
  return settings;
}

/// Waits for `task` to be done, and gives up with `OperationCancelled`; `task` then runs on, and its failure is not
/// reported. The caller reads the result, so that one that is not shared can be taken rather than copied.
Task<> AwaitWithTimeoutAsync(engine::AnyTask task, engine::TimeSpan timeout, CancellationToken token) {
  task.IgnoreFailure();
  const bool finished = co_await engine::FinishesWithin(task, timeout, token);
  if (!finished) throw OperationCancelled("Timeout");
}

// Both a time limit and the caller's cancellation arrive as `OperationCancelled`, so the exception
// alone cannot tell them apart; the flag does. If a limit runs out and the caller has cancelled by
// the time this is asked, it counts as a cancellation.
Cause ClassifyFailureCause(const std::exception_ptr& failure, bool isCancelledByCaller) {
  if (const auto* own = ExceptionAs<HttpRequestExecutionException>(failure)) return own->Cause();
  if (ExceptionAs<OperationCancelled>(failure)) return isCancelledByCaller ? Cause::Cancellation : Cause::Timeout;
  if (ExceptionAs<HttpTransportException>(failure)) return Cause::ConnectionError;
  if (ExceptionAs<HttpPayloadException>(failure)) return Cause::UnsupportedResponsePayload;
  return Cause::Other;
}

std::string CreateFailureMessage(const ExceptionInfo& failure, Cause cause) {
  switch (cause) {
    case Cause::Timeout:
      return "Client side timeout.";
    case Cause::Cancellation:
      return "Request was cancelled by the caller.";
    case Cause::UnsupportedResponsePayload:
      return fmt::format("Payload deserialization error: {}.", failure.message);
    case Cause::ConnectionError:
      return failure.message;
    default:
      return fmt::format("Unexpected error: {} {}", failure.ShortName(), failure.message);
  }
}

// A 408 counts as a timeout, as if the limit had run out on this side; a 404 or 503 is
// `NonSuccessStatusCode`. The response travels with the exception, so that its receiver can still
// examine it.
HttpRequestExecutionException CreateNonSuccessStatusCodeException(HttpResponseMessage response, int attemptsMade) {
  const int status = response.StatusCode;
  return {fmt::format("Response finished with status code other than 2xx. Status code: {} ({})", status,
                      HttpStatusName(status)),
          status == kRequestTimeoutStatus ? Cause::Timeout : Cause::NonSuccessStatusCode, attemptsMade,
          std::make_shared<HttpResponseMessage>(std::move(response))};
}

}  // namespace

// `metrics` is built from the completed member, not from the argument, which has been moved from.
// This relies on `settings` being declared before `metrics` in the class.
HttpRequestRunner::HttpRequestRunner(HttpRequestSettings request)
    : settings(Complete(std::move(request))), metrics(settings, *IMetricRecorderFactory::Default()) {}

Task<> HttpRequestRunner::Execute(CancellationToken callerToken, detail::ResponseReader read) const {
  const auto totalLimit = CancellationSource::Linked(callerToken);
  // This one limit spans the DNS look-up, the attempts and the pauses between them. `read` gets no
  // token, so the limit does not interrupt it.
  if (settings.TotalTimeout) totalLimit.CancelAfter(*settings.TotalTimeout);
  Execution execution{callerToken, totalLimit.Token()};
  try {
    // Thrown inside the `try`, so it reaches the caller as a `ConnectionError` with no attempts
    // made.
    if (!platform::Endpoints::IsSet(settings.Uri.Text())) throw HttpTransportException("No server is configured.");
    // Before the name is looked up, and before any attempt, so that a refused address is neither tried nor retried.
    RequirePermittedAddress(settings.Uri);
    if (settings.DnsTimeout) co_await ResolveDns(&execution);
    const Task<HttpResponseMessage> attempts = RunWithRetriesAsync(&execution);
    HttpResponseMessage response = co_await attempts.Taken();
    metrics.RecordResponseSize(response);
    // `RunWithRetriesAsync` returns a response whatever its status, even a 503 from the last
    // attempt. Here such a status becomes a failure, after its size has been recorded.
    if (!response.IsSuccessStatusCode()) {
      throw CreateNonSuccessStatusCodeException(std::move(response), execution.attemptsMade);
    }
    // Reading comes after the retries, so a payload that cannot be read fails the request without
    // another attempt.
    read(std::move(response), execution.attemptsMade, settings);
  } catch (const HttpRequestExecutionException&) {
    // Passed on as it is, since wrapping it again would hide its cause and the response it may
    // carry.
    throw;
  } catch (const std::exception&) {
    const std::exception_ptr failure = std::current_exception();
    const Cause cause = ClassifyFailureCause(failure, callerToken.IsCancelled());
    throw HttpRequestExecutionException(CreateFailureMessage(ExceptionInfo::Of(failure), cause), cause,
                                        execution.attemptsMade, nullptr, failure);
  }
}

Task<> HttpRequestRunner::ResolveDns(const Execution* execution) const {
  const std::string& host = settings.Uri.Host();
  settings.Logger->LogTrace("DNS resolution for {} started. Timeout: {}", host, settings.DnsTimeout->ToText());
  try {
    const auto lookUp = DnsResolver::SharedInstance().ResolveAsync(host);
    co_await AwaitWithTimeoutAsync(lookUp, *settings.DnsTimeout, execution->token);
    // The addresses are not used here. `Get` is called for the exception of a failed look-up,
    // which the wait above does not report.
    lookUp.Get();
  } catch (const OperationCancelled&) {
    // With the token cancelled, the caller or the total limit ended the wait, and `Execute` finds
    // out which. Otherwise the DNS limit itself ran out.
    if (execution->token.IsCancelled()) throw;
    throw HttpRequestExecutionException("DNS resolution timed out.", Cause::Timeout, 0);
  } catch (const std::exception&) {
    throw HttpRequestExecutionException("Failed to resolve DNS.", Cause::ConnectionError, 0, nullptr,
                                        std::current_exception());
  }
  settings.Logger->LogTrace("DNS resolution for {} finished.", host);
  // The token may have been cancelled just as the look-up finished; this stops the request before
  // its first attempt.
  execution->token.ThrowIfCancelled();
}

Task<HttpResponseMessage> HttpRequestRunner::RunWithRetriesAsync(Execution* execution) const {
  const std::string target = settings.Uri.Host() + settings.Uri.Path();
  // A negative `Retries` still gives one attempt, and 2 gives three. The saturating sum keeps the
  // largest `int` from overflowing into a negative count, which `attemptsMade` would not meet.
  const int maxAttempts = engine::SaturatingAdd(std::max(settings.Retries, 0), 1);
  while (true) {
    // Counted before the attempt starts, so that an exception from it reports a number that
    // includes it.
    const bool isLast = ++execution->attemptsMade == maxAttempts;
    settings.Logger->LogTrace("HTTP request to {}. Attempt {} of {}", target, execution->attemptsMade, maxAttempts);
    try {
      const Task<HttpResponseMessage> attempt = RunAttempt(execution);
      HttpResponseMessage response = co_await attempt.Taken();
      settings.Logger->LogTrace("HTTP response from {}: {}", target, HttpStatusName(response.StatusCode));
      // Statuses below 500, such as 404 or 408, are final at once. A 503 is dropped and tried
      // again, unless this was the last attempt.
      if (isLast || response.StatusCode < kFirstServerErrorStatus) co_return std::move(response);
    } catch (const std::exception&) {
      const std::exception_ptr failure = std::current_exception();
      // An attempt's own time limit also ends in `OperationCancelled` but leaves this token alone,
      // and so is retried. Once the token is cancelled, the whole request is over.
      if (execution->token.IsCancelled() && ExceptionAs<OperationCancelled>(failure)) throw;
      settings.Logger->LogTrace("HTTP request to {} failed. {}", target, ExceptionInfo::Of(failure).typeName);
      if (isLast) throw;
    }
    // Stands after the `catch` because C++ allows no `co_await` inside a handler. Both a server
    // error and a failed attempt come here.
    co_await engine::DelaySeconds(PauseSecondsAfter(execution->attemptsMade), execution->token);
  }
}

Task<HttpResponseMessage> HttpRequestRunner::RunAttempt(const Execution* execution) const {
  // A source for this attempt alone: cancelling it stops one send and leaves the token of the
  // whole request usable for the next attempt.
  const auto attempt = CancellationSource::Linked(execution->token);
  const std::shared_ptr<IStopwatch> stopwatch = ForegroundOnlyStopwatchSource::SharedInstance().StartNew();
  try {
    // `SendRequestAsync` is no coroutine, so it may throw right here, as for a header that is not
    // valid; inside the `try`, that is measured like other failures.
    const Task<HttpResponseMessage> send = SendRequestAsync(execution->attemptsMade == 1, attempt.Token());
    co_await AwaitWithTimeoutAsync(send, settings.SingleRequestTimeout, execution->token);
    HttpResponseMessage response = send.Take();
    metrics.RecordResponseTime(stopwatch->Elapsed(), response.StatusCode);
    co_return std::move(response);
  } catch (const std::exception&) {
    // After a timeout the send would run on, since `AwaitWithTimeoutAsync` only stops waiting.
    // Without this, it could overlap with the retry.
    attempt.Cancel();
    const std::exception_ptr failure = std::current_exception();
    const Cause cause = ClassifyFailureCause(failure, execution->callerToken.IsCancelled());
    metrics.RecordResponseTime(stopwatch->Elapsed(), cause, failure);
    throw;
  }
}

Task<HttpResponseMessage> HttpRequestRunner::SendRequestAsync(bool isFirstAttempt,
                                                              const CancellationToken& token) const {
  // Built anew for each attempt, because `Send` takes the message over.
  HttpRequestMessage message{settings.Method, settings.Uri, settings.Headers};
  message.MaxContentBytes = settings.MaxContentBytes;
  if (settings.ContentSource) {
    const HttpContent& content = settings.ContentSource->Get();
    message.Content = content.Bytes;
    message.Headers.insert(message.Headers.end(), content.Headers.begin(), content.Headers.end());
    // The size is recorded for the first attempt only, so that retries do not count the same body
    // again.
    if (isFirstAttempt) metrics.RecordRequestSize(content.Bytes.size());
  }
  const std::string clientName = settings.HttpClientName.value_or(settings.Uri.Host());
  return HttpClientFactory::Instance().CreateClient(clientName)->Send(std::move(message), token);
}

}  // namespace sdk
