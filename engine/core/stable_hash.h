#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// A hash (FNV-1a) that is the same in every run and on every machine, unlike `std::hash`. Not for secrets.
constexpr std::uint64_t StableHash(std::string_view bytes) {
  std::uint64_t hash = 0xCBF29CE484222325;
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001B3;
  return hash;
}

}  // namespace engine
