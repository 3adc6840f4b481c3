#include "analysis/analyse_anzeige.h"

#include "core/number_text.h"
#include "core/routines.h"
#include "systems/garantie_anzeige.h"

namespace rw::analysis {

namespace {

std::string Anteil(std::int64_t k, std::int64_t w) {
  return core::Nachkommastellen(static_cast<double>(k) / static_cast<double>(w) * 100.0);
}

std::string Zahl(std::int64_t n) { return core::FormatThousandsInt(n); }

}  // namespace

void TabellenLeeren(core::StringGrid& g2, core::StringGrid& g3) {
  core::GridLoeschen(g2);
  core::GridLoeschen(g3);
}

void ErgebnisSchreiben(core::StringGrid& g2, core::StringGrid& g3, const Analyse& a) {
  if (a.abgebrochen) return;
  const systems::Garantie& g = a.garantie;
  if (a.tabellenNr > 0) {
    const systems::Preisprofil& p = g.gewinntabelle.front();
    if (g3.RowCount() < 2) g3.SetRowCount(2);
    for (int c = 0; c < 4; ++c) g3.SetCell(c, 1, Zahl(p.treffer[static_cast<std::size_t>(c)]));
    g3.SetCell(4, 1, Zahl(p.ausgaenge));
    g3.SetCell(5, 1, Anteil(p.ausgaenge, g.ausgaenge));
    g2.SetCell(1, 1, Zahl(p.ausgaenge));
    g2.SetCell(2, 1, Anteil(p.ausgaenge, g.ausgaenge));
    return;
  }
  if (g.ausgaenge <= 0) return;
  systems::UebersichtSchreiben(g2, g);
  g3.SetRowCount(static_cast<int>(g.gewinntabelle.size()) + 1);
  int zeile = 0;
  for (const systems::Preisprofil& p : g.gewinntabelle) {
    ++zeile;
    for (int c = 0; c < 4; ++c) {
      const std::int64_t n = p.treffer[static_cast<std::size_t>(c)];
      g3.SetCell(c, zeile, n == 0 ? "-" : Zahl(n));
    }
    g3.SetCell(4, zeile, Zahl(p.ausgaenge));
    g3.SetCell(5, zeile, Anteil(p.ausgaenge, g.ausgaenge));
  }
}

}  // namespace rw::analysis
