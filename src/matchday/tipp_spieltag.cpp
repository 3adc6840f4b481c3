#include "matchday/tipp_spieltag.h"

#include <cmath>
#include <limits>

#include "core/binary_io.h"
#include "core/day_count.h"
#include "core/file_io.h"
#include "core/number_text.h"
#include "core/routines.h"

namespace rw::matchday {

TSpieltag SpieltagDateiLesen(const std::string& datei) {
  const std::vector<std::uint8_t> bytes = core::DateiAnfangLesen(datei, TSpieltag::kSize);
  try {
    return TSpieltag::Lesen(bytes);
  } catch (const core::RecordFehler& e) {
    throw core::DateiFehler("Der Spieltag \"" + datei + "\" kann nicht gelesen werden. " + e.what());
  }
}

std::string AnpfiffText(double tagzahl) {
  const std::string tag = core::WeekdayAbbrev(tagzahl);
  if (tag.empty()) return {};
  return tag + " " + core::FormatHourMinute(tagzahl);
}

namespace {
// Goals as shown; a negative count (no result in goals) shows as "-", never as "-1".
std::string ToreText(std::int32_t tore) { return tore < 0 ? std::string("-") : std::to_string(tore); }
}  // namespace

TippSpieltag TippSpieltagUebernehmen(TSpieltag sp) {
  TippSpieltag t;
  SpieltagAnzeige& anz = t.anzeige;
  std::array<core::Reihe, 4>& tendM = t.TendM;
  for (int a = 1; a <= core::kSpiele; ++a) {
    SpielAnzeige& z = anz.spiel[static_cast<std::size_t>(a)];
    z.paarung = sp.team[a][1] + " - " + sp.team[a][2];
    for (int k = 1; k <= 3; ++k) {
      z.quote[static_cast<std::size_t>(k)] = core::FormatFixed(sp.tendenz[a][k], 2);
      // Class 4 is shown and counted as class 3.
      if (sp.tendnum[a][k] == 4) sp.tendnum[a][k] = 3;
      const int c = sp.tendnum[a][k];
      if (c >= 1 && c <= 3) {
        z.klasse[static_cast<std::size_t>(k)] = c;
        tendM[static_cast<std::size_t>(c)] |= core::CodeBit(core::Code(a, k));
      }
    }
    if (sp.auslosung[a]) {
      z.zeitGefaerbt = true;
      z.zeitFarbe = kFarbeAusgelost;
    }
    if (sp.spEnde[a]) {
      z.zeit = ToreText(sp.ergebnis[a][1]) + " : " + ToreText(sp.ergebnis[a][2]);
      z.zeitGefaerbt = true;
      z.zeitFarbe = kFarbeBeendet;
      z.zeitGroesse = 9;
      z.zeitFett = true;
    } else if (sp.anpfiff[a] > 0) {
      z.zeit = AnpfiffText(sp.anpfiff[a]);
      z.zeitGefaerbt = true;
      z.zeitFarbe = kFarbeAnpfiff;
    }
  }
  anz.datum = core::FormatDate(sp.datum);

  t.spieltag = std::move(sp);
  return t;
}

namespace {

// A goal field: "E" or "A" (no result in goals) -> -1, "", "-", "---" -> 0, else the number.
std::int32_t Tore(const std::string& text, int spiel) {
  const std::string_view t = core::Trim(text);
  if (t == "E" || t == "A") return -1;
  try {
    return core::TRAnzahl(t);
  } catch (const core::KonvertierungsFehler&) {
    throw core::KonvertierungsFehler("Spiel " + std::to_string(spiel) + ": \"" + text + "\" ist keine Torzahl.");
  }
}

std::int8_t Kleinzahl(const std::string& text, const char* was) {
  int n = 0;
  try {
    n = core::TRAnzahl(core::Trim(text));
  } catch (const core::KonvertierungsFehler&) {
    n = std::numeric_limits<int>::min();
  }
  if (n < std::numeric_limits<std::int8_t>::min() || n > std::numeric_limits<std::int8_t>::max())
    throw core::KonvertierungsFehler(std::string(was) + ": \"" + text + "\" ist keine gültige Anzahl.");
  return static_cast<std::int8_t>(n);
}

}  // namespace

TSpieltag SpieltagMitErgebnissen(const TSpieltag& gelesen, const ErgebnisStand& stand) {
  TSpieltag s = gelesen;
  std::array<std::int8_t, 5> z{};
  for (int a = 1; a <= core::kSpiele; ++a) {
    const SpielErgebnis& e = stand.spiel[static_cast<std::size_t>(a)];
    const std::string_view zeichen = core::Trim(e.zeichen);
    int ziffer = 0;
    if (!(zeichen.empty() || zeichen == "-" || zeichen == "---")) {
      const auto index = zeichen.size() == 1 ? core::SignIndexOfChar(zeichen[0]) : std::nullopt;
      if (!index)
        throw core::KonvertierungsFehler("Spiel " + std::to_string(a) + ": \"" + e.zeichen +
                                         "\" ist kein Tippzeichen (1, 0 oder 2).");
      ziffer = core::SignDigitOfIndex(*index);
      // The result counts for the tendency class of its outcome; class 4 apart from class 3.
      const int c = gelesen.tendnum[a][*index];
      if (c >= 1 && c <= 4) ++z[static_cast<std::size_t>(c)];
    }
    s.ergebnis[a][1] = Tore(e.heim, a);
    s.ergebnis[a][2] = Tore(e.gast, a);
    s.toto[a] = static_cast<std::uint8_t>(ziffer);
    s.spEnde[a] = e.ende;
  }
  s.Umsatz = stand.Umsatz;
  for (int r = 1; r <= 4; ++r) s.Quoten[r] = stand.Quoten[static_cast<std::size_t>(r)];
  const std::string_view qf = core::Trim(stand.qFaktor);
  if (qf.empty() || qf == "-" || qf == "---") {
    s.QFaktor = 0;
  } else {
    const auto wert = core::ParseNumber(std::string(qf));
    if (!wert) throw core::KonvertierungsFehler("Der Q-Faktor \"" + stand.qFaktor + "\" ist keine Zahl.");
    s.QFaktor = *wert;
  }
  s.tzWechsel = Kleinzahl(stand.tzWechsel, "Zeichenwechsel");
  for (int i = 1; i <= 3; ++i) s.tzAnzahl[i] = Kleinzahl(stand.tzAnzahl[static_cast<std::size_t>(i)], "Zeichenanzahl");
  for (int c = 1; c <= 4; ++c) s.tendAnzahl[c] = z[static_cast<std::size_t>(c)];
  return s;
}

bool SpieltagSpeichern(const std::string& datei, const TSpieltag& gelesen, const ErgebnisStand& stand) {
  if (datei.empty()) return false;
  const std::vector<std::uint8_t> bytes = SpieltagMitErgebnissen(gelesen, stand).Schreiben();
  core::DateiAtomarSchreiben(datei, bytes);
  return true;
}

}  // namespace rw::matchday
