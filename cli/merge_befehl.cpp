// rwk merge: the tip-row management's text work on files, through the same routines as the
// window: merging two sets, listing their common rows, removing repeats within one set.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ausgabe.h"
#include "befehle.h"
#include "core/file_io.h"
#include "tipping/tippverwaltung.h"

namespace rwk {

namespace {

namespace tv = rw::tipping;

// Options of the merge command. dateien holds the positional files: two normally, one with
// --dedupe.
struct MergeOptionen {
  std::vector<std::string> dateien;
  bool gemeinsame = false;
  bool doppelteLoeschen = false;
  bool json = false;
  std::string ausgabe;
};

// The extension is compared case-insensitively, so "reihen.CSV" is written in the semicolon form.
bool IstCsv(const std::string& datei) {
  std::string endung = std::filesystem::path(datei).extension().string();
  std::transform(endung.begin(), endung.end(), endung.begin(), [](unsigned char c) { return std::tolower(c); });
  return endung == ".csv";
}

// Writes the message to stderr and returns status 1, so callers can return it directly.
int Fehler(std::string_view meldung) {
  std::cerr << Zeilenumbrueche(meldung) << '\n';
  return 1;
}

// The file count is checked before the flag combination. "--dedupe" with two files therefore
// reports the count, not the conflict with --common.
int MergeAusfuehren(const MergeOptionen& opt) {
  const std::size_t erwartet = opt.doppelteLoeschen ? 1 : 2;
  if (opt.dateien.size() != erwartet)
    return Fehler(opt.doppelteLoeschen ? "rwk merge --dedupe erwartet genau eine Datei."
                                       : "rwk merge erwartet zwei Dateien: LINKS RECHTS.");
  if (opt.doppelteLoeschen && opt.gemeinsame) return Fehler("--dedupe und --common schließen einander aus.");

  tv::Zusammenfuehrung e;
  try {
    std::vector<std::string> links = tv::TippreihenDateiLesen(opt.dateien[0]);
    if (opt.doppelteLoeschen) {
      // A set without rows is refused before any repeats are removed.
      if (tv::OhneReihen(links)) return Fehler(tv::kFeldOhneReihen);
      // Repeats are removed from links in place, and the count is kept in doppelt.
      e.doppelt = tv::DoppelteLoeschen(links);
      e.zeilen = std::move(links);
    } else {
      std::vector<std::string> rechts = tv::TippreihenDateiLesen(opt.dateien[1]);
      // A returned message means one of the two sets cannot be used. The command stops there and
      // writes nothing.
      if (const auto m = tv::FehlendeReihenMeldung(links, rechts)) return Fehler(*m);
      e = opt.gemeinsame ? tv::GemeinsameAuflisten(links, rechts)
                         : tv::Zusammenfuehren(std::move(links), std::move(rechts));
    }
    // The file is written before anything reaches stdout. A save or write failure returns 1 with
    // stdout empty.
    if (!opt.ausgabe.empty()) {
      const tv::Speicherung s = tv::SpeicherZeilen(e.zeilen, IstCsv(opt.ausgabe));
      if (!s.meldung.empty()) return Fehler(s.meldung);
      const std::string text = tv::DateiText(s.datei);
      rw::core::DateiAtomarSchreiben(opt.ausgabe,
                                     std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }
  } catch (const std::exception& ex) {
    return Fehler(ex.what());
  }

  std::string o;
  if (opt.json) {
    o = "{\"reihen\": [";
    for (std::size_t i = 0; i < e.zeilen.size(); ++i) o.append(i ? ", " : "").append(JsonText(e.zeilen[i]));
    // The count is named "geloescht" with --dedupe and "doppelt" otherwise; both come from
    // e.doppelt.
    o.append("], \"").append(opt.doppelteLoeschen ? "geloescht" : "doppelt").append("\": ");
    o.append(std::to_string(e.doppelt)).append("}\n");
  } else if (opt.ausgabe.empty()) {
    std::size_t laenge = 0;
    for (const std::string& z : e.zeilen) laenge += z.size() + 1;
    o.reserve(laenge);
    for (const std::string& z : e.zeilen) o.append(z).push_back('\n');
  }
  std::cout.write(o.data(), static_cast<std::streamsize>(o.size()));
  std::cout.flush();
  // The status reflects whether the flushed write reached the stream.
  return std::cout ? 0 : 1;
}

}  // namespace

void MergeAnmelden(CLI::App& app) {
  auto opt = std::make_shared<MergeOptionen>();
  CLI::App* cmd = app.add_subcommand(
      "merge",
      "Tippreihen zusammenführen wie die Tippreihen-Verwaltung: LINKS und dazu die Reihen von RECHTS, die "
      "links fehlen.");
  cmd->add_option("DATEIEN", opt->dateien, "LINKS RECHTS (mit --dedupe eine DATEI)")->required();
  cmd->add_flag("--common", opt->gemeinsame, "Nur die Reihen von RECHTS, die auch in LINKS stehen");
  cmd->add_flag("--dedupe", opt->doppelteLoeschen, "Doppelte Reihen innerhalb einer Datei löschen");
  cmd->add_option("-o", opt->ausgabe,
                  "Das Ergebnis als Tippreihen-Datei speichern (\".csv\": mit \";\" getrennt, sonst mit \",\"; CR LF)");
  cmd->add_flag("--json", opt->json, "Ergebnis als JSON: {\"reihen\": [...], \"doppelt\": k}");
  cmd->callback([opt] { throw CLI::RuntimeError(MergeAusfuehren(*opt)); });
}

}  // namespace rwk
