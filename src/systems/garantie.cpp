/*
 * Works out the outcome count and outcome number of a system form, derives the guaranteed ranks
 * from the per-hit overview, and turns a proved guarantee into a German sentence. AusgangsNummer
 * reads a row as a mixed-radix number: each code becomes a digit through CodeWert, with two-way
 * digits in base 2 and three-way digits in base 3. GarantieProof must fill NiedrRang and GewGar
 * from tranz13 before SysBewertung reads them.
 */
#include "systems/garantie.h"

#include "core/number_text.h"

namespace rw::systems {

// Multiplies the bases of all positions, so zw = 2 and dw = 3 gives 4 * 27 = 108; a form with no
// positions gives 1.
std::int64_t Systemform::Ausgaenge() const {
  std::int64_t w = 1;
  for (int i = 0; i < zw; ++i) w *= 2;
  for (int i = 0; i < dw; ++i) w *= 3;
  return w;
}

int CodeWert(std::uint8_t code, bool zweiweg) {
  // Two-way codes 4 and 5 become 0 and 1, and three-way codes 1 to 3 become 0 to 2. A code at the
  // wrong kind of position, such as 4 at a three-way position, gives -1.
  if (zweiweg) return code == 4 ? 0 : code == 5 ? 1 : -1;
  return code >= 1 && code <= 3 ? code - 1 : -1;
}

// Codes after the first zw + dw are ignored, so a longer row is accepted. For zw = 1 and dw = 1,
// the row {5, 3} gives (0 * 2 + 1) * 3 + 2 = 5.
std::int64_t AusgangsNummer(const Systemform& form, const SystemReihe& reihe) {
  const int n = form.Positionen();
  if (static_cast<int>(reihe.size()) < n) return -1;
  std::int64_t index = 0;
  for (int p = 0; p < n; ++p) {
    const int v = CodeWert(reihe[static_cast<std::size_t>(p)], p < form.zw);
    if (v < 0) return -1;
    index = index * form.Werte(p) + v;
  }
  return index;
}

bool GarantieProof(Garantie& g) {
  g.HochRang = 0;
  g.NiedrRang = 0;
  // HochRang is the highest h with a count. If tranz13 is all zero, both ranks stay 0 and GewGar
  // becomes false.
  for (int h = 13; h >= 0; --h)
    if (g.tranz13[static_cast<std::size_t>(h)] > 0) {
      g.HochRang = h;
      break;
    }
  for (int h = 0; h <= 13; ++h)
    if (g.tranz13[static_cast<std::size_t>(h)] > 0) {
      g.NiedrRang = h;
      break;
    }
  // NiedrRang is the lowest hit count any outcome's best row has, so a value of 10 or more means
  // every outcome wins a prize.
  g.GewGar = g.NiedrRang > 9;
  return g.GewGar;
}

namespace {
// A count as the prize table shows it: "-" for none.
std::string Zaehltext(std::int64_t n) { return n == 0 ? "-" : core::FormatThousandsInt(n); }
}  // namespace

std::string SysBewertung(const Garantie& g) {
  if (!g.GewGar) {
    std::int64_t mitGewinn = 0;
    // Counts the outcomes whose best row has 10 to 13 hits.
    for (int h = 10; h <= 13; ++h) mitGewinn += g.tranz13[static_cast<std::size_t>(h)];
    // Gives the share of outcomes without a prize. For example, 108 outcomes with 81 prize
    // outcomes give 27 / 108 * 100 = 25 %. A form with no outcomes gives 0.
    const double q =
        g.ausgaenge > 0 ? static_cast<double>(g.ausgaenge - mitGewinn) / static_cast<double>(g.ausgaenge) * 100.0 : 0.0;
    return "Das System garantiert keinen Gewinnrang. In " + core::Nachkommastellen(q) +
           " % der Fälle wird er verfehlt. Im \"schlimmsten\" Fall gibt es nur " + std::to_string(g.NiedrRang) +
           " Treffer.";
  }
  // The worst case is the last line of the prize table.
  const Preisprofil& p = g.gewinntabelle.back();
  // back() needs a non-empty table; both provers shown push a line of zeros when no profile
  // exists.
  const std::string s13 = Zaehltext(p.treffer[0]), s12 = Zaehltext(p.treffer[1]), s11 = Zaehltext(p.treffer[2]),
                    s10 = Zaehltext(p.treffer[3]);
  // The rank is 14 - NiedrRang, so 13 hits is rank 1 and 10 hits is rank 4.
  std::string satz = "Das System garantiert den " + std::to_string(14 - g.NiedrRang) + ". Gewinnrang und zwar ";
  switch (g.NiedrRang) {
    case 13:
      satz += "sogar " + s13 + "-mal. Zusätzlich " + s12 + "-mal Rang 2, " + s11 + "-mal Rang 3 und " + s10 +
              "-mal Rang 4.";
      break;
    case 12:
      satz += "mindestens " + s12 + "-mal. Zusätzlich " + s11 + "-mal Rang 3 und " + s10 + "-mal Rang 4.";
      break;
    case 11:
      satz += "mindestens " + s11 + "-mal.";
      if (p.treffer[3] > 0) satz += " Zusätzlich " + s10 + "-mal Rang 4.";
      break;
    // GewGar holds only when NiedrRang is 10 or more, so this branch covers NiedrRang 10.
    default:
      satz += "mindestens " + s10 + "-mal.";
      break;
  }
  return satz;
}

}  // namespace rw::systems
