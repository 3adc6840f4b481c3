#include "ui/windows/tf_zeigen.h"

namespace rw::ui {

TFZeigen::TFZeigen(Kontext& k, QWidget* parent) : FensterBasis(k, QStringLiteral("FZeigen"), 1100, parent) {
  SchliessenKnopf();
  LeisteAbschliessen();
  setCentralWidget(new QWidget(this));
  resize(620, 444 + Werkzeugleiste()->sizeHint().height());
  PositionWiederherstellen();
}

}  // namespace rw::ui
