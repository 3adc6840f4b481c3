#include "ui/windows/tf_sysverw.h"

namespace rw::ui {

TFSysVerw::TFSysVerw(Kontext& k, QWidget* parent) : FensterBasis(k, QStringLiteral("FSysVerw"), 1200, parent) {
  SchliessenKnopf();
  LeisteAbschliessen();
  setCentralWidget(new QWidget(this));
  setFixedSize(520, 560);
  PositionWiederherstellen();
}

}  // namespace rw::ui
