#pragma once
// Match-day record TSpieltag: the only record of a ".sptag" file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rw::matchday {

// All arrays are 1-based as the match day counts matches (1..13), outcomes (1..3 in the order
// sign 1, 0, 2) and sides; slot 0 is unused and never stored.
template <typename T, std::size_t N>
using Feld = std::array<T, N + 1>;

struct TSpieltag {
  static constexpr std::size_t kSize = 1648;
  static constexpr std::size_t kTeamKapazitaet = 30;

  double datum = 0;                            // day count (days since 30 Dec 1899)
  Feld<Feld<std::string, 2>, 13> team{};       // [a][1] home, [a][2] away team
  Feld<Feld<double, 3>, 13> tendenz{};         // percent per outcome
  Feld<Feld<std::uint8_t, 3>, 13> Rang{};      // [a][1] outcome with highest, [a][3] lowest tendency
  Feld<Feld<std::uint8_t, 3>, 13> Rang39{};    // carried unchanged
  Feld<Feld<std::uint8_t, 13>, 3> Rang3x13{};  // carried unchanged
  Feld<Feld<std::uint8_t, 3>, 13> tendnum{};   // tendency class 1..4
  Feld<Feld<std::int32_t, 2>, 13> ergebnis{};  // goals home/away; negative: no goals result
  Feld<std::uint8_t, 13> toto{};               // toto sign as digit 0, 1, 2
  Feld<bool, 13> spEnde{};                     // match has ended
  Feld<bool, 13> auslosung{};                  // toto sign drawn by lot
  Feld<double, 13> anpfiff{};                  // kick-off as day count; 0 when none
  Feld<std::int32_t, 13> liga{};               // carried unchanged
  double Umsatz = 0;                           // turnover in euro
  Feld<double, 4> Quoten{};                    // payout of prize ranks 1..4
  Feld<std::int8_t, 4> tendAnzahl{};           // results per tendency class 1..4
  Feld<std::int8_t, 3> tzAnzahl{};             // signs 1, 0, 2 of the result row
  std::int8_t tzWechsel = 0;                   // sign changes of the result row
  double QFaktor = 0;                          // quota factor of the result row

  // The first record of the buffer; RecordFehler when it is shorter than one record or holds
  // values it cannot (a flag other than 0/1, a toto sign above 2, a tendency that is no
  // percentage, a date outside the calendar, a quota that is no number).
  static TSpieltag Lesen(std::span<const std::uint8_t> bytes);
  // Exactly kSize bytes, padding zero; team names longer than 30 characters are cut.
  std::vector<std::uint8_t> Schreiben() const;

  bool operator==(const TSpieltag&) const = default;
};

}  // namespace rw::matchday
