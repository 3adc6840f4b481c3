#pragma once
// What the tip-row commands of rwk share: the catalogue as the program loads it, a tip structure
// given as a file or as text, and writing rows.

#include <string>
#include <string_view>
#include <vector>

#include "core/app_state.h"
#include "core/encodings.h"
#include "tipping/tippstruktur.h"

namespace rwk {

// The catalogue of the working folder (REIHENWERK_HOME, else the desktop's data folder): the
// built-in systems, then the user's. Nothing is written. Throws when the file cannot be read.
rw::AppState KatalogLaden();

// A tip structure: the name of a ".strk" file, or 13 groups of ticked signs joined by commas
// ("1,10,102,2,0,12,1,1,102,0,2,1,10"; "X" for "0"; an empty group is a match without a tick).
// Throws std::runtime_error with a German message for anything else.
rw::tipping::Tippstruktur StrukturLesen(const std::string& angabe);

// The rows, one per line, 13 signs joined by "," (";" for csv); every line ends with lineEnd.
std::string ReihenText(const std::vector<rw::core::Reihe>& reihen, bool csv, std::string_view zeilenende);

// Writes the rows as a tip-row file (CR LF), replacing the file atomically; or, without a file
// name, prints them with "\n" line ends.
void ReihenAusgeben(const std::vector<rw::core::Reihe>& reihen, bool csv, const std::string& datei);

}  // namespace rwk
