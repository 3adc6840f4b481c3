#pragma once
// The working folder tree of one user. Every path ends with a '/'.

#include <string>

namespace rw::core {

struct Arbeitsordner {
  std::string AnwPfad;     // <application data>/Reihenwerk/: the system catalogue
  std::string SysPfad;     // SysPool/: one file per user system
  std::string ShotPfad;    // shots/: screenshots
  std::string ScheinPfad;  // Spielscheine/: tip-row files
  std::string SpielPfad;   // Spieltage/: match-day files
  std::string strkPfad;    // Tippstrukturen/: tip-structure files
  std::string OpPfad;      // Einstellungen/: optionen.ini and the windows' settings files
  std::string TempFile;    // scratch file of the downloads

  std::string OptionenIni() const { return OpPfad + "optionen.ini"; }
};

// The folder paths. homeOverride (the value of REIHENWERK_HOME, may be null or empty) replaces
// <appDataFolder>/Reihenwerk entirely. An empty appDataFolder (the desktop could not name one)
// falls back to the user's home folder, then to the root folder.
Arbeitsordner ArbeitsordnerBilden(const std::string& appDataFolder, const char* homeOverride,
                                  const std::string& tempFolder);

// Creates the folders that are missing, in the order AnwPfad, SysPfad, ShotPfad, ScheinPfad,
// SpielPfad, strkPfad, OpPfad. Failures are not reported: the file operations that need a
// folder report their own errors later.
void ArbeitsordnerAnlegen(const Arbeitsordner& a);

}  // namespace rw::core
