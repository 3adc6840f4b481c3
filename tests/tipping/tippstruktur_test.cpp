#include "tipping/tippstruktur.h"

#include <gtest/gtest.h>

namespace rw::tipping {
namespace {

struct Marker {
  bool zw, dw;
};
Marker MarkerVon(const Tippstruktur& t, int spiel) { return {t.Kreuz(spiel, kZwKasten), t.Kreuz(spiel, kDwKasten)}; }

TEST(Tippstruktur, MarkersFollowTheTicksOfAMatch) {
  Tippstruktur t;
  const struct {
    int kasten;  // toggled in match 5
    bool zw, dw;
    int zwAnz, dwAnz;
  } schritte[] = {
      {1, false, false, 0, 0},  // one sign: banker
      {3, true, false, 1, 0},   // second sign: two-way
      {2, false, true, 0, 1},   // third: the three-way marker replaces it
      {1, true, false, 1, 0},   // back to two
      {3, false, false, 0, 0},  // down to one: both hidden
      {2, false, false, 0, 0},  // none
  };
  for (const auto& s : schritte) {
    t.KreuzVerwerten(5, s.kasten, true);
    EXPECT_EQ(MarkerVon(t, 5).zw, s.zw) << s.kasten;
    EXPECT_EQ(MarkerVon(t, 5).dw, s.dw) << s.kasten;
    EXPECT_EQ(t.zw(), s.zwAnz);
    EXPECT_EQ(t.dw(), s.dwAnz);
  }
  // Nothing ticked after a toggle: 13 bankers, a full system of one row, not complete.
  EXPECT_EQ(t.Baenke(), 13);
  EXPECT_EQ(t.Vollsystemreihen(), 1);
  EXPECT_EQ(VollsystemText(t.Vollsystemreihen()), "1");
  EXPECT_FALSE(t.allesGekr());
}

TEST(Tippstruktur, QuickButtonsAndFullSystemSize) {
  Tippstruktur t;
  t.AlleSetzen(true, true, true);
  EXPECT_EQ(t.dw(), 13);
  EXPECT_EQ(t.Vollsystemreihen(), 1594323);
  EXPECT_EQ(VollsystemText(t.Vollsystemreihen()), "1.594.323");
  EXPECT_EQ(VollButtonText(VollsystemText(t.Vollsystemreihen())), "1.594.323 Tippreihen als Voll-System generieren");
  EXPECT_TRUE(t.allesGekr());

  t.AlleSetzen(true, true, false);
  EXPECT_EQ(t.zw(), 13);
  EXPECT_EQ(t.dw(), 0);
  EXPECT_EQ(VollsystemText(t.Vollsystemreihen()), "8.192");
  EXPECT_TRUE(MarkerVon(t, 13).zw && !MarkerVon(t, 13).dw);

  t.AlleSetzen(true, false, false);
  EXPECT_EQ(t.Baenke(), 13);
  EXPECT_TRUE(t.Kreuz(7, 1) && !t.Kreuz(7, 2) && !t.Kreuz(7, 3) && !MarkerVon(t, 7).zw);
  EXPECT_TRUE(t.allesGekr());
  EXPECT_EQ(VollButtonLeer(), "x Tippreihen als Voll-System generieren");
}

TEST(Tippstruktur, CompletenessChangesOnlyThroughTogglesQuickButtonsLoadAndClear) {
  Tippstruktur t;
  t.AlleSetzen(true, false, false);
  t.KreuzVerwerten(4, 1, true);  // match 4 now without a tick
  EXPECT_FALSE(t.allesGekr());
  t.KreuzVerwerten(4, 3, true);
  EXPECT_TRUE(t.allesGekr());
  t.KreuzVerwerten(0, 0, false);  // the evaluation alone keeps it
  EXPECT_TRUE(t.allesGekr());

  // Clearing hides every mark; the counts wait for the next evaluation.
  t.AlleSetzen(true, true, true);
  t.Loeschen();
  EXPECT_FALSE(t.allesGekr());
  EXPECT_EQ(t.dw(), 13);
  for (int i = 1; i <= 13; ++i)
    for (int j = 1; j <= 5; ++j) EXPECT_FALSE(t.Kreuz(i, j));
  t.KreuzVerwerten(0, 0, false);
  EXPECT_EQ(t.dw(), 0);
}

TEST(Tippstruktur, LoadAndSaveTouchOnlyTheTicks) {
  TStrukturGetippt rec;
  for (int i = 1; i <= 12; ++i) rec.x[i][1] = true;
  rec.x[1][2] = true;
  rec.x[2][4] = true;  // a marker stored by an old version: ignored, but kept
  rec.b = 7;
  rec.t = {3, 'a', 'b', 'c'};

  Tippstruktur t;
  t.AlleSetzen(true, true, true);
  t.Laden(rec);
  EXPECT_FALSE(t.allesGekr());  // match 13 has no tick
  EXPECT_EQ(t.zw(), 1);
  EXPECT_EQ(t.dw(), 0);
  EXPECT_FALSE(MarkerVon(t, 2).zw);
  EXPECT_FALSE(t.Kreuz(13, 1));

  t.KreuzVerwerten(13, 3, true);
  TStrukturGetippt neu = rec;
  t.Speichern(neu);
  EXPECT_TRUE(neu.x[13][3]);
  EXPECT_TRUE(neu.x[2][4]);
  EXPECT_EQ(neu.b, 7);
  EXPECT_EQ(neu.t, rec.t);
  neu.x[13][3] = false;
  EXPECT_EQ(neu, rec);
}

TEST(ScheinKlick, BoxesMarkerColumnsAndGaps) {
  using Art = ScheinKlickZiel::Art;
  const struct {
    int x, y;
    Art art;
    int spiel, kasten;
  } faelle[] = {
      {31, 12, Art::Kreuz, 1, 1},   // one pixel left of the box still counts
      {48, 28, Art::Kreuz, 1, 1},   // bottom right corner
      {30, 12, Art::Nichts, 0, 0},  // left of it
      {49, 20, Art::Nichts, 0, 0},  // between boxes 1 and 2
      {54, 38, Art::Kreuz, 2, 2},     {77, 100, Art::Kreuz, 4, 3},
      {94, 335, Art::Kreuz, 13, 3},   {95, 20, Art::Nichts, 0, 0},  // right of box 3, left of 96
      {60, 29, Art::Nichts, 0, 0},                                  // between match lines 1 and 2
      {60, 336, Art::Nichts, 0, 0},                                 // below match line 13
      {60, 5, Art::Nichts, 0, 0},                                   // above match line 1
      {96, 20, Art::Nichts, 0, 0},                                  // the gap before the markers does nothing
      {102, 20, Art::Nichts, 0, 0},   {108, 20, Art::Nichts, 0, 0},
      {109, 20, Art::Hinweis, 0, 0},  // the marker columns, anywhere
      {140, 340, Art::Hinweis, 0, 0},
  };
  for (const auto& f : faelle) {
    const ScheinKlickZiel z = ScheinKlick(f.x, f.y);
    EXPECT_EQ(z.art, f.art) << f.x << ',' << f.y;
    EXPECT_EQ(z.spiel, f.spiel) << f.x << ',' << f.y;
    EXPECT_EQ(z.kasten, f.kasten) << f.x << ',' << f.y;
  }
}

}  // namespace
}  // namespace rw::tipping
