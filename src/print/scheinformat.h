#pragma once
// The slip-format editor without its window: the texts of the edits and field grids, the
// auto-fill that completes them from a few measured values, and the conversion between the
// editor and the record TAusdruck. Lengths are tenths of a millimetre.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "print/ausdruck.h"

namespace rw::print {

enum class Antwort { Ja, Nein, Abbrechen };
enum class Meldungsart { Information, Frage };  // a question offers Yes, No and Cancel
// Shows a message (the window's dialogs, or a script in tests); an information returns Ja.
using Rueckfrage = std::function<Antwort(Meldungsart, const std::string&)>;

// X and Y text of the outcome-1 box of one match in a field grid.
struct Zelle {
  std::string x, y;
  bool operator==(const Zelle&) const = default;
};
// raster[field 1..12][match 1..13]
using Raster = Feld<Feld<Zelle, 13>, 12>;

struct Formular {
  Raster raster;
  int felderAnz = 6;  // "Anzahl Tippfelder pro Schein", 4..6
  int reihen = 0;     // 0 "einer", 1 "zwei"
  std::string b = "76", c = "480";
  std::string hk, vk;    // print corrections
  std::string nrx, nry;  // position of the slip number
  std::string startNr = "1";
  // zus[game 1..4][1 "ja" / 2 "nein"][kX/kY]
  Feld<Feld<Feld<std::string, 2>, 2>, 4> zus;

  // The editor as the window opens it: field t has X = 200·t at match 1, field 1 Y = 200.
  static Formular Vorgabe();
  bool operator==(const Formular&) const = default;
};

// A whole number typed into an edit: blanks around it allowed, nothing else; empty or not a
// number gives nothing.
std::optional<int> Zahl(std::string_view text);

// Half of B (box step) or a twelfth of C (line step), an exact half to the even neighbour.
int Schritt(int wert, int teiler);

// Computes every box from the grids: a field whose match-1 X is empty gets X = -1 everywhere
// (its Y stay as they were), otherwise box k of match a lies at (X + (k-1)·h, Y).
void AusdruckFuellen(const Raster& raster, int h, TAusdruck& a);

// Auto-fill with its checks and messages; true when the boxes were computed. Before the grids
// change they are kept in *undo (when given).
bool AutomatischAusfuellen(Formular& f, TAusdruck& a, const Rueckfrage& frage, Raster* undo = nullptr);

// The record to save: auto-fill first (when it stops, the boxes keep their values), then the
// editor's values with their defaults (B 76, C 504, corrections 0, positions -1 when empty).
TAusdruck FormatZumSpeichern(Formular& f, TAusdruck a, const Rueckfrage& frage, Raster* undo = nullptr);

// The editor values a print run uses, over the boxes of the record in memory.
TAusdruck FormatZumDrucken(const Formular& f, TAusdruck a);

// Shows a record read from a file in the editor. Fields beyond 2 × FelderAnz keep their grids;
// positions of -1 and fields not set up show empty.
void FormatInFormular(const TAusdruck& a, Formular& f);

// The slips needed for rows start..end with F fields per slip; nothing when a value is
// missing or end < start.
std::optional<int> NeuBerechnen(std::string_view start, std::string_view ende, int felderProSchein);

}  // namespace rw::print
