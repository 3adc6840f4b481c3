// Builds the row tables of the 297 built-in systems and their catalogue entries, and writes
// them as data/sys_intern.inc, which src/systems/sys_intern.cpp compiles into the program:
//
//   cmake --build build --target systemgenerator && ./build/systemgenerator data/
//
// The output depends on nothing but this program: the same program writes the same file. The
// tables are built on every core at once; two cores take about two minutes.
//
// Every table has the shape its name states: "VEW" + two-ways + three-ways + "_" + rows,
// "eig" + two digits two-ways + two digits three-ways + "_" + rows, "kue" + the same + "_" +
// the prize rank aimed at + "_" + rows. A row is a point of the outcome space of its two-way
// and three-way positions; the rank r is guaranteed when every outcome lies within Hamming
// distance r - 1 of some row (a covering of radius r - 1).
//
// How a table is made:
//  - VEW50_8 and VEW04_9 are the classic tables of their shape, written out below;
//  - eig1300_512 is the shortened binary Hamming code of length 13: the words x with H x = 0,
//    where the columns of H are the 13 numbers 1..13 written in 4 bits;
//  - eig0011_729 is the ternary Golay code, a perfect code of radius 2;
//  - every other table starts as a greedy covering: of all outcomes, the one whose ball holds the
//    most outcomes not yet covered becomes the next row, until all are covered. A "kue" table
//    covers with the radius of its rank, an "eig" or "VEW" table with the smallest radius 1, 2
//    or 3 whose covering fits its row count. Where the greedy needs too many rows and the space
//    is small, simulated annealing (a fixed number of moves from a fixed seed) looks for a
//    covering with the rows there are. Rows left over after a covering are chosen by the same
//    greedy to cover every outcome a second time, a third time and so on, so that they raise
//    how often the worst case is hit.
//  - where no covering of the radius aimed at is found, the table covers with the next radius
//    that fits (so a prize is still guaranteed, one rank lower) and spends its other rows on
//    the radius aimed at; where no radius up to 3 fits, the table keeps the greedy's first
//    rows. Its entry states what the table then guarantees.
// The catalogue entry of each table (bankers, two-ways, three-ways, rows, guaranteed hits, the
// guarantee flag and the sentence) is what the program's own proof finds for the table.

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/number_text.h"
#include "systems/garantie.h"

