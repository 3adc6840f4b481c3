#include "ui/windows/tf_sysverw.h"

namespace rw::ui {

TFSysVerw::TFSysVerw(Kontext& k, QWidget* parent) : FensterBasis(k, QStringLiteral("FSysVerw"), 1200, parent) {
  Knopf(QStringLiteral("BClose"), QStringLiteral("Schließen"), [this] { close(); });
  Rechtsbuendig();
  PinUndHilfe(QStringLiteral("bsSkinSpeedButton13"), QStringLiteral("bsSkinSpeedButton5"));
  setCentralWidget(new QWidget(this));
  setFixedSize(520, 560);
  PositionWiederherstellen();
}

}  // namespace rw::ui
