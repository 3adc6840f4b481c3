#include "filter/filter_lauf.h"

#include <algorithm>
#include <cctype>

#include "matchday/quotenfaktor.h"

namespace rw::filter {

namespace {

// The rows of the current stage inside the span go on; the others are counted.
template <typename Zaehler>
std::vector<core::Reihe> Stufe(const std::vector<core::Reihe>& rein, std::pair<int, int> spanne, Zaehler zaehlen,
                               std::int64_t& raus) {
  std::vector<core::Reihe> weiter;
  weiter.reserve(rein.size());
  for (core::Reihe r : rein) {
    const int n = zaehlen(r);
    if (n >= spanne.first && n <= spanne.second)
      weiter.push_back(r);
    else
      ++raus;
  }
  return weiter;
}

// Whether all six fields of rows erste..erste+2 hold numbers; the ranges go into `sp`.
bool SpannenLesen(const FilterEinstellungen& e, int erste, std::array<std::pair<int, int>, 4>& sp) {
  for (int a = 1; a <= 3; ++a) {
    const auto s = Spanne(e.spannen[erste + a - 1][1], e.spannen[erste + a - 1][2]);
    if (!s) return false;
    sp[a] = *s;
  }
  return true;
}

}  // namespace

FilterEinstellungen StandardEinstellungen() {
  FilterEinstellungen e;
  const std::array<std::array<const char*, 2>, 3> werte{{{"5", "9"}, {"2", "6"}, {"2", "5"}}};
  for (int zeile = 1; zeile <= 6; ++zeile)
    for (int spalte = 1; spalte <= 2; ++spalte) e.spannen[zeile][spalte] = werte[(zeile - 1) % 3][spalte - 1];
  return e;
}

FilterEinstellungen EinstellungenAus(const TFilPara& f) {
  FilterEinstellungen e;
  e.tz = f.gr[1];
  e.qf = f.gr[2];
  e.kon = f.gr[3];
  e.ten = f.gr[4];
  e.spannen = f.spvalue;
  e.qfPos1 = f.slQFPos[1];
  e.qfPos2 = f.slQFPos[2];
  e.konMax = f.slKon;
  return e;
}

std::optional<std::pair<int, int>> Spanne(const std::string& min, const std::string& max) {
  auto zahl = [](const std::string& t) -> std::optional<int> {
    if (t.empty()) return std::nullopt;
    long long x = 0;
    for (unsigned char c : t) {
      if (!std::isdigit(c)) return std::nullopt;
      x = std::min<long long>(x * 10 + (c - '0'), 255);
    }
    return static_cast<int>(x);
  };
  const auto a = zahl(min), b = zahl(max);
  if (!a || !b) return std::nullopt;
  return std::pair{*a, *b};
}

std::int64_t FilterErgebnis::Gesamt() const {
  std::int64_t s = 0;
  for (int i = 1; i <= 9; ++i) s += raus[static_cast<std::size_t>(i)];
  return s;
}

double QFWert(const matchday::TSpieltag& sp, core::Reihe reihe) {
  double q = matchday::kAlleReihen;
  for (int z = 1; z <= core::kCodes; ++z)
    if (reihe & core::CodeBit(z)) q *= sp.tendenz[core::Spielnummer(z)][core::WelchesTZ(z)] / 100.0;
  return q;
}

FilterErgebnis FilterLauf(const std::vector<core::Reihe>& eingang, const FilterEinstellungen& e,
                          const FilterSpieltag& sp, core::Zufallsgenerator& zufall, const Fortschritt& fortschritt) {
  FilterErgebnis f;
  std::vector<core::Reihe> stufe = eingang;
  std::array<std::pair<int, int>, 4> spannen{};

  if (e.tz) {
    if (!SpannenLesen(e, 1, spannen)) {
      f.meldungen.emplace_back(kSpannenTZ);
      f.beendet = true;
      return f;
    }
    for (int a = 1; a <= 3; ++a)
      stufe = Stufe(
          stufe, spannen[a], [a](core::Reihe r) { return core::ZeichenAnzahl(r, a); }, f.raus[a]);
    f.tzGezeigt = true;
    f.stufe += 3;
  }

  if (e.ten) {
    if (!sp.spieltag) {
      f.meldungen.emplace_back(kTenOhneSpieltag);
    } else if (!SpannenLesen(e, 4, spannen)) {
      f.meldungen.emplace_back(kSpannenTen);
      f.beendet = true;
      return f;
    } else {
      for (int a = 1; a <= 3; ++a) {
        const core::Reihe klasse = sp.TendM[static_cast<std::size_t>(a)];
        stufe = Stufe(
            stufe, spannen[a], [klasse](core::Reihe r) { return core::Anzahl(r & klasse); },
            f.raus[static_cast<std::size_t>(a + 6)]);
      }
      f.tenGezeigt = true;
      f.stufe += 3;
    }
  }

  if (e.qf) {
    bool fehlgeschlagen = false;
    if (!sp.spieltag) {
      f.meldungen.emplace_back(kQFOhneSpieltag);
      fehlgeschlagen = true;
    }
    const double unten = e.qfPos1 / 10.0, oben = e.qfPos2 / 10.0;
    if (!(unten < oben)) {
      f.meldungen.emplace_back(kQFDifferenz);
      fehlgeschlagen = true;
    }
    if (!fehlgeschlagen) {
      std::vector<core::Reihe> weiter;
      weiter.reserve(stufe.size());
      for (core::Reihe r : stufe) {
        const double q = QFWert(*sp.spieltag, r);
        if (q < unten)
          ++f.raus[4];
        else if (q > oben)
          ++f.raus[5];
        else
          weiter.push_back(r);
      }
      stufe = std::move(weiter);
      f.qfGezeigt = true;
      ++f.stufe;
    }
  }

  if (e.kon) {
    const std::vector<std::int32_t> folge = KongruenzReihenfolge(stufe.size(), zufall);
    KongruenzErgebnis k = KongruenzFiltern(stufe, e.konMax, folge, fortschritt);
    if (k.abgebrochen) {
      f.abgebrochen = true;
      return f;
    }
    f.raus[6] = k.entfernt;
    stufe = std::move(k.behalten);
    f.konGezeigt = true;
    ++f.stufe;
  }

  f.ergebnis = std::move(stufe);
  return f;
}

}  // namespace rw::filter