namespace {

using rw::systems::SystemReihe;

constexpr const char* kNamen[] = {
    "VEW50_8", "VEW04_9", "VEW70_16", "VEW33_24", "VEW51_24", "VEW05_27", "VEW71_48", "VEW43_48", "VEW90_64",
    "VEW34_72", "VEW06_81", "VEW53_96", "VEW81_96", "VEW25_108", "VEW44_144", "eig1300_512", "eig0602_64",
    "eig1000_128", "eig0007_243", "eig0802_140", "eig0011_729", "eig0011_243", "eig0009_243", "eig1100_192",
    "eig0902_198", "eig0010_243", "eig0506_276", "eig0011_161", "eig0205_34", "eig0605_192", "eig0010_204",
    "eig0006_23", "eig0009_180", "eig0008_252", "eig0007_120", "eig0008_135", "eig0009_108", "eig0010_120",
    "eig0011_144", "eig0012_243", "eig0013_243", "eig0305_92", "eig0600_16", "eig0800_24", "eig1200_44",
    "eig1300_256", "eig0004_27", "eig0006_27", "eig0007_36", "eig0008_72", "eig0009_81", "eig0010_108",
    "eig0011_81", "eig0012_81", "eig0013_81", "eig0007_48", "eig0008_51", "eig0009_48", "eig0010_81",
    "eig0011_48", "eig0012_48", "eig0013_48", "eig0505_186", "eig0505_60", "eig0009_27", "eig0010_48",
    "eig0011_27", "eig0012_27", "eig0013_27", "eig0505_624", "eig0703_312", "eig0700_32", "eig0800_32",
    "eig0900_26", "eig1000_120", "eig1100_128", "eig1100_64", "eig1100_32", "eig1200_128", "eig1200_96",
    "eig1000_64", "eig1300_128", "eig1200_64", "eig1300_64", "eig0010_27", "eig1300_42", "kue0013_4_1215",
    "kue0012_4_729", "kue0404_3_53", "kue0010_3_555", "kue0009_4_54", "kue0009_3_219", "kue0009_2_1269",
    "kue0008_2_486", "kue0008_3_81", "kue0008_4_54", "kue0007_2_186", "kue0007_3_34", "kue0006_2_73",
    "kue0006_3_17", "kue0005_3_8", "kue0110_4_189", "kue0104_2_18", "kue0105_3_12", "kue0106_3_27",
    "kue0106_2_132", "kue0107_3_54", "kue0107_2_333", "kue0108_4_45", "kue0109_4_93", "kue0109_3_396",
    "kue0110_3_729", "kue0205_3_21", "kue0205_2_96", "kue0206_3_48", "kue0505_4_60", "kue0207_4_33",
    "kue0207_2_648", "kue0208_4_72", "kue0208_3_288", "kue0208_2_1728", "kue0209_4_144", "kue0209_3_729",
    "kue0210_4_324", "kue0211_4_729", "kue0305_4_12", "kue0305_3_36", "kue0305_2_168", "kue0306_4_24",
    "kue0306_3_72", "kue0306_2_468", "kue0307_4_54", "kue0308_4_108", "kue0308_3_504", "kue0309_4_252",
    "kue0309_3_1215", "kue0310_3_1944", "kue0501_2_16", "kue0502_2_36", "kue0502_3_11", "kue0503_3_23",
    "kue0504_2_238", "kue0504_3_48", "kue0504_4_16", "kue0603_2_180", "kue0505_3_108", "kue0505_4_32",
    "kue0506_2_1620", "kue0506_4_72", "kue0507_3_714", "kue0507_4_144", "kue0508_4_324", "kue0600_2_12",
    "kue0601_2_24", "kue0602_3_16", "kue0603_2_174", "kue0603_3_36", "kue0603_4_12", "kue0604_2_432",
    "kue0604_3_72", "kue0604_4_24", "kue0605_2_1184", "eig0803_384", "kue0605_4_54", "kue0606_4_96",
    "kue0607_3_1296", "kue0607_4_249", "kue0701_3_12", "kue0702_4_11", "kue0702_3_28", "kue0702_2_122",
    "kue0703_4_20", "kue0703_3_56", "kue1001_4_64", "kue0704_4_48", "kue0704_3_144", "kue0704_2_852",
    "kue0705_4_90", "kue0705_3_348", "kue0706_4_180", "kue0706_3_956", "kue0800_3_12", "kue0801_3_20",
    "kue0801_2_84", "kue0802_4_16", "kue0802_3_48", "kue0802_2_232", "kue0803_4_32", "kue0803_3_96",
    "kue0803_2_576", "kue0804_4_68", "kue0804_3_252", "kue0804_2_1296", "kue0900_3_16", "kue0900_2_62",
    "kue0901_4_12", "kue0901_3_35", "kue0901_2_160", "kue0902_4_24", "kue0902_3_74", "kue0902_2_408",
    "kue0903_4_55", "kue0903_3_192", "kue0903_2_1092", "kue0904_4_136", "kue0904_3_480", "kue1000_4_12",
    "kue1000_3_30", "kue1001_4_20", "kue1001_3_60", "kue1001_2_284", "kue1002_4_42", "kue1002_3_144",
    "kue1002_2_512", "kue1003_4_96", "kue1003_3_358", "kue1100_4_16", "kue1100_3_44", "kue0704_3_576",
    "kue1101_4_32", "kue1101_3_96", "kue1101_2_548", "kue1102_4_84", "kue1102_3_256", "kue1102_2_1504",
    "kue1200_4_28", "kue1200_3_78", "kue1200_2_380", "kue1201_4_52", "kue1201_3_192", "kue1201_2_1024",
    "kue0207_4_57", "kue0704_3_336", "kue1300_2_730", "eig0506_144", "kue0404_2_128", "kue0111_4_486",
    "kue0111_3_1458", "kue0112_4_972", "kue0112_3_4374", "kue0209_2_4806", "kue0210_3_1458", "kue0211_3_2916",
    "kue0307_2_1296", "kue0308_2_3374", "kue0407_2_2304", "kue0409_3_1863", "kue0106_3_66", "kue0507_2_4374",
    "kue0606_2_3240", "kue0705_2_1944", "kue0805_4_144", "kue0805_3_672", "kue0805_2_3888", "kue0904_2_2592",
    "kue1003_2_2016", "kue0407_3_385", "kue0407_4_90", "kue0007_4_12", "kue0010_2_3645", "kue0105_2_54",
    "kue0107_4_18", "kue0108_2_972", "kue0108_3_162", "kue0109_2_2538", "kue0204_2_36", "kue0206_4_16",
    "kue0007_2_729", "kue0203_2_36", "kue0304_3_18", "kue0307_3_216", "kue0310_4_648", "kue0404_3_24",
    "kue0405_2_324", "kue0405_3_64", "kue0405_4_21", "kue0406_2_864", "kue0406_3_144", "kue0406_4_42",
    "kue0800_3_24", "kue0408_3_972", "kue0408_4_216", "kue0409_4_432", "kue0508_3_1944", "kue0606_3_540",
    "kue0402_2_20", "kue0402_3_6", "eig0402_12", "eig0009_24", "kue0706_2_5832", "eig0007_27", "eig0206_252",
    "eig0405_102", "eig0106_108", "eig0307_162", "eig0108_108", "eig0205_38",
};
constexpr int kAnzahl = sizeof kNamen / sizeof kNamen[0];
static_assert(kAnzahl == 297);

// The shape a table's name states; rang 0 where the name names no rank.
struct Form {
  int zw = 0, dw = 0, tr = 0, rang = 0;
};

Form FormAusName(const std::string& n) {
  Form f;
  if (n.rfind("VEW", 0) == 0) {
    f.zw = n[3] - '0';
    f.dw = n[4] - '0';
    f.tr = std::stoi(n.substr(6));
  } else {
    f.zw = std::stoi(n.substr(3, 2));
    f.dw = std::stoi(n.substr(5, 2));
    if (n.rfind("kue", 0) == 0) {
      f.rang = n[8] - '0';
      f.tr = std::stoi(n.substr(10));
    } else {
      f.tr = std::stoi(n.substr(8));
    }
  }
  return f;
}

// The outcome space of a form: point x is a number in mixed radix, two-way positions (radix 2)
// first, the last position varying fastest, as the proof numbers its outcomes.
struct Raum {
  int n = 0;
  int N = 1;
  std::array<int, 13> radix{};
  std::array<int, 13> gewicht{};

