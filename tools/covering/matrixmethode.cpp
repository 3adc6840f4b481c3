#include "matrixmethode.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "syndrom.h"
#include "tabusuche.h"

namespace rw::covering {

namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// Quotients tried per table: beyond the first few exact ones the search rarely succeeds where
// they failed, and each costs the full budget.
constexpr std::size_t kWahlenHoechstens = 6;

// One annealing run in one quotient. Points of Q as in Quotient (binary mask * 3^m3 + ternary
// number); the ternary sums come from a table, so one addition is a lookup and an xor.
class QuotientSuche {
 public:
  QuotientSuche(int zw, int dw, int m2, int m3, int s, int r, std::uint64_t saat)
      : zw_(zw), dw_(dw), m2_(m2), m3_(m3), s_(s), r_(r), z_{saat} {
    for (int i = 0; i < m3; ++i) drei_ *= 3;
    q_ = (1 << m2) * drei_;
    summe3_.resize(Z(drei_ * drei_));
    for (int a = 0; a < drei_; ++a)
      for (int b = 0; b < drei_; ++b) {
        int x = a, y = b, g = 0, stelle = 1;
        for (int i = 0; i < m3; ++i, x /= 3, y /= 3, stelle *= 3) g += ((x % 3 + y % 3) % 3) * stelle;
        summe3_[Z(a * drei_ + b)] = g;
      }
    // H = [I | random], G = [I | random]: the free columns are any nonzero vectors.
    // With m2 = 0 (m3 = 0) the binary (ternary) columns are 0: a full block of those positions.
    for (int j = 0; j < zw; ++j) spalten2_.push_back(j < m2 ? 1 << j : NeueSpalte(true));
    for (int j = 0, e = 1; j < dw; ++j) {
      spalten3_.push_back(j < m3 ? e : NeueSpalte(false));
      if (j < m3) e *= 3;
    }
    frei2_ = m2 > 0 ? zw - m2 : 0;
    frei3_ = m3 > 0 ? dw - m3 : 0;
    inS_.assign(Z(q_), 0);
    while (static_cast<int>(S_.size()) < s) {
      const int p = z_.Bis(q_);
      if (!inS_[Z(p)]) {
        inS_[Z(p)] = 1;
        S_.push_back(p);
      }
    }
    Neuaufbau();
  }

  // Anneals until Q is covered or the steps are spent; true when covered.
  bool Suchen(std::int64_t schritte) {
    const int frei = frei2_ + frei3_;
    for (std::int64_t t = 0; t < schritte && !offen_.empty(); ++t) {
      const double temperatur = 0.6 * (1.0 - static_cast<double>(t) / static_cast<double>(schritte)) + 0.05;
      if (frei > 0 && z_.Bis(20) == 0)
        SpalteAendern(temperatur);
      else
        PunktVerschieben(temperatur);
    }
    return offen_.empty();
  }

  Syndromform Form() const {
    Syndromform f{Quotient(m2_, m3_), {}, {}};
    for (int h : spalten2_) f.spalten2.push_back(h * drei_);
    for (int g : spalten3_) f.spalten3.push_back(g);
    return f;
  }
  std::vector<std::uint8_t> InS() const { return inS_; }

 private:
  int Plus(int a, int b) const { return ((a / drei_) ^ (b / drei_)) * drei_ + summe3_[Z((a % drei_) * drei_ + b % drei_)]; }
  int Minus(int a) const {
    const int g = a % drei_;
    return (a / drei_) * drei_ + summe3_[Z(g * drei_ + g)];  // -g = 2g over Z3
  }
  // A random nonzero column, one not in use (up to sign) where there is one: equal columns
  // shrink M_r.
  int NeueSpalte(bool binaer) {
    const int m = binaer ? m2_ : m3_;
    if (m == 0) return 0;
    const int werte = binaer ? (1 << m2_) - 1 : drei_ - 1;
    const auto& liste = binaer ? spalten2_ : spalten3_;
    int v = 0;
    for (int versuch = 0; versuch < 32; ++versuch) {
      v = 1 + z_.Bis(werte);
      const int minus = binaer ? v : summe3_[Z(v * drei_ + v)];
      if (std::find(liste.begin(), liste.end(), v) == liste.end() &&
          std::find(liste.begin(), liste.end(), minus) == liste.end())
        break;
    }
    return v;
  }
  bool Annehmen(int delta, double temperatur) {
    if (delta <= 0) return true;
    return static_cast<double>(z_.Naechste() % 1000000) / 1e6 < std::exp(-delta / temperatur);
  }

