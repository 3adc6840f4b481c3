#include "ui/windows/tf_live.h"

namespace rw::ui {

TFLive::TFLive(Kontext& k, QWidget* parent) : FensterBasis(k, QStringLiteral("FLive"), 1080, parent) {
  SchliessenKnopf();
  FensterKnoepfe({{"bsSkinSpeedButton10", "Tipp mit System erstellen", FensterId::Tippen},
                  {"BAngeln", "Systeme angeln", FensterId::Main},
                  {"BAnalyse", "Zur Tipp- Analyse", FensterId::Analyse},
                  {"BFilter1", "Zu den Filtern", FensterId::Filter},
                  {"bsSkinSpeedButton1", "Tipps- Fusion", FensterId::Tippverw},
                  {"BFSpTagVerw", "Spieltag- Download", FensterId::SpTag},
                  {"BDruck", "Tipp in Spielscheine drucken", FensterId::Druck, Symbol::Drucker},
                  {"BZeigen", "Abbild des Tipps", FensterId::Zeigen, Symbol::Abbild},
                  {"bsSkinSpeedButton3", "Systemverwaltung", FensterId::SysVerw, Symbol::Katalog},
                  {"bsSkinSpeedButton6", "Online-Update", FensterId::Update, Symbol::Aktualisieren}});
  LeisteAbschliessen();
  setCentralWidget(new QWidget(this));
  resize(1000, 720);
  PositionWiederherstellen();
}

}  // namespace rw::ui
