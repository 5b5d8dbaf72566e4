#pragma once

#include "engine/core/tasks/task.h"
#include "sdk/foundation/http/http_metrics.h"
#include "sdk/foundation/http/http_request.h"

namespace sdk {

/// Runs the attempts of one request. It never changes, so executions may overlap.
class HttpRequestRunner {
 public:
  explicit HttpRequestRunner(HttpRequestSettings settings);

  /// Call it on the pool, and keep the runner until it is done. Fails only with `HttpRequestExecutionException`.
  engine::Task<> Execute(engine::CancellationToken callerToken, detail::ResponseReader read) const;

 private:
  struct Execution {
    engine::CancellationToken callerToken;
    /// Also cancelled by the total time limit.
    engine::CancellationToken token;
    int attemptsMade = 0;
  };

  /// `execution` lives in the frame of `Execute`, which awaits these.
  engine::Task<> ResolveDns(const Execution* execution) const;
  engine::Task<HttpResponseMessage> RunWithRetriesAsync(Execution* execution) const;
  engine::Task<HttpResponseMessage> RunAttempt(const Execution* execution) const;
  engine::Task<HttpResponseMessage> SendRequestAsync(bool isFirstAttempt, const engine::CancellationToken& token) const;

  HttpRequestSettings settings;
  HttpMetrics metrics;
};

}  // namespace sdk
