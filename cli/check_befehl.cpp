// rwk check: the guarantee check of a tip-row file, as the analysis window checks a file.
#include <cstdio>
#include <iostream>
#include <memory>
#include <span>
#include <sstream>

#include "analysis/analyse_anzeige.h"
#include "analysis/reihen_analyse.h"
#include "ausgabe.h"
#include "befehle.h"
#include "core/encodings.h"
#include "core/number_text.h"
#include "core/routines.h"
#include "core/string_grid.h"
#include "systems/garantie_anzeige.h"
#include "tipping/tippreihen_datei.h"

namespace rwk {

namespace {

// Filled by CLI11 while parsing; the callback reads it afterwards.
struct CheckOptionen {
  std::string datei;
  bool json = false;
  bool loecher = false;
};

// The rows of a tip-row file, read as every row window reads one. Throws std::runtime_error
// with the reader's message.
std::vector<rw::core::Reihe> TippreihenLesen(const std::string& datei) {
  // The input comes from a file or from standard input for "-". Its text is passed as bytes
  // through TextDekodieren again before the tip-row reader parses it.
  const std::string roh = EingabeLesen(datei);
  const rw::tipping::TippreihenText t = rw::tipping::TippreihenAusText(
      rw::core::TextDekodieren(std::span(reinterpret_cast<const std::uint8_t*>(roh.data()), roh.size())));
  // Anything the reader did not accept as rows ends the command with the reader's own message.
  if (t.art != rw::tipping::TippreihenText::Art::Reihen) throw std::runtime_error(t.meldung);
  std::vector<rw::core::Reihe> reihen;
  reihen.reserve(t.zeilen.size());
  for (const std::string& z : t.zeilen) reihen.push_back(*rw::core::ReiheAusText(z));
  return reihen;
}

void TextAusgeben(const rw::analysis::Analyse& a, bool loecher) {
  const rw::analysis::Reihenstruktur& s = a.struktur;
  const rw::systems::Garantie& g = a.garantie;
  // The overview grid has 3 columns by 15 rows and the win table 6 by 2. The Beschreiben calls set
  // their headings, and ErgebnisSchreiben then fills both from the analysis.
  rw::core::StringGrid g2(3, 15), g3(6, 2);
  rw::systems::UebersichtBeschreiben(g2);
  rw::systems::GewinntabelleBeschreiben(g3);
  rw::analysis::ErgebnisSchreiben(g2, g3, a);
  std::ostringstream o;
  o << "Tipp: " << s.baenke << " Bänke, " << s.zw << " ZW, " << s.dw << " DW, "
    << rw::core::FormatThousandsInt(g.reihen) << " Reihen, " << rw::core::FormatThousandsInt(g.ausgaenge) << " Ausgänge"
    << (a.tabellenNr > 0 ? " (Voll-System, aus der Tabelle)" : "") << "\n\n";
  o << "System-Garantieübersicht\n";
  // With one fixed column the first column starts at 8, otherwise at 11; GridText widens any
  // column for a longer cell.
  o << GridText(g2, {g2.FixedCols() == 1 ? 8 : 11, 11, 11});
  o << "\nSystem-Gewinntabelle\n";
  o << GridText(g3, {11, 11, 11, 11, 11, 11});
  if (a.Hinweis()) o << "\nDie Gewinntabelle ist auf die Auswertungen für die Gewinnränge beschränkt!\n";
  if (loecher) {
    o << "\nAusgänge ohne Gewinn: " << rw::core::FormatThousandsInt(static_cast<long long>(a.ohneGewinn.size()))
      << '\n';
    for (rw::core::Reihe x : a.ohneGewinn) o << rw::core::TextAusReihe(x, ',') << '\n';
  }
  std::cout << o.str();
}

void JsonAusgeben(const rw::analysis::Analyse& a, bool loecher) {
  const rw::analysis::Reihenstruktur& s = a.struktur;
  const rw::systems::Garantie& g = a.garantie;
  std::string o;
  // The reserve is only an estimate, about 30 bytes per row without a win; the string grows past
  // it if needed.
  o.reserve(512 + (loecher ? a.ohneGewinn.size() * 30 : 0));
  const auto zahl = [&](std::int64_t n) { o += std::to_string(n); };
  o += "{\"baenke\": ";
  zahl(s.baenke);
  o += ", \"zw\": ";
  zahl(s.zw);
  o += ", \"dw\": ";
  zahl(s.dw);
  o += ", \"reihen\": ";
  zahl(g.reihen);
  o += ", \"ausgaenge\": ";
  zahl(g.ausgaenge);
  o += ", \"uebersicht\": [";
  // The overview runs from 13 hits down to 0, each as a pair [hits, count from tranz13]. The
  // opening bracket of the first pair has no comma.
  for (int h = 13; h >= 0; --h) {
    o += h < 13 ? ", [" : "[";
    zahl(h);
    o += ", ";
    zahl(g.tranz13[static_cast<std::size_t>(h)]);
    o += ']';
  }
  o += "], \"gewinntabelle\": [";
  bool erste = true;
  for (const auto& p : g.gewinntabelle) {
    o += erste ? "[" : ", [";
    // Each win-table entry lists its hit counts, then its number of outcomes as the last element.
    for (std::int64_t n : p.treffer) {
      zahl(n);
      o += ", ";
    }
    zahl(p.ausgaenge);
    o += ']';
    erste = false;
  }
  o += "], \"niedr_rang\": ";
  zahl(g.NiedrRang);
  o += ", \"hoch_rang\": ";
  zahl(g.HochRang);
  o += g.GewGar ? ", \"gew_gar\": true" : ", \"gew_gar\": false";
  o += a.tabellenNr > 0 ? ", \"tabelle\": true" : ", \"tabelle\": false";
  o += a.Hinweis() ? ", \"hinweis\": true" : ", \"hinweis\": false";
  if (loecher) {
    o += ", \"ohne_gewinn\": [";
    erste = true;
    // Rows without a win are written as JSON strings of signs joined by commas.
    for (rw::core::Reihe x : a.ohneGewinn) {
      o += erste ? "\"" : ", \"";
      o += rw::core::TextAusReihe(x, ',');
      o += '"';
      erste = false;
    }
    o += ']';
  }
  o += "}\n";
  std::fwrite(o.data(), 1, o.size(), stdout);
}

int CheckAusfuehren(const CheckOptionen& opt) {
  rw::analysis::Analyse a;
  try {
    // As the window's file action: the table of full systems is asked by shape only.
    a = rw::analysis::ReihenAnalyse(TippreihenLesen(opt.datei), 0);
  } catch (const std::exception& e) {
    std::cerr << Zeilenumbrueche(e.what()) << '\n';
    // Exit status 1, the same value as kAbgelehnt.
    return 1;
  }
  if (opt.json)
    JsonAusgeben(a, opt.loecher);
  else
    TextAusgeben(a, opt.loecher);
  return 0;
}

}  // namespace

void CheckAnmelden(CLI::App& app) {
  auto opt = std::make_shared<CheckOptionen>();
  CLI::App* cmd =
      app.add_subcommand("check", "Prüft die Garantie von Tippreihen aus einer Datei (wie das Analysefenster).");
  cmd->add_option("DATEI", opt->datei, "Tippreihen-Datei (.txt oder .csv); \"-\" die Standardeingabe")->required();
  cmd->add_flag("--json", opt->json, "Ergebnis als ein JSON-Objekt");
  cmd->add_flag("--holes", opt->loecher, "Auch die Ausgänge ohne Gewinn ausgeben");
  // The callback always throws, and CLI::RuntimeError carries the status, 0 included, out of
  // CLI11's run as the exit code.
  cmd->callback([opt] { throw CLI::RuntimeError(CheckAusfuehren(*opt)); });
}

}  // namespace rwk
