// A tip-structure file (.strk): read as the tip window and rwk read it, and written back.
#include "core/binary_io.h"
#include "fuzz_bytes.h"
#include "tipping/tippstruktur.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using rw::tipping::TStrukturGetippt;
  try {
    const TStrukturGetippt rec = TStrukturGetippt::Lesen(rw::fuzz::Bytes(data, size));
    rw::tipping::Tippstruktur s;
    s.Laden(rec);
    (void)s.Vollsystemreihen();
    if (TStrukturGetippt::Lesen(rec.Schreiben()) != rec) std::abort();
  } catch (const rw::core::RecordFehler& e) {
    rw::fuzz::MeldungPruefen(e.what());
  }
  return 0;
}
