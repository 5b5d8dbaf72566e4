/*
 * Runs a real HTTP or HTTPS server on the loopback address for tests. Its worker threads pass each
 * request to `Serve`, which notes it, takes the next queued reply or asks the handler, and writes
 * that reply out. The test's thread reaches the same queue, handler and request list through the
 * public methods, so one mutex guards them, while the streamed byte count is atomic. Construction
 * returns once the server is running, and destruction first wakes the requests that are held in
 * silence, then stops the server and joins its thread.
 */
#include "tests/support/sdk/loopback_server.h"

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/tasks/tasks.h"
#include "tests/support/engine/engine_test.h"

namespace tests {
namespace {

constexpr char kHost[] = "127.0.0.1";
constexpr std::size_t kThreadCount = 16;

// Ties an OpenSSL object to its free function, so that it is released on every way out of the
// scope. A null `resource` gives an empty pointer, for which `free` is not called.
template <class T, class Free>
std::unique_ptr<T, Free> Own(T* resource, Free free) {
  return {resource, free};
}

/// A server with a new key and a certificate for the loopback address, which is written to `certificateFile`.
std::unique_ptr<httplib::Server> MakeSelfSignedServer(const std::filesystem::path& certificateFile) {
  constexpr long kDay = 24 * 60 * 60;
  const auto key = Own(EVP_EC_gen("P-256"), &EVP_PKEY_free);
  const auto owner = Own(X509_new(), &X509_free);
  X509* certificate = owner.get();
  X509_set_version(certificate, X509_VERSION_3);
  // The offsets are seconds from now, so the certificate is valid from 86400 seconds ago until
  // 86400 seconds ahead.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -kDay);
  X509_gmtime_adj(X509_getm_notAfter(certificate), kDay);
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Loopback"), -1, -1, 0);
  // Issuer and subject are the same name, and the key below signs its own certificate, which makes
  // it self-signed.
  X509_set_issuer_name(certificate, name);
  // Clients that verify the host compare an IP address with this extension, not with the common
  // name.
  const auto address =
      Own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"), &X509_EXTENSION_free);
  X509_add_ext(certificate, address.get(), -1);
  X509_set_pubkey(certificate, key.get());
  // The signature covers the fields set above, so a change after this step would make it invalid.
  X509_sign(certificate, key.get(), EVP_sha256());

  // The temporary BIO is freed at the end of this statement, which flushes and closes the file
  // before the server is returned.
  PEM_write_bio_X509(Own(BIO_new_file(certificateFile.c_str(), "w"), &BIO_free).get(), certificate);
  return std::make_unique<httplib::SSLServer>(certificate, key.get());
}

}  // namespace

class LoopbackServer::Implementation {
 public:
  explicit Implementation(Security security) : isSecure(security == Security::kSelfSigned) {
    server = isSecure ? MakeSelfSignedServer(CertificateFile()) : std::make_unique<httplib::Server>();
    // A silent reply occupies its thread until the server ends, so 16 of them at once leave none
    // for other requests.
    server->new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
    // An idle connection would hold up the server's end.
    server->set_keep_alive_max_count(1);
    server->set_tcp_nodelay(true);
    // So that what a client did not take stays in the streamed body, instead of waiting in the system's buffer.
    server->set_socket_options([](socket_t socket) {
      // A custom callback replaces the library's own, so the default options have to be applied
      // here.
      httplib::default_socket_options(socket);
      constexpr int kSendBufferBytes = 64 << 10;
      ::setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &kSendBufferBytes, sizeof kSendBufferBytes);
    });
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
      Serve(request, response);
    };
    server->Get(".*", serve).Post(".*", serve);
    // The port is known before the thread starts, so `Port` and `Url` need no lock.
    port = server->bind_to_any_port(kHost);
    if (port < 0) throw std::runtime_error("No loopback port is free.");
    thread = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::yield();
  }

  // `isEnding` changes under the mutex so that a request about to wait cannot miss it. The wake-up
  // comes before the join, because the listening thread ends only after its workers do, and a
  // silent request would hold one of them forever.
  ~Implementation() {
    {
      std::lock_guard lock(mutex);
      isEnding = true;
    }
    ending.notify_all();
    server->stop();
    thread.join();
  }

  std::filesystem::path CertificateFile() const { return folder.Path() / "certificate.pem"; }

  const bool isSecure;
  int port = 0;
  std::mutex mutex;
  std::deque<Reply> queue;
  std::function<Reply(const ReceivedRequest&)> handler = [](const ReceivedRequest&) { return Reply(); };
  std::vector<ReceivedRequest> requests;

 private:
  // Noting the request and taking its reply happen under one lock, so parallel requests get the
  // queued replies in the order in which they are noted. With 500 and 200 queued, the first two
  // requests get these and the third goes to the handler.
  Reply ChooseReply(const ReceivedRequest& request) {
    std::unique_lock lock(mutex);
    requests.push_back(request);
    if (queue.empty()) {
      // The handler is copied and called without the lock, so it may itself use the server, for
      // example `Enqueue`. It can run on several threads at once.
      const auto answer = handler;
      lock.unlock();
      return answer(request);
    }
    const Reply reply = std::move(queue.front());
    queue.pop_front();
    return reply;
  }

  void Serve(const httplib::Request& request, httplib::Response& response) {
    const Reply reply = ChooseReply({request.method, request.path, request.target,
                                     sdk::HttpHeaders(request.headers.begin(), request.headers.end()), request.body,
                                     engine::Clock::RealTime()});
    // Status 0 marks silence, whether it comes from the queue or from the handler. The request is
    // written off before the wait, as the wait lasts until the server ends.
    if (reply.status == Reply::Silence().status) {
      engine::Activity::WriteOffAll();
      std::unique_lock lock(mutex);
      ending.wait(lock, [this] { return isEnding; });
      return;
    }
    response.status = reply.status;
    if (!reply.body.empty()) response.set_content(reply.body, reply.contentType);
    if (reply.streamedBytes > 0) Stream(reply, response);
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
  }

  void Stream(const Reply& reply, httplib::Response& response) {
    static const std::string piece(64 << 10, 'x');
    // The provider runs after `Serve` has returned, so it must not refer to `reply`. It is called
    // again with the remaining length: 100000 bytes go out as 65536 and then 34464. A failed write
    // ends the stream and is not counted.
    response.set_content_provider(reply.streamedBytes, reply.contentType,
                                  [this](std::size_t, std::size_t length, httplib::DataSink& sink) {
                                    const std::size_t size = std::min(length, piece.size());
                                    if (!sink.write(piece.data(), size)) return false;
                                    streamedBytes += size;
                                    return true;
                                  });
  }

 public:
  std::atomic<std::size_t> streamedBytes = 0;

 private:
  TemporaryFolder folder;
  std::unique_ptr<httplib::Server> server;
  std::thread thread;
  std::condition_variable ending;
  bool isEnding = false;
};

