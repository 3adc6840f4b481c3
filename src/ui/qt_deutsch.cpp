#include "ui/qt_deutsch.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace rw::ui {

bool QtDeutschLaden(QCoreApplication& app, const QString& ordner) {
  const QString pfad = ordner.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : ordner;
  auto* uebersetzer = new QTranslator(&app);
  if (!uebersetzer->load(QStringLiteral("qtbase_de"), pfad) || !QCoreApplication::installTranslator(uebersetzer)) {
    delete uebersetzer;
    return false;
  }
  return true;
}

}  // namespace rw::ui
