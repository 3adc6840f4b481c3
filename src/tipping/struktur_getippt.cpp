/*
 * Reads and writes one fixed 92-byte tip-structure record. The layout is 65 box bytes (matches
 * 1..13, boxes 1..5), 3 padding bytes, the int32 fields b, z and d, the 11 raw bytes of t and 1
 * trailing padding byte: 65 + 3 + 12 + 11 + 1 = 92. Lesen and Schreiben must visit the fields in
 * the same order.
 */
#include "tipping/struktur_getippt.h"

#include <algorithm>

#include "core/binary_io.h"
#include "core/file_io.h"

namespace rw::tipping {

TStrukturGetippt TStrukturGetippt::Lesen(std::span<const std::uint8_t> bytes) {
  core::LaengePruefen(bytes, kSize, "eine Tippstruktur");
  core::ByteReader r(bytes);
  TStrukturGetippt s;
  for (int i = 1; i <= 13; ++i)
    for (int j = 1; j <= 5; ++j) s.x[i][j] = r.Bool();
  // The skip brings the offset from 65 to 68, so the three int32 fields start on a 4-byte
  // boundary.
  r.Skip(3);
  s.b = r.I32();
  s.z = r.I32();
  s.d = r.I32();
  auto t = r.Roh(s.t.size());
  std::copy(t.begin(), t.end(), s.t.begin());
  return s;  // the last byte is padding
}

std::vector<std::uint8_t> TStrukturGetippt::Schreiben() const {
  core::ByteWriter w;
  for (int i = 1; i <= 13; ++i)
    for (int j = 1; j <= 5; ++j) w.Bool(x[i][j]);
  w.Padding(3);
  w.I32(b);
  w.I32(z);
  w.I32(d);
  w.Roh(t);
  w.Padding(1);
  return w.Take();
}

TStrukturGetippt StrukturDateiLesen(const std::string& datei) {
  // Only the first record's bytes are read. A RecordFehler from Lesen is turned into a DateiFehler
  // that names the file.
  const std::vector<std::uint8_t> bytes = core::DateiAnfangLesen(datei, TStrukturGetippt::kSize);
  try {
    return TStrukturGetippt::Lesen(bytes);
  } catch (const core::RecordFehler& e) {
    throw core::DateiFehler("Die Tippstruktur \"" + datei + "\" kann nicht gelesen werden. " + e.what());
  }
}

}  // namespace rw::tipping
