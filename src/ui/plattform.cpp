#include "ui/plattform.h"

#include <QDesktopServices>
#include <QDir>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace rw::ui {

QString Plattform::GetShellFolder() const {
  // ~/.local/share on Linux, the roaming application data on Windows.
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString Plattform::TempOrdner() const { return QDir::tempPath(); }

bool Plattform::InternetErreichbar() const {
  if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
    if (auto* info = QNetworkInformation::instance()) {
      const auto r = info->reachability();
      if (r != QNetworkInformation::Reachability::Unknown) return r == QNetworkInformation::Reachability::Online;
    }
  }
  // No backend that knows: an interface that is up, running and not the loopback will do.
  for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
    const auto f = i.flags();
    if (f.testFlag(QNetworkInterface::IsUp) && f.testFlag(QNetworkInterface::IsRunning) &&
        !f.testFlag(QNetworkInterface::IsLoopBack) && !i.addressEntries().isEmpty())
      return true;
  }
  return false;
}

bool Plattform::AdresseOeffnen(const QString& url) { return QDesktopServices::openUrl(QUrl(url)); }

bool Plattform::TabelleOeffnen(const QString& datei) { return QDesktopServices::openUrl(QUrl::fromLocalFile(datei)); }

bool Plattform::TaschenrechnerStarten() {
  for (const char* name :
       {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc", "calc.exe"}) {
    const QString exe = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (!exe.isEmpty() && QProcess::startDetached(exe, {})) return true;
  }
  return false;
}

bool Plattform::TexteditorOeffnen(const QString& datei) {
  // The application the desktop opens plain text with; failing that, a text editor found on the path.
  if (QDesktopServices::openUrl(QUrl::fromLocalFile(datei))) return true;
  for (const char* name : {"gedit", "kate", "mousepad", "xed", "pluma", "notepad.exe"}) {
    const QString exe = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (!exe.isEmpty() && QProcess::startDetached(exe, {datei})) return true;
  }
  return false;
}

}  // namespace rw::ui
