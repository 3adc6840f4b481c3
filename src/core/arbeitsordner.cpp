#include "core/arbeitsordner.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace rw::core {

namespace {
std::string MitSchraegstrich(std::string p) {
  if (p.empty() || p.back() != '/') p += '/';
  return p;
}
}  // namespace

Arbeitsordner ArbeitsordnerBilden(const std::string& appDataFolder, const char* homeOverride,
                                  const std::string& tempFolder) {
  Arbeitsordner a;
  if (homeOverride != nullptr && *homeOverride != '\0') {
    a.AnwPfad = MitSchraegstrich(homeOverride);
  } else if (!appDataFolder.empty()) {
    a.AnwPfad = MitSchraegstrich(appDataFolder) + "Reihenwerk/";
  } else {
    const char* home = std::getenv("HOME");
    a.AnwPfad = MitSchraegstrich(home != nullptr && *home != '\0' ? home : "/") + "Reihenwerk/";
  }
  a.SysPfad = a.AnwPfad + "SysPool/";
  a.ShotPfad = a.AnwPfad + "shots/";
  a.ScheinPfad = a.AnwPfad + "Spielscheine/";
  a.SpielPfad = a.AnwPfad + "Spieltage/";
  a.strkPfad = a.AnwPfad + "Tippstrukturen/";
  a.OpPfad = a.AnwPfad + "Einstellungen/";
  a.TempFile = MitSchraegstrich(tempFolder.substr(0, 255)) + "tmp.tmp";
  return a;
}

void ArbeitsordnerAnlegen(const Arbeitsordner& a) {
  namespace fs = std::filesystem;
  std::error_code ignored;
  // The top folder may sit in a tree that does not exist yet (REIHENWERK_HOME in a fresh
  // temporary folder, a profile without ~/.local/share), so its parents are made too.
  fs::create_directories(a.AnwPfad, ignored);
  fs::create_directories(a.SysPfad, ignored);
  fs::create_directories(a.ShotPfad, ignored);
  fs::create_directory(a.ScheinPfad, ignored);
  fs::create_directory(a.SpielPfad, ignored);
  fs::create_directory(a.strkPfad, ignored);
  fs::create_directory(a.OpPfad, ignored);
}

}  // namespace rw::core
