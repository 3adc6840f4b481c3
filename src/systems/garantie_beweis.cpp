// The proof as a transform over the outcome space.
//
// Every outcome x carries four counters: the rows at Hamming distance 0, 1, 2 and 3 from x
// (13, 12, 11 and 10 hits), and the distance of the nearest row. Both start from the rows
// alone (counter 0 = how often x itself is a row; distance 0 at rows, "far" elsewhere) and are
// completed one position at a time: after position p has been taken in, an outcome's counter
// k counts the rows that agree with it outside the positions taken in so far and differ in
// exactly k of them. Taking in a position combines the 2 or 3 outcomes that differ only there:
//     new_k(x) = c_k(x) + sum over the others y of c_{k-1}(y)
//     dist(x)  = min(dist(x), 1 + min over the others y of dist(y)).
// The four counters of an outcome are packed as lanes of one machine word, so the sum over the
// line and the shift from k-1 to k are a few word operations. A lane never exceeds the number
// of rows, so 16-bit lanes serve up to 65 535 rows and 32-bit lanes everything beyond.
//
// The work is about (positions + 1) passes over the outcomes, whatever the number of rows. The
// positions that vary fastest are taken in block by block while a block sits in the cache.

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "systems/garantie.h"

namespace rw::systems {

namespace {

using u128 = unsigned __int128;

// Packed counters: lanes of L bits in a word W; lane k = rows at distance k.
template <typename W, int L>
struct Zaehler {
  using Wort = W;
  static constexpr int kLane = L;
  static constexpr W kMaske = (W{1} << L) - 1;
  static W Eins() { return W{1}; }
  static std::int64_t Lane(W w, int k) { return static_cast<std::int64_t>((w >> (k * L)) & kMaske); }
  // Moves lanes 0..2 up to 1..3; lane 3 drops out.
  static W Hoch(W w) { return w << L; }
};

constexpr std::uint8_t kFern = 63;  // "no row yet" for the distance

// Counts outcomes per distinct packed counter word; open addressing, grows as needed.
template <typename W>
class Profilzaehler {
 public:
  Profilzaehler() : schluessel_(std::size_t{1} << bits_), anzahl_(std::size_t{1} << bits_, 0) {}

  void Zaehlen(W w, std::int64_t n) {
    const std::size_t maske = anzahl_.size() - 1;
    std::size_t i = Streuwert(w, bits_);
    while (anzahl_[i] != 0 && schluessel_[i] != w) i = (i + 1) & maske;
    if (anzahl_[i] == 0) {
      schluessel_[i] = w;
      anzahl_[i] = n;
      if (++belegt_ * 2 > anzahl_.size()) Wachsen();
      return;
    }
    anzahl_[i] += n;
  }

  template <typename F>
  void Fuer(F f) const {
    for (std::size_t i = 0; i < anzahl_.size(); ++i)
      if (anzahl_[i] != 0) f(schluessel_[i], anzahl_[i]);
  }

 private:
  // The top bits of a multiplicative hash depend on every bit of the key; the lanes of a key
  // differ mostly in their high parts.
  static std::size_t Streuwert(W w, int bits) {
    const std::uint64_t x = static_cast<std::uint64_t>(w) ^
                            (static_cast<std::uint64_t>(static_cast<u128>(w) >> 64) * 0xC2B2AE3D27D4EB4Full);
    return static_cast<std::size_t>((x * 0x9E3779B97F4A7C15ull) >> (64 - bits));
  }
  void Wachsen() {
    std::vector<W> s = std::move(schluessel_);
    std::vector<std::int64_t> a = std::move(anzahl_);
    ++bits_;
    schluessel_.assign(std::size_t{1} << bits_, W{});
    anzahl_.assign(std::size_t{1} << bits_, 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i] == 0) continue;
      std::size_t j = Streuwert(s[i], bits_);
      while (anzahl_[j] != 0) j = (j + 1) & (anzahl_.size() - 1);
      schluessel_[j] = s[i];
      anzahl_[j] = a[i];
    }
  }

  int bits_ = 10;
  std::vector<W> schluessel_;
  std::vector<std::int64_t> anzahl_;
  std::size_t belegt_ = 0;
};

