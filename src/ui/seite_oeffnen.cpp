#include "ui/seite_oeffnen.h"

#include "ui/plattform.h"
#include "ui/prompter.h"

namespace rw::ui {

QString KeinBrowserText() {
  return QStringLiteral("Die Seite kann nicht geöffnet werden: Auf diesem Rechner ist kein Webbrowser eingerichtet.");
}

bool SeiteOeffnen(Plattform& plattform, Prompter& prompter, const QString& url, const QString& offlineText) {
  if (!plattform.InternetErreichbar()) {
    prompter.Info(offlineText);
    return false;
  }
  if (!plattform.AdresseOeffnen(url)) {
    prompter.Info(KeinBrowserText());
    return false;
  }
  return true;
}

}  // namespace rw::ui
