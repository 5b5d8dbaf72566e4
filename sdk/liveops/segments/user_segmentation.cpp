/*
 * Decodes the base64url bit arrays of a `SegmentationInfo` into lists of bit positions, the form
 * in which the config resolver looks up segments.
 */
#include "sdk/liveops/segments/user_segmentation.h"

#include <algorithm>

#include "engine/core/encoding.h"
#include "sdk/liveops/exceptions.h"

namespace sdk::liveops {
namespace {

std::string ConvertBase64UrlString(std::string text) {
  std::ranges::replace(text, '-', '+');
  std::ranges::replace(text, '_', '/');
  // Restores the padding: 6 characters get two `=`, 7 get one. No base64 text leaves a remainder
  // of 1, so such a length gets no padding.
  if (text.size() % 4 > 1) text.append(4 - text.size() % 4, '=');
  const std::optional<std::string> bytes = engine::FromBase64(text);
  if (!bytes) throw InvalidDataException("A segment bit array is not valid base64.");
  return *bytes;
}

/// Position 0 is the highest bit of the first byte.
std::vector<int> DecodeByteArray(const std::string& text) {
  const std::string bytes = ConvertBase64UrlString(text);
  std::vector<int> positions;
  for (int position = 0; position < std::ssize(bytes) * 8; ++position) {
    // The shift binds tighter than `&`. Position 10 tests byte 1 against 0x80 >> 2, which is 0x20.
    if (bytes[position / 8] & 0x80 >> position % 8) positions.push_back(position);
  }
  return positions;
}

}  // namespace

UserSegmentation UserSegmentation::Decode(const SegmentationInfo& info) {
  return {DecodeByteArray(info.SegmentBitArray), DecodeByteArray(info.TestSegmentBitArray), info.VariantIds};
}

}  // namespace sdk::liveops
