/*
 * Tests the cleaning of a pasted tip memo in three steps: MemoZeilen splits the text into rows,
 * ProofMemo rewrites those rows in place and returns a result code plus a row number through its
 * second argument, and MemoText or ProofMemoMeldung then read the same rows. The tests check how
 * separators, placeholder digits, draw letters, blank lines and trailing separators are normalised
 * to comma-separated 1/0/2 rows. They also check which refusal stops the run, what message it
 * gives, and how far the rows were already rewritten when it stopped.
 */
#include "systems/roh_eingabe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rw::systems {
namespace {

using Zeilen = std::vector<std::string>;

// One ProofMemo run: its return code, the row it reported, and the rows as ProofMemo left them.
struct Ergebnis {
  int code;
  int zeile;
  Zeilen memo;
};

// Starts code and row at -1, so a test expecting 0 proves that ProofMemo wrote the row. The memo
// is built in the initializer, before ProofMemo gets it by reference and cleans it in place.
Ergebnis Pruefe(const std::string& text) {
  Ergebnis e{-1, -1, MemoZeilen(text)};
  e.code = ProofMemo(e.memo, e.zeile);
  return e;
}

// Every case must end with kMemoOk and row 0. Placeholders are remapped when they stand in for the
// signs: with 1, 2 and 3 in use, "1,2,3" becomes "1,0,2". With only 1 and 3 in use, the 3 becomes
// 2, so "1,3,1" becomes "1,2,1".
TEST(ProofMemo, CleansRowsOfEveryUsualShape) {
  struct Fall {
    const char* name;
    const char* text;
    const char* erwartet;  // the memo text afterwards
  } faelle[] = {
      {"spaces as separators", "1 0 2 1\n2 0 1 1", "1,0,2,1\n2,0,1,1"},
      {"no separators", "1021\r\n2011", "1,0,2,1\n2,0,1,1"},
      {"semicolons", "1;0;2\n2;0;1", "1,0,2\n2,0,1"},
      {"tabs", "1\t0\t2\n2\t0\t1", "1,0,2\n2,0,1"},
      {"non-breaking space from a web page", "1\u00A00\u00A02\n2\u00A00\u00A01", "1,0,2\n2,0,1"},
      {"spaces after commas", "1, 0, 2\n2, 0, 1", "1,0,2\n2,0,1"},
      {"placeholders 1 2 3", "1,2,3\n3,2,1", "1,0,2\n2,0,1"},
      {"placeholders 1 3", "1,3,1\n3,1,1", "1,2,1\n2,1,1"},
      {"x and X are draws", "x,X,1\n1,0,2", "0,0,1\n1,0,2"},
      {"X without separators", "1X2\n21x", "1,0,2\n2,1,0"},
      {"one trailing separator", "1,0,2,\n2,0,1", "1,0,2\n2,0,1"},
      {"trailing separator in every row", "1;0;2;\n2;0;1;", "1,0,2\n2,0,1"},
      {"blank lines and blanks around rows", "\n  1,0,2  \n\n\t2,0,1\r\n \n", "1,0,2\n2,0,1"},
      {"one position", "1\n0\n2", "1\n0\n2"},
      {"13 positions", "1021021021021\n2222222222222", "1,0,2,1,0,2,1,0,2,1,0,2,1\n2,2,2,2,2,2,2,2,2,2,2,2,2"},
      // "X" is the only draw letter of the 1/X/2/3 check; a lower-case x next to 1/2/3 passes it,
      // the 2s become draws as placeholders, and so does the x.
      {"lower-case x with 1 2 3", "1,2,3,x", "1,0,2,0"},
  };
  for (const auto& f : faelle) {
    const Ergebnis e = Pruefe(f.text);
    EXPECT_EQ(e.code, kMemoOk) << f.name;
    EXPECT_EQ(e.zeile, 0) << f.name;
    EXPECT_EQ(MemoText(e.memo), f.erwartet) << f.name;
  }
}

// Each refused memo yields a code, the row at fault (0 when no single row is meant) and a message.
// All messages except the one for an empty memo end with the same break-off sentence.
TEST(ProofMemo, RefusesWithCodeRowAndMessage) {
  const std::string abbruch = "\r\rIch breche erst einmal ab.";
  struct Fall {
    const char* name;
    const char* text;
    int code;
    int zeile;
    std::string meldung;
  } faelle[] = {
      {"empty memo", "", kMemoLeer, 0, "Das Textfeld ist leer, es gibt nichts zu verarbeiten."},
      {"blank lines only", "\n  \r\n\t\n", kMemoLeer, 0, "Das Textfeld ist leer, es gibt nichts zu verarbeiten."},
      {"0 1 2 3", "1,0,2,3", kMemoPlatzhalter1023, 0,
       "Es werden vier Platzhalter (1 0 2 3) verwendet, so dass keine eindeutige Zuordnung auf die Tippzeichen 1 0 2 "
       "möglich ist." +
           abbruch},
      {"0 1 2 3 spread over rows", "1,0,1\n2,3,2", kMemoPlatzhalter1023, 0,
       "Es werden vier Platzhalter (1 0 2 3) verwendet, so dass keine eindeutige Zuordnung auf die Tippzeichen 1 0 2 "
       "möglich ist." +
           abbruch},
      {"1 X 2 3", "1 X 2 3", kMemoPlatzhalter1X23, 0,
       "Es werden vier Platzhalter (1 X 2 3) verwendet, so dass keine eindeutige Zuordnung auf die Tippzeichen 1 0 2 "
       "möglich ist." +
           abbruch},
      {"other lengths", "1,0,2\n1,0,2,1", kMemoLaengeAbweichend, 2,
       "Bitte korrigieren: Die erste Reihe ist 5 Zeichen lang, Reihe 2 hingegen 7 Zeichen." + abbruch},
      {"two trailing separators", "1,0,2\n2,0,1,,", kMemoLaengeAbweichend, 2,
       "Bitte korrigieren: Die erste Reihe ist 5 Zeichen lang, Reihe 2 hingegen 6 Zeichen." + abbruch},
      // Rows are counted after blank lines went, lengths after trimming.
      {"third row short", "  1,0,2 \n\n2,0,1\n1,0", kMemoLaengeAbweichend, 3,
       "Bitte korrigieren: Die erste Reihe ist 5 Zeichen lang, Reihe 3 hingegen 3 Zeichen." + abbruch},
      {"lengths in characters", "1\u00A00\u00A02\n1\u00A00\u00A02\u00A01", kMemoLaengeAbweichend, 2,
       "Bitte korrigieren: Die erste Reihe ist 5 Zeichen lang, Reihe 2 hingegen 7 Zeichen." + abbruch},
      {"no sign first", "a,0,2", kMemoKeinTippzeichen, 0,
       "Ich kann in der ersten Reihe kein Tippzeichen (1 0/X 2) ausmachen." + abbruch},
      {"separator first", ";1;0", kMemoKeinTippzeichen, 0,
       "Ich kann in der ersten Reihe kein Tippzeichen (1 0/X 2) ausmachen." + abbruch},
      {"14 positions", "1,0,2,1,0,2,1,0,2,1,0,2,1,0", kMemoZuVielePositionen, 0,
       "Die Reihen haben mehr als 13 Positionen. Es können höchstens 13 Spiele erfasst werden." + abbruch},
      {"14 positions without separators", "10210210210210", kMemoZuVielePositionen, 0,
       "Die Reihen haben mehr als 13 Positionen. Es können höchstens 13 Spiele erfasst werden." + abbruch},
      // After cleaning, every cell must be one sign: letters, empty and longer cells would each be
      // taken for a sign of their own.
      {"letters after a sign", "1,a,b,1\n1,0,2,1", kMemoKeinZeichen, 1,
       "Bitte korrigieren: In Reihe 1 steht an Position 2 \"a\"; erlaubt ist dort genau ein Tippzeichen 1, 0 (X) "
       "oder 2." +
           abbruch},
      {"empty cell", "1,0,2\n1,,02", kMemoKeinZeichen, 2,
       "Bitte korrigieren: In Reihe 2 steht an Position 2 nichts; erlaubt ist dort genau ein Tippzeichen 1, 0 (X) "
       "oder 2." +
           abbruch},
      {"two signs in a cell", "1,0,2\n12,01", kMemoKeinZeichen, 2,
       "Bitte korrigieren: In Reihe 2 steht an Position 1 \"12\"; erlaubt ist dort genau ein Tippzeichen 1, 0 (X) "
       "oder 2." +
           abbruch},
      // With a "0" among them, 2 and 3 are not placeholders: the 3 stays, and is no sign.
      {"0 2 3 without 1", "0,2,3\n2,0,2", kMemoKeinZeichen, 1,
       "Bitte korrigieren: In Reihe 1 steht an Position 3 \"3\"; erlaubt ist dort genau ein Tippzeichen 1, 0 (X) "
       "oder 2." +
           abbruch},
      {"control character", "1,\x1b,2\n1,0,2", kMemoKeinZeichen, 1,
       "Bitte korrigieren: In Reihe 1 steht an Position 2 \"\\x1B\"; erlaubt ist dort genau ein Tippzeichen 1, 0 "
       "(X) oder 2." +
           abbruch},
  };
  // The message is built from the code, the reported row and the memo as ProofMemo left it.
  // Lengths in the message are therefore those of the trimmed rows, counted in characters, so a
  // non-breaking space counts once.
  for (const auto& f : faelle) {
    const Ergebnis e = Pruefe(f.text);
    EXPECT_EQ(e.code, f.code) << f.name;
    EXPECT_EQ(e.zeile, f.zeile) << f.name;
    EXPECT_EQ(ProofMemoMeldung(e.code, e.memo, e.zeile), f.meldung) << f.name;
  }
  // An accepted memo has no message.
  EXPECT_EQ(ProofMemoMeldung(kMemoOk, {"1,0,2"}, 0), "");
}

// Shows that refusals at different checks leave the memo at different stages of cleaning.
TEST(ProofMemo, KeepsTheCleaningDoneBeforeARefusal) {
  // Refused at the length check: blank rows are gone, rows trimmed, one separator cut.
  Ergebnis e = Pruefe("\n 1,0,2, \n\n1,0,2,1,,\n");
  EXPECT_EQ(e.code, kMemoLaengeAbweichend);
  // Only one trailing separator is cut per row. "1,0,2,1,," keeps one comma, and its 8 characters
  // against the first row's 5 trigger the length refusal.
  EXPECT_EQ(e.memo, (Zeilen{"1,0,2", "1,0,2,1,"}));

  // Refused before any cleaning: the memo stays as typed.
  e = Pruefe(" 1 0 2 3 \n\n");
  EXPECT_EQ(e.code, kMemoPlatzhalter1023);
  // The four-placeholder check comes before trimming and before blank rows are removed, so the row
  // keeps its blanks and the empty row stays.
  EXPECT_EQ(e.memo, (Zeilen{" 1 0 2 3 ", ""}));

  // Refused after the whole cleaning.
  e = Pruefe("1 2 3 1 2 3 1 2 3 1 2 3 1 2");
  EXPECT_EQ(e.code, kMemoZuVielePositionen);
  // Placeholders 2 and 3 were already mapped to 0 and 2 and the commas inserted before the
  // 13-position limit refused the 14 cells.
  EXPECT_EQ(e.memo, (Zeilen{"1,0,2,1,0,2,1,0,2,1,0,2,1,0"}));
}

// A comma goes between every pair of characters. An empty row stays empty, and a non-breaking
// space counts as one character even though it takes two bytes.
TEST(TrennerRein, SeparatesEveryCharacter) {
  Zeilen memo{"1021", "2X11", "", "1\u00A02"};
  TrennerRein(memo);
  EXPECT_EQ(memo, (Zeilen{"1,0,2,1", "2,X,1,1", "", "1,\u00A0,2"}));
}

}  // namespace
}  // namespace rw::systems
