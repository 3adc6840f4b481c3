#include "ui/windows/tf_tippverw.h"

namespace rw::ui {

TFTippverw::TFTippverw(Kontext& k, QWidget* parent) : FensterBasis(k, QStringLiteral("FTippverw"), 1190, parent) {
  Knopf(QStringLiteral("BClose"), QStringLiteral("Schließen"), [this] { close(); });
  FensterKnopf(QStringLiteral("bsSkinSpeedButton10"), QStringLiteral("Tipp mit System erstellen"), FensterId::Tippen);
  FensterKnopf(QStringLiteral("BAngeln"), QStringLiteral("Systeme angeln"), FensterId::Main);
  FensterKnopf(QStringLiteral("BAnalyse"), QStringLiteral("Zur Tipp- Analyse"), FensterId::Analyse);
  FensterKnopf(QStringLiteral("bsSkinSpeedButton8"), QStringLiteral("Ergebnisse && Auswertung"), FensterId::Live);
  FensterKnopf(QStringLiteral("BFSpTagVerw"), QStringLiteral("Spieltag- Download"), FensterId::SpTag);
  FensterKnopf(QStringLiteral("bsSkinSpeedButton9"), Symbol::Aktualisieren, QStringLiteral("Online-Update"), FensterId::Update);
  Rechtsbuendig();
  PinUndHilfe(QStringLiteral("bsSkinSpeedButton13"), QStringLiteral("bsSkinSpeedButton5"));
  setCentralWidget(new QWidget(this));
  resize(900, 640);
  PositionWiederherstellen();
}

}  // namespace rw::ui
