#pragma once
// The state the windows share, in one object. The application owns one and hands it to every
// window; tests make their own. Member names are the program's established names.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/arbeitsordner.h"
#include "core/encodings.h"
#include "core/mimik.h"
#include "filter/fil_para.h"
#include "matchday/spieltag.h"
#include "print/ausdruck.h"
#include "systems/sys_akte.h"
#include "tipping/struktur_getippt.h"

namespace rw {

struct AppState {
  // Working folders and the scratch file of the downloads.
  core::Arbeitsordner ordner;

  // Pattern of the rows last analysed and of the full system.
  core::Mimik mimik{};
  core::VollMimik VMimik{};
  // Bankers, two-ways, three-ways and rows of the raw system in the system window.
  std::array<std::int32_t, 4> strukturAnz{};
  // The system window's raw rows, one list of sign texts per row; after pattern capture
  // two-way items first, then three-way items, banker items dropped.
  std::vector<std::vector<std::string>> SlMimik;
  // Rows of the raw system, one list of system-row codes per row.
  std::vector<std::vector<std::uint8_t>> SlSys;
  // All outcomes of the current pattern.
  std::vector<core::Reihe> GesM;
  // Result of the last guarantee evaluation: lowest and highest hits of the best row over all
  // outcomes, and whether a prize is guaranteed (lowest >= 10).
  std::int32_t NiedrRang = 0;
  std::int32_t HochRang = 0;
  bool GewGar = false;

  // Rows x columns of system-row codes of the system being applied.
  std::vector<std::vector<std::uint8_t>> pufSys;
  // Catalogue: built-in entries first, then the user's; its length and the number of
  // built-in entries at its head.
  std::vector<systems::TSysAkte> sysAkte;
  std::int32_t sysAkteAnz = 0;
  std::int32_t sysInternAnz = 0;
  // The catalogue file; empty when it exists but could not be read at start-up, so that it is
  // never overwritten.
  std::string SysAkteFN;

  // Per row grid (1 main, 2 filter, 3 analysis, 4 tip picture) and match (1..13): banker / two-way.
  std::array<std::array<bool, core::kSpiele + 1>, 5> Baenke{};
  std::array<std::array<bool, core::kSpiele + 1>, 5> ZWe{};

  // A full system too large for a grid, and the full-system table entry of the main window's rows.
  std::vector<core::Reihe> Alle13er;
  std::int32_t VSysGarantieNr = 0;

  // The filter window's input rows and filter stages (an empty set marks a deleted row).
  std::vector<core::Reihe> ungefM;
  std::vector<std::vector<core::Reihe>> PufGefM;

  // The lines of each open betting slip of the results window (slip n at index n - 1).
  std::vector<std::vector<std::string>> SlScheine;

  // Quota factors of the rows last written to a grid.
  std::vector<double> QFarr;
  double QFmin = 0;
  double QFmax = 0;

  // Tendency classes A, B, C ([1..3]) of the match day for tipping and of the live match day.
  std::array<core::Reihe, 4> TendM{};
  std::array<core::Reihe, 4> TendMLive{};
  // The match day for tipping and the match day of the results window.
  matchday::TSpieltag SpieltagTipp{};
  matchday::TSpieltag SpieltagLive{};
  std::string eingelesenerSpTag;
  bool amEinlesen = false;
  bool mitSpieltag = false;
  bool mitLiveSpieltag = false;
  // Kick-off range of the results window (day counts); starts empty.
  double firstgame = 0;
  double lastgame = 0;

  // The ticked tip structure, the current filter set and slip format.
  tipping::TStrukturGetippt StrukturGetippt{};
  bool KreuzeGebaut = false;
  filter::TFilPara FilPara{};
  print::TAusdruck Ausdruck{};
  // Pictures taken in this run.
  std::int32_t AbbildAnz = 0;
};

}  // namespace rw
