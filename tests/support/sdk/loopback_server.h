#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/foundation/http/http_message.h"

namespace tests {

struct ReceivedRequest {
  /// The values of that header joined by ";", or "".
  std::string Header(std::string_view name) const { return sdk::FindHeader(headers, name).value_or(""); }

  std::string method;
  std::string path;
  /// The path and the query, as they were sent.
  std::string target;
  sdk::HttpHeaders headers;
  /// Decompressed.
  std::string body;
  /// `Clock::RealTime` on arrival.
  double time = 0;
};

struct Reply {
  /// Keeps the client waiting until it gives up. Frames do not wait for such a request.
  static Reply Silence() { return {.status = 0}; }

  int status = 200;
  std::string body{};
  std::string contentType = "application/json";
  sdk::HttpHeaders headers{};
  /// In place of `body`: that many bytes of "x", uncompressed, handed to the connection as the client takes them.
  std::size_t streamedBytes = 0;
};

/// A real HTTP server on a free port of 127.0.0.1 that answers as it is told and remembers what it was asked.
/// It compresses text and JSON for a client that accepts it. Any thread.
class LoopbackServer {
 public:
  enum class Security { kPlain, kSelfSigned };

  explicit LoopbackServer(Security security = Security::kPlain);
  ~LoopbackServer();

  /// "http://127.0.0.1:port", followed by `path`.
  std::string Url(std::string_view path = {}) const;
  int Port() const;
  /// The PEM file of a self-signed server's certificate.
  std::filesystem::path CertificateFile() const;

  /// Replies for the next requests, one each, in order.
  void Enqueue(std::vector<Reply> replies);
  /// Answers whenever the queue is empty, on a thread of the server. At first the answer is 200 without a body.
  void SetHandler(std::function<Reply(const ReceivedRequest&)> handler);
  void AlwaysReply(Reply reply);

  std::vector<ReceivedRequest> Requests() const;
  /// The bytes of streamed bodies that the connections took, which is more than the clients read by what the
  /// system buffers.
  std::size_t StreamedBytes() const;

 private:
  class Implementation;
  std::unique_ptr<Implementation> implementation;
};

}  // namespace tests
