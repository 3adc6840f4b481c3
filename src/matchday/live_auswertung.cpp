/*
 * Keeps the live result state of a match day in LiveStand and evaluates the open slips against it.
 * A match day read from file seeds the state; score entries and ended toggles then move each
 * match's sign with its goals, except for matches showing "E". Auswerten builds two row sets from
 * the state: the result row with one element per match, and the chance set where open matches keep
 * all three outcomes. It then counts each slip's hits and winnings against both.
 */
#include "matchday/live_auswertung.h"

#include <algorithm>
#include <bit>

#include "core/number_text.h"

namespace rw::matchday {
namespace {

constexpr double kViertelstunde = 0.0104166667;  // 15 minutes in days
constexpr double kSpieldauer = 0.0798611111;     // 115 minutes in days

// The single code bit of match `spiel` for the outcome named by a sign digit (1, 0 or 2); result
// rows are built from these.
core::Reihe Ergebniselement(int spiel, int ziffer) {
  return core::CodeBit(core::Code(spiel, core::SignIndexOfDigit(ziffer)));
}

core::Reihe GanzesSpiel(int spiel) {
  return core::CodeBit(core::Code(spiel, 1)) | core::CodeBit(core::Code(spiel, 2)) |
         core::CodeBit(core::Code(spiel, 3));
}

}  // namespace

// Example: a kick-off 10 minutes from now is within the quarter hour, so Gleich; one 20 minutes
// ago is inside the 115-minute span, so Laeuft; one 2 hours ago is Vorbei.
AnpfiffPhase Anpfiffphase(double anpfiff, double jetzt) {
  if (anpfiff > jetzt + kViertelstunde) return AnpfiffPhase::Spaeter;
  if (anpfiff > jetzt) return AnpfiffPhase::Gleich;
  // Both comparisons are strict: a match kicking off exactly now counts as over.
  if (jetzt < anpfiff + kSpieldauer && jetzt > anpfiff) return AnpfiffPhase::Laeuft;
  return AnpfiffPhase::Vorbei;
}

core::Farbe AnpfiffFarbe(AnpfiffPhase p) {
  switch (p) {
    case AnpfiffPhase::Spaeter:
      return core::RGB(0x16, 0x86, 0xBC);
    case AnpfiffPhase::Gleich:
      return core::RGB(0x16, 0xBC, 0x8E);
    case AnpfiffPhase::Laeuft:
      return core::RGB(0xFF, 0xFF, 0x80);
    case AnpfiffPhase::Vorbei:
      break;
  }
  return core::RGB(0x06, 0x39, 0x57);
}

core::Farbe AnpfiffSchrift(AnpfiffPhase p) {
  return p == AnpfiffPhase::Laeuft ? core::RGB(0, 0, 0) : core::RGB(0xFF, 0xFF, 0xFF);
}

void LiveStand::SpieltagUebernehmen(const TSpieltag& sp, double jetzt) {
  for (int a = 1; a <= core::kSpiele; ++a) {
    SpielStand& s = spiel[a];
    // Each match starts from a blank state, so no goals, flags or sign of the previous match day
    // survive.
    s = SpielStand{};
    // A negative goal count is no result in goals: the field shows "E" (kept as -1).
    for (int b = 1; b <= 2; ++b) s.tore[b] = sp.ergebnis[a][b] < 0 ? -1 : std::min<int>(sp.ergebnis[a][b], kMaxTore);
    // The sign is the file's toto sign, also where goals would give another one.
    s.zeichen = sp.toto[a] <= 2 ? sp.toto[a] : 0;
    s.ende = sp.spEnde[a];
    s.auslosung = sp.auslosung[a];
  }
  // The extremes are replaced only when this match day has tendencies; otherwise those of the day
  // read before stay.
  if (std::optional<Extreme> e = matchday::QExtrem(sp)) QExtrem = e;
  spTagsDatum = sp.datum;
  // Example: a match day dated 100.0 read at jetzt 101.5 keeps the current quotas and turnover;
  // read at 102.0, it gives its own.
  quotenUebernommen = jetzt >= sp.datum + kQuotenAbTagen;
  if (quotenUebernommen) {
    Umsatz = sp.Umsatz;
    PufQuoten = sp.Quoten;
  }
}

void LiveStand::TorSetzen(int a, int seite, int tore) {
  SpielStand& s = spiel[a];
  s.tore[seite] = std::clamp(tore, 0, kMaxTore);
  // A field showing "E" (-1) counts as 0 here: with home "E" and away set to 2 the sign is
  // TorChange(0, 2) = 2.
  s.zeichen = TorChange(std::max(s.tore[1], 0), std::max(s.tore[2], 0));
}

void LiveStand::Umschalten(int a, bool ende) {
  SpielStand& s = spiel[a];
  s.ende = ende;
  // A match without goals keeps the toto sign of the match day.
  if (!s.ohneTore()) s.zeichen = TorChange(std::max(s.tore[1], 0), std::max(s.tore[2], 0));
}

void LiveStand::SpieltagStart() {
  for (int a = 1; a <= core::kSpiele; ++a) {
    SpielStand& s = spiel[a];
    s.ende = false;
    // Setting an up-down to 0 changes nothing where it already stands there, so a field
    // showing "E" keeps it and its match keeps the toto sign.
    if (s.ohneTore()) continue;
    // Only the away field can still be -1 here, since home -1 was skipped above. It stays "E"
    // while home goes to 0, and the sign becomes TorChange(0, 0) = 0.
    for (int b = 1; b <= 2; ++b) s.tore[b] = s.tore[b] < 0 ? -1 : 0;
    s.zeichen = TorChange(std::max(s.tore[1], 0), std::max(s.tore[2], 0));
  }
}

void LiveStand::OhneToreBeenden() {
  for (int a = 1; a <= core::kSpiele; ++a)
    if (spiel[a].ohneTore()) Umschalten(a, true);
}

core::Farbe LiveStand::Statusfarbe(int a) const {
  if (spiel[a].auslosung) return kStatusAusgelost;
  return spiel[a].ende ? kStatusEnde : kStatusOffen;
}

std::uint16_t LiveStand::MspEnde() const {
  std::uint16_t m = 0;
  for (int a = 1; a <= core::kSpiele; ++a)
    if (spiel[a].ende) m = static_cast<std::uint16_t>(m | (1u << a));
  return m;
}

int LiveStand::Gesperrt() const { return std::popcount(MspEnde()); }

core::Reihe LiveStand::MGewReihe() const {
  core::Reihe r = 0;
  for (int a = 1; a <= core::kSpiele; ++a) r |= Ergebniselement(a, spiel[a].zeichen);
  return r;
}

core::Reihe LiveStand::MChance() const {
  core::Reihe r = 0;
  // Example: with only match 1 ended on sign 1, match 1 adds one bit and matches 2..13 add three
  // each, 37 bits in all.
  for (int a = 1; a <= core::kSpiele; ++a) r |= spiel[a].ende ? Ergebniselement(a, spiel[a].zeichen) : GanzesSpiel(a);
  return r;
}

ZeichenStatistik ZeichenZaehlen(const LiveStand& st) {
  ZeichenStatistik z;
  for (int a = 1; a <= core::kSpiele; ++a) {
    ++z.tz[static_cast<std::size_t>(core::SignIndexOfDigit(st.spiel[a].zeichen))];
    // Counting from match 2 compares each adjacent pair once: the signs 1, 1, 0 give one change.
    if (a >= 2 && st.spiel[a].zeichen != st.spiel[a - 1].zeichen) ++z.wechsel;
  }
  return z;
}

QFSpanne QFSpanneBerechnen(const TSpieltag& sp, const LiveStand& st) {
  QFSpanne s;
  if (!HatTendenzen(sp)) return s;
  s.q = *QF(sp, st.MGewReihe());
  const Extreme ex = QExtrem(sp).value_or(Extreme{});
  double hoch = 1, tief = 1;
  for (int a = 1; a <= core::kSpiele; ++a) {
    if (st.spiel[a].ende) {
      const double t = sp.tendenz[a][core::SignIndexOfDigit(st.spiel[a].zeichen)] / 100;
      hoch *= t;
      tief *= t;
    } else {
      // Example: with all 13 matches open, a highest tendency of 50 and a lowest of 20 give qmax =
      // 0.5^13 * 3^13 ≈ 194.6 and qmin = 0.6^13 ≈ 0.0013.
      hoch *= ex[static_cast<std::size_t>(a)][1] / 100;
      tief *= ex[static_cast<std::size_t>(a)][2] / 100;
    }
  }
  s.qmax = hoch * kAlleReihen;
  s.qmin = tief * kAlleReihen;
  return s;
}

std::string QFText(double q) { return core::FormatFixed(q, q > 0.1 ? 2 : 4); }

std::string QuoteText(const Feld<double, 4>& quoten, int rang) {
  if (quoten[4] <= 0) return {};
  if (quoten[static_cast<std::size_t>(rang)] <= 0) return "unbesetzt";
  return core::FormatFixed(quoten[static_cast<std::size_t>(rang)], 2);
}

double RangGewinn(const Feld<double, 4>& quoten, int rang, int anzahl) {
  const double q = quoten[static_cast<std::size_t>(rang)];
  if (quoten[4] <= 0 || anzahl <= 0 || q <= 0) return 0;
  return anzahl * q;
}

Auswertung Auswerten(const LiveStand& st, const TSpieltag* sp, const std::vector<std::vector<core::Reihe>>& scheine) {
  Auswertung w;
  w.MspEnde = st.MspEnde();
  w.offen = !st.AlleBeendet();
  w.zeichen = ZeichenZaehlen(st);
  if (sp) w.qf = QFSpanneBerechnen(*sp, st);
  const core::Reihe gew = st.MGewReihe();
  const core::Reihe chance = st.MChance();
  w.scheine.reserve(scheine.size());
  for (const std::vector<core::Reihe>& reihen : scheine) {
    ScheinAuswertung s;
    s.richtig.resize(reihen.size());
    // Reachable hits are worked out only while a match is open; once all have ended, the chance
    // vectors stay empty and chanceAnz stays zero.
    if (w.offen) s.chance.resize(reihen.size());
    for (std::size_t i = 0; i < reihen.size(); ++i) {
      const int h = core::Treffer(reihen[i], gew);
      s.richtig[i] = static_cast<std::uint8_t>(h);
      ++s.richtigAnz[static_cast<std::size_t>(h)];
      if (w.offen) {
        const int c = core::Treffer(reihen[i], chance);
        s.chance[i] = static_cast<std::uint8_t>(c);
        ++s.chanceAnz[static_cast<std::size_t>(c)];
      }
    }
    for (int k = 1; k <= 4; ++k) {
      // A row counts in the rank of its own hits only.
      const int n = s.richtigAnz[static_cast<std::size_t>(14 - k)];
      s.rangAnzahl[k] = n;
      s.gewinn[k] = RangGewinn(st.PufQuoten, k, n);
      // Only paid ranks enter the totals; an unpaid rank's winnings are 0, so adding them to
      // tippGewinn changes nothing.
      if (s.gewinn[k] > 0) {
        w.RangGewGesAnz[k] += n;
        w.RangGewGesEuro[k] += s.gewinn[k];
        w.GewinnGesEuro += s.gewinn[k];
      }
      s.tippGewinn += s.gewinn[k];
    }
    for (std::size_t h = 0; h < 14; ++h) {
      w.richtigGes[h] += s.richtigAnz[h];
      w.chanceGes[h] += s.chanceAnz[h];
    }
    w.scheine.push_back(std::move(s));
  }
  return w;
}

TTippProfil MakeTippProfil(const std::vector<core::Reihe>& reihen) {
  TTippProfil p;
  for (core::Reihe r : reihen)
    for (core::Reihe rest = r; rest != 0; rest &= rest - 1) {
      const int code = std::countr_zero(rest);
      if (code < 1 || code > core::kCodes) continue;
      ++p.tz[core::Spielnummer(code)][core::WelchesTZ(code)];
    }
  const auto zeilen = static_cast<std::int32_t>(reihen.size());
  for (int a = 1; a <= core::kSpiele; ++a) {
    int i = 0;
    for (int k = 1; k <= 3; ++k) {
      if (p.tz[a][k] <= 0) continue;
      ++i;
      p.m102[a] = static_cast<std::uint8_t>(p.m102[a] | (1u << core::SignDigitOfIndex(k)));
      // A banker needs its sign in every row. The check runs per sign, and the result is reset to
      // -1 below when the match has another sign as well.
      if (p.tz[a][k] == zeilen) p.Bank[a] = k;
      // The first two signs found, in outcome-index order, form the two-way and are cleared below
      // unless exactly two were found. Example: rows tipping 1, 1, 0 give Zw {1, 2}, art 2 and
      // Bank -1.
      if (i <= 2) p.Zw[a][i] = k;
    }
    if (i != 2) p.Zw[a] = {};
    if (i != 1) p.Bank[a] = -1;
    p.art[a] = i;
  }
  return p;
}

ErgebnisStand ErgebnisStandAus(const LiveStand& st, const std::string& qfText) {
  ErgebnisStand e;
  for (int a = 1; a <= core::kSpiele; ++a) {
    const SpielStand& s = st.spiel[a];
    SpielErgebnis& z = e.spiel[static_cast<std::size_t>(a)];
    z.heim = s.tore[1] < 0 ? "E" : std::to_string(s.tore[1]);
    z.gast = s.tore[2] < 0 ? "E" : std::to_string(s.tore[2]);
    z.zeichen = std::to_string(s.zeichen);
    z.ende = s.ende;
  }
  e.Umsatz = st.Umsatz;
  for (int k = 1; k <= 4; ++k) e.Quoten[static_cast<std::size_t>(k)] = st.PufQuoten[k];
  e.qFaktor = qfText;
  const ZeichenStatistik z = ZeichenZaehlen(st);
  e.tzWechsel = std::to_string(z.wechsel);
  for (int i = 1; i <= 3; ++i)
    e.tzAnzahl[static_cast<std::size_t>(i)] = std::to_string(z.tz[static_cast<std::size_t>(i)]);
  return e;
}

}  // namespace rw::matchday
