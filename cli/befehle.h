#pragma once
// The commands of rwk; each returns the process's exit status.

#include <CLI/CLI.hpp>

namespace rwk {

// rwk proof [--json] [FILE]
void ProofAnmelden(CLI::App& app);

}  // namespace rwk
