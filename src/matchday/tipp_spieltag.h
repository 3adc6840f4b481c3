#pragma once
// Match-day files: reading one for tipping and what the tip window shows of it, and saving
// the results of the live match day back into its file.

#include <array>
#include <string>

#include "core/encodings.h"
#include "core/lookup_tables.h"
#include "matchday/spieltag.h"

namespace rw::matchday {

// The first record of a match-day file. core::DateiFehler naming the file when it cannot be
// read or is shorter than one record.
TSpieltag SpieltagDateiLesen(const std::string& datei);

// Kick-off text: two-letter weekday, a blank, "hh:nn" ("Sa 15:30"); empty for a day count
// outside the calendar.
std::string AnpfiffText(double tagzahl);

// How the tip window shows one match line.
struct SpielAnzeige {
  std::string paarung;                 // home " - " away
  std::array<std::string, 4> quote{};  // [1..3]: tendencies "%.2n", outcome order 1, 0, 2
  // [1..3]: tendency class after folding (1..3), 0 when the stored class is none of 1..4; such a
  // panel keeps its plain look.
  std::array<int, 4> klasse{};
  // The kick-off panel.
  std::string zeit;
  bool zeitGefaerbt = false;  // false: the panel's plain colour
  core::Farbe zeitFarbe = 0;
  int zeitGroesse = 8;
  bool zeitFett = false;
};

struct SpieltagAnzeige {
  std::string datum;                     // short date "dd.mm.yyyy"
  std::array<SpielAnzeige, 14> spiel{};  // [1..13]
};

// A match day read as the match day for tipping, as the program keeps it.
struct TippSpieltag {
  TSpieltag spieltag;                  // tendency class 4 became 3
  std::array<core::Reihe, 4> TendM{};  // [1..3]: the outcomes of each tendency class
  SpieltagAnzeige anzeige;             // what the tip window shows
};

// Takes a match day that was read as the match day for tipping: tendency class 4 becomes 3 in
// the record, TendM[1..3] hold the outcomes of each class.
TippSpieltag TippSpieltagUebernehmen(TSpieltag sp);

// Colours of the kick-off panel ($00BBGGRR).
inline constexpr core::Farbe kFarbeAusgelost = core::RGB(0xBE, 0xF8, 0xE8);
inline constexpr core::Farbe kFarbeBeendet = core::RGB(0xEC, 0xFF, 0xFF);
inline constexpr core::Farbe kFarbeAnpfiff = core::RGB(0xFF, 0xFF, 0xEC);

// What the results window shows of one match when its results are saved.
struct SpielErgebnis {
  std::string heim;  // goal fields: a number, "E"/"A" (no goals result), or "", "-", "---"
  std::string gast;
  std::string zeichen;  // result sign "1", "0", "2", or "", "-", "---" while open
  bool ende = false;
};

struct ErgebnisStand {
  std::array<SpielErgebnis, 14> spiel{};  // [1..13]
  double Umsatz = 0;
  std::array<double, 5> Quoten{};         // [1..4]
  std::string qFaktor;                    // "Q-Faktor" as shown, thousands separators allowed
  std::string tzWechsel;                  // sign changes as shown
  std::array<std::string, 4> tzAnzahl{};  // [1..3]: signs 1, 0, 2 as shown
};

// The record the results window saves: the values read (`gelesen`) with the results, turnover,
// quotas and statistics of the shown state. A text that does not convert throws
// core::KonvertierungsFehler.
TSpieltag SpieltagMitErgebnissen(const TSpieltag& gelesen, const ErgebnisStand& stand);

// Saves the results into the file last read into the results window. Nothing happens when no
// match day was read (empty file name); returns whether the file was written. All values are
// gathered first and the file is replaced atomically, so a value that does not convert or a
// failed write leaves the file as it was.
bool SpieltagSpeichern(const std::string& datei, const TSpieltag& gelesen, const ErgebnisStand& stand);

}  // namespace rw::matchday
