#pragma once
// The report on the built-in tables: per table its shape, target, guarantee, worst case,
// construction and sphere-covering bound, and the totals per guaranteed hit count.

#include <string>
#include <vector>

#include "sys_intern_datei.h"

namespace rw::covering {

// The report as Markdown.
std::string Bericht(const std::vector<rw::tools::DateiEintrag>& alle, const std::vector<std::string>& wege);

// Replaces everything after the report's marker line in `datei` (appends the marker when it is
// missing), so the hand-written part above it stays. False when the file cannot be written.
bool BerichtSchreiben(const std::string& datei, const std::vector<rw::tools::DateiEintrag>& alle,
                      const std::vector<std::string>& wege);

}  // namespace rw::covering