  explicit Raum(const Form& f) : n(f.zw + f.dw) {
    for (int p = 0; p < n; ++p) radix[static_cast<std::size_t>(p)] = p < f.zw ? 2 : 3;
    for (int p = n - 1; p >= 0; --p) {
      gewicht[static_cast<std::size_t>(p)] = N;
      N *= radix[static_cast<std::size_t>(p)];
    }
  }

  std::array<int, 13> Ziffern(int x) const {
    std::array<int, 13> d{};
    for (int p = n - 1; p >= 0; --p) {
      d[static_cast<std::size_t>(p)] = x % radix[static_cast<std::size_t>(p)];
      x /= radix[static_cast<std::size_t>(p)];
    }
    return d;
  }

  // Calls f for every point within distance R of x, x first.
  template <typename F>
  void Kugel(int x, int R, F&& f) const {
    f(x);
    if (R > 0) {
      const auto d = Ziffern(x);
      Schale(x, d, 0, R, f);
    }
  }

  int KugelGroesse(int R) const {
    int g = 0;
    Kugel(0, R, [&](int) { ++g; });
    return g;
  }

  SystemReihe Reihe(int x) const {
    const auto d = Ziffern(x);
    SystemReihe r(static_cast<std::size_t>(n));
    for (int p = 0; p < n; ++p) {
      const auto i = static_cast<std::size_t>(p);
      r[i] = static_cast<std::uint8_t>(radix[i] == 2 ? 4 + d[i] : 1 + d[i]);
    }
    return r;
  }

