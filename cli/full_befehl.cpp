// rwk full: the full system of a tip structure, every combination of its ticked signs.
#include <iostream>
#include <memory>

#include "ausgabe.h"
#include "befehle.h"
#include "tipp_eingabe.h"
#include "tipping/vollsystem.h"

namespace rwk {

namespace {

// Filled by CLI11; an empty ausgabe leaves the choice of target to ReihenAusgeben.
struct FullOptionen {
  std::string struktur;
  bool csv = false;
  std::string ausgabe;
};

int FullAusfuehren(const FullOptionen& opt) {
  try {
    // The check runs before anything is read or written, so -o naming the structure file is
    // refused while that file is still untouched.
    NichtDieEingabe(opt.ausgabe, opt.struktur, "--structure");
    const rw::tipping::Tippstruktur s = StrukturLesen(opt.struktur);
    // AlleSpieleGekreuzt runs first, and the structure is then also checked with allesGekr;
    // without a ticked sign in every game no system is built.
    AlleSpieleGekreuzt(s);
    if (!s.allesGekr()) throw std::runtime_error(rw::tipping::kVollsystemUnvollstaendig);
    // Every combination of ticked signs: for example, groups 1, 10 and 102 give 1 × 2 × 3 = 6
    // combinations over their three games.
    ReihenAusgeben(rw::tipping::VollsystemReihen(rw::tipping::VMimikBilden(s)), opt.csv, opt.ausgabe);
  } catch (const std::exception& e) {
    std::cerr << Zeilenumbrueche(e.what()) << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

void FullAnmelden(CLI::App& app) {
  auto opt = std::make_shared<FullOptionen>();
  CLI::App* cmd = app.add_subcommand("full", "Das Voll-System einer Tippstruktur: alle Kombinationen der Kreuze.");
  cmd->add_option("--structure", opt->struktur,
                  "Tippstruktur: eine .strk-Datei oder 13 durch Kommas getrennte Gruppen angekreuzter Zeichen, "
                  "z. B. 1,10,102,2,0,12,1,1,102,0,2,1,10")
      ->required();
  cmd->add_flag("--csv", opt->csv, "Zeichen mit \";\" statt \",\" trennen");
  cmd->add_option("-o", opt->ausgabe, "Die Reihen als Tippreihen-Datei schreiben (CR LF)");
  cmd->callback([opt] { throw CLI::RuntimeError(FullAusfuehren(*opt)); });
}

}  // namespace rwk
