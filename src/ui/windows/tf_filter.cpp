#include "ui/windows/tf_filter.h"

namespace rw::ui {

TFFilter::TFFilter(Kontext& k, QWidget* parent) : FensterBasis(k, QStringLiteral("FFilter"), 1050, parent) {
  SchliessenKnopf();
  FensterKnoepfe({{"bsSkinSpeedButton10", "Tipp mit System erstellen", FensterId::Tippen},
                  {"BAngeln", "Systeme angeln", FensterId::Main},
                  {"BAnalyse", "Zur Tipp- Analyse", FensterId::Analyse},
                  {"bsSkinSpeedButton1", "Tipps- Fusion", FensterId::Tippverw},
                  {"BLive", "Ergebnisse && Auswertung", FensterId::Live},
                  {"BFSpTagVerw", "Spieltag- Download", FensterId::SpTag},
                  {"BDruck", "Tipp in Spielscheine drucken", FensterId::Druck, Symbol::Drucker},
                  {"bsSkinSpeedButton3", "Systemverwaltung", FensterId::SysVerw, Symbol::Katalog},
                  {"BZeigen", "Abbild des Tipps", FensterId::Zeigen, Symbol::Abbild},
                  {"bsSkinSpeedButton6", "Online-Update", FensterId::Update, Symbol::Aktualisieren}});
  LeisteAbschliessen(QStringLiteral("Image5"));
  setCentralWidget(new QWidget(this));
  resize(1000, 720);
  PositionWiederherstellen();
}

}  // namespace rw::ui
