// A user system's row file in SysPool: read against an entry whose shape the first three bytes
// choose (two-ways, three-ways, rows), as the catalogue reads it for "rwk rows" and the tip window.
#include "core/file_io.h"
#include "fuzz_bytes.h"
#include "systems/sys_katalog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  rw::systems::TSysAkte a;
  a.zw = data[0] % 14;
  a.dw = data[1] % (14 - a.zw);
  a.bk = 13 - a.zw - a.dw;
  a.tr = data[2];
  a.fn = "abcdef";
  try {
    const auto reihen = rw::systems::ReihendateiAuswerten(rw::fuzz::Bytes(data + 3, size - 3), a, "SysPool/abcdef");
    if (reihen.size() != static_cast<std::size_t>(a.tr)) std::abort();
  } catch (const rw::core::DateiFehler& e) {
    rw::fuzz::MeldungPruefen(e.what());
  }
  return 0;
}
