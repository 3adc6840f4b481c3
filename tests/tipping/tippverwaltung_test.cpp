// The tip-row management's text work, against the pairwise comparison the window always did
// (written out here as the reference) and against the cases a player meets.
#include "tipping/tippverwaltung.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using namespace rw::tipping;
using Zeilen = std::vector<std::string>;

std::string Trim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

void Ersetzen(Zeilen& z, const std::string& alt, const std::string& neu) {
  for (std::string& s : z)
    for (std::size_t p = s.find(alt); p != std::string::npos; p = s.find(alt, p + neu.size()))
      s.replace(p, alt.size(), neu);
}

bool Enthaelt(const Zeilen& z, const std::string& t) {
  for (const std::string& s : z)
    if (s.find(t) != std::string::npos) return true;
  return false;
}

// --- The reference: lines compared pair by pair, as the window did it -----------------------

int RefDoppelteLoeschen(Zeilen& z) {
  std::erase_if(z, [](const std::string& s) { return Trim(s).empty(); });
  const std::size_t vorher = z.size();
  for (std::size_t b = z.size(); b-- > 1;)
    for (std::size_t n = b; n-- > 0;)
      if (Trim(z[b]) == z[n]) {
        z.erase(z.begin() + static_cast<long>(b));
        break;
      }
  return static_cast<int>(vorher - z.size());
}

const char* const kRefTrenner[] = {"", " ", ";", "\t", ","};

int RefTrenner(const Zeilen& z) {
  if (z.empty()) return 0;
  const std::string erste = Trim(z[0]);
  for (int i = 1; i <= 4; ++i)
    if (erste.find(kRefTrenner[i]) != std::string::npos) return i;
  return 0;
}

Zeilen RefAngleichen(Zeilen r, int i, int j) {
  if (i == j) return r;
  if (j == 0) {
    for (std::string& s : r) {
      const std::string t = Trim(s);
      std::string a;
      for (char c : t) {
        if (!a.empty()) a += kRefTrenner[i];
        a += c;
      }
      s = a;
    }
    return r;
  }
  Ersetzen(r, kRefTrenner[j], kRefTrenner[i]);
  return r;
}

Zusammenfuehrung RefZusammenfuehren(Zeilen l, Zeilen r) {
  std::erase_if(l, [](const std::string& s) { return Trim(s).empty(); });
  std::erase_if(r, [](const std::string& s) { return Trim(s).empty(); });
  Zeilen puf2 = RefAngleichen(r, RefTrenner(l), RefTrenner(r));
  Zeilen puf = l;
  for (const std::string x : {"X", "x"}) {
    if (Enthaelt(l, x) && !Enthaelt(r, x)) Ersetzen(puf, x, "0");
    if (!Enthaelt(l, x) && Enthaelt(r, x)) Ersetzen(puf2, x, "0");
  }
  Zusammenfuehrung e{puf, 0};
  for (const std::string& s : puf2) {
    bool gleich = false;
    for (const std::string& t : puf) gleich = gleich || s == t;
    if (gleich)
      ++e.doppelt;
    else
      e.zeilen.push_back(s);
  }
  return e;
}

Zeilen RefAuflisten(const Zeilen& l, const Zeilen& r) {
  const Zeilen puf2 = RefAngleichen(r, RefTrenner(l), RefTrenner(r));
  Zeilen e;
  for (std::size_t k = 0; k < puf2.size(); ++k)
    for (const std::string& t : l)
      if (puf2[k] == t) {
        e.push_back(r[k]);
        break;
      }
  return e;
}

// Random sets over few matches' worth of signs, so that repeats are frequent; the notation of
// each set (separator, draw sign, stray blanks, blank lines) is drawn once per set.
Zeilen Zufallsmenge(std::mt19937& g, int n) {
  const int trenner = std::uniform_int_distribution<int>(0, 4)(g);
  const char* const unentschieden[] = {"0", "X", "x"};
  const std::string x = unentschieden[std::uniform_int_distribution<int>(0, 2)(g)];
  Zeilen z;
  for (int i = 0; i < n; ++i) {
    if (std::uniform_int_distribution<int>(0, 9)(g) == 0) {
      z.push_back(i % 2 ? "" : "   ");
      continue;
    }
    std::string s;
    for (int m = 0; m < 13; ++m) {
      if (m > 0) s += kRefTrenner[trenner];
      const int zeichen = m < 10 ? 0 : std::uniform_int_distribution<int>(0, 2)(g);
      s += zeichen == 0 ? "1" : zeichen == 1 ? x : "2";
    }
    if (std::uniform_int_distribution<int>(0, 7)(g) == 0) s = " " + s + " ";
    z.push_back(s);
  }
  return z;
}

