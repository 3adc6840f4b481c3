#include "ui/windows/tf_abbild.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>

namespace rw::ui {

TFAbbild::TFAbbild(Kontext& k, QWidget* parent) : FensterBasis(k, QStringLiteral("FAbbild"), 1100, parent) {
  // Every screenshot window remembers its position under the same keys, whatever its name.
  SetPositionsName(QStringLiteral("FAbbild"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  SchliessenKnopf();
  auto* titel = new QLabel(QStringLiteral("Screenshot"), this);
  titel->setObjectName(QStringLiteral("LScreen"));
  Werkzeugleiste()->addWidget(titel);
  LeisteAbschliessen();

  // Second bar: saving, quality and copying work on a picture; the start-up window has none.
  addToolBarBreak();
  auto* zweite = addToolBar(QStringLiteral("Abbild"));
  zweite->setMovable(false);
  zweite->toggleViewAction()->setVisible(false);
  auto* speichern = new QToolButton(zweite);
  speichern->setObjectName(QStringLiteral("BSave"));
  speichern->setText(QStringLiteral("Abbild speichern..."));
  speichern->setEnabled(false);
  zweite->addWidget(speichern);
  auto* qual = new QWidget(zweite);
  qual->setObjectName(QStringLiteral("PQual"));
  auto* ql = new QHBoxLayout(qual);
  ql->setContentsMargins(8, 0, 8, 0);
  ql->addWidget(new QLabel(QStringLiteral("Bild-Qualität"), qual));
  ql->addWidget(new QLabel(QStringLiteral("-"), qual));
  auto* slider = new QSlider(Qt::Horizontal, qual);
  slider->setObjectName(QStringLiteral("Slider1"));
  slider->setRange(36, 100);
  slider->setSingleStep(1);
  slider->setValue(100);
  ql->addWidget(slider);
  ql->addWidget(new QLabel(QStringLiteral("+"), qual));
  zweite->addWidget(qual);
  auto* kopieren = new QToolButton(zweite);
  kopieren->setObjectName(QStringLiteral("bsSkinSpeedButton1"));
  kopieren->setIcon(SymbolIcon(Symbol::Abbild));
  kopieren->setToolTip(QStringLiteral("In Zwischenablage kopieren"));
  kopieren->setEnabled(false);
  zweite->addWidget(kopieren);

  auto* bild = new QLabel(this);
  bild->setObjectName(QStringLiteral("Image1"));
  setCentralWidget(bild);
  resize(400, 400 + 80);
  PositionWiederherstellen();
}

}  // namespace rw::ui
