/*
 * Sends requests through named clients that are built on demand and replaced after a time.
 * `HttpClientFactory` keeps options and the current client for each name under one lock; building
 * an `HttpClient` picks its handler, reads the proxy and filters the default headers. `Send` then
 * adds those headers and the client's time limit before passing the request to the handler.
 */
#include "sdk/foundation/http/transport/http_client.h"

#include "engine/core/global.h"

#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "platform/device.h"
#include "sdk/foundation/logging/logger_factory.h"

namespace sdk {
namespace {

void RequireValidHeader(const std::string& name, const std::string& value) {
  if (!IsValidHeader(name, value)) throw std::invalid_argument("A header has a character that is not allowed.");
}

// Gives nothing both when no proxy is set and when its address cannot be parsed; in the second
// case requests go on without it, and the log tells.
std::optional<Uri> DeviceProxy(ILogger& logger) {
  const std::optional<platform::ProxySetting> proxy = platform::GetDevice().HttpProxy();
  if (!proxy || proxy->host.empty()) return std::nullopt;
  const std::optional<Uri> address = Uri::Parse(fmt::format("http://{}:{}", proxy->host, proxy->port));
  if (!address) logger.LogError("Failed to add proxy support. Uri is incorrect: '{}'", proxy->host);
  return address;
}

std::shared_ptr<IHttpHandler> MakeHandler(const HttpClientOptions& options, ILogger& logger) {
  if (options.Handler) {
    logger.LogError(
        "Do not use Handler in HttpClientOptions, as it will cause issues during rotation. Use HandlerFactory "
        "instead.");
    return options.Handler;
  }
  const HttpHandlerOptions handlerOptions{.Proxy = DeviceProxy(logger)};
  try {
    // A factory that is absent, returns null or throws leads to the default handler below, so a
    // client does not end up without one.
    if (auto custom = options.HandlerFactory ? options.HandlerFactory(handlerOptions) : nullptr) return custom;
  } catch (const std::exception&) {
    logger.LogError("Failed to configure handler using custom factory method.", std::current_exception());
  }
  return std::make_shared<DefaultHttpHandler>(handlerOptions);
}

}  // namespace

HttpClient::HttpClient(const HttpClientOptions& options, ILogger& logger)
    : handler(MakeHandler(options, logger)), timeout(options.Timeout) {
  // A zero or negative limit is dropped, which leaves requests with the limits of their own token.
  if (timeout && *timeout <= engine::TimeSpan()) {
    logger.LogError("Unable to set client timeout {}.", timeout->ToText());
    timeout.reset();
  }
  for (const auto& [name, value] : options.Headers) {
    // Caught for each header separately, so that a bad one does not cost the client the others.
    try {
      RequireValidHeader(name, value);
      defaultHeaders.emplace_back(name, value);
    } catch (const std::invalid_argument&) {
      // The value may be a credential.
      logger.LogError("Unable to add default header " + name + ":***.", std::current_exception());
    }
  }
}

engine::Task<HttpResponseMessage> HttpClient::Send(HttpRequestMessage request,
                                                   const engine::CancellationToken& token) const {
  for (const auto& [name, value] : request.Headers) RequireValidHeader(name, value);
  // A header of the request wins over a default of the same name. The defaults were checked when
  // the client was built.
  for (const auto& header : defaultHeaders) {
    if (!FindHeader(request.Headers, header.first)) request.Headers.push_back(header);
  }
  const auto limit = engine::CancellationSource::Linked(token);
  if (timeout) limit.CancelAfter(*timeout);
  return handler->Send(std::move(request), limit.Token());
}

HttpClientFactory& HttpClientFactory::Instance() {
  struct KeptInstance {
    HttpClientFactory instance{LoggerFactory::Create("Pelko.Sdk.Foundation.HttpClientFactory")};
  };
  auto* const instance = &engine::Global<KeptInstance>().instance;
  return *instance;
}

std::shared_ptr<const HttpClient> HttpClientFactory::CreateClient(const std::string& name) {
  // A client's time is a span within one start: the steady clock, which no setting of the calendar moves.
  const engine::TimeSpan now = engine::TimeSpan::FromSeconds(engine::Clock::RealTime());
  std::lock_guard lock(_clientsDictLock);
  // A name that was never configured gets an entry with default options here.
  HttpClientData& data = _activeClients[name];
  // Expiry is noticed only when a client is asked for. One built at 100 seconds with the default
  // 15 minutes is still returned at 1000 and replaced after that; those who hold the old one keep
  // it alive.
  if (!data.Client || now > data._expireTime) {
    // Built under the lock, so a `HandlerFactory` must not call back into this factory: the mutex
    // is not recursive.
    data.Client = std::make_shared<HttpClient>(data.Options, *logger);
    data._expireTime = now + data.Options.ExpireTime;
  }
  return data.Client;
}

void HttpClientFactory::Configure(const std::string& name, HttpClientOptions options) {
  std::lock_guard lock(_clientsDictLock);
  // The whole entry is replaced, which drops its client too, so the next `CreateClient` builds one
  // without waiting for expiry.
  _activeClients[name] = {.Options = std::move(options)};
}

}  // namespace sdk