TEST(Tippverwaltung, StimmtMitDemPaarweisenVergleichUeberein) {
  std::mt19937 g(1604);
  for (int lauf = 0; lauf < 300; ++lauf) {
    const Zeilen l = Zufallsmenge(g, 1 + lauf % 40);
    const Zeilen r = Zufallsmenge(g, 1 + (lauf * 7) % 40);

    const Zusammenfuehrung ref = RefZusammenfuehren(l, r);
    const Zusammenfuehrung ist = Zusammenfuehren(l, r);
    ASSERT_EQ(ist.zeilen, ref.zeilen) << "Lauf " << lauf;
    ASSERT_EQ(ist.doppelt, ref.doppelt) << "Lauf " << lauf;

    const Zusammenfuehrung liste = GemeinsameAuflisten(l, r);
    ASSERT_EQ(liste.zeilen, RefAuflisten(l, r)) << "Lauf " << lauf;
    ASSERT_EQ(liste.doppelt, static_cast<int>(liste.zeilen.size()));

    Zeilen a = l, b = l;
    ASSERT_EQ(DoppelteLoeschen(a), RefDoppelteLoeschen(b)) << "Lauf " << lauf;
    ASSERT_EQ(a, b) << "Lauf " << lauf;
  }
}

TEST(Tippverwaltung, ZusammenfuehrenLinksZuerstDannNeueRechts) {
  const Zeilen l = {"1 1 1 1 1 1 1 1 1 1 1 1 1", "2 2 2 2 2 2 2 2 2 2 2 2 2", "0 0 0 0 0 0 0 0 0 0 0 0 0"};
  const Zeilen r = {"1;0;1;1;1;1;1;1;1;1;1;1;1", "2;2;2;2;2;2;2;2;2;2;2;2;2", "1;0;1;1;1;1;1;1;1;1;1;1;1",
                    "0;0;0;0;0;0;0;0;0;0;0;0;0"};
  const Zusammenfuehrung e = Zusammenfuehren(l, r);
  // Right rows that repeat among themselves but not on the left all stay.
  EXPECT_EQ(e.zeilen, (Zeilen{l[0], l[1], l[2], "1 0 1 1 1 1 1 1 1 1 1 1 1", "1 0 1 1 1 1 1 1 1 1 1 1 1"}));
  EXPECT_EQ(e.doppelt, 2);
  EXPECT_EQ(GemeinsameAuflisten(l, r).zeilen, (Zeilen{r[1], r[3]}));
}

TEST(Tippverwaltung, UnentschiedenUndTrennerWerdenAngeglichen) {
  struct Fall {
    Zeilen links, rechts;
    Zeilen ergebnis;
    int doppelt;
  };
  const Fall faelle[] = {
      // "X" on the left against "0" on the right: the left rows take "0".
      {{"1,X,2,1,1,1,1,1,1,1,1,1,1"},
       {"1,0,2,1,1,1,1,1,1,1,1,1,1", "2,2,2,2,2,2,2,2,2,2,2,2,2"},
       {"1,0,2,1,1,1,1,1,1,1,1,1,1", "2,2,2,2,2,2,2,2,2,2,2,2,2"},
       1},
      // "x" on the right only: the right rows take "0".
      {{"1 0 2 1 1 1 1 1 1 1 1 1 1"}, {"1;x;2;1;1;1;1;1;1;1;1;1;1"}, {"1 0 2 1 1 1 1 1 1 1 1 1 1"}, 1},
      // Rows typed without separators on the right meet blank-separated rows.
      {{"1 0 2 1 1 1 1 1 1 1 1 1 1"},
       {"1021111111111", "2222222222222"},
       {"1 0 2 1 1 1 1 1 1 1 1 1 1", "2 2 2 2 2 2 2 2 2 2 2 2 2"},
       1},
      // Separated rows on the right meet rows without separators on the left.
      {{"1021111111111"}, {"1,0,2,1,1,1,1,1,1,1,1,1,1"}, {"1021111111111"}, 1},
  };
  for (const Fall& f : faelle) {
    const Zusammenfuehrung e = Zusammenfuehren(f.links, f.rechts);
    EXPECT_EQ(e.zeilen, f.ergebnis) << f.rechts[0];
    EXPECT_EQ(e.doppelt, f.doppelt) << f.rechts[0];
  }
}

