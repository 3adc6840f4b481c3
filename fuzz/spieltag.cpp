// A match-day file (.sptag): read as the tip window reads it, shown, and written back unchanged.
#include "core/binary_io.h"
#include "fuzz_bytes.h"
#include "matchday/quotenfaktor.h"
#include "matchday/tipp_spieltag.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using rw::matchday::TSpieltag;
  try {
    const TSpieltag s = TSpieltag::Lesen(rw::fuzz::Bytes(data, size));
    const rw::matchday::TippSpieltag t = rw::matchday::TippSpieltagUebernehmen(s);
    (void)rw::matchday::QF(s, rw::core::Reihe{});
    // Whatever was accepted is written back as read.
    if (TSpieltag::Lesen(s.Schreiben()) != s) std::abort();
  } catch (const rw::core::RecordFehler& e) {
    rw::fuzz::MeldungPruefen(e.what());
  }
  return 0;
}
