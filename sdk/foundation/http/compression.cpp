#include "sdk/foundation/http/compression.h"

#include <zlib.h>

#include <stdexcept>

namespace sdk {

std::string GzipCompression::Compress(std::string_view bytes) const {
  constexpr int kGzipFraming = 16;
  constexpr int kMemoryLevel = 8;
  z_stream stream{};
  if (deflateInit2(&stream, level, Z_DEFLATED, MAX_WBITS + kGzipFraming, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::invalid_argument("The compression level is not valid.");
  }
  std::string compressed(deflateBound(&stream, bytes.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
  stream.avail_out = static_cast<uInt>(compressed.size());
  const int result = deflate(&stream, Z_FINISH);
  compressed.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("The body could not be compressed.");
  return compressed;
}

}  // namespace sdk
