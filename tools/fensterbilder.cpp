// Saves a picture of every window as PNG, for reviewing the look of the program:
//   build/tools/fensterbilder ZIELORDNER
// Runs against a temporary working folder, offscreen or on a real display alike.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

#include "core/number_text.h"
#include "ui/anwendung.h"
#include "ui/hilfe_fenster.h"
#include "ui/plattform.h"
#include "ui/skript_prompter.h"
#include "ui/windows/tf_main.h"
#include "ui/windows/tf_start.h"
#include "ui/windows/tf_tippen.h"
#include <QPlainTextEdit>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "Aufruf: fensterbilder ZIELORDNER\n");
    return 2;
  }
  const QString ziel = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(ziel);
  QTemporaryDir home;
  qputenv("REIHENWERK_HOME", home.path().toUtf8());
  rw::core::SetNumberLocale(rw::core::German());

  rw::ui::SkriptPrompter prompter;
  rw::ui::Plattform plattform;
  rw::ui::Anwendung anwendung(prompter, plattform);
  anwendung.Starten();
  const auto speichern = [&](QWidget* w, const QString& name) {
    w->show();
    QApplication::processEvents();
    w->grab().save(ziel + QLatin1Char('/') + name + QStringLiteral(".png"));
  };
  speichern(anwendung.Start(), QStringLiteral("FStart"));
  // The main window with the sample match day and structure of data/samples.
  const QString beispiele = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../data/samples/");
  auto* haupt = anwendung.Hauptfenster();
  haupt->Aktion([&] {
    haupt->TippSpieltagEinlesen(beispiele + QStringLiteral("Beispiel-Spieltag.sptag"));
    haupt->StrukturLaden(beispiele + QStringLiteral("Beispiel-Struktur.strk"));
  });
  using rw::ui::FensterId;
  for (FensterId id : {FensterId::Tippen, FensterId::Main, FensterId::Abbild, FensterId::SpTag, FensterId::SysVerw,
                       FensterId::Filter, FensterId::Analyse, FensterId::Tippverw, FensterId::Zeigen, FensterId::Live,
                       FensterId::Druck, FensterId::Update, FensterId::Kalender, FensterId::Info}) {
    anwendung.Zeigen(id);
    QWidget* w = anwendung.Fenster(id);
    w->setWindowOpacity(1.0);
    speichern(w, w->objectName());
  }
  // The system window once more, with a small system proved.
  auto* system = static_cast<rw::ui::TFMain*>(anwendung.Fenster(FensterId::Main));
  system->m1()->setPlainText(QStringLiteral("1 1 1 0\n1 0 2 1\n1 2 0 2\n0 1 2 2\n0 0 0 0\n0 2 1 1\n2 1 0 1\n2 0 1 2\n2 2 2 0"));
  system->bsSkinSpeedButton1Click();
  speichern(system, QStringLiteral("FMain-bewiesen"));
  system->m1()->setPlainText(QStringLiteral("111111\n000000\n222222"));
  system->bsSkinSpeedButton1Click();
  speichern(system, QStringLiteral("FMain-ohne-Garantie"));

  // The main window once more with the played match day.
  haupt->Aktion([&] { haupt->TippSpieltagEinlesen(beispiele + QStringLiteral("Beispiel-Spieltag-Ergebnisse.sptag")); });
  speichern(haupt, QStringLiteral("FTippen-Ergebnisse"));
  // And with the largest font of the match lines.
  while (haupt->fontx() < 12) haupt->BFontBiggerClick();
  speichern(haupt, QStringLiteral("FTippen-Schrift12"));

  anwendung.HilfeZeigen(1180);
  speichern(anwendung.Hilfe(), QStringLiteral("Hilfe"));
  return 0;
}
