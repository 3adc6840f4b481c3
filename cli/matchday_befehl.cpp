// rwk matchday: shows a match-day file.
#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>

#include "ausgabe.h"
#include "befehle.h"
#include "core/day_count.h"
#include "core/number_text.h"
#include "json_zahl.h"
#include "matchday/tipp_spieltag.h"

namespace rwk {

namespace {

// Options of the matchday command: the output form and the required file path.
struct MatchdayOptionen {
  bool json = false;
  std::string datei;
};

using rw::matchday::TSpieltag;

// "YYYY-MM-DD" of a day count, or "YYYY-MM-DDTHH:MM" with the time; empty outside the calendar.
std::string IsoDatum(double tagzahl, bool mitZeit) {
  // DateFromDayCount may throw for a day count outside the calendar. That case yields an empty
  // string, which JsonDatum writes as null.
  try {
    const rw::core::CivilDate d = rw::core::DateFromDayCount(tagzahl);
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%04d-%02d-%02d", d.year, d.month, d.day);
    std::string s = puffer;
    if (mitZeit) s += "T" + rw::core::FormatHourMinute(tagzahl);
    return s;
  } catch (const std::exception&) {
    return {};
  }
}

std::string JsonDatum(double tagzahl, bool mitZeit) {
  const std::string s = IsoDatum(tagzahl, mitZeit);
  return s.empty() ? "null" : JsonText(s);
}

// Match arrays are read from index 1. A kick-off of 0 or less is written as null. Goals are
// written as stored, whereas the text view shows a negative count as "-".
void JsonAusgeben(const TSpieltag& s) {
  std::ostringstream o;
  o << "{\"datum\": " << JsonDatum(s.datum, false) << ", \"spiele\": [";
  for (int a = 1; a <= 13; ++a) {
    o << (a > 1 ? ", " : "") << "{\"heim\": " << JsonText(s.team[a][1]) << ", \"gast\": " << JsonText(s.team[a][2])
      << ", \"anpfiff\": " << (s.anpfiff[a] > 0 ? JsonDatum(s.anpfiff[a], true) : "null") << ", \"tendenz\": ["
      << JsonZahl(s.tendenz[a][1]) << ", " << JsonZahl(s.tendenz[a][2]) << ", " << JsonZahl(s.tendenz[a][3])
      << "], \"klasse\": [" << int{s.tendnum[a][1]} << ", " << int{s.tendnum[a][2]} << ", " << int{s.tendnum[a][3]}
      << "], \"ergebnis\": [" << s.ergebnis[a][1] << ", " << s.ergebnis[a][2] << "], \"toto\": " << int{s.toto[a]}
      << ", \"ende\": " << (s.spEnde[a] ? "true" : "false")
      << ", \"auslosung\": " << (s.auslosung[a] ? "true" : "false") << '}';
  }
  o << "], \"umsatz\": " << JsonZahl(s.Umsatz) << ", \"quoten\": [" << JsonZahl(s.Quoten[1]) << ", "
    << JsonZahl(s.Quoten[2]) << ", " << JsonZahl(s.Quoten[3]) << ", " << JsonZahl(s.Quoten[4]) << "]}\n";
  std::cout << o.str();
}

// Two decimals followed by the euro sign, for the turnover and the quotas.
std::string Euro(double x) { return rw::core::FormatFixed(x, 2) + " €"; }

// Column widths are fixed: 3, 17, 44 and 7 for each of the three tendencies. A longer pairing text
// therefore shifts the columns after it.
void TextAusgeben(const TSpieltag& s) {
  using rw::core::FormatFixed;
  std::ostringstream o;
  o << "Spieltag " << rw::core::WeekdayAbbrev(s.datum) << ' ' << rw::core::FormatDate(s.datum) << "\n\n";
  o << RechtsBuendig("Nr", 3) << "  " << LinksBuendig("Anpfiff", 17) << LinksBuendig("Paarung", 44)
    << RechtsBuendig("1", 7) << RechtsBuendig("0", 7) << RechtsBuendig("2", 7) << "  Klassen  Ergebnis\n";
  for (int a = 1; a <= 13; ++a) {
    const std::string anpfiff = s.anpfiff[a] > 0 ? rw::matchday::AnpfiffText(s.anpfiff[a]) + " " +
                                                       rw::core::FormatDate(s.anpfiff[a]).substr(0, 6)
                                                 : "";
    o << RechtsBuendig(std::to_string(a), 3) << "  " << LinksBuendig(anpfiff, 17)
      << LinksBuendig(s.team[a][1] + " - " + s.team[a][2], 44);
    for (int k = 1; k <= 3; ++k) o << RechtsBuendig(FormatFixed(s.tendenz[a][k], 2), 7);
    o << "  " << int{s.tendnum[a][1]} << ' ' << int{s.tendnum[a][2]} << ' ' << int{s.tendnum[a][3]} << "    ";
    // Three cases. An ended match shows its goals and toto sign, plus a drawn mark when set. A
    // match that is not ended but drawn shows only the toto sign. Anything else is "offen".
    if (s.spEnde[a]) {
      const auto tore = [](std::int32_t t) { return t < 0 ? std::string("-") : std::to_string(t); };
      o << tore(s.ergebnis[a][1]) << ':' << tore(s.ergebnis[a][2]) << "  Toto " << int{s.toto[a]};
      if (s.auslosung[a]) o << " (ausgelost)";
    } else if (s.auslosung[a]) {
      o << "Toto " << int{s.toto[a]} << " (ausgelost)";
    } else {
      o << "offen";
    }
    o << '\n';
  }
  // A turnover of zero or less counts as unknown.
  o << "\nUmsatz: " << (s.Umsatz > 0 ? Euro(s.Umsatz) : std::string("noch nicht bekannt")) << '\n';
  o << "Quoten:";
  // Rank r is labelled 14 - r, so ranks 1..4 read as 13, 12, 11 and 10 hits. A quota of zero or
  // less shows "-".
  for (int r = 1; r <= 4; ++r)
    o << (r > 1 ? "," : "") << ' ' << 14 - r << " Richtige "
      << (s.Quoten[r] > 0 ? Euro(s.Quoten[r]) : std::string("-"));
  o << '\n';
  std::cout << o.str();
}

// A read failure prints the message with its line breaks prepared by Zeilenumbrueche and returns 1
// without any output.
int MatchdayAusfuehren(const MatchdayOptionen& opt) {
  TSpieltag s;
  try {
    s = rw::matchday::SpieltagDateiLesen(opt.datei);
  } catch (const std::exception& e) {
    std::cerr << Zeilenumbrueche(e.what()) << '\n';
    return 1;
  }
  if (opt.json)
    JsonAusgeben(s);
  else
    TextAusgeben(s);
  return 0;
}

}  // namespace

void MatchdayAnmelden(CLI::App& app) {
  auto opt = std::make_shared<MatchdayOptionen>();
  CLI::App* cmd = app.add_subcommand("matchday", "Zeigt einen Spieltag (.sptag-Datei).");
  cmd->add_flag("--json", opt->json, "Der Spieltag als ein JSON-Objekt");
  cmd->add_option("DATEI", opt->datei, "Die Spieltag-Datei")->required();
  cmd->callback([opt] { throw CLI::RuntimeError(MatchdayAusfuehren(*opt)); });
}

}  // namespace rwk
