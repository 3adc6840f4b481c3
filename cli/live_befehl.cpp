// rwk live: betting slips evaluated against the results of a match day, as the results window
// does after reading the match day and pressing "Auswerten"; --save writes the results back.
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "ausgabe.h"
#include "befehle.h"
#include "core/day_count.h"
#include "core/number_text.h"
#include "core/routines.h"
#include "core/string_grid.h"
#include "json_zahl.h"
#include "matchday/live_auswertung.h"
#include "matchday/spielscheine.h"
#include "matchday/tipp_spieltag.h"
#include "tipping/tippreihen_datei.h"

namespace rwk {

namespace {

namespace md = rw::matchday;
using rw::core::Reihe;

// Options of the live command, filled by the parser and read once by the callback. An empty
// ergebnisse or beendet keeps the match-day file's values, because LiveAusfuehren applies each
// only when it is non-empty.
struct LiveOptionen {
  std::string spieltag;
  std::vector<std::string> scheine;
  std::string ergebnisse;
  std::string beendet;
  bool json = false;
  bool speichern = false;
};

// Splits at commas and trims each piece. getline drops a trailing empty field, so it is added
// back: "1,2," gives ["1", "2", ""]. A trailing comma therefore counts as one more entry, which
// then fails the count or the per-entry check. Empty text gives no pieces at all.
std::vector<std::string> Teile(const std::string& text) {
  std::vector<std::string> t;
  std::string teil;
  std::istringstream in(text);
  while (std::getline(in, teil, ',')) t.emplace_back(rw::core::Trim(teil));
  if (!text.empty() && text.back() == ',') t.emplace_back();
  return t;
}

// A goal count 0..18; anything else is refused.
int Tore(const std::string& text, int spiel) {
  // n stays -1 unless the text is one or two digits, so "+3", "-1", "1 0" and "100" all reach the
  // range check and throw. "19" parses but is still refused if it exceeds kMaxTore.
  int n = -1;
  if (!text.empty() && text.size() <= 2 && text.find_first_not_of("0123456789") == std::string::npos)
    n = std::stoi(text);
  if (n < 0 || n > md::kMaxTore)
    throw std::runtime_error("Spiel " + std::to_string(spiel) + ": \"" + text + "\" ist keine Torzahl von 0 bis 18.");
  return n;
}

// "--scores": 13 results "h:a" or "E" (no goals: the toto sign of the match day).
void ErgebnisseSetzen(md::LiveStand& st, const md::TSpieltag& sp, const std::string& text) {
  // Entry a-1 belongs to match a. A count other than 13 is refused before any match is changed.
  const std::vector<std::string> t = Teile(text);
  if (t.size() != 13)
    throw std::runtime_error("--scores braucht 13 durch Kommas getrennte Ergebnisse (\"2:1\" oder \"E\"), nicht " +
                             std::to_string(t.size()) + ".");
  for (int a = 1; a <= 13; ++a) {
    const std::string& e = t[static_cast<std::size_t>(a - 1)];
    md::SpielStand& s = st.spiel[a];
    // "E" clears both goal counts to -1; index 0 of tore is unused. The sign is copied from the
    // file's toto value only when that value is at most 2; otherwise it becomes 0.
    if (e == "E" || e == "e") {
      s.tore = {0, -1, -1};
      s.zeichen = sp.toto[a] <= 2 ? sp.toto[a] : 0;
      continue;
    }
    // Splits at the first colon: "2:1" gives "2" and "1". "2:1:0" leaves "1:0" for the away side,
    // which Tore rejects.
    const std::size_t p = e.find(':');
    if (p == std::string::npos)
      throw std::runtime_error("Spiel " + std::to_string(a) + ": \"" + e +
                               "\" ist kein Ergebnis wie \"2:1\" oder \"E\".");
    const int heim = Tore(std::string(rw::core::Trim(e.substr(0, p))), a);
    const int gast = Tore(std::string(rw::core::Trim(e.substr(p + 1))), a);
    st.TorSetzen(a, 1, heim);
    st.TorSetzen(a, 2, gast);
  }
}

// "--ended": all, none or match numbers; the lock of every match whose flag differs is toggled.
void BeendetSetzen(md::LiveStand& st, const std::string& text) {
  // Indexed by match number 1..13; index 0 is unused. Everything starts false, so "none" marks
  // every match as not ended. A repeated number just sets the same flag again.
  std::array<bool, 14> ende{};
  if (text == "all") {
    ende.fill(true);
  } else if (text != "none") {
    for (const std::string& t : Teile(text)) {
      int a = 0;
      if (!t.empty() && t.size() <= 2 && t.find_first_not_of("0123456789") == std::string::npos) a = std::stoi(t);
      if (a < 1 || a > 13)
        throw std::runtime_error("--ended: \"" + t + "\" ist keine Spielnummer von 1 bis 13 (oder \"all\", \"none\").");
      ende[static_cast<std::size_t>(a)] = true;
    }
  }
  // Umschalten is called only where the current lock differs from the wanted one. Example:
  // "--ended 3,5" ends 3 and 5 and toggles every other ended match back to open.
  for (int a = 1; a <= 13; ++a)
    if (st.spiel[a].ende != ende[static_cast<std::size_t>(a)]) st.Umschalten(a, ende[static_cast<std::size_t>(a)]);
}

// One slip: the file name shown in the output and its row sets, as built by TippMengeFuellen.
struct Schein {
  std::string name;
  std::vector<Reihe> reihen;  // by row number
};

// A slip as the results window reads it: the tip-row reader's grid, one row set per grid row.
Schein ScheinLesen(const std::string& datei) {
  namespace fs = std::filesystem;
  // Uses the error_code overload, so an unreadable path yields false instead of throwing, and the
  // German message below is reported.
  std::error_code ec;
  if (!fs::is_regular_file(datei, ec))
    throw std::runtime_error("Die Spielschein-Datei \"" + datei + "\" gibt es nicht.");
  rw::core::StringGrid grid(17, 2);
  const rw::tipping::EinleseErgebnis e = rw::tipping::SpielscheinToGrid(grid, datei, 13, nullptr);
  // A slip is refused when the reader filled nothing or returned any message, even if it also
  // filled the grid.
  if (!e.gefuellt || !e.meldung.empty())
    throw std::runtime_error("Spielschein \"" + datei + "\": " + (e.meldung.empty() ? "nicht lesbar." : e.meldung));
  Schein s;
  // Only the file name is kept, without its directory, for both output forms.
  s.name = fs::path(datei).filename().string();
  s.reihen = md::TippMengeFuellen(grid);
  return s;
}

// Writes werte[von..bis] as a JSON array, ascending, or from bis down to von when rueckwaerts is
// set. Example: von 10, bis 13, reversed gives indices 13, 12, 11, 10. The condition i + von <=
// bis avoids unsigned underflow, so von > bis yields "[]".
template <typename Folge>
std::string Liste(const Folge& werte, std::size_t von, std::size_t bis, bool rueckwaerts = false) {
  std::ostringstream o;
  o << '[';
  for (std::size_t i = 0; i + von <= bis; ++i) {
    const std::size_t j = rueckwaerts ? bis - i : von + i;
    o << (i ? ", " : "") << werte[j];
  }
  o << ']';
  return o.str();
}

// Writes indices 1..4 and skips index 0.
std::string EuroListe(const md::Feld<double, 4>& w) {
  std::string s = "[";
  for (int k = 1; k <= 4; ++k) s += (k > 1 ? ", " : "") + JsonZahl(w[static_cast<std::size_t>(k)]);
  return s + "]";
}

// Chances of 13, 12, 11, 10 hits.
std::string ChanceListe(const std::array<int, 14>& c) { return Liste(c, 10, 13, true); }

// Assumes w.scheine[i] belongs to scheine[i]; both come from the same loop order in
// LiveAusfuehren. Hit counts are written from 13 down to 0. The chance fields are null whenever
// w.offen is false.
void JsonSchreiben(std::ostream& o, const md::LiveStand& st, const md::Auswertung& w,
                   const std::vector<Schein>& scheine) {
  o << "{\"ergebnis\": [";
  for (int a = 1; a <= 13; ++a) o << (a > 1 ? ", " : "") << st.spiel[a].zeichen;
  o << "], \"offen\": " << st.Offen() << ", \"tz\": " << Liste(w.zeichen.tz, 1, 3)
    << ", \"tz_wechsel\": " << w.zeichen.wechsel << ", \"qf\": " << JsonZahl(w.qf.q)
    << ", \"qf_min\": " << JsonZahl(w.qf.qmin) << ", \"qf_max\": " << JsonZahl(w.qf.qmax) << ", \"scheine\": [";
  for (std::size_t i = 0; i < scheine.size(); ++i) {
    const md::ScheinAuswertung& s = w.scheine[i];
    o << (i ? ", " : "") << "{\"datei\": " << JsonText(scheine[i].name)
      << ", \"richtig\": " << Liste(s.richtigAnz, 0, 13, true)
      << ", \"chance\": " << (w.offen ? ChanceListe(s.chanceAnz) : "null")
      << ", \"rang_anzahl\": " << Liste(s.rangAnzahl, 1, 4) << ", \"gewinn\": " << EuroListe(s.gewinn)
      << ", \"tipp_gewinn\": " << JsonZahl(s.tippGewinn) << ", \"reihen\": [";
    for (std::size_t r = 0; r < s.richtig.size(); ++r) {
      // Each row is written as [row number from 1, hits, chance]. int{} forces numeric output even
      // if the stored type is char-sized.
      o << (r ? ", " : "") << '[' << r + 1 << ", " << int{s.richtig[r]} << ", ";
      if (w.offen)
        o << int{s.chance[r]};
      else
        o << "null";
      o << ']';
    }
    o << "]}";
  }
  o << "], \"richtig_ges\": " << Liste(w.richtigGes, 0, 13, true)
    << ", \"chance_ges\": " << (w.offen ? ChanceListe(w.chanceGes) : "null")
    << ", \"rang_anz_ges\": " << Liste(w.RangGewGesAnz, 1, 4) << ", \"rang_euro_ges\": " << EuroListe(w.RangGewGesEuro)
    << ", \"gewinn_ges\": " << JsonZahl(w.GewinnGesEuro) << "}\n";
}

// The same evaluation in text form; the chance line appears only while w.offen is set.
void TextSchreiben(std::ostream& o, const md::LiveStand& st, const md::Auswertung& w,
                   const std::vector<Schein>& scheine) {
  o << "Ergebnis:";
  for (int a = 1; a <= 13; ++a) o << ' ' << st.spiel[a].zeichen;
  o << "\nOffen: " << st.Offen() << "  Gesperrt: " << st.Gesperrt() << "\nTippzeichen 1 0 2: " << w.zeichen.tz[1] << ' '
    << w.zeichen.tz[2] << ' ' << w.zeichen.tz[3] << "  Tippzeichenwechsel: " << w.zeichen.wechsel
    << "\nQ-Faktor: " << md::QFText(w.qf.q) << "  Spanne: " << md::QFText(w.qf.qmin) << " bis " << md::QFText(w.qf.qmax)
    << '\n';
  for (std::size_t i = 0; i < scheine.size(); ++i) {
    const md::ScheinAuswertung& s = w.scheine[i];
    o << '\n' << scheine[i].name << " (" << s.richtig.size() << " Tipps)\n  Richtig 13..0:";
    for (int h = 13; h >= 0; --h) o << ' ' << s.richtigAnz[static_cast<std::size_t>(h)];
    if (w.offen) {
      o << "\n  Chance 13..10:";
      for (int c = 13; c >= 10; --c) o << ' ' << s.chanceAnz[static_cast<std::size_t>(c)];
    }
    o << "\n  Tipp-Gewinn: " << rw::core::FormatFixed(s.tippGewinn, 2) << '\n';
  }
  o << "\nGesamtgewinn: " << rw::core::FormatFixed(w.GewinnGesEuro, 2) << '\n';
}

// The order matters. Typed scores come first, then OhneToreBeenden ends every match still without
// goals. --ended is applied last, so it overrides that ending. Any exception goes to stderr with
// status 1.
int LiveAusfuehren(const LiveOptionen& opt) {
  try {
    const md::TSpieltag sp = md::SpieltagDateiLesen(opt.spieltag);
    md::LiveStand st;
    st.SpieltagUebernehmen(sp, rw::core::Now());
    if (!opt.ergebnisse.empty()) ErgebnisseSetzen(st, sp, opt.ergebnisse);
    // The window's time recolouring ends every match without goals.
    st.OhneToreBeenden();
    if (!opt.beendet.empty()) BeendetSetzen(st, opt.beendet);

    std::vector<Schein> scheine;
    // Each slip's rows are copied separately, because Auswerten takes one row set per slip.
    std::vector<std::vector<Reihe>> reihen;
    for (const std::string& d : opt.scheine) {
      scheine.push_back(ScheinLesen(d));
      reihen.push_back(scheine.back().reihen);
    }
    const md::Auswertung w = md::Auswerten(st, &sp, reihen);

    if (opt.speichern) {
      // The copy is what gets saved, so the turnover and quota replacement below never reaches st,
      // which is used for the output.
      md::LiveStand gespeichert = st;
      // Turnover and quotas not yet taken from the file stay as the file holds them.
      if (!st.quotenUebernommen) {
        gespeichert.Umsatz = sp.Umsatz;
        gespeichert.PufQuoten = sp.Quoten;
      }
      // The file is written before anything is printed. If saving throws, stdout stays empty and
      // the status is 1.
      md::SpieltagSpeichern(opt.spieltag, sp, md::ErgebnisStandAus(gespeichert, md::QFText(w.qf.q)));
    }

    // The whole report is built first and written in one piece, so a throw while formatting prints
    // nothing.
    std::ostringstream o;
    if (opt.json)
      JsonSchreiben(o, st, w, scheine);
    else
      TextSchreiben(o, st, w, scheine);
    std::cout << o.str();
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

void LiveAnmelden(CLI::App& app) {
  // Shared ownership keeps the options alive after this function returns, because the callback
  // captures them.
  auto opt = std::make_shared<LiveOptionen>();
  CLI::App* cmd = app.add_subcommand(
      "live",
      "Wertet Spielscheine gegen die Ergebnisse eines Spieltags aus (wie das Ergebnisfenster nach \"Auswerten\").");
  cmd->add_option("--matchday", opt->spieltag, "Die Spieltag-Datei (.sptag)")->required();
  cmd->add_option("--slip", opt->scheine, "Eine Spielschein-Datei (Tippreihen); mehrfach angeben für mehrere Scheine");
  cmd->add_option("--scores", opt->ergebnisse,
                  "13 Ergebnisse durch Kommas getrennt, je \"Heim:Gast\" (0 bis 18 Tore) oder \"E\" (ohne Tore: das "
                  "Totozeichen der Datei); sonst die Ergebnisse der Datei");
  cmd->add_option("--ended", opt->beendet,
                  "Beendete Spiele: \"all\", \"none\" oder Spielnummern durch Kommas getrennt; sonst die der Datei");
  cmd->add_flag("--json", opt->json, "Ergebnis als ein JSON-Objekt");
  cmd->add_flag("--save", opt->speichern,
                "Die Ergebnisse in die Spieltag-Datei schreiben (wie \"Ergebnisse speichern\")");
  // The exit status travels as a CLI::RuntimeError; main reads it back through get_exit_code.
  cmd->callback([opt] { throw CLI::RuntimeError(LiveAusfuehren(*opt)); });
}

}  // namespace rwk