 private:
  template <typename F>
  void Schale(int x, const std::array<int, 13>& d, int ab, int rest, F& f) const {
    for (int p = ab; p < n; ++p) {
      const auto i = static_cast<std::size_t>(p);
      for (int v = 0; v < radix[i]; ++v) {
        if (v == d[i]) continue;
        const int y = x + (v - d[i]) * gewicht[i];
        f(y);
        if (rest > 1) Schale(y, d, p + 1, rest - 1, f);
      }
    }
  }
};

// A small seeded generator (SplitMix64), the same on every platform.
struct Zufall {
  std::uint64_t s;
  std::uint64_t Naechste() {
    std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int Bis(int n) { return static_cast<int>(Naechste() % static_cast<std::uint64_t>(n)); }
};

// Greedy covering of radius R, level by level: at level k every point should lie within R of
// at least k rows. Among all points that are no row yet, the one whose ball holds the most
// points still below the level becomes the next row (ties: the lowest number); its counts are
// kept in a heap and brought up to date when they reach its top. Starts from the given rows,
// adds rows until there are `budget` of them or level `stufen` is reached, and returns whether
// level 1 (a covering) is complete.
bool Gierig(const Raum& raum, int R, std::vector<int>& reihen, int budget, int stufen) {
  const int N = raum.N;
  const int B = raum.KugelGroesse(R);
  std::vector<std::int32_t> mult(static_cast<std::size_t>(N), 0);
  std::vector<std::uint8_t> istReihe(static_cast<std::size_t>(N), 0);
  for (int r : reihen) {
    istReihe[static_cast<std::size_t>(r)] = 1;
    raum.Kugel(r, R, [&](int p) { ++mult[static_cast<std::size_t>(p)]; });
  }
  std::vector<std::int32_t> bedarf(static_cast<std::size_t>(N));
  bool bedeckt = std::all_of(mult.begin(), mult.end(), [](std::int32_t m) { return m > 0; });
  for (int stufe = 1; stufe <= stufen && static_cast<int>(reihen.size()) < budget; ++stufe) {
    std::fill(bedarf.begin(), bedarf.end(), B);
    long offen = 0;
    for (int p = 0; p < N; ++p) {
      if (mult[static_cast<std::size_t>(p)] >= stufe)
        raum.Kugel(p, R, [&](int q) { --bedarf[static_cast<std::size_t>(q)]; });
      else
        ++offen;
    }
    using Eintrag = std::pair<std::int32_t, int>;  // (count, -point): larger count, then lower point first
    std::vector<Eintrag> heap;
    heap.reserve(static_cast<std::size_t>(N));
    for (int c = 0; c < N; ++c)
      if (!istReihe[static_cast<std::size_t>(c)] && bedarf[static_cast<std::size_t>(c)] > 0)
        heap.emplace_back(bedarf[static_cast<std::size_t>(c)], -c);
    std::make_heap(heap.begin(), heap.end());
    while (offen > 0 && static_cast<int>(reihen.size()) < budget && !heap.empty()) {
      std::pop_heap(heap.begin(), heap.end());
      const auto [wert, minusC] = heap.back();
      heap.pop_back();
      const int c = -minusC;
      const std::int32_t jetzt = bedarf[static_cast<std::size_t>(c)];
      if (jetzt != wert) {
        if (jetzt > 0) {
          heap.emplace_back(jetzt, minusC);
          std::push_heap(heap.begin(), heap.end());
        }
        continue;
      }
      reihen.push_back(c);
      istReihe[static_cast<std::size_t>(c)] = 1;
      raum.Kugel(c, R, [&](int p) {
        if (++mult[static_cast<std::size_t>(p)] == stufe) {
          --offen;
          raum.Kugel(p, R, [&](int q) { --bedarf[static_cast<std::size_t>(q)]; });
        }
      });
    }
    if (stufe == 1) bedeckt = offen == 0;
    if (offen > 0 && static_cast<int>(reihen.size()) < budget) break;  // no row can raise the rest
  }
  // Points left over only when every row that could help is already taken: the lowest free ones.
  for (int x = 0; x < N && static_cast<int>(reihen.size()) < budget && stufen > 1; ++x)
    if (!istReihe[static_cast<std::size_t>(x)]) {
      istReihe[static_cast<std::size_t>(x)] = 1;
      reihen.push_back(x);
    }
  return bedeckt;
}

// Simulated annealing towards a covering of radius R with the given number of rows: a move
// shifts one row by one step, half of the time a row next to an uncovered point towards it;
// the cost is the number of uncovered points. A fixed number of moves from a fixed seed, so
// the result is always the same. Returns true and the rows when it found a covering.
class Gluehen {
 public:
  Gluehen(const Raum& raum, int R, const std::vector<int>& start)
      : raum_(raum),
        R_(R),
        mult_(static_cast<std::size_t>(raum.N), 0),
        istReihe_(static_cast<std::size_t>(raum.N), 0),
        platz_(static_cast<std::size_t>(raum.N), -1),
        slot_(static_cast<std::size_t>(raum.N), -1),
        reihen_(start) {
    for (std::size_t i = 0; i < reihen_.size(); ++i) {
      const int c = reihen_[i];
      istReihe_[static_cast<std::size_t>(c)] = 1;
      slot_[static_cast<std::size_t>(c)] = static_cast<int>(i);
      raum_.Kugel(c, R_, [&](int p) { ++mult_[static_cast<std::size_t>(p)]; });
    }
    for (int p = 0; p < raum_.N; ++p)
      if (mult_[static_cast<std::size_t>(p)] == 0) Oeffnen(p);
  }