LoopbackServer::LoopbackServer(Security security) : implementation(std::make_unique<Implementation>(security)) {}

LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::Url(std::string_view path) const {
  return fmt::format("{}://{}:{}{}", implementation->isSecure ? "https" : "http", kHost, Port(), path);
}

int LoopbackServer::Port() const { return implementation->port; }

std::filesystem::path LoopbackServer::CertificateFile() const { return implementation->CertificateFile(); }

void LoopbackServer::Enqueue(std::vector<Reply> replies) {
  std::lock_guard lock(implementation->mutex);
  implementation->queue.insert(implementation->queue.end(), replies.begin(), replies.end());
}

// Replies still in the queue go first, and a call already under way finishes with the old handler.
void LoopbackServer::SetHandler(std::function<Reply(const ReceivedRequest&)> handler) {
  std::lock_guard lock(implementation->mutex);
  implementation->handler = std::move(handler);
}

void LoopbackServer::AlwaysReply(Reply reply) {
  SetHandler([reply = std::move(reply)](const ReceivedRequest&) { return reply; });
}

std::vector<ReceivedRequest> LoopbackServer::Requests() const {
  std::lock_guard lock(implementation->mutex);
  return implementation->requests;
}

std::size_t LoopbackServer::StreamedBytes() const { return implementation->streamedBytes; }

}  // namespace tests
