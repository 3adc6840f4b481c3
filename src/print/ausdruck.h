#pragma once
// Slip-format record TAusdruck: the only record of a ".ttadr" file. All lengths are tenths
// of a millimetre from the slip's top-left corner; -1 marks a position that is not given.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace rw::print {

// 1-based as the print window counts fields, matches, outcomes and coordinates; slot 0 is
// unused and never stored.
template <typename T, std::size_t N>
using Feld = std::array<T, N + 1>;

// Coordinate index of the innermost arrays.
inline constexpr int kX = 1;
inline constexpr int kY = 2;

using Punkt = Feld<std::int32_t, 2>;  // [kX], [kY]

struct TAusdruck {
  static constexpr std::size_t kSize = 3840;

  std::int32_t FelderAnz = 0;   // tip fields per row of fields, 4..6
  std::int32_t Reihen = 0;      // 0: fields in one row, 1: in two rows
  std::int32_t Abstandh = 0;    // B: box of outcome 1 to box of outcome 2
  std::int32_t Abstandv = 0;    // C: box of match 1 to box of match 13
  std::int32_t HKorrektur = 0;  // negative moves the print left
  std::int32_t VKorrektur = 0;  // negative moves the print up
  Punkt ScheinNr{};             // slip number
  // Kreuz[field 1..12][match 1..13][outcome 1..3][kX/kY]; a field whose X is -1 is unused.
  Feld<Feld<Feld<Punkt, 3>, 13>, 12> Kreuz{};
  // ZusatzKreuze[game 1..4][1 "ja" / 2 "nein"][kX/kY]; games Spiel77, Super6, Joker1, Joker2.
  Feld<Feld<Punkt, 2>, 4> ZusatzKreuze{};

  // The first record of the buffer; RecordFehler when it is shorter than one record.
  static TAusdruck Lesen(std::span<const std::uint8_t> bytes);
  // Exactly kSize bytes.
  std::vector<std::uint8_t> Schreiben() const;

  bool operator==(const TAusdruck&) const = default;
};

}  // namespace rw::print
