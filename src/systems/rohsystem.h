#pragma once
// From pasted rows to the proof: clean and check the memo, capture the pattern, build the
// system rows, prove them. The system window and `rwk proof` both go this way.

#include <optional>
#include <string>
#include <vector>

#include "systems/garantie.h"
#include "systems/mimik_erfassen.h"

namespace rw::systems {

struct Verarbeitung {
  int code = 0;                      // ProofMemo's result; 0 when the rows were proved
  int zeile = 0;                     // the offending row for code 1
  std::string meldung;               // the refusal's message, empty for code 0
  Rohsystem system;                  // the captured system; empty when refused
  std::optional<Garantie> garantie;  // empty when refused or stopped
};

// Cleans the memo in place and checks it (code, row and message of a refusal).
Verarbeitung RohsystemPruefen(std::vector<std::string>& memo);

// For a memo that passed the check: the captured pattern with its system rows.
Rohsystem RohsystemErfassen(const std::vector<std::string>& memo);

// Proves a captured system; nullopt when the progress callback asked to stop.
std::optional<Garantie> RohsystemBeweisen(const Rohsystem& system, const Fortschritt& fortschritt = {});

// All steps. Cleans the memo in place; a refusal leaves system and garantie empty.
Verarbeitung RohsystemVerarbeiten(std::vector<std::string>& memo, const Fortschritt& fortschritt = {});

}  // namespace rw::systems
