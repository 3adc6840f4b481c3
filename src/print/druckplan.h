#pragma once
// What a print run puts on paper, before any printer is involved: for a range of tip rows the
// slips, each a list of marks ("x" or the slip number) at positions in tenths of a millimetre
// from the slip's top-left corner, the print corrections already applied. A mark's position is
// the top-left corner of its text. The window, the preview and rwk only draw this plan.

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "print/ausdruck.h"
#include "print/scheinformat.h"

namespace rw::print {

// The 13 signs of a row: '1', '0', '2'; anything else is an empty cell without a cross.
using Tippzeile = std::array<char, 13>;

// A row's signs as they stand in grid cells or in a tip-row line ("1,0,2,...").
Tippzeile ZeileAusZellen(std::span<const std::string> zellen);
Tippzeile ZeileAusText(std::string_view zeile);

struct Marke {
  int x = 0, y = 0;
  std::string text;
  bool operator==(const Marke&) const = default;
};

struct Schein {
  int nr = 0;                           // slip number (counted even when not printed)
  int ersteReihe = 0, letzteReihe = 0;  // the rows on it, 1-based
  std::vector<Marke> marken;
};

struct DruckOptionen {
  int erste = 1, letzte = 1;       // rows to print, 1-based, checked (DruckBereich)
  bool nrDrucken = false;          // "Nr. drucken"
  int startNr = 1;                 // "Start-Nr."
  std::array<bool, 4> zusatzJa{};  // the "ja" check boxes of the four additional games
};

// The plan of a print run with the given format (its corrections, slip-number and
// additional-game positions included; fields per slip 2 × FelderAnz). A field that is not set
// up (no box with X >= 0) takes no row: the row goes into the next field that is, so no row
// is lost. An empty result when no field of a slip is set up.
std::vector<Schein> Druckplan(const TAusdruck& format, std::span<const Tippzeile> reihen, const DruckOptionen& o);

// Fields per slip of a format: 2 × FelderAnz, FelderAnz held to 4..6.
int FelderProSchein(const TAusdruck& format);

// True when the format has at least one field set up among the fields of a slip.
bool FelderEingerichtet(const TAusdruck& format);

// The range check before printing. The start "" or "0" means row 1, an empty end the last
// row; an end beyond the rows is held to the last row.
struct DruckBereich {
  int erste = 0, letzte = 0;
  std::string meldung;  // a refusal; empty when the range is fine
};
DruckBereich BereichPruefen(std::string_view start, std::string_view ende, int anzahlReihen);

inline constexpr const char* kNichtsZuDrucken = "Es gibt nichts zu drucken, ich breche ab.";
inline constexpr const char* kBereichFalsch =
    "Bitte prüfen Sie Start und Ende des Tippreihen-Ausdrucks.\r\rIch breche ab.";
inline constexpr const char* kKeineFelder =
    "Das Scheinformat enthält kein eingerichtetes Tippfeld, ich kann keine Tippreihe drucken.\r\rIch breche ab.";

// A printer's unprintable margin, reported in device pixels, in tenths of a millimetre at the
// printer's resolution (rounded): the paint area starts there, so each mark is drawn that much
// less far in to land at its place on the paper.
int RandZehntelMm(int pixel, int dpi);

// The print loop over a plan: each slip one job. With the confirmation on, after each slip
// Ja goes on, Nein prints the same slip again, Abbrechen stops; stop() is asked before each
// slip. Returns the number of jobs printed.
struct DruckAblauf {
  std::function<void(const Schein&)> drucken;
  std::function<Antwort()> fragen;  // only used with the confirmation on
  std::function<bool()> gestoppt;   // may be empty
};
int DruckLauf(std::span<const Schein> plan, bool mitFrage, const DruckAblauf& ablauf);

inline constexpr const char* kDruckOk =
    "War der Ausdruck in Ordnung?\r- \"Ja\" macht mit dem nächsten Schein weiter,\r- \"Nein\" wiederholt den "
    "Ausdruck des letzten Scheins,\r- \"Abbrechen\" bricht den Ausdruck ab.";

}  // namespace rw::print
