#include "ui/windows/tf_filter.h"

namespace rw::ui {

TFFilter::TFFilter(Kontext& k, QWidget* parent) : FensterBasis(k, QStringLiteral("FFilter"), 1050, parent) {
  Knopf(QStringLiteral("BClose"), QStringLiteral("Schließen"), [this] { close(); });
  FensterKnopf(QStringLiteral("bsSkinSpeedButton10"), QStringLiteral("Tipp mit System erstellen"), FensterId::Tippen);
  FensterKnopf(QStringLiteral("BAngeln"), QStringLiteral("Systeme angeln"), FensterId::Main);
  FensterKnopf(QStringLiteral("BAnalyse"), QStringLiteral("Zur Tipp- Analyse"), FensterId::Analyse);
  FensterKnopf(QStringLiteral("bsSkinSpeedButton1"), QStringLiteral("Tipps- Fusion"), FensterId::Tippverw);
  FensterKnopf(QStringLiteral("BLive"), QStringLiteral("Ergebnisse && Auswertung"), FensterId::Live);
  FensterKnopf(QStringLiteral("BFSpTagVerw"), QStringLiteral("Spieltag- Download"), FensterId::SpTag);
  FensterKnopf(QStringLiteral("BDruck"), Symbol::Drucker, QStringLiteral("Tipp in Spielscheine drucken"), FensterId::Druck);
  FensterKnopf(QStringLiteral("bsSkinSpeedButton3"), Symbol::Katalog, QStringLiteral("Systemverwaltung"), FensterId::SysVerw);
  FensterKnopf(QStringLiteral("BZeigen"), Symbol::Abbild, QStringLiteral("Abbild des Tipps"), FensterId::Zeigen);
  FensterKnopf(QStringLiteral("bsSkinSpeedButton6"), Symbol::Aktualisieren, QStringLiteral("Online-Update"), FensterId::Update);
  Rechtsbuendig();
  Banner(QStringLiteral("Image5"));
  PinUndHilfe(QStringLiteral("bsSkinSpeedButton13"), QStringLiteral("bsSkinSpeedButton5"));
  setCentralWidget(new QWidget(this));
  resize(1000, 720);
  PositionWiederherstellen();
}

}  // namespace rw::ui
