#include "systems/rohsystem.h"

#include "systems/mimik_erfassen.h"
#include "systems/roh_eingabe.h"
#include "systems/system_bilden.h"

namespace rw::systems {

Verarbeitung RohsystemPruefen(std::vector<std::string>& memo) {
  Verarbeitung v;
  v.code = ProofMemo(memo, v.zeile);
  if (v.code != kMemoOk) v.meldung = ProofMemoMeldung(v.code, memo, v.zeile);
  return v;
}

std::optional<Garantie> RohsystemBeweisen(const std::vector<std::string>& memo, AppState& st,
                                          const Fortschritt& fortschritt) {
  Mimikerfassen(memo, st);
  SystemBilden(st);
  std::optional<Garantie> g = SystemBeweisen(FormAus(st), st.SlSys, fortschritt);
  if (g) {
    st.NiedrRang = g->NiedrRang;
    st.HochRang = g->HochRang;
    st.GewGar = g->GewGar;
  }
  return g;
}

Verarbeitung RohsystemVerarbeiten(std::vector<std::string>& memo, AppState& st, const Fortschritt& fortschritt) {
  Verarbeitung v = RohsystemPruefen(memo);
  if (v.code == kMemoOk) v.garantie = RohsystemBeweisen(memo, st, fortschritt);
  return v;
}

}  // namespace rw::systems
