#pragma once
// The state the windows share, in one object, one part per concern. The application owns one
// and hands it to every window; tests make their own. Member names are the program's
// established names. This floor stands above the subsystems: their routines take and return
// what they use, and the windows keep the results here.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/arbeitsordner.h"
#include "core/encodings.h"
#include "core/mimik.h"
#include "core/string_grid.h"
#include "filter/fil_para.h"
#include "matchday/quotenfaktor.h"
#include "matchday/spieltag.h"
#include "print/ausdruck.h"
#include "systems/garantie.h"
#include "systems/katalog.h"
#include "systems/mimik_erfassen.h"
#include "tipping/struktur_getippt.h"

namespace rw {

// The system window: the raw system as captured and built, and its last proof.
struct SystemFensterZustand {
  // Rows of the raw system with their pattern, counts (bankers, two-ways, three-ways, rows)
  // and system-row codes.
  systems::Rohsystem roh;
  // All outcomes of the current pattern.
  std::vector<core::Reihe> GesM;
  // Result of the last guarantee evaluation: lowest and highest hits of the best row over all
  // outcomes, and whether a prize is guaranteed (lowest >= 10).
  std::int32_t NiedrRang = 0;
  std::int32_t HochRang = 0;
  bool GewGar = false;
};

// Tipping: the structure, the match day for tipping, applied systems and full systems.
struct TippZustand {
  // The ticked tip structure.
  tipping::TStrukturGetippt StrukturGetippt{};
  bool KreuzeGebaut = false;
  // Pattern of the full system of the ticked structure.
  core::VollMimik VMimik{};
  // Rows x columns of system-row codes of the system being applied.
  systems::PufSys pufSys;
  // Per row grid (1 main, 2 filter, 3 analysis, 4 tip picture) and match (1..13): banker / two-way.
  std::array<std::array<bool, core::kSpiele + 1>, 5> Baenke{};
  std::array<std::array<bool, core::kSpiele + 1>, 5> ZWe{};
  // A full system too large for a grid, and the full-system table entry of the main window's rows.
  std::vector<core::Reihe> Alle13er;
  std::int32_t VSysGarantieNr = 0;
  // Quota factors of the rows last written to a grid, with their extremes.
  matchday::QFWerte QF;
  // The match day for tipping, its tendency classes A, B, C ([1..3]) and its file.
  matchday::TSpieltag SpieltagTipp{};
  std::array<core::Reihe, 4> TendM{};
  std::string eingelesenerSpTag;
  bool amEinlesen = false;
  bool mitSpieltag = false;
};

// The filter window's input rows and filter stages (an empty set marks a deleted row), and the
// current filter set.
struct FilterZustand {
  std::vector<core::Reihe> ungefM;
  std::vector<std::vector<core::Reihe>> PufGefM;
  filter::TFilPara FilPara{};
  // The input is a full system held in memory only (tippen.Alle13er); set by the main window's
  // full-system action, the filter window shows its note while it holds.
  bool Pzuviel = false;
  // Rows another window handed over, taken by the filter window when it is shown next: its input
  // grid as the sender shows it (columns 0..14; no rows while Pzuviel), and how far the upper
  // quota-factor slider may reach beyond the lower one.
  struct Uebergabe {
    core::StringGrid grid{15, 2};
    int sliderQF2Plus = 2;
  };
  std::optional<Uebergabe> uebergabe;
};

// The results window: the live match day, its tendency classes and the open betting slips.
struct LiveZustand {
  matchday::TSpieltag SpieltagLive{};
  std::array<core::Reihe, 4> TendMLive{};
  bool mitLiveSpieltag = false;
  // The lines of each open betting slip (slip n at index n - 1).
  std::vector<std::vector<std::string>> SlScheine;
  // Kick-off range (day counts); starts empty.
  double firstgame = 0;
  double lastgame = 0;
};

// Printing: the current slip format.
struct DruckZustand {
  print::TAusdruck Ausdruck{};
  bool MitDruckDatei = false;  // a format file has been read: printing needs one
};

struct AppState {
  // Working folders and the scratch file of the downloads.
  core::Arbeitsordner ordner;
  // The system catalogue: built-in systems first, then the user's.
  systems::Katalog katalog;
  SystemFensterZustand system;
  TippZustand tippen;
  FilterZustand filter;
  LiveZustand live;
  DruckZustand druck;
  // Pictures taken in this run.
  std::int32_t AbbildAnz = 0;
};

// The match day whose tendencies give the quota factors of rows read into a grid: the match
// day for tipping when `fuerTipp` and one is loaded; else the live match day when one is loaded;
// else none.
inline const matchday::TSpieltag* QFSpieltag(const AppState& st, bool fuerTipp) {
  if (fuerTipp) return st.tippen.mitSpieltag ? &st.tippen.SpieltagTipp : nullptr;
  return st.live.mitLiveSpieltag ? &st.live.SpieltagLive : nullptr;
}

// Writes the quota factors of a grid's rows into `column` with the match day QFSpieltag names
// (nothing without one) and keeps them as the quota factors last written.
inline void QFschreiben(AppState& st, core::StringGrid& grid, int column, bool fuerTipp) {
  if (const matchday::TSpieltag* sp = QFSpieltag(st, fuerTipp))
    if (std::optional<matchday::QFWerte> qf = matchday::QFschreiben(grid, column, *sp)) st.tippen.QF = std::move(*qf);
}

}  // namespace rw
