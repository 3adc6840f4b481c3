/*
 * Builds the update window: a close button and toolbar, then one label with the installed version
 * from core::kVersion as its whole content, sized and placed at its stored position.
 */
#include "ui/windows/tf_update.h"

#include <QLabel>

#include "core/version.h"

namespace rw::ui {

TFUpdate::TFUpdate(Kontext& k, QWidget* parent) : FensterBasis(k, QStringLiteral("FUpdate"), 1010, parent) {
  SchliessenKnopf();
  LeisteAbschliessen();
  auto* version = new QLabel(QStringLiteral("Installierte Version: ") + QLatin1String(core::kVersion), this);
  version->setObjectName(QStringLiteral("LVersion"));
  version->setMargin(16);
  version->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  setCentralWidget(version);
  resize(420, 220);
  PositionWiederherstellen(100, 70);
}

}  // namespace rw::ui
