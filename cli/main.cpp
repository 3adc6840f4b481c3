// rwk: the program's work on the command line, without a window.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "ausgabe.h"
#include "befehle.h"
#include "core/file_io.h"
#include "core/number_text.h"
#include "core/routines.h"
#include "core/text.h"
#include "core/version.h"

namespace {

constexpr const char* kVertrag =
    "Exit-Status: 0 erledigt; 1 Eingabe abgelehnt (die Meldung steht auf der Standardfehlerausgabe,\n"
    "geschrieben wird nichts); 2 falscher Aufruf (unbekannter Befehl oder unbekannte Angabe, fehlende\n"
    "Angabe, Nummer außerhalb ihres Bereichs). Ausgabedateien (-o) werden als Ganzes ersetzt: nie halb\n"
    "geschrieben, und die alte Datei bleibt unverändert, wenn das Schreiben scheitert.";

// The parser's own (English) complaint as a German sentence; the offending words are kept.
std::string Deutsch(const CLI::App& app, const CLI::ParseError& e) {
  const std::string t = e.what();
  const auto nach = [&](const std::string& vor) {
    const auto p = t.find(vor);
    return p == std::string::npos ? std::string() : t.substr(p + vor.size());
  };
  if (dynamic_cast<const CLI::ExtrasError*>(&e)) {
    // The parser lists the words last first.
    std::vector<std::string> woerter = rw::core::Explode(" ", nach(": "));
    std::reverse(woerter.begin(), woerter.end());
    const std::function<bool(const CLI::App*)> gleich = [&](const CLI::App* a) {
      return !woerter.empty() && a->get_name() == woerter.front();
    };
    const bool befehl = !app.get_subcommands(gleich).empty();
    return "Unbekannter Befehl oder überzählige Angabe: " +
           rw::core::Zitat(rw::core::ZeilenVerbinden(woerter, " "), 80) +
           (befehl ? " (rwk führt genau einen Befehl aus)." : ".");
  }
  if (dynamic_cast<const CLI::RequiredError*>(&e)) {
    const auto p = t.find(" is required");
    if (p != std::string::npos && t.rfind("A subcommand", 0) != 0) return "Die Angabe " + t.substr(0, p) + " fehlt.";
    return "Es fehlt der Befehl.";
  }
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) {
    std::string name = nach(" to ");
    if (const auto k = name.find(','); k != std::string::npos) name.resize(k);
    if (name.empty()) name = t.substr(0, t.find(':'));
    return "Zur Angabe " + rw::core::Zitat(name) + " fehlt ihr Wert, oder es sind zu viele.";
  }
  if (dynamic_cast<const CLI::ConversionError*>(&e) || dynamic_cast<const CLI::ValidationError*>(&e))
    return "Ein Wert des Aufrufs ist ungültig: " + rw::core::Zitat(t, 80) + ".";
  return "Der Aufruf ist ungültig: " + rw::core::Zitat(t, 80) + ".";
}

// Output that did not arrive (a full disk, a closed pipe) is a failure, never a success. The
// reason is known only when the last flush itself failed; an earlier write's is gone by now.
bool AusgabeAngekommen() {
  const bool frueher = !std::cout.good() || std::ferror(stdout);
  errno = 0;
  std::cout.flush();
  int grund = errno;
  bool jetzt = !frueher && !std::cout.good();
  if (std::fflush(stdout) != 0) {
    jetzt = true;
    if (grund == 0) grund = errno;
  }
  if (!frueher && !jetzt) return true;
  std::cerr << "Die Ausgabe konnte nicht vollständig geschrieben werden"
            << (jetzt && grund != 0 ? ": " + rw::core::SystemGrund(grund) : std::string()) << ".\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  rw::core::SetNumberLocale(rw::core::FromSystem());
  CLI::App app{"rwk - Reihenwerk auf der Kommandozeile: Systeme, Tippreihen und Garantien ohne Fenster.", "rwk"};
  app.set_version_flag("--version", std::string("rwk (Reihenwerk) ") + rw::core::kVersion,
                       "Zeigt die Version und endet.");
  app.set_help_flag("-h,--help", "Zeigt diese Hilfe und endet.");
  app.footer(kVertrag);
  // One command per call: "rwk catalogue rows 3" is a wrong call, not a listing.
  app.require_subcommand(0, 1);
  rwk::ProofAnmelden(app);
  rwk::MatchdayAnmelden(app);
  rwk::QfAnmelden(app);
  rwk::KatalogAnmelden(app);
  rwk::ApplyAnmelden(app);
  rwk::FullAnmelden(app);
  rwk::FilterAnmelden(app);
  rwk::CheckAnmelden(app);
  rwk::DownloadAnmelden(app);
  rwk::MergeAnmelden(app);
  rwk::LiveAnmelden(app);
  rwk::PrintAnmelden(app);
  int status = rwk::kErfolg;
  try {
    app.parse(argc, argv);
    if (argc == 1) std::cout << app.help();
  } catch (const CLI::RuntimeError& e) {
    status = e.get_exit_code();  // a command's own exit status
  } catch (const CLI::CallForHelp& e) {
    status = app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    status = app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    status = app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << Deutsch(app, e) << "\nAufruf und Angaben: rwk --help\n";
    return rwk::kFalscherAufruf;
  }
  if (!AusgabeAngekommen() && status == rwk::kErfolg) status = rwk::kAbgelehnt;
  return status;
}
