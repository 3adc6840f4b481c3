#pragma once
// What the commands of rwk share: the working folder and the catalogue as the program loads them, a tip structure
// given as a file or as text, and writing rows.

#include <string>
#include <string_view>
#include <vector>

#include "core/encodings.h"
#include "systems/katalog.h"
#include "tipping/tippstruktur.h"

namespace rwk {

// The working folder the program uses: REIHENWERK_HOME, else the desktop's data folder.
rw::core::Arbeitsordner Ordner();

// The catalogue of that working folder: the built-in systems, then the user's. Nothing is
// written. With `hinweisZeigen`, what the program would tell when loading it (above all the
// entries a rewrite would leave out) goes to standard error. Throws when the file cannot be read.
rw::systems::Katalog KatalogLesen(bool hinweisZeigen = false);

// A tip structure: the name of a ".strk" file, or 13 groups of ticked signs joined by commas
// ("1,10,102,2,0,12,1,1,102,0,2,1,10"; "X" for "0"; an empty group is a match without a tick).
// Throws std::runtime_error with a German message for anything else.
rw::tipping::Tippstruktur StrukturLesen(const std::string& angabe);

// Refuses a structure with a match without a tick, naming the match (std::runtime_error).
void AlleSpieleGekreuzt(const rw::tipping::Tippstruktur& s);

// The rows, one per line, 13 signs joined by "," (";" for csv); every line ends with lineEnd.
std::string ReihenText(const std::vector<rw::core::Reihe>& reihen, bool csv, std::string_view zeilenende);

// Writes the rows as a tip-row file (CR LF), replacing the file atomically; or, without a file
// name, prints them with "\n" line ends.
void ReihenAusgeben(const std::vector<rw::core::Reihe>& reihen, bool csv, const std::string& datei);

}  // namespace rwk
