#include "sdk/foundation/http/transport/http_handler.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/tasks/tasks.h"
#include "engine/core/text.h"
#include "platform/network.h"
#include "sdk/foundation/http/address_rule.h"
#include "sdk/foundation/http/http_exceptions.h"
#include "sdk/foundation/logging/log_text.h"

namespace sdk {
namespace {

constexpr long kMaxRedirects = 20;
constexpr long kConnectionLifetimeSeconds = 15 * 60;
/// For a request that reads little of the response.
constexpr std::size_t kReceiveBufferBytes = 16 << 10;

/// One request on its way. It keeps everything that its libcurl handle points to.
class Transfer {
 public:
  Transfer(HttpRequestMessage message, const HttpHandlerOptions& options)
      : request(std::move(message)),
        address(request.RequestUri),
        maxResponseBytes(options.MaxResponseBytes),
        maxContentBytes(std::min(request.MaxContentBytes.value_or(maxResponseBytes), maxResponseBytes)),
        isLimitedByRequest(request.MaxContentBytes && *request.MaxContentBytes <= maxResponseBytes) {
    SetRoute(options);
    SetRequest();
    Set(CURLOPT_ERRORBUFFER, errorText);
    Set(CURLOPT_WRITEFUNCTION, &OnBody);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_HEADERFUNCTION, &OnHeaderLine);
    Set(CURLOPT_HEADERDATA, this);
    if (isLimitedByRequest && maxContentBytes < kReceiveBufferBytes) {
      // The server can then send little more than is read before the connection is closed.
      Set(CURLOPT_SOCKOPTFUNCTION, &LimitReceiveBuffer);
    }
  }
  Transfer(const Transfer&) = delete;
  ~Transfer() {
    curl_easy_cleanup(handle);
    curl_slist_free_all(headerLines);
  }

  CURL* Handle() const { return handle; }

  /// True when the response is a redirect to follow: the transfer is then ready to be sent again, to its new address.
  bool Finish(CURLcode result) {
    if (location && (result == CURLE_OK || result == CURLE_WRITE_ERROR)) {
      try {
        return FollowRedirect();
      } catch (const HttpTransportException&) {
        completion.TrySetFailure(std::current_exception());
        return false;
      }
    }
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    response.StatusCode = static_cast<int>(status);
    if (result == CURLE_WRITE_ERROR && response.ContentTruncated) {
      // A body that is cut where the request asked, or that belongs to a failure, still leaves a response.
      if (isLimitedByRequest || !response.IsSuccessStatusCode()) result = CURLE_OK;
    }
    if (result == CURLE_OK) {
      completion.TrySetResult(std::move(response));
    } else if (tooLarge || response.ContentTruncated) {
      const std::string detail = fmt::format("The response is too large: more than {} bytes.", maxResponseBytes);
      completion.TrySetFailure(std::make_exception_ptr(HttpPayloadException(detail)));
    } else {
      // It may quote the server, as in a redirect's address.
      const char* detail = errorText[0] ? errorText : curl_easy_strerror(result);
      completion.TrySetFailure(std::make_exception_ptr(HttpTransportException(EscapeForLog(detail))));
    }
    return false;
  }

  const engine::CompletionSource<HttpResponseMessage> completion;

 private:
  // Some options are restrictions, so none may fail unnoticed.
  template <class Value>
  void Set(CURLoption option, Value value) {
    const CURLcode result = curl_easy_setopt(handle, option, value);
    if (result != CURLE_OK) Finish(result);
  }

  void SetRoute(const HttpHandlerOptions& options) {
    if (!IsPermittedAddress(address)) {
      // Nothing is set up, so nothing can be sent: the thread finishes the transfer with this failure.
      try {
        RequirePermittedAddress(address);
      } catch (const HttpTransportException&) {
        completion.TrySetFailure(std::current_exception());
      }
      return;
    }
    Set(CURLOPT_URL, address.Text().c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed here, one at a time, so that each target meets the rule of every address.
    Set(CURLOPT_FOLLOWLOCATION, 0L);
    // A proxy's answer to a tunnel is the proxy's own, and no redirect of the server's.
    Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    Set(CURLOPT_PROXY, options.Proxy ? options.Proxy->Text().c_str() : "");
    Set(CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
    Set(CURLOPT_MAXLIFETIME_CONN, kConnectionLifetimeSeconds);
    Set(CURLOPT_NOSIGNAL, 1L);
    // Cancelling must not wait for a name look-up, which cannot be interrupted.
    Set(CURLOPT_QUICK_EXIT, 1L);
    if (options.TrustedCertificatesFile.empty()) return;
    Set(CURLOPT_CAINFO, options.TrustedCertificatesFile.c_str());
    Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
  }

  void SetRequest() {
    if (request.Method == "POST" && !request.Content) request.Content.emplace();
    if (request.Content) {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Content->size()));
      Set(CURLOPT_POSTFIELDS, request.Content->data());
    }
    if (request.Method != (request.Content ? "POST" : "GET")) Set(CURLOPT_CUSTOMREQUEST, request.Method.c_str());

    SetHeaders();
    Set(CURLOPT_ACCEPT_ENCODING, "deflate, gzip");
  }

