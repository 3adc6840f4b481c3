// The built-in systems: every table proved again against its entry, the telling entries and
// rows, copying a table into the system buffer, and the prize counts of full systems.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/number_text.h"
#include "systems/garantie.h"
#include "systems/garantie_referenz.h"
#include "systems/sys_intern.h"

using namespace rw::systems;

namespace {

struct Form {
  int zw = 0, dw = 0, tr = 0;
};

// The shape a table's name states: "VEW" + zw + dw + "_" + rows, "eig" + 2 digits zw + 2 digits
// dw + "_" + rows, "kue" + the same + "_" + rank + "_" + rows.
Form FormAusName(const std::string& n) {
  Form f;
  if (n.rfind("VEW", 0) == 0) {
    f.zw = n[3] - '0';
    f.dw = n[4] - '0';
  } else {
    f.zw = std::stoi(n.substr(3, 2));
    f.dw = std::stoi(n.substr(5, 2));
  }
  f.tr = std::stoi(n.substr(n.rfind('_') + 1));
  return f;
}

std::vector<std::string> Zeilen(const std::vector<SystemReihe>& reihen) {
  std::vector<std::string> z;
  for (const auto& r : reihen) {
    std::string s;
    for (auto c : r) s += static_cast<char>('0' + c);
    z.push_back(s);
  }
  return z;
}

class SysInternTest : public ::testing::Test {
 protected:
  void SetUp() override { rw::core::SetNumberLocale(rw::core::German()); }
};

}  // namespace

TEST_F(SysInternTest, EveryTableHasItsShapeAndItsEntryIsWhatTheProofFinds) {
  std::int64_t bytes = 0;
  std::array<int, 3> arten{};  // VEW, eig, kue
  for (int n = 1; n <= kSysInternAnz; ++n) {
    SCOPED_TRACE(n);
    const SysInternEintrag& e = SysIntern(n);
    const std::string name(e.name);
    arten[name[0] == 'V' ? 0 : name[0] == 'e' ? 1 : 2]++;
    const Form f = FormAusName(name);
    EXPECT_EQ(e.zw, f.zw) << name;
    EXPECT_EQ(e.dw, f.dw) << name;
    EXPECT_EQ(e.tr, f.tr) << name;
    EXPECT_EQ(e.bk, 13 - e.zw - e.dw) << name;

    const std::vector<SystemReihe> reihen = SysInternReihen(n);
    ASSERT_EQ(static_cast<int>(reihen.size()), e.tr) << name;
    const std::vector<std::string> zeilen = Zeilen(reihen);
    const std::set<std::string> verschieden(zeilen.begin(), zeilen.end());
    EXPECT_EQ(verschieden.size(), reihen.size()) << name << ": rows repeat";
    for (const auto& r : reihen) {
      ASSERT_EQ(static_cast<int>(r.size()), e.zw + e.dw) << name;
      for (int p = 0; p < e.zw + e.dw; ++p) ASSERT_GE(CodeWert(r[static_cast<std::size_t>(p)], p < e.zw), 0) << name;
      bytes += static_cast<std::int64_t>(r.size());
    }

    const auto g = SystemBeweisen({e.zw, e.dw}, reihen);
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(e.nRang, g->NiedrRang) << name;
    EXPECT_EQ(e.gar, g->GewGar) << name;
    EXPECT_EQ(std::string(e.notiz), SysBewertung(*g)) << name;
    EXPECT_LE(e.notiz.size(), 150u) << name;

    // The catalogue record of the entry.
    const TSysAkte a = SysInternAkte(n);
    EXPECT_TRUE(a.intern);
    EXPECT_TRUE(a.fn.empty());
    EXPECT_EQ(a.notiz, std::string(e.notiz));
    EXPECT_EQ(TSysAkte::Lesen(a.Schreiben()), a);
  }
  EXPECT_EQ(arten, (std::array<int, 3>{15, 82, 200}));
  EXPECT_EQ(bytes, 1342943);
}

