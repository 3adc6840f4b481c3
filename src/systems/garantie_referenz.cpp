/*
 * Proves a system by brute force. Each row becomes a set of codes, every outcome of the form is
 * listed through GesMBilden(SystemMimik), and each outcome is compared with each row.
 * AusgangsBilder keeps, per outcome, the best hit count and the number of rows with each hit
 * count. SystemBeweisen folds these into a Garantie whose prize lines are grouped by exact counts.
 * GewinntabelleNachWerten builds the table instead by grouping on a combined weight.
 */
#include "systems/garantie_referenz.h"

#include <algorithm>
#include <map>

#include "core/lookup_tables.h"
#include "systems/gesm.h"

namespace rw::systems::referenz {

std::vector<AusgangsBild> AusgangsBilder(const Systemform& form, const std::vector<SystemReihe>& reihen) {
  const int n = form.Positionen();
  // Rows as sets: each code through Tr15, bankers on their first code.
  std::vector<core::Reihe> tippM;
  for (const SystemReihe& r : reihen) {
    core::Reihe m = 0;
    // Position p uses the code Tr15[p][code]. Every position after the system gets 3p - 2, which
    // is the first code SystemMimik gives a banker, so bankers always hit.
    for (int p = 1; p <= n; ++p) m |= core::CodeBit(core::Tr15[p][r[static_cast<std::size_t>(p - 1)]]);
    for (int p = n + 1; p <= core::kSpiele; ++p) m |= core::CodeBit(3 * p - 2);
    tippM.push_back(m);
  }
  const std::vector<core::Reihe> gesM = GesMBilden(SystemMimik(form.zw, form.dw));
  std::vector<AusgangsBild> bilder(gesM.size());
  // The work grows with outcomes times rows.
  for (std::size_t a = 0; a < gesM.size(); ++a) {
    for (core::Reihe t : tippM) {
      const int c = core::Treffer(gesM[a], t);
      // best starts at 0, so with no rows it stays 0 and detail stays all zero.
      bilder[a].best = std::max(bilder[a].best, c);
      ++bilder[a].detail[static_cast<std::size_t>(c)];
    }
  }
  return bilder;
}

Garantie SystemBeweisen(const Systemform& form, const std::vector<SystemReihe>& reihen) {
  const std::vector<AusgangsBild> bilder = AusgangsBilder(form, reihen);
  Garantie g;
  g.form = form;
  g.reihen = static_cast<std::int64_t>(reihen.size());
  g.ausgaenge = static_cast<std::int64_t>(bilder.size());
  // std::greater orders the 13, 12, 11, 10 arrays in falling lexicographic order, so lines with
  // more 13-hit rows come first.
  std::map<std::array<std::int64_t, 4>, std::int64_t, std::greater<>> gruppen;
  for (const AusgangsBild& b : bilder) {
    ++g.tranz13[static_cast<std::size_t>(b.best)];
    const std::array<std::int64_t, 4> t{b.detail[13], b.detail[12], b.detail[11], b.detail[10]};
    // An outcome with no row at 10 or more hits forms no line.
    if (t != std::array<std::int64_t, 4>{}) ++gruppen[t];
  }
  for (const auto& [t, k] : gruppen) g.gewinntabelle.push_back({t, k});
  // With no prize outcome, the single line of zeros holds every outcome, so the table is never
  // empty.
  if (g.gewinntabelle.empty()) g.gewinntabelle.push_back({{0, 0, 0, 0}, g.ausgaenge});
  GarantieProof(g);
  return g;
}

std::vector<Preisprofil> GewinntabelleNachWerten(const std::vector<AusgangsBild>& bilder) {
  std::vector<std::int64_t> werte(bilder.size());
  for (std::size_t a = 0; a < bilder.size(); ++a)
    for (int f = 10; f <= 13; ++f) werte[a] += core::Multi[f] * bilder[a].detail[static_cast<std::size_t>(f)];
  std::vector<Preisprofil> tabelle;
  // Each pass takes the largest weight left, collects its outcomes and sets their weights to 0.
  // For the weights {5, 5, 0}, one line holds 2 outcomes and then the loop stops. Zero-weight
  // outcomes form a line only when every weight is 0, and an empty input yields one empty line.
  std::int64_t z = werte.empty() ? 0 : *std::max_element(werte.begin(), werte.end());
  do {
    Preisprofil p;
    std::size_t erster = bilder.size();
    for (std::size_t a = 0; a < bilder.size(); ++a)
      if (werte[a] == z) {
        // The line shows the counts of the first outcome with this weight.
        if (erster == bilder.size()) erster = a;
        ++p.ausgaenge;
        werte[a] = 0;
      }
    if (erster < bilder.size())
      for (int k = 0; k < 4; ++k)
        p.treffer[static_cast<std::size_t>(k)] = bilder[erster].detail[static_cast<std::size_t>(13 - k)];
    tabelle.push_back(p);
    z = werte.empty() ? 0 : *std::max_element(werte.begin(), werte.end());
  } while (z > 0);
  return tabelle;
}

}  // namespace rw::systems::referenz