  void SetHeaders() {
    curl_slist_free_all(std::exchange(headerLines, nullptr));
    // To libcurl, "Name:" withdraws a header of its own and "Name;" is one with an empty value.
    for (const char* own : {"Accept", "Content-Type", "Expect"}) {
      if (!FindHeader(request.Headers, own)) AddHeaderLine(std::string(own) + ':');
    }
    for (const auto& [name, value] : request.Headers) AddHeaderLine(value.empty() ? name + ';' : name + ": " + value);
    Set(CURLOPT_HTTPHEADER, headerLines);
  }

  void AddHeaderLine(const std::string& line) { headerLines = curl_slist_append(headerLines, line.c_str()); }

  /// A redirect keeps the request's method and body, whatever its status: a request that arrived as a bare GET would
  /// be answered as if it had been received. So a request with a body, or with a method that may change something,
  /// follows a redirect only within its own origin; one that only reads follows it to another origin too, without its
  /// credentials. Every target meets the rule of every address, and https never leads to http.
  bool FollowRedirect() {
    const std::optional<Uri> target = address.Resolve(*location);
    if (!target)
      throw HttpTransportException("The server redirected the request to an address that is neither http nor https.");
    if (++redirects > kMaxRedirects) throw HttpTransportException("The server redirected the request too often.");
    RequirePermittedAddress(*target);
    if (address.IsHttps() && !target->IsHttps()) RefuseAddress(*target, "a redirect from https never leads to http");
    if (target->Origin() != address.Origin()) {
      const bool onlyReads = !request.Content && (request.Method == "GET" || request.Method == "HEAD");
      if (!onlyReads) RefuseAddress(*target, "a redirected request takes its body to no other origin than its own");
      std::erase_if(request.Headers, [](const auto& header) { return IsCredential(header.first); });
      SetHeaders();
    }
    address = *target;
    Set(CURLOPT_URL, address.Text().c_str());
    response = {};
    location.reset();
    return true;
  }

  static bool IsCredential(std::string_view header) {
    return engine::EqualsIgnoreCase(header, "Authorization") || engine::EqualsIgnoreCase(header, "Cookie");
  }

  static bool IsRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
  }

  bool AdmitHeader(std::size_t size) {
    headerBytes += size;
    tooLarge = headerBytes > maxResponseBytes;
    return !tooLarge;
  }

  static int LimitReceiveBuffer(void*, curl_socket_t socket, curlsocktype) {
    constexpr int kBytes = kReceiveBufferBytes;
    ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &kBytes, sizeof kBytes);
    return CURL_SOCKOPT_OK;
  }

  /// Past the limit, the transfer ends: what the server still sends is not downloaded.
  static std::size_t OnBody(char* bytes, std::size_t, std::size_t size, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    // A redirect's body is not read.
    if (transfer.location) return CURL_WRITEFUNC_ERROR;
    std::string& content = transfer.response.Content;
    const std::size_t room = transfer.maxContentBytes - content.size();
    content.append(bytes, std::min(size, room));
    if (size <= room) return size;
    transfer.response.ContentTruncated = true;
    return CURL_WRITEFUNC_ERROR;
  }

  static std::size_t OnHeaderLine(char* bytes, std::size_t, std::size_t size, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    if (!transfer.AdmitHeader(size)) return CURL_WRITEFUNC_ERROR;
    const std::string_view line(bytes, size);
    if (line.starts_with("HTTP/")) {
      transfer.response.Headers.clear();  // They belonged to an interim response.
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
      transfer.response.Headers.emplace_back(line.substr(0, colon), engine::Trim(line.substr(colon + 1)));
    } else if (engine::Trim(line).empty()) {
      transfer.OnHeadersEnd();
    }
    return size;
  }

  void OnHeadersEnd() {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    const std::optional<std::string> target = response.Header("Location");
    if (IsRedirect(status) && target) location = *target;
  }

  engine::Activity activity;
  HttpRequestMessage request;
  /// Where the transfer goes now: the request's address, or the last redirect's.
  Uri address;
  /// The "Location" of a redirect that has been received.
  std::optional<std::string> location;
  int redirects = 0;
  HttpResponseMessage response;
  std::size_t maxResponseBytes;
  std::size_t maxContentBytes;
  bool isLimitedByRequest;
  std::size_t headerBytes = 0;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = "";
  CURL* handle = curl_easy_init();
  curl_slist* headerLines = nullptr;
};

