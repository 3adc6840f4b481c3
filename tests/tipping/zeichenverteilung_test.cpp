#include "tipping/zeichenverteilung.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/routines.h"

namespace rw::tipping {
namespace {

std::vector<core::Reihe> Reihen(std::initializer_list<const char*> texte) {
  std::vector<core::Reihe> r;
  for (const char* t : texte) r.push_back(*core::ReiheAusText(t));
  return r;
}

// The rows as a row grid shows them: signs in columns 1..13.
core::StringGrid Gitter(const std::vector<core::Reihe>& reihen) {
  core::StringGrid g(15, static_cast<int>(reihen.size()) + 1);
  for (std::size_t r = 0; r < reihen.size(); ++r) {
    const std::string text = core::TextAusReihe(reihen[r]);
    for (int c = 1; c <= 13; ++c) g.SetCell(c, static_cast<int>(r) + 1, std::string(1, text[c - 1]));
  }
  return g;
}

TEST(Zeichenverteilung, ZaehltJeSpielUndSchreibtLeereZellenFuerNull) {
  const auto rows = Reihen({"1021021021021", "1111111111111", "1000000000000"});
  const Verteilung v = VerteilungAusReihen(rows);
  EXPECT_EQ(v[1][1], 3);
  EXPECT_EQ(v[2][0], 2);
  EXPECT_EQ(v[3][2], 1);
  core::StringGrid tabelle(14, 4);
  tabelle.SetCell(0, 1, "1");
  VerteilungSchreiben(v, tabelle);
  EXPECT_EQ(tabelle.Cells(0, 1), "1");  // labels stay
  EXPECT_EQ(tabelle.Cells(1, 1), "3");
  EXPECT_EQ(tabelle.Cells(1, 2), "");
  EXPECT_EQ(tabelle.Cells(2, 2), "2");
  EXPECT_EQ(tabelle.Cells(3, 3), "1");

  // The same from a grid; an emptied grid row counts nothing.
  core::StringGrid g = Gitter(rows);
  g.SetRowCount(5);
  EXPECT_EQ(VerteilungAusGrid(g), v);
}

TEST(Zeichenverteilung, ReihenZaehlenWieIhreTexteImGitter) {
  // Random rows, some repeated: a repeated row counts as often as it occurs.
  std::mt19937 zufall(7);
  std::vector<core::Reihe> reihen;
  for (int i = 0; i < 300; ++i) {
    if (i % 10 == 9) {
      reihen.push_back(reihen[static_cast<std::size_t>(zufall() % reihen.size())]);
      continue;
    }
    core::Reihe r = 0;
    for (int k = 1; k <= core::kSpiele; ++k) r |= core::CodeBit(core::Code(k, static_cast<int>(zufall() % 3) + 1));
    reihen.push_back(r);
  }
  const Verteilung v = VerteilungAusReihen(reihen);
  EXPECT_EQ(v, VerteilungAusGrid(Gitter(reihen)));
  for (int k = 1; k <= core::kSpiele; ++k) EXPECT_EQ(v[k][0] + v[k][1] + v[k][2], 300);
  EXPECT_EQ(VerteilungAusReihen({}), Verteilung{});
}

TEST(Zeichenverteilung, UeberschriftenInSpaltenDerGegebenenBreite) {
  for (int breite : {30, 34}) {
    core::StringGrid G4(14, 4);
    VerteilungBeschreiben(G4, breite);
    EXPECT_EQ(G4.ColWidth(0), 29);
    EXPECT_EQ(G4.ColWidth(13), breite);
    EXPECT_EQ(G4.Cells(0, 0), core::ZelleposString("TZ", 29, G4));
    EXPECT_EQ(G4.Cells(13, 0), core::ZelleposInt(13, breite, G4));
    EXPECT_EQ(core::StrToInt(G4.Cells(0, 1)), 1);
    EXPECT_EQ(core::StrToInt(G4.Cells(0, 2)), 0);
    EXPECT_EQ(core::StrToInt(G4.Cells(0, 3)), 2);
    VerteilungSchreiben(VerteilungAusReihen(Reihen({"1021110210121", "1221110210121"})), G4);
    EXPECT_EQ(G4.Cells(1, 1), "2");
    EXPECT_EQ(G4.Cells(1, 2), "");
    EXPECT_EQ(G4.Cells(2, 2), "1");
    EXPECT_EQ(G4.Cells(2, 3), "1");
    EXPECT_EQ(core::StrToInt(G4.Cells(0, 2)), 0);  // the headings stay
  }
}

}  // namespace
}  // namespace rw::tipping
