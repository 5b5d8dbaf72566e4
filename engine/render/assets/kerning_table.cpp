/*
 * Finds pair adjustments directly in the bytes of a GPOS table. The constructor walks the lookup
 * list once and notes where each pair subtable starts; `Adjustment` then asks them in order and
 * takes the first answer. An empty table yields no subtables, because its counts read as 0.
 */
#include "engine/render/assets/kerning_table.h"

#include <bit>
#include <utility>

namespace engine {
namespace {

constexpr unsigned kPairLookup = 2, kExtensionLookup = 9;
constexpr unsigned kHasXAdvance = 4;

}  // namespace

KerningTable::KerningTable(std::vector<std::uint8_t> gpos) : bytes(std::move(gpos)) {
  const std::size_t lookups = Word(8);
  for (unsigned i = 0; i < Word(lookups); ++i) {
    const std::size_t lookup = Follow(lookups, 2 + 2 * i);
    for (unsigned j = 0; j < Word(lookup + 4); ++j) {
      const std::size_t subtable = Follow(lookup, 6 + 2 * j);
      if (Word(lookup) == kPairLookup) {
        pairSubtables.push_back(subtable);
      } else if (Word(lookup) == kExtensionLookup && Word(subtable + 2) == kPairLookup) {
        // An extension holds a 32-bit offset from its own start, read here as two words.
        pairSubtables.push_back(subtable + (Word(subtable + 4) << 16 | Word(subtable + 6)));
      }
    }
  }
}

int KerningTable::Adjustment(unsigned left, unsigned right) const {
  for (std::size_t subtable : pairSubtables) {
    if (const std::optional<int> adjustment = FindIn(subtable, left, right)) return *adjustment;
  }
  return 0;
}

unsigned KerningTable::Word(std::size_t offset) const {
  // The table is big-endian: bytes 0x01 0x2C give 300.
  return offset + 1 < bytes.size() ? unsigned(bytes[offset]) << 8 | bytes[offset + 1] : 0;
}

std::optional<unsigned> KerningTable::CoverageIndex(std::size_t coverage, unsigned glyph) const {
  const bool isList = Word(coverage) == 1;
  for (unsigned i = 0; i < Word(coverage + 2); ++i) {
    const std::size_t entry = coverage + 4 + i * (isList ? 2 : 6);
    if (isList && Word(entry) == glyph) return i;
    // A range stores the index of its first glyph: if glyphs 20 to 29 start at index 5, glyph 23
    // has index 8.
    if (!isList && glyph >= Word(entry) && glyph <= Word(entry + 2)) return Word(entry + 4) + glyph - Word(entry);
  }
  return std::nullopt;
}

unsigned KerningTable::ClassOf(std::size_t classes, unsigned glyph) const {
  if (Word(classes) == 1) {
    // A glyph below the first one wraps to a huge number and fails the check, so it lands in class
    // 0.
    const unsigned index = glyph - Word(classes + 2);
    return index < Word(classes + 4) ? Word(classes + 6 + 2 * index) : 0;
  }
  for (unsigned i = 0; i < Word(classes + 2); ++i) {
    const std::size_t range = classes + 4 + 6 * i;
    if (glyph >= Word(range) && glyph <= Word(range + 2)) return Word(range + 4);
  }
  return 0;
}

std::optional<int> KerningTable::FindIn(std::size_t subtable, unsigned left, unsigned right) const {
  const std::optional<unsigned> covered = CoverageIndex(Follow(subtable, 2), left);
  const unsigned leftFields = Word(subtable + 4), rightFields = Word(subtable + 6);
  if (!covered || !(leftFields & kHasXAdvance)) return std::nullopt;
  const std::size_t valuesSize = 2 * (std::popcount(leftFields) + std::popcount(rightFields));
  const auto advanceIn = [&](std::size_t values) {
    // Fields are stored in bit order, so the lower bits that are set count the words before the
    // advance: a mask of 5 skips one word.
    return std::int16_t(Word(values + 2 * std::popcount(leftFields & (kHasXAdvance - 1))));
  };

  const bool byClass = Word(subtable) == 2;
  if (byClass) {
    const unsigned row = ClassOf(Follow(subtable, 8), left), column = ClassOf(Follow(subtable, 10), right);
    // This answers even when the value is 0, so later subtables are not asked. With 10 columns and
    // 2-byte values, row 2 and column 3 lie at 16 + 23 * 2 = 62.
    return advanceIn(subtable + 16 + (row * Word(subtable + 14) + column) * valuesSize);
  }
  const std::size_t pairs = Follow(subtable, 10 + 2 * *covered);
  for (unsigned i = 0; i < Word(pairs); ++i) {
    const std::size_t pair = pairs + 2 + i * (2 + valuesSize);
    if (Word(pair) == right) return advanceIn(pair + 2);
  }
  return std::nullopt;
}

}  // namespace engine
