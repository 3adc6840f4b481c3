#include "ui/windows/tf_live.h"

#include "ui/panel_foto.h"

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
  // The camera beside "Auswerten": a picture of the totals area, titled with the open slip
  // (none is open yet); it leaves itself out of the picture.
  auto* summen = new QWidget(this);
  summen->setObjectName(QStringLiteral("Panel12"));
  Knopf(QStringLiteral("bsSkinSpeedButton2"), Symbol::Kamera, QStringLiteral("Abbild der Auswertung"), [this, summen] {
    auto* foto = findChild<QToolButton*>(QStringLiteral("bsSkinSpeedButton2"));
    foto->hide();
    PanelFoto(k_, summen, {}, 0, 230);
    foto->show();
  });
  LeisteAbschliessen();
  setCentralWidget(summen);
  resize(1000, 720);
  PositionWiederherstellen();
}

}  // namespace rw::ui
