#pragma once
// "Reihen ergänzen": tops up the rows of a grid with rows chosen at random from the full system
// over the signs the rows use, until the last betting slip is full.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/encodings.h"
#include "core/string_grid.h"

namespace rw::tipping {

// What adding rows to a grid would do.
struct Ergaenzung {
  enum class Art {
    Leer,          // no rows to add to: refused
    Vollsystem,    // the rows are a full system: refused
    KeineWeitere,  // no further row is possible: refused
    NurEine,       // fewer possible than missing, exactly one: ask
    ZuWenige,      // fewer possible than missing, two or more: ask
    Genug,         // add `hinzu` rows
  };
  Art art = Art::Leer;
  int h = 0;      // rows in the grid
  int hinzu = 0;  // rows missing to fill the last slip (a whole slip when it is full)
  // The rows of the full system over the signs of the grid's rows that the grid does not hold,
  // in the order of that full system. Their number is the number of rows still possible.
  std::vector<core::Reihe> moeglich;

  int D() const { return static_cast<int>(moeglich.size()); }
  // The message of a refusal or the question; empty for Genug.
  std::string Meldung() const;
  // Whether Meldung is a question (only "Ja" goes on, and then D rows are added).
  bool IstFrage() const { return art == Art::NurEine || art == Art::ZuWenige; }
};

// Checks a grid for adding rows with tps rows per slip. vSysGarantieNr > 0 marks a grid that
// holds a full system. The rows still possible are counted directly, so rows held twice in the
// grid neither shrink the count nor come back as added rows. A cell that is not a sign throws
// core::KonvertierungsFehler.
Ergaenzung ErgaenzungPruefen(const core::StringGrid& grid, int vSysGarantieNr, int tps);

// Appends `anzahl` rows to the grid: row h + i is moeglich[folge[i - 1]], with its centred row
// number (width of column 0) and nothing in its other cells. folge is a permutation of
// 0..D - 1 (the shuffled indexes); anzahl is at most D.
void ErgaenzungAnwenden(core::StringGrid& grid, const Ergaenzung& e, std::span<const std::int32_t> folge, int anzahl);

}  // namespace rw::tipping