// Takes in one position over one line block: the q groups of `schritt` outcomes that differ
// only in this position. Counters and distances go in separate loops so each vectorises.
template <typename W, typename Z>
inline void LinieZaehler(W* __restrict c0, W* __restrict c1, W* __restrict c2, std::int64_t schritt, int q) {
  if (q == 2) {
    for (std::int64_t i = 0; i < schritt; ++i) {
      const W a = c0[i], b = c1[i];
      c0[i] = a + Z::Hoch(b);
      c1[i] = b + Z::Hoch(a);
    }
  } else {
    for (std::int64_t i = 0; i < schritt; ++i) {
      const W a = c0[i], b = c1[i], e = c2[i];
      c0[i] = a + Z::Hoch(b + e);
      c1[i] = b + Z::Hoch(a + e);
      c2[i] = e + Z::Hoch(a + b);
    }
  }
}

inline void LinieAbstand(std::uint8_t* __restrict d0, std::uint8_t* __restrict d1, std::uint8_t* __restrict d2,
                         std::int64_t schritt, int q) {
  if (q == 2) {
    for (std::int64_t i = 0; i < schritt; ++i) {
      const std::uint8_t a = d0[i], b = d1[i];
      d0[i] = std::min<std::uint8_t>(a, static_cast<std::uint8_t>(b + 1));
      d1[i] = std::min<std::uint8_t>(b, static_cast<std::uint8_t>(a + 1));
    }
  } else {
    for (std::int64_t i = 0; i < schritt; ++i) {
      const std::uint8_t a = d0[i], b = d1[i], e = d2[i];
      d0[i] = std::min<std::uint8_t>(a, static_cast<std::uint8_t>(std::min(b, e) + 1));
      d1[i] = std::min<std::uint8_t>(b, static_cast<std::uint8_t>(std::min(a, e) + 1));
      d2[i] = std::min<std::uint8_t>(e, static_cast<std::uint8_t>(std::min(a, b) + 1));
    }
  }
}

// Takes in one position of stride `schritt` with q values over the outcomes [anfang, ende).
template <typename Z>
void PositionEinrechnen(typename Z::Wort* c, std::uint8_t* d, std::int64_t anfang, std::int64_t ende,
                        std::int64_t schritt, int q) {
  using W = typename Z::Wort;
  const std::int64_t block = schritt * q;
  if (schritt == 1) {
    // The position that varies fastest: its lines are consecutive pairs or triples.
    for (std::int64_t x = anfang; x < ende; x += q) {
      if (q == 2) {
        const W a = c[x], b = c[x + 1];
        c[x] = a + Z::Hoch(b);
        c[x + 1] = b + Z::Hoch(a);
        const std::uint8_t da = d[x], db = d[x + 1];
        d[x] = std::min<std::uint8_t>(da, static_cast<std::uint8_t>(db + 1));
        d[x + 1] = std::min<std::uint8_t>(db, static_cast<std::uint8_t>(da + 1));
      } else {
        const W a = c[x], b = c[x + 1], e = c[x + 2];
        c[x] = a + Z::Hoch(b + e);
        c[x + 1] = b + Z::Hoch(a + e);
        c[x + 2] = e + Z::Hoch(a + b);
        const std::uint8_t da = d[x], db = d[x + 1], de = d[x + 2];
        d[x] = std::min<std::uint8_t>(da, static_cast<std::uint8_t>(std::min(db, de) + 1));
        d[x + 1] = std::min<std::uint8_t>(db, static_cast<std::uint8_t>(std::min(da, de) + 1));
        d[x + 2] = std::min<std::uint8_t>(de, static_cast<std::uint8_t>(std::min(da, db) + 1));
      }
    }
    return;
  }
  for (std::int64_t basis = anfang; basis < ende; basis += block) {
    W* c0 = c + basis;
    std::uint8_t* d0 = d + basis;
    LinieZaehler<W, Z>(c0, c0 + schritt, q == 3 ? c0 + 2 * schritt : nullptr, schritt, q);
    LinieAbstand(d0, d0 + schritt, q == 3 ? d0 + 2 * schritt : nullptr, schritt, q);
  }
}

