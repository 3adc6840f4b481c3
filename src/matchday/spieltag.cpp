#include "matchday/spieltag.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/binary_io.h"
#include "core/day_count.h"

namespace rw::matchday {
namespace {

constexpr int kSpiele = 13;

// Reads or writes every field in file order, so the two directions cannot drift apart.
template <typename Io, typename S>
void Felder(Io& io, S& s) {
  io(s.datum);
  for (int a = 1; a <= kSpiele; ++a)
    for (int h = 1; h <= 2; ++h) io.Team(s.team[a][h]);
  io.Padding(2);
  for (int a = 1; a <= kSpiele; ++a)
    for (int k = 1; k <= 3; ++k) io(s.tendenz[a][k]);
  for (auto* feld : {&s.Rang, &s.Rang39})
    for (int a = 1; a <= kSpiele; ++a)
      for (int k = 1; k <= 3; ++k) io((*feld)[a][k]);
  for (int i = 1; i <= 3; ++i)
    for (int a = 1; a <= kSpiele; ++a) io(s.Rang3x13[i][a]);
  for (int a = 1; a <= kSpiele; ++a)
    for (int k = 1; k <= 3; ++k) io(s.tendnum[a][k]);
  for (int a = 1; a <= kSpiele; ++a)
    for (int h = 1; h <= 2; ++h) io(s.ergebnis[a][h]);
  for (int a = 1; a <= kSpiele; ++a) io(s.toto[a]);
  for (int a = 1; a <= kSpiele; ++a) io(s.spEnde[a]);
  for (int a = 1; a <= kSpiele; ++a) io(s.auslosung[a]);
  io.Padding(5);
  for (int a = 1; a <= kSpiele; ++a) io(s.anpfiff[a]);
  for (int a = 1; a <= kSpiele; ++a) io(s.liga[a]);
  io.Padding(4);
  io(s.Umsatz);
  for (int r = 1; r <= 4; ++r) io(s.Quoten[r]);
  for (int c = 1; c <= 4; ++c) io(s.tendAnzahl[c]);
  for (int z = 1; z <= 3; ++z) io(s.tzAnzahl[z]);
  io(s.tzWechsel);
  io(s.QFaktor);
}

struct Leser {
  core::ByteReader r;
  void operator()(double& v) { v = r.F64(); }
  void operator()(std::int32_t& v) { v = r.I32(); }
  void operator()(std::uint8_t& v) { v = r.U8(); }
  void operator()(std::int8_t& v) { v = r.I8(); }
  void operator()(bool& v) { v = r.Bool(); }
  void Team(std::string& v) { v = r.ShortString(TSpieltag::kTeamKapazitaet); }
  void Padding(std::size_t n) { r.Skip(n); }
};

struct Schreiber {
  core::ByteWriter w;
  void operator()(double v) { w.F64(v); }
  void operator()(std::int32_t v) { w.I32(v); }
  void operator()(std::uint8_t v) { w.U8(v); }
  void operator()(std::int8_t v) { w.I8(v); }
  void operator()(bool v) { w.Bool(v); }
  void Team(const std::string& v) { w.ShortString(v, TSpieltag::kTeamKapazitaet); }
  void Padding(std::size_t n) { w.Padding(n); }
};

std::string Zahl(double v) {
  char puffer[32];
  std::snprintf(puffer, sizeof puffer, "%g", v);
  return puffer;
}

// A day count the calendar holds; kick-off times may also be 0 (none given).
bool IstTagzahl(double t) { return std::isfinite(t) && t >= core::kFirstDayCount && t < core::kEndDayCount; }

// Values the record cannot hold, among the fields the program evaluates, make the file damaged:
// taken as they are they would show a toto sign 179 or a quota factor of NaN. Fields carried
// unchanged are not judged.
void Pruefen(const TSpieltag& s) {
  const auto fehler = [](const std::string& was) { throw core::Beschaedigt(was); };
  if (!IstTagzahl(s.datum)) fehler("Das Datum (" + Zahl(s.datum) + ") liegt außerhalb des Kalenders.");
  for (int a = 1; a <= kSpiele; ++a) {
    const std::string spiel = " von Spiel " + std::to_string(a);
    for (int k = 1; k <= 3; ++k) {
      const double t = s.tendenz[a][k];
      if (!(t >= 0 && t <= 100)) fehler("Die Tendenz" + spiel + " (" + Zahl(t) + ") liegt nicht zwischen 0 und 100 %.");
      if (s.tendnum[a][k] > 4)
        fehler("Die Tendenzklasse" + spiel + " ist " + std::to_string(s.tendnum[a][k]) + ", erlaubt sind 0 bis 4.");
    }
    for (int k : {1, 3})
      if (s.Rang[a][k] > 3)
        fehler("Die Rangfolge" + spiel + " nennt den Ausgang " + std::to_string(s.Rang[a][k]) +
               ", es gibt nur 1 bis 3.");
    if (s.toto[a] > 2)
      fehler("Das Toto-Zeichen" + spiel + " ist " + std::to_string(s.toto[a]) + ", erlaubt sind 0, 1 und 2.");
    if (s.anpfiff[a] != 0 && !IstTagzahl(s.anpfiff[a]))
      fehler("Der Anpfiff" + spiel + " (" + Zahl(s.anpfiff[a]) + ") liegt außerhalb des Kalenders.");
  }
  if (!std::isfinite(s.Umsatz)) fehler("Der Umsatz ist keine Zahl.");
  for (int r = 1; r <= 4; ++r)
    if (!std::isfinite(s.Quoten[r])) fehler("Die Quote von Rang " + std::to_string(r) + " ist keine Zahl.");
  if (!std::isfinite(s.QFaktor)) fehler("Der Quotenfaktor ist keine Zahl.");
}

}  // namespace

TSpieltag TSpieltag::Lesen(std::span<const std::uint8_t> bytes) {
  core::LaengePruefen(bytes, kSize, "einen Spieltag");
  TSpieltag s;
  Leser l{core::ByteReader(bytes)};
  Felder(l, s);
  Pruefen(s);
  return s;
}

std::vector<std::uint8_t> TSpieltag::Schreiben() const {
  Schreiber w;
  Felder(w, *this);
  return w.w.Take();
}

}  // namespace rw::matchday
