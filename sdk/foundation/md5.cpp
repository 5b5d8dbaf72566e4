/*
 * Hashes the bytes with one OpenSSL call and returns the digest raw, not as hexadecimal text;
 * failure throws.
 */
#include "sdk/foundation/md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace sdk {

std::string Md5(std::string_view bytes) {
  std::string digest(16, '\0');
  auto* out = reinterpret_cast<unsigned char*>(digest.data());
  if (!EVP_Digest(bytes.data(), bytes.size(), out, nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("The system offers no MD5.");
  }
  return digest;
}

}  // namespace sdk
