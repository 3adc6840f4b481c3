#include "ui/windows/tf_druck.h"

namespace rw::ui {

TFDruck::TFDruck(Kontext& k, QWidget* parent) : FensterBasis(k, QStringLiteral("FDruck"), 1130, parent) {
  SchliessenKnopf();
  LeisteAbschliessen();
  setCentralWidget(new QWidget(this));
  resize(900, 640);
  PositionWiederherstellen(100, 70);
}

}  // namespace rw::ui