  bool Laufen(long zuege, std::uint64_t saat, double t0 = 2.0, double t1 = 0.2) {
    Zufall z{saat};
    std::vector<int> nahe;
    const double faktor = std::log(t1 / t0) / static_cast<double>(std::max(1L, zuege));
    for (long zug = 0; zug < zuege && !offen_.empty(); ++zug) {
      const double t = t0 * std::exp(faktor * static_cast<double>(zug));
      int c = 0, c2 = 0, p = 0;
      if (z.Bis(2) == 0) {
        const int u = offen_[static_cast<std::size_t>(z.Bis(static_cast<int>(offen_.size())))];
        nahe.clear();
        Sphaere(u, R_ + 1, -1, [&](int x) {
          if (istReihe_[static_cast<std::size_t>(x)]) nahe.push_back(x);
        });
        if (nahe.empty()) continue;
        c = nahe[static_cast<std::size_t>(z.Bis(static_cast<int>(nahe.size())))];
        const auto dc = raum_.Ziffern(c), du = raum_.Ziffern(u);
        int k = 0;
        for (int q = 0; q < raum_.n; ++q)
          if (dc[static_cast<std::size_t>(q)] != du[static_cast<std::size_t>(q)] && z.Bis(++k) == 0) p = q;
        const auto i = static_cast<std::size_t>(p);
        c2 = c + (du[i] - dc[i]) * raum_.gewicht[i];
      } else {
        c = reihen_[static_cast<std::size_t>(z.Bis(static_cast<int>(reihen_.size())))];
        p = z.Bis(raum_.n);
        const auto i = static_cast<std::size_t>(p);
        const auto dc = raum_.Ziffern(c);
        int v = z.Bis(raum_.radix[i] - 1);
        if (v >= dc[i]) ++v;
        c2 = c + (v - dc[i]) * raum_.gewicht[i];
      }
      if (istReihe_[static_cast<std::size_t>(c2)]) continue;
      // Only the points at distance R that keep position p can change their cover.
      int verloren = 0, gewonnen = 0;
      Sphaere(c, R_, p, [&](int x) { verloren += mult_[static_cast<std::size_t>(x)] == 1; });
      Sphaere(c2, R_, p, [&](int x) { gewonnen += mult_[static_cast<std::size_t>(x)] == 0; });
      const int delta = verloren - gewonnen;
      const double w = static_cast<double>(z.Naechste() >> 11) * (1.0 / 9007199254740992.0);
      if (delta <= 0 || w < std::exp(-delta / t)) Schieben(c, c2);
    }
    return offen_.empty();
  }

  const std::vector<int>& Reihen() const { return reihen_; }

 private:
  void Oeffnen(int p) {
    platz_[static_cast<std::size_t>(p)] = static_cast<int>(offen_.size());
    offen_.push_back(p);
  }
  void Schliessen(int p) {
    const int i = platz_[static_cast<std::size_t>(p)];
    const int letzter = offen_.back();
    offen_[static_cast<std::size_t>(i)] = letzter;
    platz_[static_cast<std::size_t>(letzter)] = i;
    offen_.pop_back();
    platz_[static_cast<std::size_t>(p)] = -1;
  }
  void Schieben(int c, int c2) {
    raum_.Kugel(c, R_, [&](int p) {
      if (--mult_[static_cast<std::size_t>(p)] == 0) Oeffnen(p);
    });
    raum_.Kugel(c2, R_, [&](int p) {
      if (mult_[static_cast<std::size_t>(p)]++ == 0) Schliessen(p);
    });
    istReihe_[static_cast<std::size_t>(c)] = 0;
    istReihe_[static_cast<std::size_t>(c2)] = 1;
    const int s = slot_[static_cast<std::size_t>(c)];
    slot_[static_cast<std::size_t>(c)] = -1;
    reihen_[static_cast<std::size_t>(s)] = c2;
    slot_[static_cast<std::size_t>(c2)] = s;
  }
  // Points at distance exactly r from x whose position `fest` agrees with x (-1: no such rule).
  template <typename F>
  void Sphaere(int x, int r, int fest, F&& f) const {
    if (r == 0) {
      f(x);
      return;
    }
    const auto d = raum_.Ziffern(x);
    Schale(x, d, 0, r, fest, f);
  }
  template <typename F>
  void Schale(int x, const std::array<int, 13>& d, int ab, int rest, int fest, F& f) const {
    for (int q = ab; q < raum_.n; ++q) {
      if (q == fest) continue;
      const auto i = static_cast<std::size_t>(q);
      for (int v = 0; v < raum_.radix[i]; ++v) {
        if (v == d[i]) continue;
        const int y = x + (v - d[i]) * raum_.gewicht[i];
        if (rest == 1)
          f(y);
        else
          Schale(y, d, q + 1, rest - 1, fest, f);
      }
    }
  }

