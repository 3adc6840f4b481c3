#pragma once
// The filter run: up to four criteria, one after another in a fixed order, each on the rows the
// one before kept: sign frequency, tendency frequency, quota-factor span, maximal congruence.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/encodings.h"
#include "core/zufall.h"
#include "filter/fil_para.h"
#include "filter/kongruenz.h"
#include "matchday/spieltag.h"

namespace rw::filter {

// Messages of the run.
inline constexpr const char* kSpannenTZ = "Bitte die Filterspannen für die Tippzeichenhäufigkeit komplettieren.";
inline constexpr const char* kSpannenTen = "Bitte die Filterspannen für die Tendenzhäufigkeit komplettieren.";
inline constexpr const char* kTenOhneSpieltag =
    "Der Einsatz des Tendenz-Filters setzt einen eingelesenen Spieltag voraus.";
inline constexpr const char* kQFOhneSpieltag =
    "Der Einsatz des Quotenfaktor-Filters setzt einen eingelesenen Spieltag voraus.";
inline constexpr const char* kQFDifferenz =
    "Die Differenz zwischen dem zulässigen oberen und dem zulässigen unteren Quotenfaktor muss mindesten eins "
    "betragen.";

// Results of 200 000 rows or more are kept in memory only, never shown.
inline constexpr std::size_t kAnzeigeGrenze = 200'000;

// What the window's controls hold.
struct FilterEinstellungen {
  bool tz = false;   // sign frequency
  bool ten = false;  // tendency frequency
  bool qf = false;   // quota-factor span
  bool kon = false;  // maximal congruence
  // Span texts [1..6][1..2] as the fields hold them: rows sign "1", "0", "2", class A, B, C;
  // column 1 minimum, 2 maximum. Only digits count; an empty field is missing.
  std::array<std::array<std::string, 3>, 7> spannen{};
  int qfPos1 = 0;   // lower quota-factor bound in tenths
  int qfPos2 = 60;  // upper quota-factor bound in tenths
  int konMax = 10;  // the most matches two kept rows may agree in
};

// The form's defaults: "1" 5-9, "0" 2-6, "2" 2-5, A 5-9, B 2-6, C 2-5; quota factor 0 to 6,0;
// congruence 10; every filter off.
FilterEinstellungen StandardEinstellungen();

// The settings of a filter set (check marks, span texts, slider positions).
FilterEinstellungen EinstellungenAus(const TFilPara& f);

// A span field's two texts as an inclusive range; nullopt when one is empty or not all digits.
// Numbers beyond 255 count as 255 (a row has 13 matches).
std::optional<std::pair<int, int>> Spanne(const std::string& min, const std::string& max);

// The match day the tendency and quota-factor filters read; without one they are skipped.
struct FilterSpieltag {
  const matchday::TSpieltag* spieltag = nullptr;  // tendencies in percent
  std::array<core::Reihe, 4> TendM{};             // [1..3]: the codes of tendency class A, B, C
};

struct FilterErgebnis {
  // Rows removed: 1..3 signs "1", "0", "2"; 4 / 5 below / above the quota-factor bounds;
  // 6 congruence; 7..9 classes A, B, C. [0] unused.
  std::array<std::int64_t, 10> raus{};
  // Which counters the run wrote (a filter that did not run leaves its cells empty).
  bool tzGezeigt = false, tenGezeigt = false, qfGezeigt = false, konGezeigt = false;
  std::vector<std::string> meldungen;  // in the order they were shown
  bool beendet = false;                // a span was incomplete: the run ended at that message
  bool abgebrochen = false;            // the congruence pass was stopped: the result is not valid
  int stufe = 1;                       // the stage number the result stands in (relM)
  std::vector<core::Reihe> ergebnis;   // the rows of that stage, in input order

  std::int64_t Gesamt() const;  // raus[1] + ... + raus[9]
};

// Runs the checked filters over the rows. The congruence pass visits the rows in the order
// shuffled with `zufall` and reports its progress (it may stop).
FilterErgebnis FilterLauf(const std::vector<core::Reihe>& eingang, const FilterEinstellungen& e,
                          const FilterSpieltag& sp, core::Zufallsgenerator& zufall,
                          const Fortschritt& fortschritt = {});

// The quota factor of a row set: 3^13 times the tendency (as a fraction) of every code it holds,
// in ascending code order; 0 without tendencies.
double QFWert(const matchday::TSpieltag& sp, core::Reihe reihe);

}  // namespace rw::filter
