#include "ui/windows/tf_druck.h"

namespace rw::ui {

TFDruck::TFDruck(Kontext& k, QWidget* parent) : FensterBasis(k, QStringLiteral("FDruck"), 1130, parent) {
  Knopf(QStringLiteral("BClose"), QStringLiteral("Schließen"), [this] { close(); });
  Rechtsbuendig();
  PinUndHilfe(QStringLiteral("bsSkinSpeedButton13"), QStringLiteral("bsSkinSpeedButton5"));
  setCentralWidget(new QWidget(this));
  resize(900, 640);
  PositionWiederherstellen(100, 70);
}

}  // namespace rw::ui
