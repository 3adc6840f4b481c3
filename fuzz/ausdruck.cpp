// A slip format (TAusdruck record): read and written back.
#include "print/ausdruck.h"
#include "core/binary_io.h"
#include "fuzz_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using rw::print::TAusdruck;
  try {
    const TAusdruck a = TAusdruck::Lesen(rw::fuzz::Bytes(data, size));
    (void)a.Schreiben();
  } catch (const rw::core::RecordFehler& e) {
    rw::fuzz::MeldungPruefen(e.what());
  }
  return 0;
}