TEST_F(SysInternTest, SmallTablesAgreeWithThePlainProof) {
  // An oracle that shares nothing with the fast proof, where it is quick enough.
  int geprueft = 0;
  for (int n = 1; n <= kSysInternAnz; ++n) {
    const SysInternEintrag& e = SysIntern(n);
    const Systemform form{e.zw, e.dw};
    if (form.Ausgaenge() * e.tr > 3'000'000) continue;
    const Garantie g = referenz::SystemBeweisen(form, SysInternReihen(n));
    EXPECT_EQ(e.nRang, g.NiedrRang) << e.name;
    EXPECT_EQ(std::string(e.notiz), SysBewertung(g)) << e.name;
    ++geprueft;
  }
  EXPECT_GT(geprueft, 100);
}

TEST_F(SysInternTest, TellingEntriesAndRows) {
  struct Fall {
    int nr;
    const char* name;
    int bk, zw, dw, tr, nRang;
    const char* notiz;
  };
  const Fall faelle[] = {
      {1, "VEW50_8", 8, 5, 0, 8, 12,
       "Das System garantiert den 2. Gewinnrang und zwar mindestens 1-mal. Zusätzlich 4-mal Rang 3 und 2-mal Rang 4."},
      {2, "VEW04_9", 9, 0, 4, 9, 12,
       "Das System garantiert den 2. Gewinnrang und zwar mindestens 1-mal. Zusätzlich 3-mal Rang 3 und 3-mal Rang 4."},
      {16, "eig1300_512", 0, 13, 0, 512, 11,
       "Das System garantiert den 3. Gewinnrang und zwar mindestens 6-mal. Zusätzlich 22-mal Rang 4."},
      // The catalogue states these three sentences; their tables were built to give them.
      {18, "eig1000_128", 3, 10, 0, 128, 8,
       "Das System garantiert keinen Gewinnrang. In 2,148 % der Fälle wird er verfehlt. Im \"schlimmsten\" Fall gibt "
       "es nur 8 Treffer."},
      {87, "kue0013_4_1215", 0, 0, 13, 1215, 10, "Das System garantiert den 4. Gewinnrang und zwar mindestens 1-mal."},
      {290, "kue0706_2_5832", 0, 7, 6, 5832, 12,
       "Das System garantiert den 2. Gewinnrang und zwar mindestens 1-mal. Zusätzlich 10-mal Rang 3 und 53-mal "
       "Rang 4."},
  };
  for (const Fall& f : faelle) {
    const TSysAkte a = SysInternAkte(f.nr);
    EXPECT_EQ(SysIntern(f.nr).name, f.name);
    EXPECT_EQ((std::array{a.bk, a.zw, a.dw, a.tr, a.nRang}), (std::array{f.bk, f.zw, f.dw, f.tr, f.nRang})) << f.name;
    EXPECT_EQ(a.gar, f.nRang >= 10) << f.name;
    EXPECT_EQ(a.notiz, f.notiz);
  }
  // Catalogue order at a few places; entry 44 states the rows of its own table.
  EXPECT_EQ(SysIntern(44).name, "eig0800_24");
  EXPECT_EQ(SysIntern(44).tr, 24);
  EXPECT_EQ(SysIntern(87).name, "kue0013_4_1215");
  EXPECT_EQ(SysIntern(290).name, "kue0706_2_5832");
  EXPECT_EQ(SysIntern(297).name, "eig0205_38");
  EXPECT_THROW(SysIntern(0), std::out_of_range);
  EXPECT_THROW(SysIntern(298), std::out_of_range);

  EXPECT_EQ(Zeilen(SysInternReihen(1)),
            (std::vector<std::string>{"44444", "44554", "45455", "45545", "54445", "54555", "55454", "55544"}));
  EXPECT_EQ(Zeilen(SysInternReihen(2)),
            (std::vector<std::string>{"1111", "1222", "1333", "2123", "2231", "2312", "3132", "3213", "3321"}));
  // Entry 16 is the shortened Hamming code: every row has syndrome 0 under 13 distinct
  // nonzero columns of 4 bits, and there are 2^13 / 2^4 of them.
  for (const auto& r : SysInternReihen(16)) {
    int syndrom = 0;
    for (int p = 0; p < 13; ++p)
      if (r[static_cast<std::size_t>(p)] == 5) syndrom ^= p + 1;
    ASSERT_EQ(syndrom, 0);
  }
}

