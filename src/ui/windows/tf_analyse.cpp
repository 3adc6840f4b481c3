#include "ui/windows/tf_analyse.h"

namespace rw::ui {

TFAnalyse::TFAnalyse(Kontext& k, QWidget* parent) : FensterBasis(k, QStringLiteral("FAnalyse"), 1210, parent) {
  SchliessenKnopf();
  LeisteAbschliessen({}, QStringLiteral("bsSkinSpeedButton13"), QStringLiteral("BHilfe"));
  setCentralWidget(new QWidget(this));
  resize(760, 640);
  PositionWiederherstellen();
}

}  // namespace rw::ui
