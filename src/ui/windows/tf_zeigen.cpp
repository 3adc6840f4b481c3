#include "ui/windows/tf_zeigen.h"

namespace rw::ui {

TFZeigen::TFZeigen(Kontext& k, QWidget* parent) : FensterBasis(k, QStringLiteral("FZeigen"), 1100, parent) {
  Knopf(QStringLiteral("BClose"), QStringLiteral("Schließen"), [this] { close(); });
  Rechtsbuendig();
  PinUndHilfe(QStringLiteral("bsSkinSpeedButton13"), QStringLiteral("bsSkinSpeedButton5"));
  setCentralWidget(new QWidget(this));
  resize(620, 444 + Werkzeugleiste()->sizeHint().height());
  PositionWiederherstellen();
}

}  // namespace rw::ui
