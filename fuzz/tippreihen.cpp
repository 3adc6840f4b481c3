// A tip-row file (.txt/.csv) as every row grid reads it: decoded, cleaned and checked.
#include "core/text.h"
#include "fuzz_bytes.h"
#include "tipping/tippreihen_datei.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const rw::tipping::TippreihenText t =
      rw::tipping::TippreihenAusText(rw::core::TextDekodieren(rw::fuzz::Bytes(data, size)));
  if (t.art == rw::tipping::TippreihenText::Art::Abgelehnt) rw::fuzz::MeldungPruefen(t.meldung.c_str());
  for (const std::string& z : t.zeilen)
    if (z.size() != 25) std::abort();  // 13 signs joined by ","
  return 0;
}