  const Raum& raum_;
  int R_;
  std::vector<std::int32_t> mult_;
  std::vector<std::uint8_t> istReihe_;
  std::vector<int> offen_, platz_, slot_;
  std::vector<int> reihen_;
};

// The shortened binary Hamming code of length 13: the 512 words whose syndrome under the
// columns 1..13 (in 4 bits) is zero. Position p holds bit value d_p; column p is p + 1.
std::vector<int> Hamming13(const Raum& raum) {
  std::vector<int> reihen;
  for (int x = 0; x < raum.N; ++x) {
    const auto d = raum.Ziffern(x);
    int syndrom = 0;
    for (int p = 0; p < 13; ++p)
      if (d[static_cast<std::size_t>(p)]) syndrom ^= p + 1;
    if (syndrom == 0) reihen.push_back(x);
  }
  return reihen;
}

// The ternary Golay code: the 729 words m G over GF(3) of the generator matrix G = [I | A]
// below; its words lie at least 5 apart, so every outcome is within 2 of exactly one word.
std::vector<int> Golay11(const Raum& raum) {
  constexpr int A[6][5] = {{0, 1, 1, 1, 1}, {1, 0, 1, 2, 2}, {1, 1, 0, 1, 2},
                           {1, 2, 1, 0, 1}, {1, 2, 2, 1, 0}, {1, 1, 2, 2, 1}};
  std::vector<int> reihen;
  for (int m = 0; m < 729; ++m) {
    int d[6], rest = m;
    for (int i = 5; i >= 0; --i) {
      d[i] = rest % 3;
      rest /= 3;
    }
    int x = 0;
    for (int k = 0; k < 11; ++k) {
      int v = 0;
      if (k < 6)
        v = d[k];
      else
        for (int i = 0; i < 6; ++i) v += d[i] * A[i][k - 6];
      x = x * 3 + v % 3;
    }
    reihen.push_back(x);
  }
  return reihen;
}

// A table written as its rows of codes.
std::vector<int> AusCodes(const Raum& raum, std::initializer_list<const char*> zeilen) {
  std::vector<int> reihen;
  for (const char* z : zeilen) {
    int x = 0;
    for (int p = 0; p < raum.n; ++p) {
      const int c = z[p] - '0';
      x = x * raum.radix[static_cast<std::size_t>(p)] + (c >= 4 ? c - 4 : c - 1);
    }
    reihen.push_back(x);
  }
  return reihen;
}

struct Ergebnis {
  std::string name;
  Form form;
  std::vector<int> reihen;  // points, sorted
  int radius = -1;          // radius aimed at
  bool erreicht = false;    // the covering of that radius was found
  std::string weg;          // how the table was made
  rw::systems::Garantie garantie;
  std::string satz;
  double sekunden = 0;
};

// The annealing is tried on small spaces, where the greedy covering is at most 60 % too large;
// its number of moves gives about the same work to every table.
constexpr int kGluehenBis = 4096;
constexpr double kGluehenSpanne = 1.6;
long Zuege(const Raum& raum, int R) {
  const long b = raum.KugelGroesse(R), s = raum.KugelGroesse(R + 1) - b;
  return static_cast<long>(3e8 / static_cast<double>(s / 2 + 2 * b));
}

// A covering of radius R with tr rows, the rows after the covering filled level by level.
// Without a covering: false, and `reihen` holds the greedy's first tr rows.
bool Bedeckung(const Raum& raum, int R, int tr, std::vector<int>& reihen, std::string& weg) {
  reihen.clear();
  const bool bedeckt = Gierig(raum, R, reihen, static_cast<int>(tr * kGluehenSpanne) + 1, 1);
  if (bedeckt && static_cast<int>(reihen.size()) <= tr) {
    weg = "gierig";
  } else {
    if (static_cast<int>(reihen.size()) > tr) reihen.resize(static_cast<std::size_t>(tr));
    if (!bedeckt || raum.N > kGluehenBis) return false;
    Gluehen g(raum, R, reihen);
    if (!g.Laufen(Zuege(raum, R), 12345)) return false;
    reihen = g.Reihen();
    weg = "gierig+gluehen";
  }
  Gierig(raum, R, reihen, tr, 1 << 20);
  return true;
}

void Bauen(Ergebnis& e) {
  const auto start = std::chrono::steady_clock::now();
  const Raum raum(e.form);
  const std::string& n = e.name;
  const int tr = e.form.tr;
  if (n == "VEW50_8") {
    e.reihen = AusCodes(raum, {"44444", "44554", "45455", "45545", "54445", "54555", "55454", "55544"});
    e.weg = "Tabelle";
  } else if (n == "VEW04_9") {
    e.reihen = AusCodes(raum, {"1111", "1222", "1333", "2123", "2231", "2312", "3132", "3213", "3321"});
    e.weg = "Tabelle";
  } else if (n == "eig1300_512") {
    e.reihen = Hamming13(raum);
    e.weg = "Hamming";
  } else if (n == "eig0011_729") {
    e.reihen = Golay11(raum);
    e.weg = "Golay";
  } else {
    // The radius aimed at: the named rank's, or the smallest that fits.
    const std::vector<int> radien = e.form.rang > 0 ? std::vector<int>{e.form.rang - 1} : std::vector<int>{1, 2, 3};
    for (int R : radien) {
      e.radius = R;
      e.erreicht = Bedeckung(raum, R, tr, e.reihen, e.weg);
      if (e.erreicht) break;
    }
    if (!e.erreicht) {
      // Too few rows for the radius aimed at: cover with the next radius that fits, so that a
      // prize is still guaranteed, and spend the other rows on the radius aimed at. Where no
      // radius up to 3 fits, the greedy's first rows stay.
      const int R = e.radius;
      e.weg = "gierig, gekuerzt";
      for (int R2 = R + 1; R2 <= 3; ++R2) {
        std::vector<int> r;
        if (Gierig(raum, R2, r, tr, 1)) {
          e.reihen = std::move(r);
          e.weg = "gierig, Radius " + std::to_string(R2) + " bedeckt";
          Gierig(raum, R, e.reihen, tr, 1 << 20);
          break;
        }
      }
    }
  }
  std::sort(e.reihen.begin(), e.reihen.end());
  std::vector<SystemReihe> reihen;
  reihen.reserve(e.reihen.size());
  for (int x : e.reihen) reihen.push_back(raum.Reihe(x));
  e.garantie = *rw::systems::SystemBeweisen({e.form.zw, e.form.dw}, reihen);
  e.satz = rw::systems::SysBewertung(e.garantie);
  e.sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// 4 characters per row: the row's point in 24 bits, 6 bits a character, most significant first.
constexpr char kZeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string CText(const std::string& s) {
  std::string o = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') o += '\\';
    o += c;
  }
  return o + "\"";
}

std::string Datei(const std::vector<Ergebnis>& alle) {
  std::ostringstream o;
  o << "// The 297 built-in systems: catalogue entry and row table, in catalogue order.\n"
       "// Written by tools/systemgenerator.cpp; do not edit. To write it again:\n"
       "//   cmake --build build --target systemgenerator && ./build/systemgenerator data/\n"
       "//\n"
       "// Each entry: table name, bankers, two-ways, three-ways, rows, guaranteed hits, guarantee,\n"
       "// sentence, rows. A row is 4 characters of \"A-Za-z0-9+/\" (6 bits each, most significant\n"
       "// first): the row's number in mixed radix over its positions, two-way positions (radix 2,\n"
       "// codes 4/5) first, three-way positions (radix 3, codes 1/2/3) after, the last position\n"
       "// least significant. Rows are sorted by that number.\n";
  for (const Ergebnis& e : alle) {
    const auto& g = e.garantie;
    o << "{" << CText(e.name) << ", " << 13 - e.form.zw - e.form.dw << ", " << e.form.zw << ", " << e.form.dw << ", "
      << e.reihen.size() << ", " << g.NiedrRang << ", " << (g.GewGar ? "true" : "false") << ", " << CText(e.satz)
      << ",\n";
    std::string zeile;
    bool erste = true;
    for (int x : e.reihen) {
      for (int s = 18; s >= 0; s -= 6) zeile += kZeichen[(x >> s) & 63];
      if (zeile.size() >= 96) {
        o << (erste ? " \"" : "  \"") << zeile << "\"\n";
        erste = false;
        zeile.clear();
      }
    }
    if (!zeile.empty() || erste) o << (erste ? " \"" : "  \"") << zeile << "\"\n";
    o << "},\n";
  }
  return o.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Aufruf: systemgenerator ZIELORDNER   (schreibt ZIELORDNER/sys_intern.inc)\n");
    return 2;
  }
  rw::core::SetNumberLocale(rw::core::German());
  const auto start = std::chrono::steady_clock::now();

