#include "ui/windows/tf_tippverw.h"

namespace rw::ui {

TFTippverw::TFTippverw(Kontext& k, QWidget* parent) : FensterBasis(k, QStringLiteral("FTippverw"), 1190, parent) {
  SchliessenKnopf();
  FensterKnoepfe({{"bsSkinSpeedButton10", "Tipp mit System erstellen", FensterId::Tippen},
                  {"BAngeln", "Systeme angeln", FensterId::Main},
                  {"BAnalyse", "Zur Tipp- Analyse", FensterId::Analyse},
                  {"bsSkinSpeedButton8", "Ergebnisse && Auswertung", FensterId::Live},
                  {"BFSpTagVerw", "Spieltag- Download", FensterId::SpTag},
                  {"bsSkinSpeedButton9", "Online-Update", FensterId::Update, Symbol::Aktualisieren}});
  LeisteAbschliessen();
  setCentralWidget(new QWidget(this));
  resize(900, 640);
  PositionWiederherstellen();
}

}  // namespace rw::ui
