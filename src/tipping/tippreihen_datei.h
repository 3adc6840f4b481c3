#pragma once
// Tip-row files: one tip row per line, the 13 signs joined by "," (".txt") or ";" (".csv"),
// every line ended by CR LF, no headings, row numbers or quota factors. The reader is more
// tolerant than the writer: blanks, tabs, semicolons or no separators at all, "X" for the draw,
// and the placeholder digits of typed systems, all through the cleaning of the system window
// (systems::ProofMemo).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/string_grid.h"
#include "matchday/quotenfaktor.h"
#include "matchday/spieltag.h"

namespace rw::tipping {

// The lines of a tip-row file for the data rows of a grid (columns 1..13), each ended by CR LF.
std::string SpielscheinText(const core::StringGrid& grid, bool csv);

// Writes the data rows of a grid as a tip-row file; the file is replaced atomically
// (core::DateiFehler when it cannot be written; then the old file is untouched).
void GridtoSpielschein(const core::StringGrid& grid, const std::string& datei, bool csv);

// The clipboard text of a grid's rows: the same lines as the text form of the file.
std::string GridinZwischenablageText(const core::StringGrid& grid);

// What reading the text of a tip-row file found.
struct TippreihenText {
  enum class Art {
    Reihen,     // the rows below
    Leer,       // nothing to read: the message is shown, the grid is left without rows
    Abgelehnt,  // refused: the message is shown, the grid stays as it was
  };
  Art art = Art::Leer;
  std::string meldung;              // the message to show (empty for rows)
  bool editorOeffnen = false;       // the refusal asks to open the file in the text editor
  std::vector<std::string> zeilen;  // the rows, 13 signs "1", "0", "2" joined by ","
};

// Reads the text of a tip-row file (UTF-8): semicolons become commas, the text is cleaned and
// checked as the system window does (ProofMemo), and every row must then hold 13 signs.
TippreihenText TippreihenAusText(std::string_view text);

// Message for a row that does not hold 13 tip signs (row counted from 1 among the non-empty lines).
std::string ZeichenAnzahlMeldung(int zeile);

// What SpielscheinToGrid did.
struct EinleseErgebnis {
  bool gefuellt = false;                // the grid was filled (also with no rows, for an empty file)
  std::string meldung;                  // a message to show, if any
  bool editorOeffnen = false;           // open the file in the text editor
  std::optional<matchday::QFWerte> qf;  // the quota factors written, if any
};

// Reads a tip-row file into a grid: rows 1..n get the signs in columns 1..13 (other cells of
// those rows emptied) and their centred row numbers, the row count becomes n + 1. Then the quota
// factors go into the given column (none when it is 13 or less) with the tendencies of the given
// match day (none without one). A refused file leaves the grid unchanged. core::DateiFehler when
// the file cannot be read.
EinleseErgebnis SpielscheinToGrid(core::StringGrid& grid, const std::string& datei, int column,
                                  const matchday::TSpieltag* spieltag);

}  // namespace rw::tipping
