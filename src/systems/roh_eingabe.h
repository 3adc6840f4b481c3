#pragma once
// Raw system entry: the rows a player types or pastes into the system window's memo, cleaned
// and checked before their pattern is captured (systems/mimik_erfassen.h). The same cleaning
// serves the reading of tip-row files.
//
// The memo is held as its lines (UTF-8), one row per line.

#include <string>
#include <string_view>
#include <vector>

#include "core/text.h"

namespace rw::systems {

// Lines of a memo text, split at CR LF, LF or CR. An empty text has no lines; a line break at
// the very end does not start another line (as a memo reads its text).
inline std::vector<std::string> MemoZeilen(std::string_view text) { return core::ZeilenTrennen(text); }
// The memo text of its lines, joined with "\n".
inline std::string MemoText(const std::vector<std::string>& memo) { return core::ZeilenVerbinden(memo, "\n"); }

// Result codes of ProofMemo.
inline constexpr int kMemoOk = 0;
inline constexpr int kMemoLaengeAbweichend = 1;   // a row is longer or shorter than the first
inline constexpr int kMemoKeinTippzeichen = 2;    // the first row does not start with a sign
inline constexpr int kMemoLeer = 3;               // nothing to process (also: blank lines only)
inline constexpr int kMemoPlatzhalter1023 = 4;    // "0", "1", "2" and "3" all used
inline constexpr int kMemoPlatzhalter1X23 = 5;    // "1", "2", "3" and "X" all used
inline constexpr int kMemoZuVielePositionen = 6;  // more than 13 positions per row
inline constexpr int kMemoKeinZeichen = 7;        // a cell is not one of the signs 1, 0, 2

// Cleans the memo in place and checks it; returns one of the codes above. The memo keeps the
// cleaning done so far also when a check fails. `zeile` is set to the offending row (counted
// from 1) for codes 1 and 7, to 0 otherwise.
//
// Cleaning, in this order: blank rows are deleted and every row is trimmed (spaces and control
// characters); one trailing separator (TAB, space, ",", ";") is cut off each row; then, once the
// rows are known to be of equal length and to start with a sign, the separator is made ","
// (rows without separators get one between every two characters), spaces are removed, the
// placeholders 1/2/3 or 1/3 become 1/0/2 or 1/2, and "X"/"x" become "0". Lengths are counted
// in characters. Rows of more than 13 items after cleaning are refused with code 6, a row with a
// cell that is not exactly one sign 1, 0 or 2 (a letter, an empty or a longer cell) with code 7.
int ProofMemo(std::vector<std::string>& memo, int& zeile);

// The message box text of a ProofMemo code; empty for 0 and for unknown codes. Code 1 reads the
// lengths of the first and of the offending row from the memo as ProofMemo left it, code 7 the
// offending cell of row `zeile`.
std::string ProofMemoMeldung(int code, const std::vector<std::string>& memo, int zeile);

// Puts a comma between every two characters of every row (rows typed without separators).
// ProofMemo calls it for rows of equal length; a row of another length than the first is
// separated all the same, character by character, so that no sign is lost.
void TrennerRein(std::vector<std::string>& memo);

// Number of characters (UTF-8 code points) of a row.
inline int ZeichenLaenge(std::string_view text) { return core::ZeichenAnzahl(text); }

}  // namespace rw::systems
