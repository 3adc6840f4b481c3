/*
 * Chains the raw-system steps: ProofMemo cleans and checks the memo in place, Mimikerfassen
 * captures its pattern, SystemBilden adds the system rows, and SystemBeweisen proves them; capture
 * expects the memo exactly as a passing check left it.
 */
#include "systems/rohsystem.h"

#include "systems/roh_eingabe.h"
#include "systems/system_bilden.h"

namespace rw::systems {

Verarbeitung RohsystemPruefen(std::vector<std::string>& memo) {
  Verarbeitung v;
  v.code = ProofMemo(memo, v.zeile);
  if (v.code != kMemoOk) v.meldung = ProofMemoMeldung(v.code, memo, v.zeile);
  return v;
}

Rohsystem RohsystemErfassen(const std::vector<std::string>& memo) {
  Rohsystem system = Mimikerfassen(memo);
  // Needs the pattern records and counts Mimikerfassen just filled in.
  system.SlSys = SystemBilden(system);
  return system;
}

std::optional<Garantie> RohsystemBeweisen(const Rohsystem& system, const Fortschritt& fortschritt) {
  return SystemBeweisen(FormAus(system), system.SlSys, fortschritt);
}

Verarbeitung RohsystemVerarbeiten(std::vector<std::string>& memo, const Fortschritt& fortschritt) {
  Verarbeitung v = RohsystemPruefen(memo);
  // A refusal returns before capture, so system and garantie keep their empty defaults.
  if (v.code != kMemoOk) return v;
  v.system = RohsystemErfassen(memo);
  v.garantie = RohsystemBeweisen(v.system, fortschritt);
  return v;
}

}  // namespace rw::systems
