#include "systems/sys_akte.h"

#include "core/binary_io.h"

namespace rw::systems {

TSysAkte TSysAkte::Lesen(std::span<const std::uint8_t> bytes) {
  core::LaengePruefen(bytes, kSize, "eine Systemakte");
  core::ByteReader r(bytes);
  TSysAkte a;
  a.bk = r.I32();
  a.zw = r.I32();
  a.dw = r.I32();
  a.tr = r.I32();
  a.nRang = r.I32();
  a.gar = r.Bool();
  a.intern = r.Bool();
  a.fn = r.ShortString(kFnKapazitaet);
  a.notiz = r.ShortString(kNotizKapazitaet);
  return a;
}

std::vector<std::uint8_t> TSysAkte::Schreiben() const {
  core::ByteWriter w;
  w.I32(bk);
  w.I32(zw);
  w.I32(dw);
  w.I32(tr);
  w.I32(nRang);
  w.Bool(gar);
  w.Bool(intern);
  w.ShortString(fn, kFnKapazitaet);
  w.ShortString(notiz, kNotizKapazitaet);
  return w.Take();
}

}  // namespace rw::systems
