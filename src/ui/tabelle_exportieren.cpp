#include "ui/tabelle_exportieren.h"

#include <cstdio>

#include "analysis/tabellen_export.h"
#include "state/app_state.h"
#include "ui/plattform.h"
#include "ui/prompter.h"
#include "ui/qt_text.h"

namespace rw::ui {

void TabelleExportieren(Kontext& k, const core::StringGrid& grid) {
  if (grid.RowCount() < 2 || grid.Cells(1, 1).empty()) {
    k.prompter.Fehler(QStringLiteral("Eine leere Tabelle exportiere ich nicht."));
    return;
  }
  const std::string datei = analysis::NeueExportDatei(k.state.ordner.AnwPfad, "Tippreihen");
  try {
    analysis::WriteInExcel(grid, "Tippreihen", grid.ColCount() - 1, datei);
  } catch (...) {
    // The name was taken for this workbook only; an empty file must not stay behind.
    std::remove(datei.c_str());
    throw;
  }
  if (!k.plattform.TabelleOeffnen(Text(datei)))
    k.prompter.Info(QStringLiteral("Excel ist nicht auf Ihrem Rechner installiert, der Export daher nicht möglich.\r\r"
                                   "Ich breche ab.\r\rDie Tabelle liegt unter \"%1\".")
                        .arg(Text(datei)));
}

}  // namespace rw::ui
