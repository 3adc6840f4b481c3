#include "ui/tippreihen_lesen.h"

#include "state/app_state.h"
#include "tipping/tippreihen_datei.h"
#include "ui/plattform.h"
#include "ui/prompter.h"

namespace rw::ui {

bool SpielscheinToGrid(Kontext& k, core::StringGrid& grid, const QString& datei, int column, bool tipp) {
  const tipping::EinleseErgebnis e =
      tipping::SpielscheinToGrid(grid, datei.toStdString(), column, QFSpieltag(k.state, tipp));
  if (e.qf) k.state.tippen.QF = *e.qf;
  if (!e.meldung.empty()) k.prompter.Fehler(QString::fromStdString(e.meldung));
  if (e.editorOeffnen) k.plattform.TexteditorOeffnen(datei);
  return e.gefuellt;
}

}  // namespace rw::ui
