#pragma once
// The guarantee check of a set of tip rows: within the structure of the rows (per match the
// signs that occur; every banker assumed right), for every outcome the best row's hits and the
// rows with 13, 12, 11 and 10 hits. Full systems are answered from the table of known full
// systems; anything else is proved by the transform over the outcome space, whose work does not
// grow with the number of rows.

#include <array>
#include <cstdint>
#include <vector>

#include "core/encodings.h"
#include "core/mimik.h"
#include "systems/garantie.h"
#include "tipping/zeichenverteilung.h"

namespace rw::analysis {

// The structure of a set of rows, as the pattern capture of a row grid finds it.
struct Reihenstruktur {
  // Per match: the signs seen and their codes (a banker's sign in arr[1], a two-way's two signs
  // in the order "1", "2", "0", a three-way's three codes); anz 0 for a set without rows.
  core::Mimik mimik{};
  // Per match 1..13 ([0] unused): banker / two-way.
  std::array<bool, core::kSpiele + 1> Baenke{};
  std::array<bool, core::kSpiele + 1> ZWe{};
  int baenke = 0;
  int zw = 0;
  int dw = 0;
  // Outcomes of the structure: 2^zw * 3^dw, 0 without rows.
  std::int64_t Ausgaenge() const;
};

// The structure of the rows. Every row must hold one code of every match.
Reihenstruktur StrukturErfassen(const std::vector<core::Reihe>& reihen);

// Outcome number a (0-based, in outcome-list order: match 13 varying fastest, each match's signs
// in the order of its pattern) as a row of 13 codes.
core::Reihe Ausgang(const Reihenstruktur& s, std::int64_t a);
// Outcome number of a row of the structure; -1 when a sign lies outside it.
std::int64_t AusgangsNummer(const Reihenstruktur& s, core::Reihe reihe);

struct Analyse {
  enum class Antwort {
    Herkunft,     // the rows are the full system the main window built: the table entry
    Form,         // distinct rows filling their structure: the table entry of that shape
    Aufzaehlung,  // every outcome counted
  };
  Antwort antwort = Antwort::Aufzaehlung;
  // The check was stopped: structure and distribution are new, the tables stay empty.
  bool abgebrochen = false;
  // Table entry of a full system (1..99), 0 when counted.
  int tabellenNr = 0;
  // Structure and sign distribution of the rows.
  Reihenstruktur struktur;
  tipping::Verteilung verteilung{};
  // The result; for a table answer every outcome is hit once with 13 (the entry's counts).
  systems::Garantie garantie;
  // Outcomes without a prize (best row below 10 hits), in outcome-list order.
  std::vector<core::Reihe> ohneGewinn;
  // The prize table leaves out outcomes: the note under it is shown.
  bool Hinweis() const { return !abgebrochen && !garantie.GewGar; }
};

// Checks the rows. VSysGarantieNr > 0 names the table entry of the full system these rows are
// known to be (the main window's own full system); 0 asks the table by shape only. Progress in
// thousandths; when the callback asks to stop, the result is marked abgebrochen. Rows that occur
// more than once count as often as they occur. Throws std::invalid_argument for a set that is
// not a tip row.
Analyse ReihenAnalyse(const std::vector<core::Reihe>& reihen, int VSysGarantieNr,
                      const systems::Fortschritt& fortschritt = {});

// The answer of table entry nr for h rows: every outcome hit by one row with 13.
systems::Garantie VSysGarantieErgebnis(int nr, std::int64_t h);

}  // namespace rw::analysis
