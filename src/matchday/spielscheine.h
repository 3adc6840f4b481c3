#pragma once
// The betting slips open in the results window: their numbers, rows and tip profiles, and how
// their row grids are coloured against the current results.

#include <string>
#include <vector>

#include "core/encodings.h"
#include "core/lookup_tables.h"
#include "matchday/live_auswertung.h"

namespace rw::matchday {

struct Spielschein {
  int nummer = 0;                   // the tag of its tab; slips are found by it, never by position
  std::string datei;                // full file name
  int zeilen = 0;                   // lines of the file, a trailing empty one included
  std::vector<core::Reihe> reihen;  // by row number: row set i belongs to the grid row numbered i + 1
  TTippProfil profil;
};

// The slips in tab order. Numbers grow with every slip read (a slip read after closing the
// second of three gets number 4) and start again at 1 only once no slip is left open.
class Spielscheine {
 public:
  Spielschein& Hinzufuegen(std::string datei, int zeilen, std::vector<core::Reihe> reihen);
  // Closes the slip of that number; closing the last one restarts the numbering.
  void Schliessen(int nummer);
  void AlleSchliessen();

  const std::vector<Spielschein>& Liste() const { return scheine_; }
  const Spielschein* Finden(int nummer) const;
  int ScheinAnz() const { return scheinAnz_; }
  bool Leer() const { return scheine_.empty(); }
  // The row sets of every slip in tab order, as the evaluation takes them.
  std::vector<std::vector<core::Reihe>> Reihen() const;

 private:
  std::vector<Spielschein> scheine_;
  int scheinAnz_ = 0;
};

// The row sets of a slip's grid: data row r holds the signs in columns 1..13; a cell that is no
// sign adds nothing.
template <typename Grid>
std::vector<core::Reihe> TippMengeFuellen(const Grid& g) {
  std::vector<core::Reihe> m;
  for (int r = 1; r < g.RowCount(); ++r) {
    core::Reihe reihe = 0;
    for (int b = 1; b <= core::kSpiele; ++b) {
      const std::string& z = g.Cells(b, r);
      if (z.size() == 1)
        if (const auto s = core::SignIndexOfChar(z[0])) reihe |= core::CodeBit(core::Code(b, *s));
    }
    m.push_back(reihe);
  }
  return m;
}

// How a data cell of a slip's row grid is drawn.
struct Zellstil {
  core::Farbe hintergrund = core::RGB(0xFF, 0xFF, 0xFF);
  core::Farbe schrift = 0;
  bool eigeneSchrift = false;  // false: the grid's font colour
  bool fett = false;
};
// Columns 1..13 against the current result of the match (ended: strong colours, white bold),
// 14 and 15 by the number of hits (10..13), 16 by the quota factor's colour class.
Zellstil G1Zellstil(int spalte, const std::string& text, const LiveStand& st);

}  // namespace rw::matchday
