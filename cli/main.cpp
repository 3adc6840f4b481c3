// rwk: the program's work on the command line, without a window.
#include <CLI/CLI.hpp>
#include <iostream>

#include "befehle.h"
#include "core/number_text.h"
#include "core/version.h"

int main(int argc, char** argv) {
  rw::core::SetNumberLocale(rw::core::FromSystem());
  CLI::App app{"rwk - Reihenwerk auf der Kommandozeile: Systeme, Tippreihen und Garantien ohne Fenster.", "rwk"};
  app.set_version_flag("--version", std::string("rwk (Reihenwerk) ") + rw::core::kVersion, "Zeigt die Version und endet.");
  app.set_help_flag("-h,--help", "Zeigt diese Hilfe und endet.");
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
  rwk::PrintAnmelden(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::RuntimeError& e) {
    return e.get_exit_code();  // a command's own exit status
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  if (argc == 1) std::cout << app.help();
  return 0;
}