TEST(Tippverwaltung, DoppelteLoeschenBehaeltDieErsteStelle) {
  Zeilen z = {"a", "b", "", "a", "c", " b ", "d", "   ", "e", "f", "a", "g"};
  EXPECT_EQ(DoppelteLoeschen(z), 3);
  EXPECT_EQ(z, (Zeilen{"a", "b", "c", "d", "e", "f", "g"}));
  EXPECT_EQ(DoppelteMeldung(3), "3 doppelte Tippreihen wurden gelöscht.");
  EXPECT_EQ(DoppelteMeldung(1), "Eine doppelte Tippreihe wurde gelöscht.");
  EXPECT_EQ(DoppelteMeldung(0), "Es gibt keine doppelten Tippreihen.");
  // A later line is compared without its blanks, the earlier ones as written.
  Zeilen blanks = {" a", "a", " a"};
  EXPECT_EQ(DoppelteLoeschen(blanks), 1);
  EXPECT_EQ(blanks, (Zeilen{" a", "a"}));
}

TEST(Tippverwaltung, FehlendeReihen) {
  const Zeilen voll = {"1"}, leer = {"  ", ""};
  EXPECT_EQ(FehlendeReihenMeldung(leer, {}),
            "Im linken und im rechten Textfeld fehlen Tippreihen.\r\rIch breche erst einmal ab.");
  EXPECT_EQ(FehlendeReihenMeldung(leer, voll), "Im linken Textfeld fehlen Tippreihen.\r\rIch breche erst einmal ab.");
  EXPECT_EQ(FehlendeReihenMeldung(voll, {}), "Im rechten Textfeld fehlen Tippreihen.\r\rIch breche erst einmal ab.");
  EXPECT_FALSE(FehlendeReihenMeldung(voll, voll));
}

TEST(Tippverwaltung, Speichern) {
  // Blank-separated rows as a spreadsheet file: ";" between the signs, surrounding blanks gone.
  Speicherung s = SpeicherZeilen({"  1 0 2 1 1 1 1 1 1 1 1 1 1 ", "", "2 2 2 2 2 2 2 2 2 2 2 2 2"}, true);
  EXPECT_EQ(s.meldung, "");
  EXPECT_EQ(s.datei, (Zeilen{"1;0;2;1;1;1;1;1;1;1;1;1;1", "2;2;2;2;2;2;2;2;2;2;2;2;2"}));
  EXPECT_EQ(s.feld, (Zeilen{"1 0 2 1 1 1 1 1 1 1 1 1 1", "2 2 2 2 2 2 2 2 2 2 2 2 2"}));

  // Rows without separators are split into their 13 signs.
  s = SpeicherZeilen({"1021111111111", "X222222222222"}, false);
  EXPECT_EQ(s.datei, (Zeilen{"1,0,2,1,1,1,1,1,1,1,1,1,1", "X,2,2,2,2,2,2,2,2,2,2,2,2"}));

  // The first line that does not hold 13 characters is named, counted among the rows kept.
  s = SpeicherZeilen({"1021111111111", "", "102111111111", "10"}, false);
  EXPECT_EQ(s.meldung, "Ich kann in Zeile 2 keine 13 Tippzeichen ausmachen.\r\rIch breche erst einmal ab.");
  EXPECT_TRUE(s.datei.empty());

  EXPECT_EQ(SpeicherZeilen({" ", ""}, false).meldung, kNichtsZuSpeichern);
}

TEST(Tippverwaltung, ReihenFuerDenFilter) {
  Signzeilen s = ReihenAusFeld({"1X21111111111", " ", "1,0,2,1,1,1,1,1,1,1,1,1,x", " 2 2 2 2 2 2 2 2 2 2 2 2 2 "});
  EXPECT_EQ(s.fehlerZeile, 0);
  EXPECT_EQ(s.reihen, (Zeilen{"1021111111111", "1021111111110", "2222222222222"}));
  // Too few signs, a sign that is none, two characters in one item: the line is named.
  for (const char* falsch : {"102111111111", "1021111111113", "1,0,2,1,1,1,1,1,1,1,1,1,11"}) {
    s = ReihenAusFeld({"1021111111111", "", falsch});
    EXPECT_EQ(s.fehlerZeile, 2) << falsch;
    EXPECT_TRUE(s.reihen.empty());
  }
}

TEST(Tippverwaltung, TrennerIndexDerErstenZeile) {
  EXPECT_EQ(TrennerIndex({" 1;0 2 "}), 1);  // blank comes first in the table
  EXPECT_EQ(TrennerIndex({"1;0,2"}), 2);
  EXPECT_EQ(TrennerIndex({"1,0,2", "1 0 2"}), 4);
  EXPECT_EQ(TrennerIndex({" 102 "}), 0);
  EXPECT_EQ(TrennerIndex({}), 0);
  EXPECT_EQ(EingelesenerText("1;0\t2,1"), "1 0 2 1");
  EXPECT_EQ(TabsErsetzen("1\t0\t2"), "1,0,2");
}

}  // namespace
