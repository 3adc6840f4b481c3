#pragma once
// Catalogue record TSysAkte: one system of the catalogue file "SysAkte.rwk".

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rw::systems {

struct TSysAkte {
  static constexpr std::size_t kSize = 180;
  static constexpr std::size_t kFnKapazitaet = 6;
  static constexpr std::size_t kNotizKapazitaet = 150;

  std::int32_t bk = 0;     // bankers (13 - zw - dw)
  std::int32_t zw = 0;     // two-way positions
  std::int32_t dw = 0;     // three-way positions
  std::int32_t tr = 0;     // rows
  std::int32_t nRang = 0;  // guaranteed hits in the worst case
  bool gar = false;        // a prize rank is guaranteed
  bool intern = false;     // built-in system
  std::string fn;          // row file of a user system; empty for built-in systems
  std::string notiz;       // guarantee sentence

  // The first record of the buffer; RecordFehler when it is shorter than one record.
  static TSysAkte Lesen(std::span<const std::uint8_t> bytes);
  // Exactly kSize bytes; texts longer than their capacity are cut.
  std::vector<std::uint8_t> Schreiben() const;

  bool operator==(const TSysAkte&) const = default;
};

}  // namespace rw::systems
