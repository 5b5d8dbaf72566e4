#pragma once

#include <string>
#include <string_view>

namespace sdk {

/// A coding for request bodies. Any thread.
class ICompression {
 public:
  virtual ~ICompression() = default;

  /// The value of the "Content-Encoding" header.
  virtual std::string ContentEncodingName() const = 0;
  virtual std::string Compress(std::string_view bytes) const = 0;
};

class GzipCompression final : public ICompression {
 public:
  static constexpr int kFastest = 1;

  /// `level` goes from 0, which only stores, to 9.
  explicit GzipCompression(int level = kFastest) : level(level) {}

  std::string ContentEncodingName() const override { return "gzip"; }
  std::string Compress(std::string_view bytes) const override;

 private:
  int level;
};

}  // namespace sdk
