#include "ui/windows/tf_abbild.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSlider>

#include "state/app_state.h"
#include "ui/optionen.h"
#include "ui/prompter.h"
#include "ui/symbole.h"

namespace rw::ui {

namespace {
constexpr int kLeiste = extras::kLeistenHoehe / 2;
}

TFAbbild::TFAbbild(Kontext& k, QWidget* parent) : FensterBasis(k, QStringLiteral("FAbbild"), 1100, parent) {
  // Every screenshot window remembers its position under the same keys, whatever its name.
  SetPositionsName(QStringLiteral("FAbbild"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  SchliessenKnopf();
  BClose_ = findChild<QToolButton*>(QStringLiteral("BClose"));
  LScreen_ = new QLabel(QStringLiteral("Screenshot"), this);
  LScreen_->setObjectName(QStringLiteral("LScreen"));
  aLScreen_ = Werkzeugleiste()->addWidget(LScreen_);
  Rechtsbuendig();
  // The pin and help buttons sit in a panel of their own, hidden for the narrowest pictures.
  PQual2_ = new QWidget(Werkzeugleiste());
  PQual2_->setObjectName(QStringLiteral("PQual2"));
  auto* pl = new QHBoxLayout(PQual2_);
  pl->setContentsMargins(0, 0, 0, 0);
  pl->setSpacing(0);
  const auto pinUndHilfe = [&](const char* name, Symbol s, const char* hinweis, void (FensterBasis::*f)()) {
    auto* b = new QToolButton(PQual2_);
    b->setObjectName(QLatin1String(name));
    b->setAutoRaise(true);
    b->setIcon(SymbolIcon(s));
    b->setToolTip(QString::fromUtf8(hinweis));
    connect(b, &QToolButton::clicked, this, [this, f] { (this->*f)(); });
    pl->addWidget(b);
  };
  pinUndHilfe("bsSkinSpeedButton13", Symbol::Pin, "Fensterposition merken", &FensterBasis::PinClick);
  pinUndHilfe("bsSkinSpeedButton5", Symbol::Hilfe, "Hilfe", &FensterBasis::HilfeClick);
  aPQual2_ = Werkzeugleiste()->addWidget(PQual2_);
  Werkzeugleiste()->setFixedHeight(kLeiste);

  // Second bar: saving, quality and copying work on a picture; the start-up window has none.
  addToolBarBreak();
  auto* zweite = addToolBar(QStringLiteral("Abbild"));
  zweite->setObjectName(QStringLiteral("Abbildleiste"));
  zweite->setMovable(false);
  zweite->setFloatable(false);
  zweite->toggleViewAction()->setVisible(false);
  zweite->setFixedHeight(kLeiste);
  auto* speichern = new QToolButton(zweite);
  speichern->setObjectName(QStringLiteral("BSave"));
  speichern->setText(QStringLiteral("Abbild speichern..."));
  connect(speichern, &QToolButton::clicked, this, [this] { Aktion([this] { BSaveClick(); }); });
  zweite->addWidget(speichern);
  PQual_ = new QWidget(zweite);
  PQual_->setObjectName(QStringLiteral("PQual"));
  auto* ql = new QHBoxLayout(PQual_);
  ql->setContentsMargins(8, 0, 8, 0);
  ql->addWidget(new QLabel(QStringLiteral("Bild-Qualität"), PQual_));
  ql->addWidget(new QLabel(QStringLiteral("-"), PQual_));
  slider1_ = new QSlider(Qt::Horizontal, PQual_);
  slider1_->setObjectName(QStringLiteral("Slider1"));
  slider1_->setRange(extras::kQualitaetMin, extras::kQualitaetMax);
  slider1_->setSingleStep(1);
  slider1_->setValue(extras::kQualitaetMax);
  ql->addWidget(slider1_);
  ql->addWidget(new QLabel(QStringLiteral("+"), PQual_));
  aPQual_ = zweite->addWidget(PQual_);
  auto* abstand = new QWidget(zweite);
  abstand->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  zweite->addWidget(abstand);
  auto* kopieren = new QToolButton(zweite);
  kopieren->setObjectName(QStringLiteral("bsSkinSpeedButton1"));
  kopieren->setAutoRaise(true);
  kopieren->setIcon(SymbolIcon(Symbol::Abbild));
  kopieren->setToolTip(QStringLiteral("In Zwischenablage kopieren"));
  connect(kopieren, &QToolButton::clicked, this, [this] { Aktion([this] { KopierenClick(); }); });
  zweite->addWidget(kopieren);

  Image1_ = new QLabel(this);
  Image1_->setObjectName(QStringLiteral("Image1"));
  Image1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  Image1_->setAutoFillBackground(true);
  setCentralWidget(Image1_);
  resize(400, 400 + extras::kLeistenHoehe);
  PositionWiederherstellen();

  // The folder proposed for saving: the one saved to last, else the pictures folder.
  if (k_.optionen.Existiert()) fn0_ = k_.optionen.LeseText(QStringLiteral("Abbild"), QStringLiteral("Pfad"));
  if (fn0_.isEmpty()) {
    fn0_ = QString::fromStdString(k_.state.ordner.ShotPfad);
    // Not reported when it fails: the dialog then opens in its default folder.
    QDir().mkpath(fn0_);
  }
}

void TFAbbild::BildZeigen(const QImage& bild, const extras::FotoMasse& m) {
  bild_ = bild;
  BClose_->setFixedWidth(m.schliessenBreite);
  // A tool bar shows a widget through its action.
  aLScreen_->setVisible(m.titelZeigen);
  aPQual_->setVisible(m.qualitaetZeigen);
  aPQual2_->setVisible(m.pinZeigen);
  Image1_->setPixmap(QPixmap::fromImage(bild_));
  // The client area: the two bars and the picture, nothing else.
  setMinimumSize(0, 0);
  resize(m.clientBreite, m.clientHoehe);
}

extras::RgbBild RgbAusBild(const QImage& bild) {
  const QImage rgb = bild.convertToFormat(QImage::Format_RGB888);
  extras::RgbBild b{rgb.width(), rgb.height(), {}};
  const std::size_t zeile = static_cast<std::size_t>(rgb.width()) * 3;
  b.rgb.resize(zeile * static_cast<std::size_t>(rgb.height()));
  // Qt pads its rows to 4 bytes; the encoder wants them packed.
  for (int y = 0; y < rgb.height(); ++y)
    std::copy_n(rgb.constScanLine(y), zeile, b.rgb.data() + zeile * static_cast<std::size_t>(y));
  return b;
}

void TFAbbild::BSaveClick() {
  if (bild_.isNull()) {
    k_.prompter.Fehler(QStringLiteral("Kein Bild im Speicher"));
    return;
  }
  DateiDialog d;
  d.titel = QStringLiteral("Abbildung speichern");
  d.filter = QStringLiteral("Abbildungen|*.jpg");
  d.standardEndung = QStringLiteral("jpg");
  d.startOrdner = fn0_;
  d.vorschlag = windowTitle();
  const DateiWahl wahl = k_.prompter.Speichern(d);
  if (wahl.abgebrochen()) return;
  const QString datei =
      QString::fromStdString(extras::JpgName(QDir::toNativeSeparators(wahl.dateien.first()).toStdString()));
  extras::JpegSchreiben(RgbAusBild(bild_), slider1_->value(), datei.toStdString());
  // Remembered only once the file is written.
  fn0_ = QDir::toNativeSeparators(QFileInfo(datei).absolutePath() + QLatin1Char('/'));
  k_.optionen.SchreibeText(QStringLiteral("Abbild"), QStringLiteral("Pfad"), fn0_);
}

void TFAbbild::KopierenClick() {
  if (!bild_.isNull()) QApplication::clipboard()->setImage(bild_);
}

}  // namespace rw::ui
