// rwk qf: the quota factor of every row of a tip-row file under a match day's tendencies.
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

#include "ausgabe.h"
#include "befehle.h"
#include "core/encodings.h"
#include "core/routines.h"
#include "core/text.h"
#include "json_zahl.h"
#include "matchday/quotenfaktor.h"
#include "matchday/tipp_spieltag.h"

namespace rwk {

namespace {

struct QfOptionen {
  bool json = false;
  std::string spieltag;
  std::string reihen;
};

int QfAusfuehren(const QfOptionen& opt) {
  rw::matchday::TSpieltag s;
  std::vector<rw::core::Reihe> reihen;
  try {
    s = rw::matchday::SpieltagDateiLesen(opt.spieltag);
    const std::vector<std::string> zeilen = rw::core::ZeilenTrennen(EingabeLesen(opt.reihen));
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
      const int nr = static_cast<int>(i) + 1;
      const std::string_view z = rw::core::Trim(zeilen[i]);
      if (z.empty()) continue;
      const auto r = rw::core::ReiheAusText(z);
      if (!r)
        throw std::runtime_error("Zeile " + std::to_string(nr) + " ist keine Tippreihe aus 13 Zeichen 1, 0, 2: \"" +
                                 rw::core::Zitat(z) + "\".");
      reihen.push_back(*r);
    }
  } catch (const std::exception& e) {
    std::cerr << Zeilenumbrueche(e.what()) << '\n';
    return 1;
  }

  std::ostringstream o;
  if (opt.json) o << '[';
  for (std::size_t i = 0; i < reihen.size(); ++i) {
    const std::string reihe = rw::core::TextAusReihe(reihen[i], ',');
    const double qf = *rw::matchday::QF(s, reihen[i]);
    if (opt.json)
      o << (i > 0 ? ", " : "") << "{\"reihe\": " << JsonText(reihe) << ", \"qf\": " << JsonZahl(qf) << '}';
    else
      o << reihe << RechtsBuendig(rw::matchday::QAnzeige(qf), 14) << '\n';
  }
  if (opt.json) o << "]\n";
  std::cout << o.str();
  return 0;
}

}  // namespace

void QfAnmelden(CLI::App& app) {
  auto opt = std::make_shared<QfOptionen>();
  CLI::App* cmd = app.add_subcommand("qf", "Quotenfaktor jeder Tippreihe nach den Tendenzen eines Spieltags.");
  cmd->add_option("--matchday", opt->spieltag, "Die Spieltag-Datei (.sptag)")->required();
  cmd->add_flag("--json", opt->json, "Ergebnis als JSON-Liste");
  cmd->add_option("REIHEN", opt->reihen,
                  "Tippreihen-Datei (eine Reihe je Zeile, Zeichen mit \",\" oder \";\" getrennt); ohne Angabe oder "
                  "\"-\" die Standardeingabe");
  cmd->callback([opt] { throw CLI::RuntimeError(QfAusfuehren(*opt)); });
}

}  // namespace rwk
