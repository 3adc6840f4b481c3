#pragma once
// The results of a match day while it is played: the score and the ended flag of every match,
// the result row and what each betting slip hits, can still hit and wins with it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/encodings.h"
#include "core/lookup_tables.h"
#include "matchday/quotenfaktor.h"
#include "matchday/spieltag.h"
#include "matchday/tipp_spieltag.h"

namespace rw::matchday {

// Largest goal count the score entry takes.
inline constexpr int kMaxTore = 18;

// Sign digit of a score: 1 home ahead, 0 level, 2 otherwise.
inline constexpr int TorChange(int heim, int gast) { return heim > gast ? 1 : heim == gast ? 0 : 2; }

// One match line as the results window holds it.
struct SpielStand {
  std::array<int, 3> tore{};  // [1] home, [2] away goals, 0..18; -1: the field shows "E"
  int zeichen = 0;            // sign digit of the current result (the match line's sign)
  bool ende = false;          // the match has ended
  bool auslosung = false;     // its toto sign was drawn by lot

  // No result in goals: the home field shows "E" and the sign is the match day's toto sign.
  bool ohneTore() const { return tore[1] < 0; }
};

// Status bar colours of a match line.
inline constexpr core::Farbe kStatusOffen = core::RGB(0x00, 0x80, 0x00);
inline constexpr core::Farbe kStatusEnde = core::RGB(0xFF, 0x00, 0x00);
inline constexpr core::Farbe kStatusAusgelost = core::RGB(0x24, 0xB8, 0xFF);

// How far a match is by its kick-off time, with the colours of its kick-off panel.
enum class AnpfiffPhase { Spaeter, Gleich, Laeuft, Vorbei };
AnpfiffPhase Anpfiffphase(double anpfiff, double jetzt);
core::Farbe AnpfiffFarbe(AnpfiffPhase p);    // #1686BC, #16BC8E, #FFFF80, #063957
core::Farbe AnpfiffSchrift(AnpfiffPhase p);  // black while running, white otherwise

// Days after a match day's date from which its turnover and quotas are taken.
inline constexpr double kQuotenAbTagen = 2.0;

// The result state of the live match day: scores, ended flags, quotas and turnover in use.
struct LiveStand {
  Feld<SpielStand, 13> spiel{};
  Feld<double, 4> PufQuoten{};
  double Umsatz = 0;
  double spTagsDatum = 0;
  bool quotenUebernommen = false;  // the last match day read gave its turnover and quotas
  std::optional<Extreme> QExtrem;  // highest / lowest tendency per match, with tendencies only

  // Takes a match day that was read: goals (clamped to 0..18; negative: "E"), each sign the
  // file's toto sign, the ended and by-lot flags, the extremes, and turnover and quotas when
  // `jetzt` is at least two days after the match day's date (else those in use stay).
  void SpieltagUebernehmen(const TSpieltag& sp, double jetzt);

  // A goal changed (the up-down of side 1 home or 2 away): the sign follows the score.
  void TorSetzen(int spiel, int seite, int tore);
  // Marks a match ended or open; the sign follows the score except for a match without goals.
  void Umschalten(int spiel, bool ende);
  // Back to the start of the match day: every match open, every score 0:0.
  void SpieltagStart();
  // The time recolouring ends every match without a result in goals.
  void OhneToreBeenden();

  // Status bar colour of a match (Spielstatus).
  core::Farbe Statusfarbe(int spiel) const;
  // The set of ended matches (bit a = match a).
  std::uint16_t MspEnde() const;
  int Gesperrt() const;  // |MspEnde|
  int Offen() const { return core::kSpiele - Gesperrt(); }
  bool AlleBeendet() const { return Gesperrt() == core::kSpiele; }

  // The result row: the outcome element of every match's sign.
  core::Reihe MGewReihe() const;
  // The outcomes still possible: the result of every ended match, all three of every open one.
  core::Reihe MChance() const;
};

// Signs and sign changes of the result row.
struct ZeichenStatistik {
  std::array<int, 4> tz{};  // [1..3]: number of signs 1, 0, 2
  int wechsel = 0;          // matches 2..13 whose sign differs from the one before
};
ZeichenStatistik ZeichenZaehlen(const LiveStand& st);

// The quota factor of the result row and the range it can still reach.
struct QFSpanne {
  double q = 0, qmin = 0, qmax = 0;
};
// Zero figures without tendencies. For an ended match both bounds take the tendency of its
// result, for an open one its highest and lowest tendency; products in match order from 1,
// times 3^13 last.
QFSpanne QFSpanneBerechnen(const TSpieltag& sp, const LiveStand& st);

// "Q-Faktor" as shown: "%.2n" above 0.1, else "%.4n".
std::string QFText(double q);

// The text of rank k's quota (k 1..4): none while the rank-4 quota is 0 or less, "unbesetzt"
// for a rank without winner, else the quota "%.2n".
std::string QuoteText(const Feld<double, 4>& quoten, int rang);

// What one slip hits and wins.
struct ScheinAuswertung {
  std::vector<std::uint8_t> richtig;  // per row (row number - 1): hits
  std::vector<std::uint8_t> chance;   // per row: hits still reachable; empty when all ended
  std::array<int, 14> richtigAnz{};   // [h]: rows with h hits
  std::array<int, 14> chanceAnz{};    // [c]: rows with exactly c reachable hits
  Feld<int, 4> rangAnzahl{};          // rows of rank k (13 - k + 1 hits)
  Feld<double, 4> gewinn{};           // winnings per rank
  double tippGewinn = 0;
};

struct Auswertung {
  std::uint16_t MspEnde = 0;
  bool offen = true;  // not every match has ended
  ZeichenStatistik zeichen;
  QFSpanne qf;
  std::vector<ScheinAuswertung> scheine;
  std::array<int, 14> richtigGes{};
  std::array<int, 14> chanceGes{};
  Feld<int, 4> RangGewGesAnz{};  // rows of paid ranks only
  Feld<double, 4> RangGewGesEuro{};
  double GewinnGesEuro = 0;
};

// Winnings of rank k for n rows (GewinnBerechnung): nothing while the rank's quota text is empty
// (rank-4 quota 0 or less), for no rows, or for an unoccupied rank.
double RangGewinn(const Feld<double, 4>& quoten, int rang, int anzahl);

// Evaluates every slip (its rows by row number) against the result state. `sp` gives the
// tendencies of the quota-factor figures; pass nullptr to leave them 0.
Auswertung Auswerten(const LiveStand& st, const TSpieltag* sp, const std::vector<std::vector<core::Reihe>>& scheine);

// Tip profile of a slip.
struct TTippProfil {
  Feld<Feld<std::int32_t, 3>, 13> tz{};  // rows per outcome index
  Feld<std::int32_t, 13> Bank{};         // banker outcome index, else -1
  Feld<Feld<std::int32_t, 2>, 13> Zw{};  // the two outcome indexes of a two-way, else 0
  Feld<std::int32_t, 13> art{};          // different signs tipped, 0..3
  Feld<std::uint8_t, 13> m102{};         // bit d: sign digit d tipped at least once
};
TTippProfil MakeTippProfil(const std::vector<core::Reihe>& reihen);

// The values "Ergebnisse speichern" writes, as the results window shows them. `qfText` is the
// text of "Q-Faktor".
ErgebnisStand ErgebnisStandAus(const LiveStand& st, const std::string& qfText);

}  // namespace rw::matchday