  std::vector<Ergebnis> alle(kAnzahl);
  for (int i = 0; i < kAnzahl; ++i) {
    alle[static_cast<std::size_t>(i)].name = kNamen[i];
    alle[static_cast<std::size_t>(i)].form = FormAusName(kNamen[i]);
  }
  // The largest spaces first, so that the threads finish together.
  std::vector<int> reihenfolge(kAnzahl);
  for (int i = 0; i < kAnzahl; ++i) reihenfolge[static_cast<std::size_t>(i)] = i;
  std::stable_sort(reihenfolge.begin(), reihenfolge.end(), [&](int a, int b) {
    return Raum(alle[static_cast<std::size_t>(a)].form).N > Raum(alle[static_cast<std::size_t>(b)].form).N;
  });
  std::atomic<int> naechster{0};
  std::mutex ausgabe;
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> arbeiter;
  for (unsigned t = 0; t < threads; ++t)
    arbeiter.emplace_back([&] {
      for (int k; (k = naechster++) < kAnzahl;) {
        Ergebnis& e = alle[static_cast<std::size_t>(reihenfolge[static_cast<std::size_t>(k)])];
        Bauen(e);
        std::lock_guard<std::mutex> l(ausgabe);
        std::fprintf(stderr, "%-16s %-18s Radius %2d %-5s Treffer %2d  %6.2f s\n", e.name.c_str(), e.weg.c_str(),
                     e.radius, e.erreicht ? "ja" : "-", e.garantie.NiedrRang, e.sekunden);
      }
    });
  for (auto& t : arbeiter) t.join();

