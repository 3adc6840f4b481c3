#pragma once
// The tip structure: for each of the 13 matches which of the signs 1, 0, 2 the tip covers, with
// the markers the program sets (two-way, three-way) and the counts derived from them.
//
// The main window shows the marks of this model; every change goes through it.

#include <array>
#include <cstdint>
#include <string>

#include "tipping/struktur_getippt.h"

namespace rw::tipping {

// Boxes of a match line: 1..3 the signs "1", "0", "2" (ticked by the user), 4 the two-way and
// 5 the three-way marker (set by the program).
inline constexpr int kZwKasten = 4;
inline constexpr int kDwKasten = 5;

class Tippstruktur {
 public:
  bool Kreuz(int spiel, int kasten) const { return x_[spiel][kasten]; }

  // With toggle: flips box [spiel][kasten] and updates that match's markers, then recomputes
  // allesGekr. Without toggle: updates the markers of all 13 matches (the arguments are
  // ignored). Either way the counts are evaluated afterwards.
  void KreuzVerwerten(int spiel, int kasten, bool toggle);

  // Quick buttons: boxes 1..3 of every match set as given, all matches evaluated, allesGekr set.
  void AlleSetzen(bool eins, bool null, bool zwei);
  // Hides all 65 marks; allesGekr becomes false. zw and dw keep their values until the next
  // evaluation.
  void Loeschen();
  // Shows the marks of boxes 1..3 that the record holds, evaluates all matches and sets
  // allesGekr from the marks.
  void Laden(const TStrukturGetippt& rec);
  // x[i][1..3] of the record from the marks; every other field is left as it is.
  void Speichern(TStrukturGetippt& rec) const;

  int zw() const { return zw_; }
  int dw() const { return dw_; }
  int Baenke() const { return 13 - zw_ - dw_; }
  bool allesGekr() const { return allesGekr_; }
  // Every match has at least one of boxes 1..3 ticked.
  bool Vollstaendig() const;
  // The first match without a tick in boxes 1..3; 0 when every match has one.
  int ErstesLeeresSpiel() const;
  // Rows of the full system over the ticked signs: 3^dw * 2^zw.
  std::int64_t Vollsystemreihen() const;

 private:
  void MarkerSetzen(int spiel);
  void Bewerten();

  std::array<std::array<bool, 6>, 14> x_{};
  int zw_ = 0;
  int dw_ = 0;
  bool allesGekr_ = false;
};

// The full-system size as shown ("%.0n": "1.594.323") and the caption of the full-system button.
std::string VollsystemText(std::int64_t reihen);
std::string VollButtonText(const std::string& anzahl);
// The caption after clearing: "x Tippreihen als Voll-System generieren".
std::string VollButtonLeer();

// A click on the on-screen slip at (x, y) in panel coordinates.
struct ScheinKlickZiel {
  enum class Art { Nichts, Kreuz, Hinweis };
  Art art = Art::Nichts;
  int spiel = 0;
  int kasten = 0;
};
// Left of x 96: the sign box under the click, if any; right of x 108: the marker columns, whose
// marks the program sets ("Hinweis"); in between nothing.
ScheinKlickZiel ScheinKlick(int x, int y);

// The message for a click into the marker columns.
inline constexpr const char* kMarkerHinweis = "Diese \"X\" werden automatisch gesetzt und gelöscht";

}  // namespace rw::tipping