  // M_r from the columns; the counts and the open points from S.
  void Neuaufbau() {
    std::vector<std::vector<int>> werte;
    for (int h : spalten2_) werte.push_back({h * drei_});
    for (int g : spalten3_) werte.push_back({g, summe3_[Z(g * drei_ + g)]});
    std::vector<std::uint8_t> gesehen(Z(q_), 0);
    fehler_.clear();
    auto tiefer = [&](auto& self, std::size_t ab, int rest, int summe) -> void {
      if (!gesehen[Z(summe)]) {
        gesehen[Z(summe)] = 1;
        fehler_.push_back(summe);
      }
      if (rest == 0) return;
      for (std::size_t p = ab; p < werte.size(); ++p)
        for (int v : werte[p]) self(self, p + 1, rest - 1, Plus(summe, v));
    };
    tiefer(tiefer, 0, r_, 0);
    anzahl_.assign(Z(q_), 0);
    for (int p : S_)
      for (int m : fehler_) ++anzahl_[Z(Plus(p, m))];
    offen_.clear();
    platz_.assign(Z(q_), -1);
    for (int x = 0; x < q_; ++x)
      if (anzahl_[Z(x)] == 0) Oeffnen(x);
  }
  void Oeffnen(int x) {
    platz_[Z(x)] = static_cast<int>(offen_.size());
    offen_.push_back(x);
  }
  void Schliessen(int x) {
    const int i = platz_[Z(x)], letzter = offen_.back();
    offen_[Z(i)] = letzter;
    platz_[Z(letzter)] = i;
    offen_.pop_back();
    platz_[Z(x)] = -1;
  }
  // Change of the open count; applied.
  int Weg(int p) {
    int d = 0;
    for (int m : fehler_) {
      const int x = Plus(p, m);
      if (--anzahl_[Z(x)] == 0) {
        Oeffnen(x);
        ++d;
      }
    }
    return d;
  }
  int Hin(int p) {
    int d = 0;
    for (int m : fehler_) {
      const int x = Plus(p, m);
      if (anzahl_[Z(x)]++ == 0) {
        Schliessen(x);
        --d;
      }
    }
    return d;
  }
  int Verlust(int p) const {
    int v = 0;
    for (int m : fehler_) v += anzahl_[Z(Plus(p, m))] == 1;
    return v;
  }

  // Moves a point of S so that it covers an open point; of a few candidates, the one that
  // leaves the fewest points open behind it.
  void PunktVerschieben(double temperatur) {
    const int u = offen_[Z(z_.Bis(static_cast<int>(offen_.size())))];
    const int neu = Plus(u, Minus(fehler_[Z(z_.Bis(static_cast<int>(fehler_.size())))]));
    if (inS_[Z(neu)]) return;
    int i = z_.Bis(s_), besterVerlust = Verlust(S_[Z(i)]);
    for (int k = 0; k < 3; ++k) {
      const int j = z_.Bis(s_), v = Verlust(S_[Z(j)]);
      if (v < besterVerlust) {
        besterVerlust = v;
        i = j;
      }
    }
    const int alt = S_[Z(i)];
    const int delta = Weg(alt) + Hin(neu);
    if (Annehmen(delta, temperatur)) {
      inS_[Z(alt)] = 0;
      inS_[Z(neu)] = 1;
      S_[Z(i)] = neu;
    } else {
      Weg(neu);
      Hin(alt);
    }
  }

  void SpalteAendern(double temperatur) {
    const int vorher = static_cast<int>(offen_.size());
    const int j = z_.Bis(frei2_ + frei3_);
    const bool binaer = j < frei2_;
    int& spalte = binaer ? spalten2_[Z(m2_ + j)] : spalten3_[Z(m3_ + j - frei2_)];
    const int alt = spalte;
    spalte = NeueSpalte(binaer);
    if (spalte == alt) return;
    Neuaufbau();
    if (!Annehmen(static_cast<int>(offen_.size()) - vorher, temperatur)) {
      spalte = alt;
      Neuaufbau();
    }
  }