// Reports progress in thousandths of `gesamt` work units; false when asked to stop.
class Melder {
 public:
  Melder(const Fortschritt& f, std::int64_t gesamt) : f_(f), gesamt_(std::max<std::int64_t>(1, gesamt)) {}
  bool Weiter(std::int64_t einheiten) {
    erledigt_ += einheiten;
    if (!f_) return true;
    const int promille = static_cast<int>(std::min<std::int64_t>(1000, erledigt_ * 1000 / gesamt_));
    if (promille == zuletzt_) return true;
    zuletzt_ = promille;
    return f_(promille);
  }

 private:
  const Fortschritt& f_;
  std::int64_t gesamt_;
  std::int64_t erledigt_ = 0;
  int zuletzt_ = -1;
};

// Outcomes a block of the fastest positions may span and stay in the cache (9 bytes each).
constexpr std::int64_t kBlockAusgaenge = 1 << 14;

template <typename Z>
std::optional<Garantie> Beweisen(const std::vector<int>& werte, const std::vector<std::int64_t>& nummern,
                                 const Fortschritt& fortschritt, std::vector<std::int64_t>* ohneGewinn) {
  using W = typename Z::Wort;
  const int n = static_cast<int>(werte.size());
  const auto Werte = [&](int p) { return werte[static_cast<std::size_t>(p)]; };
  std::int64_t w = 1;
  for (int q : werte) w *= q;
  std::unique_ptr<W[]> c(new W[static_cast<std::size_t>(w)]());
  std::unique_ptr<std::uint8_t[]> d(new std::uint8_t[static_cast<std::size_t>(w)]);
  std::memset(d.get(), kFern, static_cast<std::size_t>(w));
  for (std::int64_t x : nummern) {
    c[static_cast<std::size_t>(x)] += Z::Eins();
    d[static_cast<std::size_t>(x)] = 0;
  }

  // Strides: the last position varies fastest.
  std::vector<std::int64_t> schritt(static_cast<std::size_t>(n));
  std::int64_t s = 1;
  for (int p = n - 1; p >= 0; --p) {
    schritt[static_cast<std::size_t>(p)] = s;
    s *= Werte(p);
  }

  Melder melder(fortschritt, w * (n + 1));
  // Pieces small enough to stay in the cache and to report progress a few hundred times a pass.
  const std::int64_t stueckMax = std::clamp<std::int64_t>(w / 300, 1, kBlockAusgaenge);
  // Fast positions: p >= innen, all within one block of `blockGroesse` outcomes.
  int innen = n;
  std::int64_t blockGroesse = 1;
  while (innen > 0 && blockGroesse * Werte(innen - 1) <= stueckMax) blockGroesse *= Werte(--innen);
  for (std::int64_t anfang = 0; anfang < w; anfang += blockGroesse) {
    for (int p = n - 1; p >= innen; --p)
      PositionEinrechnen<Z>(c.get(), d.get(), anfang, anfang + blockGroesse, schritt[static_cast<std::size_t>(p)],
                            Werte(p));
    if (!melder.Weiter(blockGroesse * (n - innen))) return std::nullopt;
  }
  for (int p = innen - 1; p >= 0; --p) {
    const std::int64_t block = schritt[static_cast<std::size_t>(p)] * Werte(p);
    // Whole lines at a time, in pieces of about one cache block, so progress keeps flowing.
    const std::int64_t stueck = std::max(block, stueckMax / block * block);
    for (std::int64_t anfang = 0; anfang < w; anfang += stueck) {
      const std::int64_t ende = std::min(w, anfang + stueck);
      PositionEinrechnen<Z>(c.get(), d.get(), anfang, ende, schritt[static_cast<std::size_t>(p)], Werte(p));
      if (!melder.Weiter(ende - anfang)) return std::nullopt;
    }
  }

  Garantie g;
  for (int q : werte) ++(q == 2 ? g.form.zw : g.form.dw);
  g.reihen = static_cast<std::int64_t>(nummern.size());
  g.ausgaenge = w;
  Profilzaehler<W> profile;
  // Neighbouring outcomes often share their profile: count runs, not single outcomes.
  W lauf{};
  std::int64_t laufLaenge = 0;
  for (std::int64_t anfang = 0; anfang < w; anfang += stueckMax) {
    const std::int64_t ende = std::min(w, anfang + stueckMax);
    for (std::int64_t x = anfang; x < ende; ++x) {
      const std::uint8_t dist = d[static_cast<std::size_t>(x)];
      if (ohneGewinn && dist > 3) ohneGewinn->push_back(x);
      // Without any row the best row has no hits at all.
      ++g.tranz13[dist == kFern ? 0 : static_cast<std::size_t>(13 - dist)];
      const W wort = c[static_cast<std::size_t>(x)];
      if (wort == lauf) {
        ++laufLaenge;
        continue;
      }
      if (lauf != W{}) profile.Zaehlen(lauf, laufLaenge);
      lauf = wort;
      laufLaenge = 1;
    }
    if (!melder.Weiter(ende - anfang)) return std::nullopt;
  }
  if (lauf != W{}) profile.Zaehlen(lauf, laufLaenge);

  profile.Fuer([&](W wort, std::int64_t anzahl) {
    Preisprofil p;
    for (int k = 0; k < 4; ++k) p.treffer[static_cast<std::size_t>(k)] = Z::Lane(wort, k);
    p.ausgaenge = anzahl;
    g.gewinntabelle.push_back(p);
  });
  std::sort(g.gewinntabelle.begin(), g.gewinntabelle.end(),
            [](const Preisprofil& a, const Preisprofil& b) { return a.treffer > b.treffer; });
  if (g.gewinntabelle.empty()) g.gewinntabelle.push_back(Preisprofil{{0, 0, 0, 0}, w});
  GarantieProof(g);
  return g;
}

}  // namespace

