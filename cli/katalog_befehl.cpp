// rwk catalogue: the system catalogue (built-in systems, then the user's from the working
// folder); rwk rows N: the rows of catalogue system N in system-row codes.
#include <cstdlib>
#include <iostream>
#include <limits>
#include <memory>
#include <sstream>

#include "ausgabe.h"
#include "befehle.h"
#include "systems/katalog.h"
#include "systems/sys_katalog.h"
#include "systems/system_bilden.h"
#include "tipp_eingabe.h"

namespace rwk {

namespace {

// Each line holds the number right-aligned in 4 characters, the description padded to 40 and the
// file name padded to 8 (left empty for built-in systems), then the note.
void TextAusgeben(const rw::systems::Katalog& katalog) {
  std::ostringstream o;
  o << RechtsBuendig("Nr", 4) << "  " << LinksBuendig("System", 40) << LinksBuendig("Datei", 8) << "Garantie\n";
  for (std::size_t i = 0; i < katalog.sysAkte().size(); ++i) {
    const auto& a = katalog.sysAkte()[i];
    // Numbers are shown from 1, while SysBeschreibung receives the 0-based index.
    o << RechtsBuendig(std::to_string(i + 1), 4) << "  "
      << LinksBuendig(rw::systems::SysBeschreibung(a, static_cast<int>(i)), 40) << LinksBuendig(a.intern ? "" : a.fn, 8)
      << a.notiz << '\n';
  }
  std::cout << o.str();
}

void JsonAusgeben(const rw::systems::Katalog& katalog) {
  std::ostringstream o;
  o << "[";
  for (std::size_t i = 0; i < katalog.sysAkte().size(); ++i) {
    const auto& a = katalog.sysAkte()[i];
    // The first object follows a newline and each later one a comma and newline, so an empty
    // catalogue prints "[\n]".
    o << (i == 0 ? "\n" : ",\n") << "  {\"nr\": " << i + 1 << ", \"bk\": " << a.bk << ", \"zw\": " << a.zw
      << ", \"dw\": " << a.dw << ", \"tr\": " << a.tr << ", \"nRang\": " << a.nRang
      << ", \"gar\": " << (a.gar ? "true" : "false") << ", \"intern\": " << (a.intern ? "true" : "false")
      << ", \"fn\": " << JsonText(a.fn) << ", \"notiz\": " << JsonText(a.notiz)
      << ", \"beschreibung\": " << JsonText(rw::systems::SysBeschreibung(a, static_cast<int>(i))) << "}";
  }
  o << "\n]\n";
  std::cout << o.str();
}

int KatalogAusfuehren(bool json) {
  try {
    // The catalogue command calls KatalogLesen with true, while rows uses the default; either
    // failure is reported with status 1.
    const rw::systems::Katalog katalog = KatalogLesen(true);
    if (json)
      JsonAusgeben(katalog);
    else
      TextAusgeben(katalog);
    return 0;
  } catch (const std::exception& e) {
    std::cerr << Zeilenumbrueche(e.what()) << '\n';
    return 1;
  }
}

int ReihenAusfuehren(int nummer) {
  try {
    const rw::systems::Katalog katalog = KatalogLesen();
    // NummerAngabe admits 0, so the 1-based range is enforced here, and the message names the
    // catalogue's size.
    if (nummer < 1 || nummer > katalog.sysAkteAnz()) {
      std::cerr << "Ein System Nr. " << nummer << " gibt es im Katalog nicht (1 bis " << katalog.sysAkteAnz() << ").\n";
      return 1;
    }
    // Reihen takes the 0-based index.
    const std::vector<rw::systems::SystemReihe> reihen = katalog.Reihen(nummer - 1);
    std::ostringstream o;
    for (const auto& r : reihen) o << rw::systems::SystemZeile(r) << '\n';
    std::cout << o.str();
    return 0;
  } catch (const std::exception& e) {
    std::cerr << Zeilenumbrueche(e.what()) << '\n';
    return 1;
  }
}

}  // namespace

void KatalogAnmelden(CLI::App& app) {
  // The flag lives in a shared_ptr because CLI11 writes it during parsing, after this function has
  // returned, and the callback reads it later.
  auto json = std::make_shared<bool>(false);
  CLI::App* katalog = app.add_subcommand(
      "catalogue", "Listet den Systemkatalog: die eingebauten Systeme, dann die eigenen aus dem Arbeitsordner.");
  katalog->add_flag("--json", *json, "Als JSON-Feld von Objekten");
  katalog->callback([json] { throw CLI::RuntimeError(KatalogAusfuehren(*json)); });

  // N is taken as text so that NummerAngabe decides: text that is not plain digits, such as "-1"
  // or "0x10", ends as a wrong call with status 2.
  auto nummer = std::make_shared<std::string>();
  CLI::App* reihen =
      app.add_subcommand("rows", "Gibt die Reihen des Katalogsystems N in Systemcodes aus (wie in den Systemdateien).");
  reihen->add_option("N", *nummer, "Nummer im Katalog, ab 1")->required();
  reihen->callback([nummer] {
    throw CLI::RuntimeError(ReihenAusfuehren(NummerAngabe(*nummer, "rows N", 0, std::numeric_limits<int>::max())));
  });
}

}  // namespace rwk