  int zw_, dw_, m2_, m3_, s_, r_, frei2_ = 0, frei3_ = 0;
  Zufall z_;
  int drei_ = 1, q_ = 1;
  std::vector<int> summe3_, spalten2_, spalten3_, S_, fehler_, anzahl_, offen_, platz_;
  std::vector<std::uint8_t> inS_;
};

// An upper bound on |M_r|: positions whose part of Q is empty add nothing, and a sum of at
// most r columns of one kind stays in that kind's part.
std::int64_t FehlerHoechstens(int zw, int dw, int m2, int m3, int r) {
  const Raum wirksam(m2 > 0 ? zw : 0, m3 > 0 ? dw : 0);
  std::int64_t q = std::int64_t{1} << m2, drei = 1;
  for (int i = 0; i < m3; ++i) drei *= 3;
  std::int64_t grenze = std::min(wirksam.KugelGroesse(r), q * drei);
  if (r == 1) grenze = std::min<std::int64_t>(grenze, 1 + std::min<std::int64_t>(m2 > 0 ? zw : 0, q - 1) +
                                                          std::min<std::int64_t>(m3 > 0 ? 2 * dw : 0, drei - 1));
  return grenze;
}

}  // namespace

std::optional<MatrixErgebnis> MatrixMethode(int zw, int dw, int reihen, int r, std::int64_t schritte,
                                             std::uint64_t saat, int qMax) {
  const Raum raum(zw, dw);
  struct Wahl {
    int m2, m3, q, s;
    bool genau;
    bool knapp;  // S + M_r would have to be (nearly) a tiling of Q: rarely found
  };
  std::vector<Wahl> wahlen;
  for (int m2 = 0; m2 <= zw; ++m2)
    for (int m3 = 0, drei = 1; m3 <= dw; ++m3, drei *= 3) {
      const std::int64_t q = (std::int64_t{1} << m2) * drei;
      if (q > qMax || q >= raum.N) continue;
      const std::int64_t s = static_cast<std::int64_t>(reihen) * q / raum.N;
      // m2 = 0 (m3 = 0): the two-ways (three-ways) form a full block and cover nothing in Q.
      const std::int64_t mHoechstens = FehlerHoechstens(zw, dw, m2, m3, r);
      if (s < 1 || s >= q || s * mHoechstens < q) continue;
      wahlen.push_back({m2, m3, static_cast<int>(q), static_cast<int>(s), s * raum.N == static_cast<std::int64_t>(reihen) * q,
                        s * mHoechstens * 20 < q * 21});
    }
  std::sort(wahlen.begin(), wahlen.end(),
            [](const Wahl& a, const Wahl& b) { return std::make_tuple(!a.genau, a.knapp, a.q, a.m2) < std::make_tuple(!b.genau, b.knapp, b.q, b.m2); });
  if (wahlen.size() > kWahlenHoechstens) wahlen.resize(kWahlenHoechstens);
  for (std::size_t k = 0; k < wahlen.size(); ++k) {
    const Wahl& w = wahlen[k];
    // Short runs from fresh matrices find more than long ones stuck on bad columns (measured on
    // 7 two-ways + 6 three-ways: 20 000 steps per run did best).
    const std::int64_t lauf = std::min<std::int64_t>(schritte, 20000);
    // The first quotient is the likeliest: it gets three times the steps.
    const std::int64_t budget = k == 0 ? 3 * schritte : schritte;
    for (std::int64_t getan = 0, versuch = 0; getan < budget; getan += lauf, ++versuch) {
      QuotientSuche suche(zw, dw, w.m2, w.m3, w.s, r, saat * 1000003u + k * 1009u + static_cast<std::uint64_t>(versuch));
      if (!suche.Suchen(lauf)) continue;
      Code c = SyndromCode(zw, dw, suche.Form(), suche.InS());
      if (static_cast<int>(c.worte.size()) > reihen || Unbedeckt(c, r) != 0) continue;  // cannot happen; checked anyway
      return MatrixErgebnis{std::move(c), w.m2, w.m3, w.s};
    }
  }
  return std::nullopt;
}

}  // namespace rw::covering
