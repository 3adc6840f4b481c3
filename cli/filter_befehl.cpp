// rwk filter: the filter run of the filter window over a tip-row file or the full system of a
// structure, with the criteria named on the command line or switched on in a filter set.
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>

#include "ausgabe.h"
#include "befehle.h"
#include "core/file_io.h"
#include "core/text.h"
#include "filter/fil_para.h"
#include "filter/filter_lauf.h"
#include "filter/verteilung.h"
#include "matchday/tipp_spieltag.h"
#include "tipp_eingabe.h"
#include "tipping/tippreihen_datei.h"
#include "tipping/vollsystem.h"
#include "tipping/zeichenverteilung.h"

namespace rwk {

namespace {

// The optional fields stay empty when their option is not given; the string options count as not
// given when empty.
struct FilterOptionen {
  std::string datei;
  std::string struktur;
  std::string spieltag;
  std::string zeichen;
  std::string tendenz;
  std::string qf;
  std::optional<int> kongruenz;
  std::string filtersatz;
  std::optional<std::uint32_t> saat;
  std::string ausgabe;
  bool json = false;
};

// The exception is returned, not thrown, so each caller writes throw and the compiler sees that
// control ends there.
std::runtime_error Falsch(const std::string& option, const std::string& wert, const char* form) {
  return std::runtime_error("Die Angabe " + option + " \"" + wert + "\" ist ungültig; erwartet wird " + form + ".");
}

// "LO-HI" as two texts of digits.
std::pair<std::string, std::string> Paar(const std::string& teil, const std::string& option, const std::string& wert,
                                         const char* form) {
  // The text is split at the first '-', and everything after it goes to the second text. Spanne
  // then judges both parts, so "5-9" passes or fails as a whole.
  const auto strich = teil.find('-');
  if (strich == std::string::npos) throw Falsch(option, wert, form);
  std::pair<std::string, std::string> p{teil.substr(0, strich), teil.substr(strich + 1)};
  if (!rw::filter::Spanne(p.first, p.second)) throw Falsch(option, wert, form);
  return p;
}

// "5-9,2-6,2-5" into the span texts of rows erste..erste+2.
void SpannenSetzen(const std::string& wert, const std::string& option, int erste, rw::filter::FilterEinstellungen& e) {
  // Each comma-separated part fills the texts [1] and [2] of row erste, erste+1 and erste+2. For
  // example, "5-9,2-6,2-5" with erste 1 sets row 1 to "5","9", row 2 to "2","6" and row 3 to
  // "2","5". A fourth part fails at once. Fewer than three parts, which includes a trailing comma,
  // fail after the loop.
  constexpr const char* kForm = "drei Spannen wie 5-9,2-6,2-5";
  std::istringstream in(wert);
  std::string teil;
  int a = 0;
  while (std::getline(in, teil, ',')) {
    if (++a > 3) throw Falsch(option, wert, kForm);
    const auto [lo, hi] = Paar(teil, option, wert, kForm);
    e.spannen[erste + a - 1][1] = lo;
    e.spannen[erste + a - 1][2] = hi;
  }
  if (a != 3) throw Falsch(option, wert, kForm);
}

int Zahl(const std::string& t) {
  try {
    return std::stoi(t);
  } catch (const std::exception&) {
    return std::numeric_limits<int>::max();  // digits only, so only too large a number lands here
  }
}

// Reads only from a named file, not from standard input. A line that is not a row is reported by
// its 1-based number.
std::vector<rw::core::Reihe> DateiReihen(const std::string& datei) {
  const std::vector<std::uint8_t> bytes = rw::core::DateiLesen(datei);
  const rw::tipping::TippreihenText t = rw::tipping::TippreihenAusText(rw::core::TextDekodieren(bytes));
  if (t.art != rw::tipping::TippreihenText::Art::Reihen) throw std::runtime_error(t.meldung);
  std::vector<rw::core::Reihe> reihen;
  reihen.reserve(t.zeilen.size());
  for (std::size_t i = 0; i < t.zeilen.size(); ++i) {
    const auto r = rw::core::ReiheAusText(t.zeilen[i]);
    if (!r) throw std::runtime_error(rw::tipping::ZeichenAnzahlMeldung(static_cast<int>(i) + 1));
    reihen.push_back(*r);
  }
  return reihen;
}

// The games 1 to kSpiele that are set, as a JSON array; for example, flags at 2 and 7 give "[2,
// 7]".
std::string Liste(const rw::filter::Spielflags& f) {
  std::string s = "[";
  for (int i = 1; i <= rw::core::kSpiele; ++i)
    if (f[i]) s += (s.size() > 1 ? ", " : "") + std::to_string(i);
  return s + "]";
}

int FilterAusfuehren(const FilterOptionen& opt) {
  std::vector<rw::core::Reihe> eingang;
  // Defaults come first, a filter set replaces them whole, and each option on the command line
  // then overrides its own part and switches that filter on.
  rw::filter::FilterEinstellungen e = rw::filter::StandardEinstellungen();
  rw::matchday::TippSpieltag tag;
  rw::filter::FilterSpieltag fs;
  try {
    // Both empty or both given are refused alike; exactly one input source is allowed.
    if (opt.datei.empty() == opt.struktur.empty())
      throw std::runtime_error("Bitte entweder eine Tippreihen-Datei oder --structure angeben.");
    if (!opt.filtersatz.empty()) {
      const std::vector<std::uint8_t> bytes = rw::core::DateiLesen(opt.filtersatz);
      // A file shorter than TFilPara::kSize is refused before TFilPara::Lesen sees it.
      if (bytes.size() < rw::filter::TFilPara::kSize)
        throw std::runtime_error("Die Datei \"" + opt.filtersatz + "\" ist kein Filtersatz: sie ist kürzer als " +
                                 std::to_string(rw::filter::TFilPara::kSize) + " Bytes.");
      e = rw::filter::EinstellungenAus(rw::filter::TFilPara::Lesen(bytes));
    }
    if (!opt.zeichen.empty()) {
      SpannenSetzen(opt.zeichen, "--signs", 1, e);
      e.tz = true;
    }
    if (!opt.tendenz.empty()) {
      SpannenSetzen(opt.tendenz, "--tendency", 4, e);
      e.ten = true;
    }
    if (!opt.qf.empty()) {
      const auto [lo, hi] = Paar(opt.qf, "--qf", opt.qf, "eine Spanne in Zehnteln wie 5-60");
      // The numbers are in tenths, so 5-60 means 0.5 to 6.0. A number too large for an int is read
      // as INT_MAX.
      e.qfPos1 = Zahl(lo);
      e.qfPos2 = Zahl(hi);
      e.qf = true;
    }
    if (opt.kongruenz) {
      // At most K equal games per pair of rows, so K ranges over 0 to kSpiele.
      if (*opt.kongruenz < 0 || *opt.kongruenz > rw::core::kSpiele)
        throw Falsch("--congruence", std::to_string(*opt.kongruenz), "eine Zahl von 0 bis 13");
      e.konMax = *opt.kongruenz;
      e.kon = true;
    }
    if (!opt.spieltag.empty()) {
      tag = rw::matchday::TippSpieltagUebernehmen(rw::matchday::SpieltagDateiLesen(opt.spieltag));
      // fs keeps a pointer into tag, which lives until the function returns and so outlasts
      // FilterLauf below.
      fs.spieltag = &tag.spieltag;
      fs.TendM = tag.TendM;
    }
    if (!opt.datei.empty()) {
      eingang = DateiReihen(opt.datei);
    } else {
      const rw::tipping::Tippstruktur s = StrukturLesen(opt.struktur);
      // A full system needs a ticked sign in every game.
      if (!s.allesGekr()) throw std::runtime_error(rw::tipping::kVollsystemUnvollstaendig);
      eingang = rw::tipping::VollsystemReihen(rw::tipping::VMimikBilden(s));
    }
  } catch (const std::exception& ex) {
    std::cerr << Zeilenumbrueche(ex.what()) << '\n';
    return 1;
  }

  // A given --seed makes the random order, and so the result, repeatable; without it the order
  // comes from the clock.
  rw::core::Zufallsgenerator zufall =
      opt.saat ? rw::core::Zufallsgenerator(*opt.saat) : rw::core::Zufallsgenerator::AusUhr();
  const rw::filter::FilterErgebnis f = rw::filter::FilterLauf(eingang, e, fs, zufall);
  // When the run stops early, its last message is the reason and nothing is written.
  if (f.beendet) {
    std::cerr << Zeilenumbrueche(f.meldungen.back()) << '\n';
    return 1;
  }
  try {
    if (!opt.ausgabe.empty())
      ReihenAusgeben(f.ergebnis, std::filesystem::path(opt.ausgabe).extension() == ".csv", opt.ausgabe);
    if (opt.json) {
      std::ostringstream o;
      o << "{\"eingang\": " << eingang.size() << ", \"raus\": [";
      // Only entries 1 to 9 of f.raus are written; entry 0 is not part of the output.
      for (int i = 1; i <= 9; ++i) o << (i > 1 ? ", " : "") << f.raus[static_cast<std::size_t>(i)];
      o << "], \"behalten\": " << f.ergebnis.size() << ", \"verteilung\": [";
      const rw::tipping::Verteilung v = rw::tipping::VerteilungAusReihen(f.ergebnis);
      // For each game 1 to kSpiele, the three arrays come from v[c][1], v[c][0] and v[c][2], in
      // that order.
      constexpr int kWert[3] = {1, 0, 2};
      for (int z = 0; z < 3; ++z) {
        o << (z > 0 ? ", [" : "[");
        for (int c = 1; c <= rw::core::kSpiele; ++c) o << (c > 1 ? ", " : "") << v[c][kWert[z]];
        o << ']';
      }
      // Without a kept row there is no distribution and nothing to mark.
      rw::filter::Ungewollt u;
      if (!f.ergebnis.empty()) {
        // The structure is taken from the input rows, not from the kept ones.
        const rw::filter::Struktur s = rw::filter::StrukturAusReihen(eingang);
        u = rw::filter::UngewolltBestimmen(v, s.Baenke, s.ZWe);
      }
      o << "], \"ungewollt_bank\": " << Liste(u.bank) << ", \"ungewollt_zw\": " << Liste(u.zw) << ", \"meldungen\": [";
      for (std::size_t i = 0; i < f.meldungen.size(); ++i) o << (i > 0 ? ", " : "") << JsonText(f.meldungen[i]);
      o << "]}\n";
      std::cout << o.str();
    } else {
      // In text mode the messages go to standard error, so standard output carries only the rows.
      for (const std::string& m : f.meldungen) std::cerr << Zeilenumbrueche(m) << '\n';
      // With -o the rows were already written above and are not repeated on standard output.
      if (opt.ausgabe.empty()) ReihenAusgeben(f.ergebnis, false, {});
    }
  } catch (const std::exception& ex) {
    std::cerr << Zeilenumbrueche(ex.what()) << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

void FilterAnmelden(CLI::App& app) {
  auto opt = std::make_shared<FilterOptionen>();
  CLI::App* cmd = app.add_subcommand("filter",
                                     "Filtert Tippreihen wie das Filterfenster; nur die genannten (oder im Filtersatz "
                                     "eingeschalteten) Filter laufen.");
  cmd->add_option("DATEI", opt->datei, "Tippreihen-Datei (.txt oder .csv)");
  cmd->add_option(
      "--structure", opt->struktur,
      "Statt einer Datei das Voll-System einer Tippstruktur (.strk-Datei oder 13 Gruppen wie bei rwk apply)");
  cmd->add_option("--matchday", opt->spieltag, "Spieltag-Datei (.sptag) für Tendenz- und Quotenfaktor-Filter");
  cmd->add_option("--signs", opt->zeichen, "Tippzeichenhäufigkeit: Spannen für 1, 0, 2, z. B. 5-9,2-6,2-5");
  cmd->add_option("--tendency", opt->tendenz, "Tendenzenhäufigkeit: Spannen für A, B, C, z. B. 5-9,2-6,2-5");
  cmd->add_option("--qf", opt->qf, "Quotenfaktor-Spanne in Zehnteln, z. B. 5-60 für 0,5 bis 6,0");
  cmd->add_option("--congruence", opt->kongruenz, "Maximale Kongruenz: höchstens K gleiche Spiele je Reihenpaar");
  cmd->add_option("--filterset", opt->filtersatz, "Filtersatz (.fil): Häkchen und Werte; genannte Optionen gehen vor");
  cmd->add_option("--seed", opt->saat, "Startwert der Zufallsreihenfolge (sonst aus der Uhr)");
  cmd->add_option("-o", opt->ausgabe, "Die behaltenen Reihen als Tippreihen-Datei schreiben (CR LF; .csv mit \";\")");
  cmd->add_flag("--json", opt->json, "Zählungen, Verteilung und Meldungen als ein JSON-Objekt");
  cmd->callback([opt] { throw CLI::RuntimeError(FilterAusfuehren(*opt)); });
}

}  // namespace rwk
