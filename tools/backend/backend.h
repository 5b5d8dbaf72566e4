#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace backend {

/// The stand-in for the publisher's servers, on 127.0.0.1 only. It serves from threads of its own while it exists.
class Backend {
 public:
  /// An upload file that would grow beyond this is first renamed to "<name>.old", in place of the one before. A request
  /// whose body is larger, counted after decompression, is refused.
  static constexpr std::uintmax_t kMaxUploadFileSize = 4 << 20;

  /// `settingsFile` is read again for each request. Port 0 takes a free one.
  /// Throws `std::runtime_error` when the settings are faulty or the port is taken.
  Backend(std::filesystem::path settingsFile, std::filesystem::path uploadFolder, int port = 0);
  ~Backend();

  /// "http://127.0.0.1:port"
  const std::string& Url() const;

 private:
  class Server;
  std::unique_ptr<Server> server;
};

}  // namespace backend
