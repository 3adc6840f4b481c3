#include "ui/windows/tf_sptag.h"

namespace rw::ui {

TFspTag::TFspTag(Kontext& k, QWidget* parent) : FensterBasis(k, QStringLiteral("FspTag"), 1020, parent) {
  // A small fixed window without system buttons, captioned with the program's name alone.
  setWindowTitle(QStringLiteral("Reihenwerk"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
  SchliessenKnopf(QStringLiteral("bsSkinSpeedButton3"));
  LeisteAbschliessen();
  setCentralWidget(new QWidget(this));
  setFixedSize(260, 250 + Werkzeugleiste()->sizeHint().height());
  PositionWiederherstellen();
}

}  // namespace rw::ui
