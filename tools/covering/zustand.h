#pragma once
// The state file of a run: one line per finished table ("name weg point point …"), appended as
// each table is done, so an interrupted run resumes where it stopped.

#include <map>
#include <string>
#include <vector>

namespace rw::covering {

struct Fertig {
  std::string weg;
  std::vector<int> reihen;
};

std::map<std::string, Fertig> ZustandLesen(const std::string& datei);
void ZustandAnhaengen(const std::string& datei, const std::string& name, const Fertig& f);

// The text of the file beside data/sys_intern.inc that says how each table was made: "name weg"
// a line, the state file's format without rows (so ZustandLesen reads it).
std::string BauText(const std::vector<std::string>& namen, const std::vector<std::string>& wege);

}  // namespace rw::covering
