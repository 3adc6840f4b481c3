// rwk apply: applies a catalogue system to a tip structure and prints the tip rows, or writes
// them as a tip-row file.
#include <iostream>
#include <limits>
#include <memory>
#include <sstream>

#include "ausgabe.h"
#include "befehle.h"
#include "matchday/quotenfaktor.h"
#include "matchday/tipp_spieltag.h"
#include "tipp_eingabe.h"
#include "tipping/system_anwenden.h"

namespace rwk {

namespace {

struct ApplyOptionen {
  std::string system;
  std::string struktur;
  std::string spieltag;
  bool csv = false;
  std::string ausgabe;
};

int ApplyAusfuehren(const ApplyOptionen& opt) {
  const int nummer = NummerAngabe(opt.system, "--system", 0, std::numeric_limits<int>::max());
  std::vector<rw::core::Reihe> reihen;
  rw::matchday::TSpieltag sp;
  try {
    NichtDieEingabe(opt.ausgabe, opt.struktur, "--structure");
    NichtDieEingabe(opt.ausgabe, opt.spieltag, "--matchday");
    const rw::systems::Katalog katalog = KatalogLesen();
    const rw::tipping::Tippstruktur s = StrukturLesen(opt.struktur);
    AlleSpieleGekreuzt(s);
    if (!opt.spieltag.empty()) sp = rw::matchday::SpieltagDateiLesen(opt.spieltag);
    const int anzahl = katalog.sysAkteAnz();
    if (nummer < 1 || nummer > anzahl)
      throw std::runtime_error("Ein System Nummer " + std::to_string(nummer) +
                               " gibt es nicht; der Katalog hat die Systeme 1 bis " + std::to_string(anzahl) + ".");
    const int k = nummer - 1;
    const rw::systems::TSysAkte& sys = katalog.Eintrag(k);
    const std::string meldung = rw::tipping::AnwendenPruefen(false, &sys, s.allesGekr(), s.zw(), s.dw());
    if (!meldung.empty()) throw std::runtime_error(meldung);
    reihen = rw::tipping::SystemReihenAnwenden(rw::tipping::StrkMimikBilden(s),
                                               katalog.pufSys(k, sys.tr, sys.zw + sys.dw), sys.zw, sys.dw, sys.tr);
  } catch (const std::exception& e) {
    std::cerr << Zeilenumbrueche(e.what()) << '\n';
    return 1;
  }

  try {
    if (!opt.ausgabe.empty() || opt.spieltag.empty()) {
      ReihenAusgeben(reihen, opt.csv, opt.ausgabe);
      return 0;
    }
    // With a match day: each row followed by its quota factor.
    std::ostringstream o;
    for (rw::core::Reihe r : reihen)
      o << rw::core::TextAusReihe(r, opt.csv ? ';' : ',')
        << RechtsBuendig(rw::matchday::QAnzeige(*rw::matchday::QF(sp, r)), 14) << '\n';
    std::cout << o.str();
  } catch (const std::exception& e) {
    std::cerr << Zeilenumbrueche(e.what()) << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

void ApplyAnmelden(CLI::App& app) {
  auto opt = std::make_shared<ApplyOptionen>();
  CLI::App* cmd = app.add_subcommand("apply", "Wendet ein System des Katalogs auf eine Tippstruktur an.");
  cmd->add_option("--system", opt->system, "Nummer des Systems im Katalog (ab 1, wie rwk catalogue)")->required();
  cmd->add_option("--structure", opt->struktur,
                  "Tippstruktur: eine .strk-Datei oder 13 durch Kommas getrennte Gruppen angekreuzter Zeichen, "
                  "z. B. 1,10,102,2,0,12,1,1,102,0,2,1,10")
      ->required();
  cmd->add_option("--matchday", opt->spieltag, "Spieltag-Datei (.sptag): jede Reihe mit ihrem Quotenfaktor");
  cmd->add_flag("--csv", opt->csv, "Zeichen mit \";\" statt \",\" trennen");
  cmd->add_option("-o", opt->ausgabe, "Die Reihen als Tippreihen-Datei schreiben (CR LF)");
  cmd->callback([opt] { throw CLI::RuntimeError(ApplyAusfuehren(*opt)); });
}

}  // namespace rwk
