#include "matchday/spielscheine.h"

#include <gtest/gtest.h>

#include "core/string_grid.h"

namespace rw::matchday {
namespace {

using core::Reihe;

Reihe AusText(const char* t) { return *core::ReiheAusText(t); }

TEST(SpielscheineTest, NumbersGrowUntilNoSlipIsLeft) {
  Spielscheine s;
  for (const char* d : {"a.txt", "b.txt", "c.txt"}) s.Hinzufuegen(d, 1, {AusText("1111111111111")});
  s.Schliessen(2);
  const Spielschein& vier = s.Hinzufuegen("d.txt", 2, {AusText("2222222222222"), AusText("0000000000000")});
  EXPECT_EQ(vier.nummer, 4);
  ASSERT_EQ(s.Liste().size(), 3u);
  EXPECT_EQ(s.Finden(2), nullptr);
  // Each slip keeps its own rows and profile.
  EXPECT_EQ(s.Finden(3)->datei, "c.txt");
  EXPECT_EQ(s.Finden(4)->profil.art[1], 2);
  EXPECT_EQ(s.Finden(1)->profil.Bank[1], 1);
  EXPECT_EQ(s.Reihen()[2].size(), 2u);

  for (int n : {1, 3}) s.Schliessen(n);
  EXPECT_EQ(s.ScheinAnz(), 4);
  s.Schliessen(4);
  EXPECT_EQ(s.ScheinAnz(), 0);
  EXPECT_EQ(s.Hinzufuegen("e.txt", 0, {}).nummer, 1);
  s.AlleSchliessen();
  EXPECT_TRUE(s.Leer());
  EXPECT_EQ(s.Hinzufuegen("f.txt", 0, {}).nummer, 1);
}

TEST(SpielscheineTest, RowSetsFollowTheGridRows) {
  core::StringGrid g(17, 3);
  const char* zeilen[] = {"1021021021021", "0000000000002"};
  for (int r = 1; r <= 2; ++r)
    for (int b = 1; b <= 13; ++b) g.SetCell(b, r, std::string(1, zeilen[r - 1][b - 1]));
  EXPECT_EQ(TippMengeFuellen(g), (std::vector<Reihe>{AusText(zeilen[0]), AusText(zeilen[1])}));
}

TEST(SpielscheineTest, RowGridColours) {
  LiveStand st;
  st.spiel[1].zeichen = 1;
  st.spiel[1].ende = true;
  st.spiel[2].zeichen = 2;
  const core::Farbe weiss = core::RGB(0xFF, 0xFF, 0xFF);
  const struct {
    int spalte;
    const char* text;
    core::Farbe hintergrund;
    bool fett;
  } faelle[] = {
      {1, "1", core::RGB(0x00, 0x80, 0x00), true},
      {1, "0", core::RGB(0xFF, 0x33, 0x00), true},
      {2, "2", core::RGB(0xCE, 0xFF, 0xCE), false},
      {2, "1", core::RGB(0xFF, 0xBF, 0xBF), false},
      {14, "10", core::RGB(0xFE, 0xF5, 0xD3), false},
      {15, "11", core::RGB(0xFC, 0xE9, 0x9E), false},
      {14, "12", core::RGB(0xFA, 0xDC, 0x67), false},
      {14, "13", core::RGB(0xF9, 0xCA, 0x0D), true},
      {15, "---", core::RGB(0xFF, 0xFE, 0xF9), false},
      {14, "", core::RGB(0xFF, 0xFE, 0xF9), false},
      {16, "0,5", core::QFarben[1], false},
      {16, "1.234,5", core::QFarben[7], false},
      {16, "", weiss, false},
      {0, "7", weiss, false},
  };
  for (const auto& f : faelle) {
    const Zellstil z = G1Zellstil(f.spalte, f.text, st);
    EXPECT_EQ(z.hintergrund, f.hintergrund) << f.spalte << " " << f.text;
    EXPECT_EQ(z.fett, f.fett) << f.spalte << " " << f.text;
  }
  EXPECT_EQ(G1Zellstil(16, "7,5", st).schrift, core::RGB(0, 0, 0));
  EXPECT_EQ(G1Zellstil(16, "0,5", st).schrift, weiss);
  EXPECT_FALSE(G1Zellstil(2, "2", st).eigeneSchrift);
}

}  // namespace
}  // namespace rw::matchday
