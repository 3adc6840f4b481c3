// Saves a picture of every window as PNG, for reviewing the look of the program:
//   build/tools/fensterbilder ZIELORDNER
// Runs against a temporary working folder, offscreen or on a real display alike.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

#include "core/number_text.h"
#include "ui/anwendung.h"
#include "ui/hilfe_fenster.h"
#include "ui/plattform.h"
#include "ui/skript_prompter.h"
#include "ui/windows/tf_start.h"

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
  using rw::ui::FensterId;
  for (FensterId id : {FensterId::Tippen, FensterId::Main, FensterId::Abbild, FensterId::SpTag, FensterId::SysVerw,
                       FensterId::Filter, FensterId::Analyse, FensterId::Tippverw, FensterId::Zeigen, FensterId::Live,
                       FensterId::Druck, FensterId::Update, FensterId::Kalender, FensterId::Info}) {
    anwendung.Zeigen(id);
    QWidget* w = anwendung.Fenster(id);
    w->setWindowOpacity(1.0);
    speichern(w, w->objectName());
  }
  anwendung.HilfeZeigen(1180);
  speichern(anwendung.Hilfe(), QStringLiteral("Hilfe"));
  return 0;
}
