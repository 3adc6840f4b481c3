/*
 * Checks how a grid of existing rows is topped up to full slips: ErgaenzungPruefen looks at the
 * rows and the slip size and returns an Ergaenzung with its kind, the row count h, the rows to add
 * (hinzu), the number D() of rows still possible and those rows. ErgaenzungAnwenden then appends
 * rows, using an order of 0..D()-1 mixed by Gemischt and a count. The rows come from Erste, which
 * takes rows of the full system over matches 1..5 (3^5 = 243 rows), so D() is 243 minus the
 * distinct rows held.
 */
#include "tipping/reihen_ergaenzen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "core/routines.h"
#include "core/zufall.h"
#include "tipping/grid_routinen.h"

namespace rw::tipping {
namespace {

// A grid holding the given rows.
core::StringGrid Gitter(const std::vector<core::Reihe>& reihen) {
  // Row 0 is the heading row; the rows fill rows 1..n and are numbered afterwards.
  core::StringGrid g(15, static_cast<int>(reihen.size()) + 1);
  g.SetColWidth(0, 40);
  for (std::size_t i = 0; i < reihen.size(); ++i) TippreiheSchreiben(g, static_cast<int>(i) + 1, reihen[i]);
  ZeilennummernSchreiben(g, 1, static_cast<int>(reihen.size()), 40);
  return g;
}

// n distinct rows of the full system over matches 1..5 as three-ways ("1" elsewhere, 243 rows):
// first the rows all "1", all "0", all "2" in matches 1..5, so that from n = 3 on every sign of
// those matches occurs, then the others in order.
std::vector<core::Reihe> Erste(int n) {
  // In base 3, 121 is 11111 and 242 is 22222, so the first three entries turn into "11111",
  // "00000" and "22222" through the "102" table below.
  std::vector<int> folge = {0, 121, 242};
  for (int i = 0; i < 243; ++i)
    if (i != 0 && i != 121 && i != 242) folge.push_back(i);
  std::vector<core::Reihe> r;
  for (int j = 0; j < n; ++j) {
    int x = folge[static_cast<std::size_t>(j)];
    std::string kopf;
    // Five base-3 digits, each inserted at the front so the highest digit becomes match 1; n may
    // be at most 243.
    for (int k = 0; k < 5; ++k) {
      kopf.insert(kopf.begin(), "102"[x % 3]);
      x /= 3;
    }
    r.push_back(*core::ReiheAusText(kopf + "11111111"));
  }
  return r;
}

// The indices 0..d-1 mixed by aZufMix with a generator seeded by saat, so a given seed always
// yields the same order.
std::vector<std::int32_t> Gemischt(int d, std::uint32_t saat) {
  std::vector<std::int32_t> folge(static_cast<std::size_t>(d));
  std::iota(folge.begin(), folge.end(), 0);
  core::Zufallsgenerator z(saat);
  core::aZufMix(folge, d - 1, z);
  return folge;
}

// A set drops repeated rows, so its size counts distinct rows.
std::set<core::Reihe> Menge(const core::StringGrid& g) {
  std::set<core::Reihe> s;
  for (int r = 1; r < g.RowCount(); ++r) s.insert(*ReiheAusGrid(g, r));
  return s;
}

TEST(ErgaenzungPruefen, RowsMissingToFillTheLastSlip) {
  // Worked cases: 20 rows at 12 per slip leave 8 on the last slip, so 4 are missing; 24 rows fill
  // two slips exactly and give 12, a whole new slip, not 0.
  const struct { int h, tps, hinzu; } faelle[] = {{20, 12, 4}, {24, 12, 12}, {3, 8, 5}, {17, 18, 1}, {18, 18, 18}};
  for (const auto& f : faelle) {
    const Ergaenzung e = ErgaenzungPruefen(Gitter(Erste(f.h)), 0, f.tps);
    EXPECT_EQ(e.art, Ergaenzung::Art::Genug) << f.h;
    EXPECT_EQ(e.h, f.h);
    EXPECT_EQ(e.hinzu, f.hinzu) << f.h << " rows, " << f.tps << " per slip";
    // Every case draws from the same 243-row system, so the rows still possible are 243 minus
    // those held.
    EXPECT_EQ(e.D(), 243 - f.h);
    EXPECT_TRUE(e.Meldung().empty());
  }
}

TEST(ErgaenzungPruefen, RefusalsAndQuestions) {
  EXPECT_EQ(ErgaenzungPruefen(core::StringGrid(15, 18), 0, 12).Meldung(),
            "Diese Funktion setzt bestehende Tippreihen voraus.\r\rIch breche erst einmal ab.");
  const Ergaenzung voll = ErgaenzungPruefen(Gitter(Erste(9)), 98, 12);
  EXPECT_EQ(voll.art, Ergaenzung::Art::Vollsystem);
  EXPECT_EQ(voll.Meldung(),
            "Ein Vollsystem lässt sich im Rahmen der Tippstruktur nicht sinnvoll aufstocken.\r\rEs würde zwangsläufig "
            "zu doppelten Reihen führen.");

  // Rows over two two-ways (4 possible): 2 rows held, 2 possible, 6 missing to a slip of 8.
  const auto r = [](const char* t) { return *core::ReiheAusText(t); };
  // Matches 1 and 2 are two-ways, so 4 rows exist; 2 are held, 2 remain, but 6 would be needed for
  // a slip of 8.
  Ergaenzung zwei = ErgaenzungPruefen(Gitter({r("1011111111111"), r("0111111111111")}), 0, 8);
  EXPECT_EQ(zwei.art, Ergaenzung::Art::ZuWenige);
  EXPECT_EQ(zwei.D(), 2);
  EXPECT_TRUE(zwei.IstFrage());
  EXPECT_EQ(zwei.Meldung(),
            "Die Tippstruktur lässt keine ausreichende Anzahl weiterer Tippreihen zu.\r\rSollen die möglichen 2 Reihen "
            "hinzugefügt werden?");
  // Three of four held: only one more.
  Ergaenzung eine = ErgaenzungPruefen(Gitter({r("1011111111111"), r("0111111111111"), r("1111111111111")}), 0, 8);
  EXPECT_EQ(eine.art, Ergaenzung::Art::NurEine);
  EXPECT_EQ(eine.Meldung(),
            "Die Tippstruktur lässt nur noch eine weitere Tippreihe zu.\r\rSoll sie hinzugefügt werden?");
  // The one combination left is "0" in both matches 1 and 2.
  EXPECT_EQ(core::TextAusReihe(eine.moeglich[0]), "0011111111111");
}

TEST(ErgaenzungAnwenden, AddedRowsAreNewAndDistinct) {
  core::StringGrid g = Gitter(Erste(20));
  const std::set<core::Reihe> vorher = Menge(g);
  const Ergaenzung e = ErgaenzungPruefen(g, 0, 12);
  // With 20 rows and 12 per slip, hinzu is 4 and the order covers all 223 still possible rows.
  ErgaenzungAnwenden(g, e, Gemischt(e.D(), 4711), e.hinzu);
  // 20 rows plus 4 added plus the heading row.
  ASSERT_EQ(g.RowCount(), 25);
  const std::set<core::Reihe> nachher = Menge(g);
  EXPECT_EQ(nachher.size(), 24u) << "no added row repeats an existing one or another added one";
  EXPECT_TRUE(std::includes(nachher.begin(), nachher.end(), vorher.begin(), vorher.end()));
  for (int r = 21; r <= 24; ++r) {
    EXPECT_EQ(core::StrToInt(g.Cells(0, r)), r);
    EXPECT_EQ(g.Cells(14, r), "");
  }
  // Two different shuffles usually pick different rows.
  core::StringGrid h = Gitter(Erste(20));
  // e was computed on g, but h holds the same rows, so it applies to h as well.
  ErgaenzungAnwenden(h, e, Gemischt(e.D(), 815), e.hinzu);
  EXPECT_NE(Menge(h), nachher);
}

TEST(ErgaenzungPruefen, RowsHeldTwiceAreCountedOnce) {
  // Four rows over two two-ways, one of them twice: 1 further row possible, not 0.
  const auto r = [](const char* t) { return *core::ReiheAusText(t); };
  const Ergaenzung e =
      ErgaenzungPruefen(Gitter({r("1011111111111"), r("0111111111111"), r("1111111111111"), r("1111111111111")}), 0, 8);
  EXPECT_EQ(e.art, Ergaenzung::Art::NurEine);
  ASSERT_EQ(e.D(), 1);
  EXPECT_EQ(core::TextAusReihe(e.moeglich[0]), "0011111111111");
}

TEST(ErgaenzungAnwenden, RefusesMoreRowsThanPossible) {
  core::StringGrid g = Gitter(Erste(240));
  const Ergaenzung e = ErgaenzungPruefen(g, 0, 8);
  // 240 of the 243 rows are held, leaving 3.
  ASSERT_EQ(e.D(), 3);
  // Asking for 4 rows when only 3 are possible throws before anything is appended, as the row
  // count below confirms.
  EXPECT_THROW(ErgaenzungAnwenden(g, e, Gemischt(3, 1), 4), std::invalid_argument);
  EXPECT_EQ(g.RowCount(), 241);
  ErgaenzungAnwenden(g, e, Gemischt(3, 1), 3);
  EXPECT_EQ(Menge(g).size(), 243u);
}

}  // namespace
}  // namespace rw::tipping
