#include "zustand.h"

#include <fstream>
#include <sstream>

namespace rw::covering {

std::map<std::string, Fertig> ZustandLesen(const std::string& datei) {
  std::map<std::string, Fertig> alle;
  std::ifstream f(datei);
  for (std::string zeile; std::getline(f, zeile);) {
    std::istringstream z(zeile);
    std::string name;
    Fertig e;
    if (!(z >> name >> e.weg)) continue;
    for (int x; z >> x;) e.reihen.push_back(x);
    alle[name] = std::move(e);
  }
  return alle;
}

void ZustandAnhaengen(const std::string& datei, const std::string& name, const Fertig& f) {
  std::ostringstream z;
  z << name << ' ' << f.weg;
  for (int x : f.reihen) z << ' ' << x;
  z << '\n';
  std::ofstream(datei, std::ios::app) << z.str() << std::flush;
}

std::string BauText(const std::vector<std::string>& namen, const std::vector<std::string>& wege) {
  std::ostringstream t;
  for (std::size_t i = 0; i < namen.size() && i < wege.size(); ++i) t << namen[i] << ' ' << wege[i] << '\n';
  return t.str();
}

}  // namespace rw::covering
