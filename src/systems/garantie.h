#pragma once
// What a system of rows guarantees: for every outcome of its two-way and three-way positions
// (bankers assumed right) the best row's hit count and how many rows hit 13, 12, 11 and 10.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rw::systems {

// Codes of a system row: "4"/"5" first/second sign of a two-way position, "1"/"2"/"3" the signs
// "1"/"0"/"2" of a three-way position; two-way positions first.
using SystemReihe = std::vector<std::uint8_t>;
// The rows of a system as they are applied to a tip structure (rows x codes).
using PufSys = std::vector<SystemReihe>;

// The outcome space of a system: zw two-way positions followed by dw three-way positions.
// Outcomes are numbered with the last position varying fastest.
struct Systemform {
  int zw = 0;
  int dw = 0;
  int Positionen() const { return zw + dw; }
  int Baenke() const { return 13 - zw - dw; }
  // Number of outcomes, 2^zw * 3^dw.
  std::int64_t Ausgaenge() const;
  // Values per position p (0-based): 2 or 3.
  int Werte(int p) const { return p < zw ? 2 : 3; }
  bool operator==(const Systemform&) const = default;
};

// One line of the prize table: rows with 13, 12, 11, 10 hits, and how many outcomes have
// exactly these counts.
struct Preisprofil {
  std::array<std::int64_t, 4> treffer{};  // [0] = 13 hits … [3] = 10 hits
  std::int64_t ausgaenge = 0;
  bool operator==(const Preisprofil&) const = default;
};

struct Garantie {
  Systemform form;
  std::int64_t reihen = 0;
  std::int64_t ausgaenge = 0;
  // Outcomes whose best row has exactly h hits.
  std::array<std::int64_t, 14> tranz13{};
  // Profiles of the outcomes with a prize, by falling (13, 12, 11, 10) counts. When no outcome
  // reaches 10 hits, the single line (0, 0, 0, 0) with every outcome.
  std::vector<Preisprofil> gewinntabelle;
  std::int32_t NiedrRang = 0;  // hits guaranteed: the fewest the best row ever has
  std::int32_t HochRang = 0;
  bool GewGar = false;  // NiedrRang >= 10: a prize in every outcome
  bool operator==(const Garantie&) const = default;
};

// Progress in thousandths; returning false stops the work.
using Fortschritt = std::function<bool(int promille)>;

// Value (0, 1 or 2) of a system-row code at a two-way or three-way position; -1 for a code that
// does not belong there.
int CodeWert(std::uint8_t code, bool zweiweg);

// The outcome number of a row; -1 when a code does not fit the form or the row is too short.
std::int64_t AusgangsNummer(const Systemform& form, const SystemReihe& reihe);

// Proves a system. The result is exact; the work is a transform over the outcome space that
// does not depend on the number of rows. nullopt when the progress callback asked to stop.
// Throws std::invalid_argument for a row that does not fit the form.
std::optional<Garantie> SystemBeweisen(const Systemform& form, const std::vector<SystemReihe>& reihen,
                                       const Fortschritt& fortschritt = {});

// The same proof over an outcome space whose positions come in any order: werte[p] is the number
// of values (2 or 3) of position p, the last position varying fastest, every other match a
// banker. Rows are given by their outcome numbers; a number given twice is a row that occurs
// twice. ohneGewinn, when given, receives the numbers of the outcomes whose best row has fewer
// than 10 hits, in increasing order. The form of the result counts the positions of 2 and 3
// values. Throws std::invalid_argument for more than 13 positions or a number out of range.
std::optional<Garantie> AusgaengeBeweisen(const std::vector<int>& werte, const std::vector<std::int64_t>& nummern,
                                          const Fortschritt& fortschritt = {},
                                          std::vector<std::int64_t>* ohneGewinn = nullptr);

// Fills HochRang, NiedrRang and GewGar from the overview; returns GewGar.
bool GarantieProof(Garantie& g);

// The German sentence about the guarantee.
std::string SysBewertung(const Garantie& g);

}  // namespace rw::systems