std::optional<Garantie> SystemBeweisen(const Systemform& form, const std::vector<SystemReihe>& reihen,
                                       const Fortschritt& fortschritt) {
  if (form.zw < 0 || form.dw < 0 || form.Positionen() > 13)
    throw std::invalid_argument("Ein System hat höchstens 13 Positionen.");
  std::vector<std::int64_t> nummern;
  nummern.reserve(reihen.size());
  for (std::size_t r = 0; r < reihen.size(); ++r) {
    const std::int64_t x = AusgangsNummer(form, reihen[r]);
    if (x < 0)
      throw std::invalid_argument("Die Systemreihe " + std::to_string(r + 1) + " passt nicht zum System aus " +
                                  std::to_string(form.zw) + " Zweiwegen und " + std::to_string(form.dw) +
                                  " Dreiwegen.");
    nummern.push_back(x);
  }
  std::vector<int> werte(static_cast<std::size_t>(form.Positionen()));
  for (int p = 0; p < form.Positionen(); ++p) werte[static_cast<std::size_t>(p)] = form.Werte(p);
  return AusgaengeBeweisen(werte, nummern, fortschritt);
}

std::optional<Garantie> AusgaengeBeweisen(const std::vector<int>& werte, const std::vector<std::int64_t>& nummern,
                                          const Fortschritt& fortschritt, std::vector<std::int64_t>* ohneGewinn) {
  if (werte.size() > 13) throw std::invalid_argument("Ein Ausgangsraum hat höchstens 13 Positionen.");
  std::int64_t w = 1;
  for (int q : werte) {
    if (q != 2 && q != 3) throw std::invalid_argument("Eine Position hat zwei oder drei Werte.");
    w *= q;
  }
  for (std::int64_t x : nummern)
    if (x < 0 || x >= w) throw std::invalid_argument("Eine Reihe liegt außerhalb des Ausgangsraums.");
  if (ohneGewinn) ohneGewinn->clear();
  if (nummern.size() <= 0xFFFF) return Beweisen<Zaehler<std::uint64_t, 16>>(werte, nummern, fortschritt, ohneGewinn);
  return Beweisen<Zaehler<u128, 32>>(werte, nummern, fortschritt, ohneGewinn);
}

}  // namespace rw::systems
