// rwk print: tip rows onto slips with a slip format, as the print window prints them, into one
// PDF file per slip (A4, no margins, so every mark stands where the format says) or as a list
// of marks.
#include <QByteArray>
#include <QGuiApplication>
#include <array>
#include <cstdio>
#include <iostream>
#include <memory>
#include <span>
#include <sstream>

#include "ausgabe.h"
#include "befehle.h"
#include "core/binary_io.h"
#include "core/file_io.h"
#include "core/text.h"
#include "druck/schein_zeichnen.h"
#include "print/druckplan.h"
#include "print/scheinformat.h"
#include "tipping/tippreihen_datei.h"

namespace rwk {

namespace {

// Options of the print command. von and bis stay text until BereichPruefen checks them against the
// row count.
struct PrintOptionen {
  std::string format, reihen, pdf;
  std::string von, bis, zusatz;
  int startNr = 1;
  bool nr = false;
  bool plan = false;
};

int Fehler(std::string_view meldung) {
  std::cerr << Zeilenumbrueche(meldung) << '\n';
  return 1;
}

// "1,0,0,1": the four "ja" check boxes.
bool ZusatzLesen(const std::string& text, std::array<bool, 4>& ja) {
  std::size_t i = 0;
  for (char c : text) {
    if (c == ',' || c == ' ') continue;
    if ((c != '0' && c != '1') || i >= 4) return false;
    ja[i++] = c == '1';
  }
  return i == 4;
}

// Fonts need a Qt Gui application; the command line has no display.
std::unique_ptr<QGuiApplication> GuiStarten() {
  // When an application already exists, nothing new is created and the null result owns nothing.
  if (QGuiApplication::instance()) return nullptr;
  // The offscreen platform is set only when the environment names none, so an explicit
  // QT_QPA_PLATFORM is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // These are static because Qt requires argc and argv to stay valid for the application object's
  // whole lifetime.
  static int argc = 1;
  static char name[] = "rwk";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

int PrintAusfuehren(const PrintOptionen& opt) {
  // One of --pdf or --plan is needed. With both, --plan wins, because it returns before any PDF is
  // written.
  if (!opt.plan && opt.pdf.empty()) return Fehler("rwk print erwartet --pdf PRÄFIX oder --plan.");
  std::array<bool, 4> ja{};
  if (!opt.zusatz.empty() && !ZusatzLesen(opt.zusatz, ja))
    return Fehler("--zusatz erwartet vier Angaben 1 oder 0, z. B. 1,0,0,1.");
  try {
    const std::vector<std::uint8_t> roh = rw::core::DateiLesen(opt.format);
    const rw::print::TAusdruck format = rw::print::TAusdruck::Lesen(roh);
    const std::string text = EingabeLesen(opt.reihen);
    const rw::tipping::TippreihenText t = rw::tipping::TippreihenAusText(
        rw::core::TextDekodieren(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())));
    if (t.art == rw::tipping::TippreihenText::Art::Abgelehnt) return Fehler(t.meldung);
    std::vector<rw::print::Tippzeile> reihen;
    for (const std::string& z : t.zeilen) reihen.push_back(rw::print::ZeileAusText(z));

    // The range is checked against the number of rows read, before the format's fields are
    // checked.
    const rw::print::DruckBereich b = rw::print::BereichPruefen(opt.von, opt.bis, static_cast<int>(reihen.size()));
    if (!b.meldung.empty()) return Fehler(b.meldung);
    if (!rw::print::FelderEingerichtet(format)) return Fehler(rw::print::kKeineFelder);
    rw::print::DruckOptionen o;
    o.erste = b.erste;
    o.letzte = b.letzte;
    o.nrDrucken = opt.nr;
    o.startNr = opt.startNr;
    o.zusatzJa = ja;
    const std::vector<rw::print::Schein> plan = rw::print::Druckplan(format, reihen, o);

    // One line per mark: the slip number from 1, then x, y and the mark's text.
    if (opt.plan) {
      std::ostringstream out;
      for (std::size_t i = 0; i < plan.size(); ++i)
        for (const rw::print::Marke& m : plan[i].marken)
          out << i + 1 << ' ' << m.x << ' ' << m.y << ' ' << m.text << '\n';
      std::cout << out.str();
      std::cout.flush();
      return std::cout ? 0 : 1;
    }
    // The application object is held until the function ends, so it outlives every PdfSchreiben
    // call.
    const auto app = GuiStarten();
    for (std::size_t i = 0; i < plan.size(); ++i) {
      QString fehler;
      // Files are named PREFIX-1.pdf, PREFIX-2.pdf and so on. The first failing slip stops the
      // loop, and PDFs already written remain.
      const QString datei = QString::fromStdString(opt.pdf) + QStringLiteral("-%1.pdf").arg(i + 1);
      if (!rw::druck::PdfSchreiben(datei, plan[i], &fehler)) return Fehler(fehler.toStdString());
    }
    std::cout << plan.size() << (plan.size() == 1 ? " Schein" : " Scheine") << " gedruckt.\n";
  } catch (const std::exception& ex) {
    return Fehler(ex.what());
  }
  return 0;
}

}  // namespace

void PrintAnmelden(CLI::App& app) {
  auto opt = std::make_shared<PrintOptionen>();
  CLI::App* cmd = app.add_subcommand(
      "print",
      "Tippreihen mit einem Scheinformat auf Tippscheine drucken: ein PDF je Schein oder die Liste der Kreuze.");
  cmd->add_option("--format", opt->format, "Scheinformat (.ttadr)")->required();
  cmd->add_option("--rows", opt->reihen, "Tippreihen-Datei (.txt oder .csv)")->required();
  cmd->add_option("--from", opt->von, "Ausdruck ab Tippreihe (Vorgabe 1)");
  cmd->add_option("--to", opt->bis, "bis Tippreihe (Vorgabe: die letzte)");
  cmd->add_option("--start-nr", opt->startNr, "Nummer des ersten Scheins (Vorgabe 1)");
  cmd->add_flag("--nr", opt->nr, "Schein-Nummern drucken");
  cmd->add_option("--zusatz", opt->zusatz,
                  "Zusatzspiele Spiel77, Super6, Joker1, Joker2: 1 = \"ja\", 0 = \"nein\" ankreuzen (Vorgabe 0,0,0,0)");
  cmd->add_option("--pdf", opt->pdf, "PDF-Dateien PRÄFIX-1.pdf, PRÄFIX-2.pdf, … schreiben (A4, ohne Ränder)");
  cmd->add_flag("--plan", opt->plan,
                "Stattdessen die Kreuze ausgeben: je Zeile \"Schein x y Text\" (0,1 mm von links oben)");
  cmd->callback([opt] { throw CLI::RuntimeError(PrintAusfuehren(*opt)); });
}

}  // namespace rwk
