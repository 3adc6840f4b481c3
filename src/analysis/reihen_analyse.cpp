#include "analysis/reihen_analyse.h"

#include <stdexcept>
#include <string>

#include "core/lookup_tables.h"
#include "systems/sys_intern.h"

namespace rw::analysis {

namespace {

// Values per free match (two- and three-ways) in match order: the outcome space of the proof.
std::vector<int> Werte(const Reihenstruktur& s) {
  std::vector<int> werte;
  for (int k = 1; k <= core::kSpiele; ++k)
    if (s.mimik[static_cast<std::size_t>(k)].anz >= 2) werte.push_back(s.mimik[static_cast<std::size_t>(k)].anz);
  return werte;
}

}  // namespace

std::int64_t Reihenstruktur::Ausgaenge() const {
  std::int64_t w = 1;
  for (int k = 1; k <= core::kSpiele; ++k) w *= mimik[static_cast<std::size_t>(k)].anz;
  return w;
}

Reihenstruktur StrukturErfassen(const std::vector<core::Reihe>& reihen) {
  Reihenstruktur s;
  core::Reihe alle = 0;
  for (core::Reihe r : reihen) alle |= r;
  if (reihen.empty()) return s;
  for (int k = 1; k <= core::kSpiele; ++k) {
    core::TMimik& m = s.mimik[static_cast<std::size_t>(k)];
    // The signs in the order "1", "2", "0", as a two-way lists them.
    for (int zeichen : {1, 3, 2})
      if (alle & core::CodeBit(core::Code(k, zeichen))) {
        m.m.insert(static_cast<unsigned char>(core::SignCharOfIndex(zeichen)));
        ++m.anz;
        if (m.anz <= 2) m.arr[static_cast<std::size_t>(m.anz)] = static_cast<std::uint8_t>(core::Code(k, zeichen));
      }
    core::ArtSetzen(m);
    if (m.dw)
      for (std::size_t z = 1; z <= 3; ++z)
        m.arr[z] = static_cast<std::uint8_t>(core::tr39_123[static_cast<std::size_t>(k)][z]);
    s.Baenke[static_cast<std::size_t>(k)] = m.bank;
    s.ZWe[static_cast<std::size_t>(k)] = m.zw;
    s.baenke += m.bank;
    s.zw += m.zw;
    s.dw += m.dw;
  }
  return s;
}

core::Reihe Ausgang(const Reihenstruktur& s, std::int64_t a) {
  core::Reihe r = 0;
  for (int k = core::kSpiele; k >= 1; --k) {
    const core::TMimik& m = s.mimik[static_cast<std::size_t>(k)];
    if (m.anz <= 0) continue;
    r |= core::CodeBit(m.arr[static_cast<std::size_t>(a % m.anz) + 1]);
    a /= m.anz;
  }
  return r;
}

std::int64_t AusgangsNummer(const Reihenstruktur& s, core::Reihe reihe) {
  std::int64_t x = 0;
  for (int k = 1; k <= core::kSpiele; ++k) {
    const core::TMimik& m = s.mimik[static_cast<std::size_t>(k)];
    int v = -1;
    for (int i = 1; i <= m.anz; ++i)
      if (reihe & core::CodeBit(m.arr[static_cast<std::size_t>(i)])) v = i - 1;
    if (v < 0) return -1;
    x = x * m.anz + v;
  }
  return x;
}

systems::Garantie VSysGarantieErgebnis(int nr, std::int64_t h) {
  const systems::TVSysGarantie& e = systems::VSysGarantie.at(static_cast<std::size_t>(nr));
  systems::Garantie g;
  g.form = {e.zw, e.dw};
  g.reihen = h;
  g.ausgaenge = e.tr;
  g.tranz13[13] = e.tr;
  g.gewinntabelle.push_back({{e.z[0], e.z[1], e.z[2], e.z[3]}, e.tr});
  systems::GarantieProof(g);
  return g;
}

Analyse ReihenAnalyse(const std::vector<core::Reihe>& reihen, int VSysGarantieNr,
                      const systems::Fortschritt& fortschritt) {
  Analyse a;
  const std::int64_t h = static_cast<std::int64_t>(reihen.size());
  for (std::size_t i = 0; i < reihen.size(); ++i)
    if (!core::IstTippreihe(reihen[i]))
      throw std::invalid_argument("Die Reihe " + std::to_string(i + 1) +
                                  " enthält nicht 13 Tippzeichen (1, 0 oder 2).");
  a.struktur = StrukturErfassen(reihen);
  a.verteilung = tipping::VerteilungAusReihen(reihen);

  // Known full system by origin: the table entry, whatever the rows look like.
  if (VSysGarantieNr > 0 && VSysGarantieNr <= systems::kVSysGarantieAnz) {
    a.antwort = Analyse::Antwort::Herkunft;
    a.tabellenNr = VSysGarantieNr;
    a.garantie = VSysGarantieErgebnis(VSysGarantieNr, h);
    return a;
  }
  const std::int64_t w = a.struktur.Ausgaenge();
  std::vector<std::int64_t> nummern;
  nummern.reserve(reihen.size());
  for (core::Reihe r : reihen) nummern.push_back(AusgangsNummer(a.struktur, r));

  // Known full system by shape: h rows of a structure with h outcomes are its full system only
  // when none repeats.
  if (h > 0 && h == w) {
    const int nr = systems::VSysGarantieNummer(a.struktur.zw, a.struktur.dw);
    if (nr > 0) {
      std::vector<bool> gesehen(static_cast<std::size_t>(w));
      bool verschieden = true;
      for (std::int64_t x : nummern) {
        if (gesehen[static_cast<std::size_t>(x)]) {
          verschieden = false;
          break;
        }
        gesehen[static_cast<std::size_t>(x)] = true;
      }
      if (verschieden) {
        a.antwort = Analyse::Antwort::Form;
        a.tabellenNr = nr;
        a.garantie = VSysGarantieErgebnis(nr, h);
        return a;
      }
    }
  }

  a.antwort = Analyse::Antwort::Aufzaehlung;
  if (h == 0) {
    // Nothing to count: no outcome at all.
    a.garantie.NiedrRang = 14;
    a.garantie.GewGar = true;
    return a;
  }
  std::vector<std::int64_t> ohne;
  std::optional<systems::Garantie> g = systems::AusgaengeBeweisen(Werte(a.struktur), nummern, fortschritt, &ohne);
  if (!g) {
    a.abgebrochen = true;
    return a;
  }
  a.garantie = std::move(*g);
  a.ohneGewinn.reserve(ohne.size());
  for (std::int64_t x : ohne) a.ohneGewinn.push_back(Ausgang(a.struktur, x));
  return a;
}

}  // namespace rw::analysis
