#include "filter/fil_para.h"

#include "core/binary_io.h"

namespace rw::filter {

TFilPara TFilPara::Lesen(std::span<const std::uint8_t> bytes) {
  core::LaengePruefen(bytes, kSize, "einen Filtersatz");
  core::ByteReader r(bytes);
  TFilPara f;
  for (int i = 1; i <= 4; ++i) f.gr[i] = r.Bool();
  for (int row = 1; row <= 6; ++row)
    for (int col = 1; col <= 2; ++col) f.spvalue[row][col] = r.ShortString(kSpanKapazitaet);
  for (int c = 1; c <= 2; ++c)
    for (int m = 1; m <= 2; ++m) f.slQFvalue[c][m] = r.I32();
  for (int c = 1; c <= 2; ++c) f.slQFPos[c] = r.I32();
  f.slKon = r.I32();
  return f;
}

std::vector<std::uint8_t> TFilPara::Schreiben() const {
  core::ByteWriter w;
  for (int i = 1; i <= 4; ++i) w.Bool(gr[i]);
  for (int row = 1; row <= 6; ++row)
    for (int col = 1; col <= 2; ++col) w.ShortString(spvalue[row][col], kSpanKapazitaet);
  for (int c = 1; c <= 2; ++c)
    for (int m = 1; m <= 2; ++m) w.I32(slQFvalue[c][m]);
  for (int c = 1; c <= 2; ++c) w.I32(slQFPos[c]);
  w.I32(slKon);
  return w.Take();
}

}  // namespace rw::filter
