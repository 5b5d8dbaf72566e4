#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

/// The pair adjustments in an OpenType font's GPOS table, which FreeType does not read.
class KerningTable {
 public:
  KerningTable() = default;
  explicit KerningTable(std::vector<std::uint8_t> gpos);

  /// The change to the advance of the left glyph, in font units.
  int Adjustment(unsigned left, unsigned right) const;

 private:
  /// 0 beyond the end of the table.
  unsigned Word(std::size_t offset) const;
  std::size_t Follow(std::size_t base, std::size_t field) const { return base + Word(base + field); }
  std::optional<unsigned> CoverageIndex(std::size_t coverage, unsigned glyph) const;
  unsigned ClassOf(std::size_t classes, unsigned glyph) const;
  std::optional<int> FindIn(std::size_t subtable, unsigned left, unsigned right) const;

  std::vector<std::uint8_t> bytes;
  std::vector<std::size_t> pairSubtables;
};

}  // namespace engine
