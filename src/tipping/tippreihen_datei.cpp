/*
 * Writes a grid's data rows as tip-row text and reads such text back into a grid. SpielscheinText
 * joins columns 1..13 of each row. TippreihenAusText normalises separators, runs the system
 * window's ProofMemo cleaning, maps each of its codes to a message, and then requires exactly 13
 * single signs per row. SpielscheinToGrid decodes the file, fills the grid only when the text was
 * not refused, and writes quota factors if a match day is given.
 */
#include "tipping/tippreihen_datei.h"

#include <algorithm>

#include "core/file_io.h"
#include "core/routines.h"
#include "core/text.h"
#include "matchday/quotenfaktor.h"
#include "systems/roh_eingabe.h"
#include "tipping/grid_routinen.h"

namespace rw::tipping {

namespace {

// The 13 signs of a data row joined by the separator.
void ZeileAnhaengen(std::string& text, const core::StringGrid& grid, int r, char trenner) {
  for (int c = 1; c <= core::kSpiele; ++c) {
    // The separator goes between signs only, never after the 13th.
    if (c > 1) text += trenner;
    text += grid.Cells(c, r);
  }
  text += core::kZeilenende;
}

bool IstZeichen(const std::string& s) { return s == "0" || s == "1" || s == "2"; }

// A refusal the user is shown together with the file, opened in the text editor.
TippreihenText ImEditorAbgelehnt(const std::string& grund) {
  TippreihenText e;
  e.art = TippreihenText::Art::Abgelehnt;
  e.meldung = grund + "\r\rIch habe die Datei `mal in Notepad von Windows geöffnet, breche hier aber erst einmal ab.";
  e.editorOeffnen = true;
  return e;
}

}  // namespace

std::string SpielscheinText(const core::StringGrid& grid, bool csv) {
  std::string text;
  const int n = grid.RowCount() - 1;
  // This is an estimate. A row of one-character signs takes 13 + 12 separators + CR LF = 27 bytes.
  text.reserve(static_cast<std::size_t>(std::max(n, 0)) * 28);
  for (int r = 1; r <= n; ++r) ZeileAnhaengen(text, grid, r, csv ? ';' : ',');
  return text;
}

void GridtoSpielschein(const core::StringGrid& grid, const std::string& datei, bool csv) {
  const std::string text = SpielscheinText(grid, csv);
  core::DateiAtomarSchreiben(datei, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string GridinZwischenablageText(const core::StringGrid& grid) { return SpielscheinText(grid, false); }

std::string ZeichenAnzahlMeldung(int zeile) {
  return "Die Reihe " + std::to_string(zeile) +
         " in der Datei besteht nicht aus 13 Tippzeichen (1 0/X 2).\r\rIch breche erst einmal ab.";
}

TippreihenText TippreihenAusText(std::string_view text) {
  std::string t(text);
  // Turning semicolons into commas lets ".csv" and ".txt" text take the same path through
  // MemoZeilen and ProofMemo.
  std::replace(t.begin(), t.end(), ';', ',');
  std::vector<std::string> memo = systems::MemoZeilen(t);

  TippreihenText e;
  int zeile = 0;
  // ProofMemo sets zeile to the row its code refers to, and the messages below use it.
  const int code = systems::ProofMemo(memo, zeile);
  switch (code) {
    case systems::kMemoOk:
      break;
    case systems::kMemoLaengeAbweichend:
      return ImEditorAbgelehnt("Die Reihen in der Datei weisen eine unterschiedliche Anzahl an Zeichen auf.");
    case systems::kMemoKeinTippzeichen:
      return ImEditorAbgelehnt(
          "Ich kann bereits in der ersten Reihe in der Datei kein Tippzeichen (1 0/X 2) ausmachen.");
    case systems::kMemoLeer:
      e.art = TippreihenText::Art::Leer;
      e.meldung = systems::ProofMemoMeldung(code, memo, zeile);
      return e;
    // Both placeholder codes are refused with ProofMemo's own message, without opening the editor.
    case systems::kMemoPlatzhalter1023:
    case systems::kMemoPlatzhalter1X23:
      e.art = TippreihenText::Art::Abgelehnt;
      e.meldung = systems::ProofMemoMeldung(code, memo, zeile);
      return e;
    case systems::kMemoKeinZeichen:
      e.art = TippreihenText::Art::Abgelehnt;
      e.meldung = ZeichenAnzahlMeldung(zeile);
      return e;
    // Any other code is taken as too many positions and reported for row 1.
    default:  // more than 13 positions
      e.art = TippreihenText::Art::Abgelehnt;
      e.meldung = ZeichenAnzahlMeldung(1);
      return e;
  }

  // Every row 13 signs, nothing else.
  for (std::size_t i = 0; i < memo.size(); ++i) {
    const std::vector<std::string> teile = core::Explode(",", memo[i]);
    // The trailing-comma test rejects a row ending in a separator even when Explode yields 13
    // parts. IstZeichen then requires each part to be exactly "0", "1" or "2".
    const bool passt = teile.size() == static_cast<std::size_t>(core::kSpiele) && memo[i].back() != ',' &&
                       std::all_of(teile.begin(), teile.end(), IstZeichen);
    if (!passt) {
      e.art = TippreihenText::Art::Abgelehnt;
      e.meldung = ZeichenAnzahlMeldung(static_cast<int>(i) + 1);
      return e;
    }
  }
  e.art = TippreihenText::Art::Reihen;
  e.zeilen = std::move(memo);
  return e;
}

EinleseErgebnis SpielscheinToGrid(core::StringGrid& grid, const std::string& datei, int column,
                                  const matchday::TSpieltag* spieltag) {
  const std::vector<std::uint8_t> bytes = core::DateiLesen(datei);
  const TippreihenText gelesen = TippreihenAusText(core::TextDekodieren(bytes));

  EinleseErgebnis e;
  e.meldung = gelesen.meldung;
  e.editorOeffnen = gelesen.editorOeffnen;
  // A refused text returns before the grid is touched. Leer goes on with zero rows, leaving only
  // the heading row.
  if (gelesen.art == TippreihenText::Art::Abgelehnt) return e;

  const int n = static_cast<int>(gelesen.zeilen.size());
  if (grid.ColCount() <= core::kSpiele) grid.SetColCount(core::kSpiele + 1);
  grid.SetRowCount(n + 1);
  for (int i = 1; i <= n; ++i) {
    const std::string& z = gelesen.zeilen[static_cast<std::size_t>(i - 1)];
    grid.ZeileLeeren(i);
    for (int k = 1; k <= core::kSpiele; ++k)
      grid.SetCell(k, i, std::string(1, z[static_cast<std::size_t>(2 * (k - 1))]));
  }
  ZeilennummernSchreiben(grid, 1, n, 40);

  // Quota factors are written only when a match day is given, and after the signs are in place.
  if (spieltag) e.qf = matchday::QFschreiben(grid, column, *spieltag);
  e.gefuellt = true;
  return e;
}

}  // namespace rw::tipping
