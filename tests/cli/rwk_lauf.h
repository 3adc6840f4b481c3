#pragma once
// rwk run as a user runs it, from a shell: its output and exit status.

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace rwk_test {

struct Lauf {
  int status = -1;
  std::string aus;     // standard output, with standard error unless fehlerApart
  std::string fehler;  // standard error, when fehlerApart
};

struct Aufruf {
  std::string home;                    // REIHENWERK_HOME; empty: as the test runs
  std::optional<std::string> eingabe;  // standard input; none: the test's own
  bool fehlerApart = false;            // standard error into Lauf::fehler, not into the output
};

// Runs rwk with the arguments as written on a command line.
inline Lauf RwkLauf(const std::string& argumente, const Aufruf& a = {}) {
  namespace fs = std::filesystem;
  // Per process: the tests of one program run one after another, programs side by side.
  const fs::path basis = fs::temp_directory_path() / ("rwk_lauf_" + std::to_string(::getpid()));
  const fs::path eingabeDatei = basis.string() + "_eingabe";
  const fs::path fehlerDatei = basis.string() + "_fehler";

  std::string befehl;
  if (!a.home.empty()) befehl += "REIHENWERK_HOME='" + a.home + "' ";
  befehl += std::string(RWK_PFAD) + " " + argumente;
  if (a.eingabe) {
    std::ofstream(eingabeDatei, std::ios::binary) << *a.eingabe;
    befehl += " < " + eingabeDatei.string();
  }
  befehl += a.fehlerApart ? " 2>" + fehlerDatei.string() : std::string(" 2>&1");

  Lauf l;
  FILE* p = popen(befehl.c_str(), "r");
  std::array<char, 65536> puffer{};
  std::size_t n = 0;
  while ((n = fread(puffer.data(), 1, puffer.size(), p)) > 0) l.aus.append(puffer.data(), n);
  const int s = pclose(p);
  l.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  if (a.fehlerApart) {
    std::ifstream f(fehlerDatei, std::ios::binary);
    l.fehler.assign(std::istreambuf_iterator<char>(f), {});
    f.close();
    fs::remove(fehlerDatei);
  }
  if (a.eingabe) fs::remove(eingabeDatei);
  return l;
}

}  // namespace rwk_test
