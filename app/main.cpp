// The desktop program.
#include <QApplication>
#include <QLocale>

#include "core/number_text.h"
#include "core/version.h"
#include "ui/anwendung.h"
#include "ui/plattform.h"
#include "ui/programm.h"
#include "ui/prompter.h"
#include "ui/qt_deutsch.h"

int main(int argc, char* argv[]) {
  rw::ui::Programm app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Reihenwerk"));
  QApplication::setApplicationVersion(QLatin1String(rw::core::kVersion));
  QApplication::setQuitOnLastWindowClosed(false);  // the main window's close ends the program
  rw::core::SetNumberLocale(rw::core::FromSystem());
  // Without the file Qt's own dialogs and menus stay English; the program runs all the same.
  rw::ui::QtDeutschLaden(app);

  rw::ui::QtPrompter prompter;
  app.SetPrompter(&prompter);
  rw::ui::Plattform plattform;
  rw::ui::Anwendung anwendung(prompter, plattform);
  anwendung.Starten();
  return QApplication::exec();
}
