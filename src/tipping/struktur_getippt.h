#pragma once
// Tip structure record TStrukturGetippt: the only record of a ".strk" file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rw::tipping {

struct TStrukturGetippt {
  static constexpr std::size_t kSize = 92;

  // x[i][j]: box j of match i ticked; 1-based, slot 0 unused. Only boxes 1..3 carry data;
  // boxes 4 and 5 are kept so that a file read and saved again keeps them.
  std::array<std::array<bool, 6>, 14> x{};
  // Never computed; carried from a file read earlier and written back unchanged.
  std::int32_t b = 0;
  std::int32_t z = 0;
  std::int32_t d = 0;
  // A string[10] that is never evaluated, kept as its 11 raw bytes (length byte included) so
  // it is written back exactly as read.
  std::array<std::uint8_t, 11> t{};

  // The first record of the buffer; RecordFehler when it is shorter than one record or a box
  // holds a byte other than 0 or 1 (a text file is no tip structure).
  static TStrukturGetippt Lesen(std::span<const std::uint8_t> bytes);
  // Exactly kSize bytes.
  std::vector<std::uint8_t> Schreiben() const;

  bool operator==(const TStrukturGetippt&) const = default;
};

// The first record of a ".strk" file, for the tip window and rwk alike. core::DateiFehler
// naming the file when it cannot be read or is shorter than one record.
TStrukturGetippt StrukturDateiLesen(const std::string& datei);

}  // namespace rw::tipping
