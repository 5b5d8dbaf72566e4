#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "sdk/foundation/http/transport/http_handler.h"

namespace sdk {

class ILogger;

struct HttpClientOptions {
  /// Would outlive its client, so it is honoured only with an error in the log.
  std::shared_ptr<IHttpHandler> Handler{};
  /// Gets the options that the default handler would have.
  std::function<std::shared_ptr<IHttpHandler>(const HttpHandlerOptions&)> HandlerFactory{};
  engine::TimeSpan ExpireTime = engine::TimeSpan::FromMinutes(15);
  /// Sent with every request that has no header of that name.
  HttpHeaders Headers{};
  std::optional<engine::TimeSpan> Timeout{};
};

/// A handler, with the headers and the time limit that all of its requests get. Any thread.
class HttpClient {
 public:
  /// Reads the device's proxy. A setting that cannot be applied is logged and left out.
  HttpClient(const HttpClientOptions& options, ILogger& logger);

  /// Throws `std::invalid_argument` for a header that is not valid.
  engine::Task<HttpResponseMessage> Send(HttpRequestMessage request, const engine::CancellationToken& token) const;

 private:
  std::shared_ptr<IHttpHandler> handler;
  HttpHeaders defaultHeaders;
  std::optional<engine::TimeSpan> timeout;
};

/// Shares clients by name, and replaces each when its time is up, so that a changed proxy is noticed. Any thread.
class HttpClientFactory {
 public:
  explicit HttpClientFactory(std::shared_ptr<ILogger> logger) : logger(std::move(logger)) {}

  static HttpClientFactory& Instance();

  std::shared_ptr<const HttpClient> CreateClient(const std::string& name);
  /// For the next client of that name and its successors.
  void Configure(const std::string& name, HttpClientOptions options);

 private:
  struct HttpClientData {
    HttpClientOptions Options;
    std::shared_ptr<const HttpClient> Client{};
    /// On the steady clock.
    engine::TimeSpan _expireTime{};
  };

  std::shared_ptr<ILogger> logger;
  std::mutex _clientsDictLock;
  std::map<std::string, HttpClientData> _activeClients;
};

}  // namespace sdk
