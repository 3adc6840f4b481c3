#pragma once
// Filter-set record TFilPara: the only record of a ".fil" file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rw::filter {

// All arrays are 1-based as the filter window counts them; slot 0 is unused.
struct TFilPara {
  static constexpr std::size_t kSize = 68;
  static constexpr std::size_t kSpanKapazitaet = 2;  // a span of 100 or more keeps two digits

  // Filters on: 1 sign, 2 quota factor, 3 congruence, 4 tendency.
  std::array<bool, 5> gr{};
  // Span fields [row][column]: rows 1..6 = sign "1", "0", "2", class A, B, C;
  // column 1 = minimum, 2 = maximum.
  std::array<std::array<std::string, 3>, 7> spvalue{};
  // [slider][1] minimum and [slider][2] maximum position of quota-factor sliders 1 and 2.
  std::array<std::array<std::int32_t, 3>, 3> slQFvalue{};
  // Positions of quota-factor sliders 1 and 2 (tenths of a quota factor).
  std::array<std::int32_t, 3> slQFPos{};
  std::int32_t slKon = 0;  // position of the congruence slider

  // The first record of the buffer; RecordFehler when it is shorter than one record.
  static TFilPara Lesen(std::span<const std::uint8_t> bytes);
  // Exactly kSize bytes; span texts longer than two characters are cut.
  std::vector<std::uint8_t> Schreiben() const;

  bool operator==(const TFilPara&) const = default;
};

}  // namespace rw::filter
