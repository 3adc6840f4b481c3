/*
 * Decides whether the grid's rows can be topped up to fill the last slip, and then does it.
 * ErgaenzungPruefen reads every row, builds the full system over the signs the grid shows
 * (MimikErfassen, then GesMBilden) and removes the rows already present. What is left becomes
 * Ergaenzung::moeglich, and the shortfall against hinzu sets the Art. Meldung turns that Art into
 * the user's text. ErgaenzungAnwenden then appends rows from moeglich in a caller-given order, so
 * it expects the Ergaenzung of the same, unchanged grid.
 */
#include "tipping/reihen_ergaenzen.h"

#include <algorithm>
#include <stdexcept>

#include "core/routines.h"
#include "systems/gesm.h"
#include "systems/mimik_erfassen.h"
#include "tipping/grid_routinen.h"

namespace rw::tipping {

std::string Ergaenzung::Meldung() const {
  switch (art) {
    case Art::Leer:
      return "Diese Funktion setzt bestehende Tippreihen voraus.\r\rIch breche erst einmal ab.";
    case Art::Vollsystem:
      return "Ein Vollsystem lässt sich im Rahmen der Tippstruktur nicht sinnvoll aufstocken.\r\rEs würde "
             "zwangsläufig zu doppelten Reihen führen.";
    case Art::KeineWeitere:
      return "Die Tippstruktur lässt keine einzige weitere Tippreihe zu.\r\rIch muss die Aktion daher abbrechen";
    case Art::NurEine:
      return "Die Tippstruktur lässt nur noch eine weitere Tippreihe zu.\r\rSoll sie hinzugefügt werden?";
    case Art::ZuWenige:
      return "Die Tippstruktur lässt keine ausreichende Anzahl weiterer Tippreihen zu.\r\rSollen die möglichen " +
             std::to_string(D()) + " Reihen hinzugefügt werden?";
    case Art::Genug:
      return {};
  }
  return {};
}

Ergaenzung ErgaenzungPruefen(const core::StringGrid& grid, int vSysGarantieNr, int tps) {
  Ergaenzung e;
  if (grid.IstLeer()) return e;
  if (vSysGarantieNr > 0) {
    e.art = Ergaenzung::Art::Vollsystem;
    return e;
  }
  // Row 0 is the heading row, so the data rows are 1..RowCount - 1.
  e.h = grid.RowCount() - 1;
  if (tps < 1) tps = 1;
  // This is always between 1 and tps. With tps 8 and h 10: 10 % 8 = 2, so hinzu is 6. With h 16
  // the remainder is 0, so hinzu is a whole slip of 8. Because hinzu is at least 1, d == 0 can
  // never count as Genug below.
  e.hinzu = tps - e.h % tps;

  // The rows of the grid, read before anything else.
  std::vector<core::Reihe> vorhanden;
  vorhanden.reserve(static_cast<std::size_t>(e.h));
  for (int r = 1; r <= e.h; ++r) {
    const auto reihe = ReiheAusGrid(grid, r);
    if (!reihe)
      throw core::KonvertierungsFehler("Reihe " + std::to_string(r) +
                                       " der Tabelle enthält nicht 13 Tippzeichen (1, 0 oder 2).");
    vorhanden.push_back(*reihe);
  }
  // Sorting is what lets the binary_search in erase_if work. Duplicate rows in the grid do no harm
  // here.
  std::sort(vorhanden.begin(), vorhanden.end());

  // The full system over the signs each match shows, without the rows the grid holds.
  core::Mimik mimik;
  systems::MimikErfassen(grid, mimik);
  std::vector<core::Reihe> alle = systems::GesMBilden(mimik);
  // erase_if keeps the remaining rows in full-system order, which is the order callers index
  // through folge.
  std::erase_if(alle, [&](core::Reihe r) { return std::binary_search(vorhanden.begin(), vorhanden.end(), r); });
  e.moeglich = std::move(alle);

  const int d = e.D();
  if (d >= e.hinzu)
    e.art = Ergaenzung::Art::Genug;
  else if (d == 0)
    e.art = Ergaenzung::Art::KeineWeitere;
  else if (d == 1)
    e.art = Ergaenzung::Art::NurEine;
  else
    e.art = Ergaenzung::Art::ZuWenige;
  return e;
}

void ErgaenzungAnwenden(core::StringGrid& grid, const Ergaenzung& e, std::span<const std::int32_t> folge, int anzahl) {
  // Every check runs before the grid is touched, so a throw leaves the grid as it was.
  if (anzahl < 0 || anzahl > e.D() || static_cast<int>(folge.size()) < anzahl)
    throw std::invalid_argument("Mehr Reihen zu ergänzen als möglich");
  for (int i = 0; i < anzahl; ++i)
    if (folge[static_cast<std::size_t>(i)] < 0 || folge[static_cast<std::size_t>(i)] >= e.D())
      throw std::invalid_argument("Reihenfolge außerhalb der möglichen Reihen");
  const int h = grid.RowCount() - 1;
  // The + 1 keeps the heading row, and the new rows are h + 1 .. h + anzahl.
  grid.SetRowCount(h + anzahl + 1);
  for (int i = 1; i <= anzahl; ++i)
    TippreiheSchreiben(grid, h + i, e.moeglich[static_cast<std::size_t>(folge[static_cast<std::size_t>(i - 1)])]);
  // Only the new rows get numbers, in the width of the grid's own column 0.
  ZeilennummernSchreiben(grid, h + 1, h + anzahl, grid.ColWidth(0));
}

}  // namespace rw::tipping