/// The thread that drives all transfers.
class NetworkThread {
 public:
  /// Started on the app's first use, and again after a shutdown.
  static std::shared_ptr<NetworkThread> Get() {
    struct Running {
      std::mutex mutex;
      std::weak_ptr<NetworkThread> current;
    };
    Running& running = engine::Global<Running>();
    std::lock_guard lock(running.mutex);
    if (auto thread = running.current.lock()) return thread;
    // The library's own setup, once in the process.
    [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    const auto started = std::make_shared<NetworkThread>();
    engine::Tasks::AtShutdown([started] { started->Stop(); });
    running.current = started;
    return started;
  }

  ~NetworkThread() { curl_multi_cleanup(multi); }

  void Add(std::unique_ptr<Transfer> transfer) {
    std::lock_guard lock(mutex);
    arrivals.push_back(std::move(transfer));
    Wake();
  }

  void Wake() { curl_multi_wakeup(multi); }

 private:
  void Stop() {
    stopping = true;
    Wake();
    thread.join();
  }

  void Run() {
    constexpr int kLongestSleepMilliseconds = 60'000;
    while (!stopping) {
      StartArrivals();
      int running = 0;
      curl_multi_perform(multi, &running);
      FinishCompleted();
      RemoveDone();
      curl_multi_poll(multi, nullptr, 0, kLongestSleepMilliseconds, nullptr);
    }
    StartArrivals();
    for (const auto& [handle, transfer] : transfers) transfer->completion.TrySetCancelled();
    RemoveDone();
  }

  void StartArrivals() {
    std::unique_lock lock(mutex);
    auto arrived = std::exchange(arrivals, {});
    lock.unlock();
    for (std::unique_ptr<Transfer>& transfer : arrived) {
      if (transfer->completion.GetTask().IsDone()) continue;
      CURL* handle = transfer->Handle();
      curl_multi_add_handle(multi, handle);
      transfers.emplace(handle, std::move(transfer));
    }
  }

  void FinishCompleted() {
    int remaining = 0;
    std::vector<CURL*> redirected;
    while (const CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
      CURL* handle = message->easy_handle;
      if (message->msg == CURLMSG_DONE && transfers.at(handle)->Finish(message->data.result)) {
        redirected.push_back(handle);
      }
    }
    for (CURL* handle : redirected) {
      curl_multi_remove_handle(multi, handle);
      curl_multi_add_handle(multi, handle);
    }
  }

  /// Finished or cancelled.
  void RemoveDone() {
    std::erase_if(transfers, [this](const auto& entry) {
      const bool done = entry.second->completion.GetTask().IsDone();
      if (done) curl_multi_remove_handle(multi, entry.first);
      return done;
    });
  }

  CURLM* const multi = curl_multi_init();
  std::mutex mutex;
  std::vector<std::unique_ptr<Transfer>> arrivals;
  std::map<CURL*, std::unique_ptr<Transfer>> transfers;
  std::atomic<bool> stopping = false;
  std::thread thread{&NetworkThread::Run, this};
};

}  // namespace

engine::Task<HttpResponseMessage> DefaultHttpHandler::Send(HttpRequestMessage request,
                                                           engine::CancellationToken token) {
  if (!platform::GetNetwork().IsReachable()) {
    const engine::CompletionSource<HttpResponseMessage> refusal;
    refusal.TrySetFailure(std::make_exception_ptr(HttpTransportException("The network is not reachable.")));
    return refusal.GetTask();
  }

  const std::shared_ptr<NetworkThread> network = NetworkThread::Get();
  auto transfer = std::make_unique<Transfer>(std::move(request), options);
  const engine::Task<HttpResponseMessage> task = transfer->completion.GetTask();
  transfer->completion.CancelOn(token);
  task.State().OnDone([weak = std::weak_ptr(network)](auto&) {
    if (const auto thread = weak.lock()) thread->Wake();
  });
  network->Add(std::move(transfer));
  return task;
}

}  // namespace sdk
