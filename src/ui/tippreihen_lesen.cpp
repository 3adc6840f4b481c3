#include "ui/tippreihen_lesen.h"

#include "tipping/tippreihen_datei.h"
#include "ui/plattform.h"
#include "ui/prompter.h"

namespace rw::ui {

bool SpielscheinToGrid(Kontext& k, core::StringGrid& grid, const QString& datei, int column, bool tipp) {
  const tipping::EinleseErgebnis e = tipping::SpielscheinToGrid(grid, datei.toStdString(), column, tipp, k.state);
  if (!e.meldung.empty()) k.prompter.Fehler(QString::fromStdString(e.meldung));
  if (e.editorOeffnen) k.plattform.TexteditorOeffnen(datei);
  return e.gefuellt;
}

}  // namespace rw::ui
