/*
 * Gives the remote variable collections their key rules: prefixes are cut before a look-up, and
 * hashing and comparison both ignore ASCII letter case.
 */
#include "sdk/services/variables/dvr_collection.h"

#include <cstdint>

namespace sdk::Tarvik {
namespace {

constexpr char Lower(char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; }

}  // namespace

std::string_view DvrKey::Normalize(std::string_view key) {
  constexpr std::string_view kTypeLetters = "bifs";
  // "B_speed" becomes "speed", while "x_speed" stays whole. Only one prefix is cut.
  const bool hasPrefix = key.size() >= 2 && key[1] == '_' && kTypeLetters.find(Lower(key[0])) != kTypeLetters.npos;
  return hasPrefix ? key.substr(2) : key;
}

std::size_t DvrKey::Hash::operator()(std::string_view key) const {
  constexpr unsigned char kCaseBit = 0x20;
  std::size_t hash = 0;
  // Keys that compare equal must hash equal: 'A' (0x41) and 'a' (0x61) both give 0x61. Other
  // characters may merge too, which only costs a collision that `Equal` settles.
  for (const unsigned char letter : key) hash = hash * 131 + (letter | kCaseBit);
  return hash;
}

bool DvrKey::Equal::operator()(std::string_view left, std::string_view right) const {
  if (left.size() != right.size()) return false;
  for (std::size_t i = 0; i < left.size(); ++i) {
    if (Lower(left[i]) != Lower(right[i])) return false;
  }
  return true;
}

}  // namespace sdk::Tarvik
