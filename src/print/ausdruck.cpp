#include "print/ausdruck.h"

#include "core/binary_io.h"

namespace rw::print {
namespace {

// The record is int32 throughout: visit every value in file order, reading or writing.
template <typename S, typename F>
void Werte(S& a, F&& f) {
  for (auto* v : {&a.FelderAnz, &a.Reihen, &a.Abstandh, &a.Abstandv, &a.HKorrektur, &a.VKorrektur}) f(*v);
  f(a.ScheinNr[kX]);
  f(a.ScheinNr[kY]);
  for (int t = 1; t <= 12; ++t)
    for (int m = 1; m <= 13; ++m)
      for (int k = 1; k <= 3; ++k)
        for (int c : {kX, kY}) f(a.Kreuz[t][m][k][c]);
  for (int g = 1; g <= 4; ++g)
    for (int j = 1; j <= 2; ++j)
      for (int c : {kX, kY}) f(a.ZusatzKreuze[g][j][c]);
}

}  // namespace

TAusdruck TAusdruck::Lesen(std::span<const std::uint8_t> bytes) {
  core::LaengePruefen(bytes, kSize, "ein Scheinformat");
  core::ByteReader r(bytes);
  TAusdruck a;
  Werte(a, [&r](std::int32_t& v) { v = r.I32(); });
  return a;
}

std::vector<std::uint8_t> TAusdruck::Schreiben() const {
  core::ByteWriter w;
  Werte(*this, [&w](std::int32_t v) { w.I32(v); });
  return w.Take();
}

}  // namespace rw::print