  int kue = 0, kueErreicht = 0;
  std::array<int, 14> nachRang{};
  for (const Ergebnis& e : alle) {
    if (static_cast<int>(e.reihen.size()) != e.form.tr) {
      std::fprintf(stderr, "%s: %zu Reihen statt %d\n", e.name.c_str(), e.reihen.size(), e.form.tr);
      return 1;
    }
    ++nachRang[static_cast<std::size_t>(e.garantie.NiedrRang)];
    if (e.form.rang > 0) {
      ++kue;
      kueErreicht += e.garantie.NiedrRang >= 14 - e.form.rang;
    }
  }
  const std::filesystem::path ziel = std::filesystem::path(argv[1]) / "sys_intern.inc";
  {
    const std::string text = Datei(alle);
    const std::filesystem::path tmp = ziel.string() + ".tmp";
    std::ofstream f(tmp, std::ios::binary);
    f << text;
    f.close();
    if (!f) {
      std::fprintf(stderr, "%s kann nicht geschrieben werden.\n", tmp.c_str());
      return 1;
    }
    std::filesystem::rename(tmp, ziel);
  }
  std::fprintf(stderr, "\nGarantierte Treffer:");
  for (int h = 13; h >= 0; --h)
    if (nachRang[static_cast<std::size_t>(h)]) std::fprintf(stderr, "  %d: %d", h, nachRang[static_cast<std::size_t>(h)]);
  std::fprintf(stderr, "\n\"kue\"-Tabellen mit ihrem Rang: %d von %d\n", kueErreicht, kue);
  std::fprintf(stderr, "%s geschrieben in %.1f s\n", ziel.c_str(),
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  return 0;
}
