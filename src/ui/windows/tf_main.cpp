#include "ui/windows/tf_main.h"

namespace rw::ui {

TFMain::TFMain(Kontext& k, QWidget* parent) : FensterBasis(k, QStringLiteral("FMain"), 1180, parent) {
  Knopf(QStringLiteral("BClose"), QStringLiteral("Schließen"), [this] { close(); });
  FensterKnopf(QStringLiteral("BLive"), QStringLiteral("Ergebnisse && Auswertung"), FensterId::Live);
  FensterKnopf(QStringLiteral("BFSpTagVerw"), QStringLiteral("Spieltag- Download"), FensterId::SpTag);
  FensterKnopf(QStringLiteral("BTippen"), QStringLiteral("Tipp mit System erstellen"), FensterId::Tippen);
  FensterKnopf(QStringLiteral("BSysVerw"), QStringLiteral("Systeme entfernen"), FensterId::SysVerw);
  Rechtsbuendig();
  Banner(QStringLiteral("ImageBanner"));
  PinUndHilfe(QStringLiteral("bsSkinSpeedButton13"), QStringLiteral("bsSkinSpeedButton5"));
  setCentralWidget(new QWidget(this));
  resize(960, 680);
  PositionWiederherstellen();
}

}  // namespace rw::ui
