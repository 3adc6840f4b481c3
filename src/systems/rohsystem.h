#pragma once
// From pasted rows to the proof: clean and check the memo, capture the pattern, build the
// system rows, prove them. The system window and `rwk proof` both go this way.

#include <optional>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "systems/garantie.h"

namespace rw::systems {

struct Verarbeitung {
  int code = 0;          // ProofMemo's result; 0 when the rows were proved
  int zeile = 0;         // the offending row for code 1
  std::string meldung;   // the refusal's message, empty for code 0
  std::optional<Garantie> garantie;  // empty when refused or stopped
};

// Cleans the memo in place and checks it (code, row and message of a refusal).
Verarbeitung RohsystemPruefen(std::vector<std::string>& memo);

// For a memo that passed the check: captures the pattern, builds the system rows and proves
// them, filling st as below. nullopt when the progress callback asked to stop.
std::optional<Garantie> RohsystemBeweisen(const std::vector<std::string>& memo, AppState& st,
                                          const Fortschritt& fortschritt = {});

// Both steps. Cleans the memo in place; on success fills st.SlMimik, st.mimik, st.strukturAnz, st.SlSys,
// st.NiedrRang, st.HochRang and st.GewGar. A refusal changes nothing in st.
Verarbeitung RohsystemVerarbeiten(std::vector<std::string>& memo, AppState& st, const Fortschritt& fortschritt = {});

}  // namespace rw::systems
