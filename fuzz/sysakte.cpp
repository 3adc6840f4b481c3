// The user catalogue "SysAkte.rwk": taken as the program loads it at start-up, with what it
// tells the user, and written back.
#include "core/binary_io.h"
#include "fuzz_bytes.h"
#include "systems/sys_intern.h"
#include "systems/sys_katalog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const rw::systems::KatalogInhalt k = rw::systems::SysAkteAuswerten(rw::fuzz::Bytes(data, size));
    (void)rw::systems::KatalogHinweis(k, "SysAkte.rwk", "SysAkte.rwk.bak");
    // The built-in part is always this program's own; what came from the file is checked: it
    // is described and written back with the same counts and flags.
    for (std::size_t i = rw::systems::kSysInternAnz; i < k.akte.size(); ++i) {
      const rw::systems::TSysAkte& a = k.akte[i];
      (void)rw::systems::SysBeschreibung(a, static_cast<int>(i));
      const rw::systems::TSysAkte b = rw::systems::TSysAkte::Lesen(a.Schreiben());
      if (b.bk != a.bk || b.zw != a.zw || b.dw != a.dw || b.tr != a.tr || b.nRang != a.nRang || b.gar != a.gar ||
          b.intern != a.intern)
        std::abort();
    }
  } catch (const rw::core::RecordFehler& e) {
    rw::fuzz::MeldungPruefen(e.what());
  }
  return 0;
}