TEST_F(SysInternTest, SystemZuweisenCopiesAsFarAsBothReach) {
  const PufSys eins = SystemZuweisen(1, 8, 5);
  ASSERT_EQ(eins.size(), 8u);
  EXPECT_EQ(Zeilen(eins)[0], "44444");
  EXPECT_EQ(Zeilen(eins)[7], "55544");

  // More rows and columns than the table has: the rest stays zero; fewer: cut.
  const PufSys zwei = SystemZuweisen(2, 10, 5);
  ASSERT_EQ(zwei.size(), 10u);
  EXPECT_EQ(zwei[8], (std::vector<std::uint8_t>{3, 3, 2, 1, 0}));
  EXPECT_EQ(zwei[9], (std::vector<std::uint8_t>(5, 0)));
  EXPECT_EQ(SystemZuweisen(2, 2, 2), (PufSys{{1, 1}, {1, 2}}));

  for (int falsch : {0, 298, -1})
    EXPECT_EQ(SystemZuweisen(falsch, 3, 4), (PufSys(3, std::vector<std::uint8_t>(4, 0)))) << falsch;
}

TEST(VSysGarantie, OrderAndCounts) {
  const auto& v = VSysGarantie;
  EXPECT_EQ(v[1], (TVSysGarantie{0, 13, 1594323, {1, 26, 312, 2288}}));
  EXPECT_EQ(v[14], (TVSysGarantie{13, 0, 8192, {1, 13, 78, 286}}));
  EXPECT_EQ(v[15], (TVSysGarantie{0, 12, 531441, {1, 24, 264, 1760}}));
  EXPECT_EQ(v[99], (TVSysGarantie{3, 0, 8, {1, 3, 3, 1}}));
  const int nr = VSysGarantieNummer(2, 1);
  ASSERT_GT(nr, 0);
  EXPECT_EQ(v[static_cast<std::size_t>(nr)], (TVSysGarantie{2, 1, 12, {1, 4, 5, 2}}));
  EXPECT_EQ(VSysGarantieNummer(1, 1), 0);
  EXPECT_EQ(VSysGarantieNummer(7, 7), 0);

  // Every shape of 3 to 13 positions once, sums falling, two-ways rising within a sum; and
  // the counts are those of the full system itself.
  std::set<std::pair<int, int>> formen;
  for (int i = 1; i <= kVSysGarantieAnz; ++i) {
    const auto& g = v[static_cast<std::size_t>(i)];
    formen.insert({g.zw, g.dw});
    if (i > 1) {
      const auto& vor = v[static_cast<std::size_t>(i - 1)];
      EXPECT_TRUE(vor.zw + vor.dw > g.zw + g.dw || (vor.zw + vor.dw == g.zw + g.dw && vor.zw < g.zw)) << i;
    }
    if (g.tr <= 4096) {
      std::vector<SystemReihe> alle;
      const Systemform form{g.zw, g.dw};
      for (std::int64_t x = 0; x < form.Ausgaenge(); ++x) {
        SystemReihe r(static_cast<std::size_t>(form.Positionen()));
        std::int64_t rest = x;
        for (int p = form.Positionen() - 1; p >= 0; --p) {
          const int w = form.Werte(p);
          r[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>((p < g.zw ? 4 : 1) + rest % w);
          rest /= w;
        }
        alle.push_back(r);
      }
      const auto beweis = SystemBeweisen(form, alle);
      ASSERT_TRUE(beweis);
      const auto& zeile = beweis->gewinntabelle.front();
      EXPECT_EQ((std::array<std::int64_t, 4>{g.z[0], g.z[1], g.z[2], g.z[3]}), zeile.treffer) << i;
    }
  }
  EXPECT_EQ(formen.size(), 99u);
}
