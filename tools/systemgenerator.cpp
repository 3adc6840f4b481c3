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
#include "sys_intern_datei.h"
#include "systems/garantie.h"

namespace {

using rw::systems::SystemReihe;

using rw::tools::Form;
using rw::tools::FormAusName;
using rw::tools::kAnzahl;
using rw::tools::kNamen;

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
    std::vector<rw::tools::DateiEintrag> eintraege;
    for (const Ergebnis& e : alle) eintraege.push_back({e.name, e.form, e.reihen, e.garantie, e.satz});
    const std::string text =
        rw::tools::SysInternDatei(eintraege, "tools/systemgenerator.cpp",
                                  "cmake --build build --target systemgenerator && ./build/systemgenerator data/");
    if (!rw::tools::SysInternSchreiben(argv[1], text)) {
      std::fprintf(stderr, "%s kann nicht geschrieben werden.\n", ziel.c_str());
      return 1;
    }
  }
  std::fprintf(stderr, "\nGarantierte Treffer:");
  for (int h = 13; h >= 0; --h)
    if (nachRang[static_cast<std::size_t>(h)])
      std::fprintf(stderr, "  %d: %d", h, nachRang[static_cast<std::size_t>(h)]);
  std::fprintf(stderr, "\n\"kue\"-Tabellen mit ihrem Rang: %d von %d\n", kueErreicht, kue);
  std::fprintf(stderr, "%s geschrieben in %.1f s\n", ziel.c_str(),
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  return 0;
}
