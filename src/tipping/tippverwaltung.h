#pragma once
// The text work of the tip-row management: sets of tip rows held as the lines of a text field,
// compared as text once the separators and the draw notation of two sets are brought into line.
// Repeats are found through hash sets, so sets of 100 000 rows merge at once; orders, counts and
// which line stays are those of the pairwise comparison the window has always done.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rw::tipping {

// Separators of a set, by index: none, blank, ";", tab, ",".
inline constexpr std::array<std::string_view, 5> kTrenner = {"", " ", ";", "\t", ","};

// The separator index of a set: the first of blank, ";", tab, "," (in this order) that occurs in
// its first line without surrounding blanks; 0 when none does or the set has no lines.
int TrennerIndex(const std::vector<std::string>& zeilen);

// A line that is empty or holds blanks only.
bool IstLeerzeile(std::string_view zeile);
void LeerzeilenLoeschen(std::vector<std::string>& zeilen);
// The set holds no row: no lines, or blank lines only.
bool OhneReihen(const std::vector<std::string>& zeilen);

// A text field's text as it is kept: every tab becomes ",".
std::string TabsErsetzen(std::string text);
// The text of a file read into a field: ";", tab and "," become blanks.
std::string EingelesenerText(std::string text);

// The lines of a tip-row file as a field shows them once read: the file's text decoded
// (core::TextDekodieren) with ";", tab and "," made blanks. core::DateiFehler when it cannot be read.
std::vector<std::string> TippreihenDateiLesen(const std::string& datei);

// The text of a saved file: every line ended by CR LF.
std::string DateiText(const std::vector<std::string>& zeilen);

// Removes blank lines, then every line that, without its surrounding blanks, equals an earlier
// line as written; the first occurrence stays in its place. Returns the number of rows removed
// (blank lines not counted).
int DoppelteLoeschen(std::vector<std::string>& zeilen);
// The information after "Doppelte löschen".
std::string DoppelteMeldung(int geloescht);
inline constexpr std::string_view kFeldOhneReihen = "Im Textfeld fehlen Tippreihen.\r\rIch breche erst einmal ab.";

// The refusal of merging or listing when a side has no rows; nullopt when both have.
std::optional<std::string> FehlendeReihenMeldung(const std::vector<std::string>& links,
                                                 const std::vector<std::string>& rechts);

// The result of merging or listing: the lines of the middle field and the count "Doppelt".
struct Zusammenfuehrung {
  std::vector<std::string> zeilen;
  int doppelt = 0;
};

// The right set's lines with its separator made the left set's: every occurrence of the right
// separator replaced by the left one; a right set without separators gets the left separator
// between every two characters of each line.
std::vector<std::string> TrennerAngleichen(std::vector<std::string> rechts, int links, int rechtsIndex);

// Merging: blank lines of both sides are dropped, the separators and the draw notation ("X" or
// "x" against "0") brought into line; the result is every left line followed by the right lines
// that match no left line, in their order. doppelt counts the right lines that match.
Zusammenfuehrung Zusammenfuehren(std::vector<std::string> links, std::vector<std::string> rechts);

// Listing: the right lines (as written) whose separator-aligned form equals a left line; blank
// lines and the draw notation are left as they are. doppelt is the number of lines listed.
Zusammenfuehrung GemeinsameAuflisten(const std::vector<std::string>& links, const std::vector<std::string>& rechts);

// Saving the middle field: what the field then shows, the lines of the file, or a refusal.
struct Speicherung {
  std::vector<std::string> feld;   // the field's lines without surrounding blanks, blank ones gone
  std::vector<std::string> datei;  // the file's lines (written each with CR LF)
  std::string meldung;             // the refusal; then nothing is written and the field stays
};
inline constexpr std::string_view kNichtsZuSpeichern = "Es gibt nichts zu speichern.\r\rIch breche erst einmal ab.";

// The first of blank, ";", tab, "," found in the text becomes the output separator ("," or ";"
// for csv); without any separator every line must have 13 characters, which are then joined.
Speicherung SpeicherZeilen(const std::vector<std::string>& feld, bool csv);

// The message for a line without 13 signs (line counted from 1).
std::string DreizehnZeichenMeldung(int zeile);

// The rows of a field as sign rows for the filter window: each non-blank line split at blanks,
// commas, semicolons or tabs, or into its characters when it has none; "X" and "x" are the
// draw. Every line must give 13 signs "1", "0", "2"; otherwise fehlerZeile names the first that
// does not (counted from 1 among the non-blank lines) and no rows are given.
struct Signzeilen {
  std::vector<std::string> reihen;  // 13 characters "1", "0", "2" each
  int fehlerZeile = 0;
};
Signzeilen ReihenAusFeld(const std::vector<std::string>& feld);

}  // namespace rw::tipping
