#include "systems/rohsystem.h"

#include "systems/mimik_erfassen.h"
#include "systems/roh_eingabe.h"
#include "systems/system_bilden.h"

namespace rw::systems {

Verarbeitung RohsystemVerarbeiten(std::vector<std::string>& memo, AppState& st, const Fortschritt& fortschritt) {
  Verarbeitung v;
  v.code = ProofMemo(memo, v.zeile);
  if (v.code != kMemoOk) {
    v.meldung = ProofMemoMeldung(v.code, memo, v.zeile);
    return v;
  }
  Mimikerfassen(memo, st);
  SystemBilden(st);
  v.garantie = SystemBeweisen(FormAus(st), st.SlSys, fortschritt);
  if (v.garantie) {
    st.NiedrRang = v.garantie->NiedrRang;
    st.HochRang = v.garantie->HochRang;
    st.GewGar = v.garantie->GewGar;
  }
  return v;
}

}  // namespace rw::systems
