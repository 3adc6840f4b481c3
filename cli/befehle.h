#pragma once
// The commands of rwk; each returns the process's exit status.

#include <CLI/CLI.hpp>

namespace rwk {

// rwk proof [--json] [FILE]
void ProofAnmelden(CLI::App& app);
void MatchdayAnmelden(CLI::App& app);  // rwk matchday FILE [--json]
void QfAnmelden(CLI::App& app);        // rwk qf --matchday FILE [ROWS] [--json]
void KatalogAnmelden(CLI::App& app);   // rwk catalogue [--json], rwk rows N
void ApplyAnmelden(CLI::App& app);     // rwk apply --system N --structure S [--matchday FILE] [--csv] [-o FILE]
void FullAnmelden(CLI::App& app);      // rwk full --structure S [--csv] [-o FILE]
// rwk filter (FILE | --structure S) [--matchday F] [--signs ..] [--tendency ..] [--qf ..] [--congruence K] ...
void FilterAnmelden(CLI::App& app);
void CheckAnmelden(CLI::App& app);     // rwk check FILE [--json] [--holes]
void DownloadAnmelden(CLI::App& app);  // rwk download DATE [--server URL] [--dir DIR] [--timeout S]
// rwk merge LEFT RIGHT [--common] [-o FILE] [--json], rwk merge --dedupe FILE
void MergeAnmelden(CLI::App& app);
// rwk live --matchday F --slip A [--slip B ...] [--scores S] [--ended E] [--json] [--save]
void LiveAnmelden(CLI::App& app);
// rwk print --format F --rows R [--from N] [--to M] [--start-nr K] [--nr] [--zusatz 1,0,0,1] (--pdf P | --plan)
void PrintAnmelden(CLI::App& app);

}  // namespace rwk
