#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/tasks/task.h"
#include "engine/data/value_type.h"
#include "sdk/foundation/http/http_exceptions.h"
#include "sdk/foundation/http/http_message.h"
#include "sdk/foundation/http/http_request_settings.h"

namespace sdk {

class HttpRequestRunner;

namespace detail {

/// Takes a 2xx response and the number of attempts that it took. What it throws fails the request.
using ResponseReader =
    std::function<void(HttpResponseMessage response, int attemptsMade, const HttpRequestSettings& settings)>;

std::shared_ptr<const HttpRequestRunner> MakeRunner(HttpRequestSettings settings);
engine::Task<> Execute(std::shared_ptr<const HttpRequestRunner> runner, engine::CancellationToken token,
                       ResponseReader read);
/// The JSON of a 2xx response's body, read within the request's `TextBound`, which blanks what it leaves out in
/// `response` itself; null for an empty body.
engine::Json ReadJsonBody(HttpResponseMessage& response, int attemptsMade, const HttpRequestSettings& settings);
void ReadJsonBody(HttpResponseMessage& response, int attemptsMade, const HttpRequestSettings& settings,
                  const engine::ValueType& type, void* value);

template <class T>
void ReadResult(HttpResponseMessage response, [[maybe_unused]] int attemptsMade,
                [[maybe_unused]] const HttpRequestSettings& settings, HttpResponse<T>& result) {
  result.StatusCode = response.StatusCode;
  if constexpr (std::same_as<T, std::string>) {
    result.Response = response.Content;
  } else if constexpr (std::same_as<T, engine::Json>) {
    result.Response = ReadJsonBody(response, attemptsMade, settings);
  } else if constexpr (!std::is_void_v<T>) {
    ReadJsonBody(response, attemptsMade, settings, engine::ValueTypeOf<T>(), &result.Response);
  }
  if constexpr (!std::is_void_v<T>) result.ContentString = std::move(response.Content);
}

inline void ReadResult(HttpResponseMessage response, int, const HttpRequestSettings&, HttpResponseMessage& result) {
  result = std::move(response);
}

}  // namespace detail

/// A finished request, which any thread may execute any number of times. `Result` is `HttpResponseMessage` or an
/// `HttpResponse`.
template <class Result>
class HttpRequest {
 public:
  explicit HttpRequest(HttpRequestSettings settings) : runner(detail::MakeRunner(std::move(settings))) {}

  /// Runs on the pool, and does not need this object to stay. A status of 500 or more, or an attempt that fails, is
  /// followed by the next attempt, if any: after 3.25 s, and 1.25 s more each time. Whatever does not end in a 2xx
  /// response fails with `HttpRequestExecutionException`.
  engine::Task<Result> ExecuteAsync(engine::CancellationToken token = {}) const {
    return Execute(runner, std::move(token));
  }

 private:
  static engine::Task<Result> Execute(std::shared_ptr<const HttpRequestRunner> runner,
                                      engine::CancellationToken token) {
    co_await engine::ToPool();
    Result result;
    const engine::Task<> execution =
        detail::Execute(runner, token, [&result](HttpResponseMessage response, int made, const auto& settings) {
          detail::ReadResult(std::move(response), made, settings, result);
        });
    co_await execution;
    co_return std::move(result);
  }

  std::shared_ptr<const HttpRequestRunner> runner;
};

}  // namespace sdk
