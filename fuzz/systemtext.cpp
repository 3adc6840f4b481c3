// Rows pasted into the system window, or given to "rwk proof": decoded, cleaned and checked,
// their pattern captured and, while the outcome space is small enough for a fuzzer's pace, proved.
#include "core/text.h"
#include "fuzz_bytes.h"
#include "systems/roh_eingabe.h"
#include "systems/rohsystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> memo = rw::systems::MemoZeilen(rw::core::TextDekodieren(rw::fuzz::Bytes(data, size)));
  rw::systems::Verarbeitung v = rw::systems::RohsystemPruefen(memo);
  if (v.code != rw::systems::kMemoOk) {
    rw::fuzz::MeldungPruefen(v.meldung.c_str());
    return 0;
  }
  const rw::systems::Rohsystem st = rw::systems::RohsystemErfassen(memo);
  // 3^8 outcomes at most: a full proof of 13 three-ways takes milliseconds, too slow per input.
  if (st.strukturAnz[1] + 2 * st.strukturAnz[2] <= 13) (void)rw::systems::RohsystemBeweisen(st);
  return 0;
}
