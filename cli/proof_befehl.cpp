// rwk proof: proves raw rows exactly as the system window takes them.
#include <iostream>
#include <memory>
#include <sstream>

#include "ausgabe.h"
#include "befehle.h"
#include "core/number_text.h"
#include "systems/garantie_anzeige.h"
#include "systems/roh_eingabe.h"
#include "systems/rohsystem.h"
#include "systems/system_bilden.h"

namespace rwk {

namespace {

// Options of the proof command. An empty datei is passed to EingabeLesen as it stands.
struct ProofOptionen {
  bool json = false;
  std::string datei;
};

// Counts are formatted with thousands separators, as the window shows them.
std::string Zahl(std::int64_t n) { return rw::core::FormatThousandsInt(n); }

// strukturAnz holds, in order, banks, ZW, DW and the row count.
void TextAusgeben(const rw::systems::Rohsystem& st, const rw::systems::Garantie& g) {
  // The tables are written by the system window's own writer, so that every column and number
  // reads as in the window.
  rw::core::StringGrid uebersicht;
  rw::systems::UebersichtBeschreiben(uebersicht);
  rw::systems::UebersichtSchreiben(uebersicht, g);
  rw::core::StringGrid gewinne;
  rw::systems::GewinntabelleBeschreiben(gewinne);
  rw::systems::GewinntabelleSchreiben(gewinne, g);

  std::ostringstream o;
  o << "System: " << st.strukturAnz[0] << " Bänke, " << st.strukturAnz[1] << " ZW, " << st.strukturAnz[2] << " DW, "
    << Zahl(st.strukturAnz[3]) << " Reihen, " << Zahl(g.ausgaenge) << " Ausgänge\n\n";
  // The column widths are given per table, so each grid's columns line up in plain text.
  o << "System-Garantieübersicht\n" << GridText(uebersicht, {8, 14, 12});
  o << "\nSystem-Gewinntabelle\n" << GridText(gewinne, {8, 8, 8, 8, 14, 12});
  o << '\n' << rw::systems::SysBewertung(g) << '\n';
  std::cout << o.str();
}

void JsonAusgeben(const rw::systems::Rohsystem& st, const rw::systems::Garantie& g) {
  std::ostringstream o;
  o << "{\"baenke\": " << st.strukturAnz[0] << ", \"zw\": " << st.strukturAnz[1] << ", \"dw\": " << st.strukturAnz[2]
    << ", \"reihen\": " << st.strukturAnz[3] << ", \"ausgaenge\": " << g.ausgaenge << ", \"uebersicht\": [";
  // The overview runs from 13 hits down to 0, each entry a pair [hits, count from tranz13].
  for (int h = 13; h >= 0; --h)
    o << (h < 13 ? ", " : "") << '[' << h << ", " << g.tranz13[static_cast<std::size_t>(h)] << ']';
  o << "], \"gewinntabelle\": [";
  bool erste = true;
  // Each win-table entry becomes the four treffer values followed by its number of outcomes.
  for (const auto& p : g.gewinntabelle) {
    o << (erste ? "" : ", ") << '[' << p.treffer[0] << ", " << p.treffer[1] << ", " << p.treffer[2] << ", "
      << p.treffer[3] << ", " << p.ausgaenge << ']';
    erste = false;
  }
  o << "], \"niedr_rang\": " << g.NiedrRang << ", \"hoch_rang\": " << g.HochRang
    << ", \"gew_gar\": " << (g.GewGar ? "true" : "false") << ", \"satz\": " << JsonText(rw::systems::SysBewertung(g))
    << "}\n";
  std::cout << o.str();
}

// Reading and processing fail separately, each with status 1. garantie is dereferenced only after
// the code is kMemoOk.
int ProofAusfuehren(const ProofOptionen& opt) {
  std::vector<std::string> memo;
  try {
    memo = rw::systems::MemoZeilen(EingabeLesen(opt.datei));
  } catch (const std::exception& e) {
    std::cerr << Zeilenumbrueche(e.what()) << '\n';
    return 1;
  }
  const rw::systems::Verarbeitung v = rw::systems::RohsystemVerarbeiten(memo);
  if (v.code != rw::systems::kMemoOk) {
    std::cerr << Zeilenumbrueche(v.meldung) << '\n';
    return 1;
  }
  if (opt.json)
    JsonAusgeben(v.system, *v.garantie);
  else
    TextAusgeben(v.system, *v.garantie);
  return 0;
}

}  // namespace

void ProofAnmelden(CLI::App& app) {
  auto opt = std::make_shared<ProofOptionen>();
  CLI::App* cmd = app.add_subcommand("proof", "Beweist, was ein System garantiert (Rohreihen wie im Systemfenster).");
  cmd->add_flag("--json", opt->json, "Ergebnis als ein JSON-Objekt");
  cmd->add_option("DATEI", opt->datei, "Datei mit den Reihen; ohne Angabe oder \"-\" die Standardeingabe");
  cmd->callback([opt] { throw CLI::RuntimeError(ProofAusfuehren(*opt)); });
}

}  // namespace rwk
