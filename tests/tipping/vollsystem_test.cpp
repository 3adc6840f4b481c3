#include "tipping/vollsystem.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/routines.h"
#include "state/app_state.h"
#include "struktur_aus_gruppen.h"
#include "systems/sys_intern.h"
#include "tipping/reihen_ergaenzen.h"

namespace rw::tipping {
namespace {

std::vector<std::string> Gleich(const char* g, int n = 13) {
  return std::vector<std::string>(static_cast<std::size_t>(n), g);
}

std::string GridReihe(const core::StringGrid& g, int r) {
  std::string s;
  for (int a = 1; a <= 13; ++a) s += g.Cells(a, r);
  return s;
}

TEST(VMimik, SignsInBoxOrder) {
  auto gruppen = Gleich("1");
  gruppen[1] = "02";  // two-way on "0" and "2"
  gruppen[2] = "21";  // ticked in another order: box order all the same
  gruppen[3] = "102";
  gruppen[4] = "2";
  const core::VollMimik vm = VMimikBilden(Struktur(gruppen));
  EXPECT_EQ(vm[1].anz, 1);
  EXPECT_EQ(vm[1].arrS[1], "1");
  EXPECT_EQ(vm[2].anz, 2);
  EXPECT_EQ(vm[2].arrS[1], "0");
  EXPECT_EQ(vm[2].arrS[2], "2");
  EXPECT_EQ(vm[2].arrI[1], 2);
  EXPECT_EQ(vm[3].arrS[1], "1");
  EXPECT_EQ(vm[3].arrS[2], "2");
  EXPECT_EQ(vm[4].anz, 3);
  EXPECT_EQ(vm[5].arrI[1], 3);
  EXPECT_EQ(VollsystemAnzahl(vm), 12);
}

TEST(Vollsystem, RowOrderLastMatchFastest) {
  const std::vector<core::Reihe> r = VollsystemReihen(VMimikBilden(Struktur(Gleich("102"))));
  ASSERT_EQ(r.size(), 1594323u);
  EXPECT_EQ(core::TextAusReihe(r[0]), "1111111111111");
  EXPECT_EQ(core::TextAusReihe(r[1]), "1111111111110");
  EXPECT_EQ(core::TextAusReihe(r[2]), "1111111111112");
  EXPECT_EQ(core::TextAusReihe(r[3]), "1111111111101");
  EXPECT_EQ(core::TextAusReihe(r.back()), "2222222222222");
  // Every row a complete tip row, all distinct.
  EXPECT_TRUE(std::all_of(r.begin(), r.end(), core::IstTippreihe));
  std::vector<core::Reihe> s = r;
  std::sort(s.begin(), s.end());
  EXPECT_EQ(std::unique(s.begin(), s.end()), s.end());
}

TEST(Vollsystem, MixedStructureMatchesANestedLoop) {
  auto gruppen = Gleich("1");
  gruppen[0] = "10";
  gruppen[6] = "102";
  gruppen[12] = "02";
  const core::VollMimik vm = VMimikBilden(Struktur(gruppen));
  std::vector<std::string> erwartet;
  for (const char* a : {"1", "0"})
    for (const char* b : {"1", "0", "2"})
      for (const char* c : {"0", "2"}) erwartet.push_back(std::string(a) + "11111" + b + "11111" + c);
  std::vector<std::string> ist;
  for (core::Reihe r : VollsystemReihen(vm)) ist.push_back(core::TextAusReihe(r));
  EXPECT_EQ(ist, erwartet);
}

TEST(VollsystemEntwickeln, GridBelowTheThresholdMemoryAbove) {
  TippZustand st;
  // 10 three-ways and 3 bankers: 59 049 rows into the grid.
  auto gruppen = Gleich("102");
  gruppen[0] = gruppen[5] = gruppen[12] = "2";
  st.VMimik = VMimikBilden(Struktur(gruppen));
  core::StringGrid g(15, 18);
  g.SetColWidth(0, 40);
  g.SetCell(14, 1, "12,34");
  const std::int64_t w = VollsystemAnzahl(st.VMimik);
  ASSERT_EQ(w, 59049);
  ASSERT_LT(w, kVollsystemGrenze);
  const int nr = VollsystemEntwickeln(w, true, g, st.VMimik, st.Alle13er);
  EXPECT_EQ(nr, systems::VSysGarantieNummer(0, 10));
  EXPECT_EQ(systems::VSysGarantie[static_cast<std::size_t>(nr)].tr, 59049);
  EXPECT_EQ(g.RowCount(), 59050);
  EXPECT_EQ(GridReihe(g, 1), "2111121111112");
  EXPECT_EQ(GridReihe(g, 59049), "2222222222222");
  EXPECT_EQ(core::StrToInt(g.Cells(0, 59049)), 59049);
  EXPECT_EQ(g.Cells(14, 1), "") << "an old quota factor does not stay with a new row";
  EXPECT_TRUE(st.Alle13er.empty());

  // 11 three-ways and 2 bankers: 177 147 rows held in memory, the grid untouched.
  gruppen = Gleich("102");
  gruppen[0] = gruppen[12] = "1";
  st.VMimik = VMimikBilden(Struktur(gruppen));
  ASSERT_EQ(VollsystemAnzahl(st.VMimik), 177147);
  EXPECT_EQ(VollsystemEntwickeln(177147, false, g, st.VMimik, st.Alle13er), systems::VSysGarantieNummer(0, 11));
  EXPECT_EQ(st.Alle13er.size(), 177147u);
  EXPECT_EQ(core::TextAusReihe(st.Alle13er[1]), "1111111111101");
  EXPECT_EQ(g.RowCount(), 59050);
}

TEST(VollsystemEntwickeln, ThirteenBankersIsOneRowWithoutGuaranteeEntry) {
  const core::VollMimik vm = VMimikBilden(Struktur(Gleich("0")));
  std::vector<core::Reihe> alle13er;
  core::StringGrid g(15, 18);
  EXPECT_EQ(VollsystemEntwickeln(1, true, g, vm, alle13er), 0);
  EXPECT_EQ(g.RowCount(), 2);
  EXPECT_EQ(GridReihe(g, 1), "0000000000000");
  // Adding rows is then allowed, and finds no further row.
  const Ergaenzung e = ErgaenzungPruefen(g, 0, 12);
  EXPECT_EQ(e.art, Ergaenzung::Art::KeineWeitere);
  EXPECT_EQ(e.Meldung(),
            "Die Tippstruktur lässt keine einzige weitere Tippreihe zu.\r\rIch muss die Aktion daher abbrechen");
}

TEST(VollsystemGarantieNr, EntriesForThreeToThirteenPositions) {
  const struct {
    const char* gruppe;  // the same for the first n matches, bankers after
    int n;
    int nr;
  } faelle[] = {{"102", 13, 1}, {"10", 13, 14}, {"10", 3, 99}, {"10", 2, 0}, {"102", 2, 0}};
  for (const auto& f : faelle) {
    auto gruppen = Gleich("1");
    for (int i = 0; i < f.n; ++i) gruppen[static_cast<std::size_t>(i)] = f.gruppe;
    EXPECT_EQ(VollsystemGarantieNr(VMimikBilden(Struktur(gruppen))), f.nr) << f.gruppe << " " << f.n;
  }
}

}  // namespace
}  // namespace rw::tipping
