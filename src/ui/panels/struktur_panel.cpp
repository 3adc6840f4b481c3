#include "ui/panels/struktur_panel.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/binary_io.h"
#include "core/file_io.h"
#include "core/lookup_tables.h"
#include "state/app_state.h"
#include "ui/anzeigefelder.h"
#include "ui/prompter.h"
#include "ui/qt_text.h"
#include "ui/spielschein.h"
#include "ui/symbole.h"
#include "ui/tipps_pro_spin.h"
#include "ui/werkzeugknopf.h"

namespace rw::ui {

namespace {

// The panel's width as the form has it; it grows when a field needs more.
constexpr int kStrukturBreite = 166;
// Height of the block above the slip, level with the block above the match lines.
constexpr int kKopfHoehe = 76;
// The most rows a full system can have: 13 three-ways.
constexpr std::int64_t kGroessterVollsystem = 1594323;

const QString kStrukturFilter = QStringLiteral("Tippstruktur-Datei|*.strk");

// A file dialog on the structure folder, which is made first if it is missing.
DateiDialog StrukturDialog(const QString& titel, const std::string& strkPfad) {
  const QString ordner = Text(strkPfad);
  QDir().mkpath(ordner);
  DateiDialog d;
  d.titel = titel;
  d.filter = kStrukturFilter;
  d.standardEndung = QStringLiteral("strk");
  d.startOrdner = ordner;
  return d;
}

// The eraser beside "Struktur:".
QIcon Radierer() {
  QPixmap pm(24, 24);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(12, 12);
  p.rotate(-35);
  p.setPen(QPen(QColor(40, 60, 90), 1.5));
  p.setBrush(QColor(235, 120, 140));
  p.drawRoundedRect(QRectF(-9, -5, 11, 10), 2, 2);
  p.setBrush(QColor(120, 160, 220));
  p.drawRoundedRect(QRectF(2, -5, 8, 10), 2, 2);
  return QIcon(pm);
}

}  // namespace

StrukturPanel::StrukturPanel(Kontext& k, QWidget* parent) : QWidget(parent), k_(k) {
  setObjectName(QStringLiteral("PStruktur"));
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(4);

  auto* kopf = new QWidget(this);
  kopf->setFixedHeight(kKopfHoehe);
  KopfBauen(kopf);
  v->addWidget(kopf);

  PKreuz_ = new KreuzPanel(this);
  PKreuz_->klick = [this](int x, int y) { ScheinKlick(x, y); };
  KreuzeBauen();
  v->addWidget(PKreuz_, 0, Qt::AlignHCenter);

  ZaehlerBauen();

  BVoll_ = new Werkzeugknopf(this);
  BVoll_->setObjectName(QStringLiteral("BVoll"));
  BVoll_->setText(Text(tipping::VollButtonLeer()));
  BVoll_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  BVoll_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  connect(BVoll_, &QToolButton::clicked, this, &StrukturPanel::VollGeklickt);
  v->addWidget(BVoll_);

  auto* datei = new QHBoxLayout;
  datei->addWidget(new QLabel(QStringLiteral("Datei"), this));
  LDatei2_ = Wertfeld(QStringLiteral("LDatei2"), this, true);
  datei->addWidget(LDatei2_, 1);
  v->addLayout(datei);

  auto* oeffnen = new QPushButton(QStringLiteral("Struktur öffnen..."), this);
  oeffnen->setObjectName(QStringLiteral("BOpen2"));
  connect(oeffnen, &QPushButton::clicked, this, [this] { Ausfuehren(k_.prompter, [this] { BOpen2Click(); }); });
  v->addWidget(oeffnen);
  auto* speichern = new QPushButton(QStringLiteral("Struktur speichern..."), this);
  speichern->setObjectName(QStringLiteral("BSave2"));
  connect(speichern, &QPushButton::clicked, this, [this] { Ausfuehren(k_.prompter, [this] { BSave2Click(); }); });
  v->addWidget(speichern);

  auto* tipps = new QHBoxLayout;
  tipps->addWidget(new QLabel(QStringLiteral("Tipps pro Schein"), this));
  spTipps_ = new TippsProSpin(this);
  spTipps_->setObjectName(QStringLiteral("spTipps"));
  tipps->addWidget(spTipps_);
  v->addLayout(tipps);
  v->addStretch(1);

  // As wide as the form has it, wider where the full-system counter and its caption or the
  // slip size need more (the buttons above the slip may be narrower than they would like).
  setFixedWidth(std::max({kStrukturBreite, vollZeile_->minimumSize().width(), tipps->minimumSize().width()}));
}

void StrukturPanel::KopfBauen(QWidget* kopf) {
  auto* kv = new QVBoxLayout(kopf);
  kv->setContentsMargins(0, 0, 0, 2);
  kv->setSpacing(4);
  auto* zeile = new QHBoxLayout;
  auto* struktur = new QLabel(QStringLiteral("Struktur:"), kopf);
  QFont fett = struktur->font();
  fett.setBold(true);
  struktur->setFont(fett);
  zeile->addWidget(struktur);
  auto* del = new QToolButton(kopf);
  del->setObjectName(QStringLiteral("BKreuzeDel"));
  del->setIcon(Radierer());
  del->setToolTip(QStringLiteral("Tippstruktur löschen"));
  del->setAutoRaise(true);
  connect(del, &QToolButton::clicked, this, [this] { BKreuzeDelClick(); });
  zeile->addWidget(del);
  zeile->addStretch(1);
  foto_ = new QToolButton(kopf);
  foto_->setObjectName(QStringLiteral("BFoto"));
  foto_->setIcon(SymbolIcon(Symbol::Kamera));
  foto_->setToolTip(QStringLiteral("Abbild der Tippstruktur"));
  foto_->setAutoRaise(true);
  connect(foto_, &QToolButton::clicked, this, &StrukturPanel::FotoGeklickt);
  zeile->addWidget(foto_);
  kv->addLayout(zeile);
  kv->addStretch(1);

  // The strip of quick buttons.
  auto* schnell = new QWidget(kopf);
  schnell->setObjectName(QStringLiteral("PSchnell"));
  schnell_ = schnell;
  auto* sh = new QHBoxLayout(schnell);
  sh->setContentsMargins(0, 0, 0, 0);
  sh->setSpacing(2);
  const auto schnellKnopf = [&](const char* name, const char* text, void (StrukturPanel::*f)()) {
    auto* b = new QPushButton(QString::fromLatin1(text), schnell);
    b->setObjectName(QString::fromLatin1(name));
    connect(b, &QPushButton::clicked, this, [this, f] { (this->*f)(); });
    sh->addWidget(b);
  };
  schnellKnopf("B13B", "13 x B", &StrukturPanel::B13BClick);
  schnellKnopf("B13ZW", "13 x ZW", &StrukturPanel::B13ZWClick);
  schnellKnopf("B13DW", "13 x DW", &StrukturPanel::B13DWClick);
  kv->addWidget(schnell);
}

void StrukturPanel::FotoKnoepfeZeigen(bool an) {
  schnell_->setVisible(an);
  foto_->setVisible(an);
}

void StrukturPanel::ZaehlerBauen() {
  auto* v = static_cast<QVBoxLayout*>(layout());
  auto* zahlen = new QGridLayout;
  zahlen->setHorizontalSpacing(4);
  zahlen->setVerticalSpacing(1);
  const char* titel[] = {"Bänke:", "ZW", "DW"};
  for (int c = 0; c < 3; ++c) {
    auto* l = new QLabel(QString::fromUtf8(titel[c]), this);
    l->setAlignment(Qt::AlignCenter);
    zahlen->addWidget(l, 0, c);
  }
  PB_ = Feld(QStringLiteral("PB"), QStringLiteral("0"), this);
  PZW_ = Feld(QStringLiteral("PZW"), QStringLiteral("0"), this);
  PDW_ = Feld(QStringLiteral("PDW"), QStringLiteral("0"), this);
  for (QLabel* l : {PB_, PZW_, PDW_}) {
    l->setFixedHeight(20);
    l->setMinimumWidth(Platzbedarf(l, QStringLiteral("13")));
  }
  zahlen->addWidget(PB_, 1, 0);
  zahlen->addWidget(PZW_, 1, 1);
  zahlen->addWidget(PDW_, 1, 2);
  v->addLayout(zahlen);

  auto* voll = new QHBoxLayout;
  vollZeile_ = voll;
  voll->addWidget(new QLabel(QStringLiteral("Vollsystemreihen"), this));
  PAnz_ = Feld(QStringLiteral("PAnz"), QStringLiteral("0"), this);
  PAnz_->setFixedHeight(20);
  PAnz_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  PAnz_->setIndent(4);
  PAnz_->setMinimumWidth(Platzbedarf(PAnz_, Text(tipping::VollsystemText(kGroessterVollsystem))));
  voll->addWidget(PAnz_, 1);
  v->addLayout(voll);
}

void StrukturPanel::KreuzeBauen() {
  for (int i = 1; i <= 13; ++i)
    for (int j = 1; j <= 5; ++j) {
      auto* m = new TKreuz(10 * i + j, PKreuz_);
      m->setGeometry(core::kaestenX[static_cast<std::size_t>(j)], core::kaesteny[static_cast<std::size_t>(i)], 17, 17);
      if (j <= 3)
        connect(m, &TKreuz::Klick, this, &StrukturPanel::KreuzKlickClick);
      else
        m->setCursor(Qt::ArrowCursor);
      Kreuze_[i][j] = m;
    }
  k_.state.tippen.KreuzeGebaut = true;
}

int StrukturPanel::TippsProSchein() const { return spTipps_->Reihen(); }

void StrukturPanel::MarkenZeigen() {
  for (int i = 1; i <= 13; ++i)
    for (int j = 1; j <= 5; ++j) Kreuze_[i][j]->setVisible(struktur_.Kreuz(i, j));
}

void StrukturPanel::Auswerten() {
  const QString anzahl = Text(tipping::VollsystemText(struktur_.Vollsystemreihen()));
  PAnz_->setText(anzahl);
  BVoll_->setText(Text(tipping::VollButtonText(anzahl.toStdString())));
  PZW_->setText(QString::number(struktur_.zw()));
  PDW_->setText(QString::number(struktur_.dw()));
  PB_->setText(QString::number(struktur_.Baenke()));
  emit StrukturBewertet(struktur_.Baenke(), struktur_.zw(), struktur_.dw());
}

void StrukturPanel::ZaehlerZeigen(int baenke, int zw, int dw, std::int64_t vollsystemreihen) {
  PAnz_->setText(Text(tipping::VollsystemText(vollsystemreihen)));
  PZW_->setText(QString::number(zw));
  PDW_->setText(QString::number(dw));
  PB_->setText(QString::number(baenke));
}

void StrukturPanel::KreuzVerwerten(int spiel, int kasten, bool toggle) {
  struktur_.KreuzVerwerten(spiel, kasten, toggle);
  MarkenZeigen();
  Auswerten();
}

void StrukturPanel::KreuzKlickClick(int tag) { KreuzVerwerten(tag / 10, tag % 10, true); }

void StrukturPanel::ScheinKlick(int x, int y) {
  const tipping::ScheinKlickZiel ziel = tipping::ScheinKlick(x, y);
  switch (ziel.art) {
    case tipping::ScheinKlickZiel::Art::Kreuz:
      KreuzVerwerten(ziel.spiel, ziel.kasten, true);
      break;
    case tipping::ScheinKlickZiel::Art::Hinweis:
      k_.prompter.Info(QString::fromUtf8(tipping::kMarkerHinweis));
      break;
    case tipping::ScheinKlickZiel::Art::Nichts:
      break;
  }
}

void StrukturPanel::B13BClick() {
  struktur_.AlleSetzen(true, false, false);
  MarkenZeigen();
  Auswerten();
}

void StrukturPanel::B13ZWClick() {
  struktur_.AlleSetzen(true, true, false);
  MarkenZeigen();
  Auswerten();
}

void StrukturPanel::B13DWClick() {
  struktur_.AlleSetzen(true, true, true);
  MarkenZeigen();
  Auswerten();
}

void StrukturPanel::BKreuzeDelClick() {
  struktur_.Loeschen();
  MarkenZeigen();
  for (QLabel* l : {PB_, PZW_, PDW_, PAnz_}) l->setText(QStringLiteral("0"));
  LDatei2_->clear();
  BVoll_->setText(Text(tipping::VollButtonLeer()));
}

void StrukturPanel::BOpen2Click() {
  if (PAnz_->text() != QStringLiteral("0") &&
      !k_.prompter.Frage(QStringLiteral("Die vorhandene Tippstruktur wird überschrieben.\r\r"
                                        "Soll trotzdem fortgefahren werden?")))
    return;
  DateiDialog d = StrukturDialog(QStringLiteral("Tippstruktur öffnen"), k_.state.ordner.strkPfad);
  d.mussExistieren = true;
  const DateiWahl wahl = k_.prompter.Oeffnen(d);
  if (wahl.abgebrochen()) return;
  StrukturLaden(wahl.dateien.first());
}

void StrukturPanel::StrukturLaden(const QString& datei) {
  // The file is read in full before the slip is touched: a file that cannot be read leaves the
  // structure as it was.
  const tipping::TStrukturGetippt rec = tipping::StrukturDateiLesen(datei.toStdString());
  BKreuzeDelClick();
  k_.state.tippen.StrukturGetippt = rec;
  struktur_.Laden(rec);
  MarkenZeigen();
  LDatei2_->setText(QFileInfo(datei).fileName());
  Auswerten();
}

void StrukturPanel::BSave2Click() {
  if (!struktur_.allesGekr() && !k_.prompter.Frage(QStringLiteral("Die Tippstruktur ist unvollständig.\r\r"
                                                                  "Soll sie trotzdem gespeichert werden?")))
    return;
  DateiDialog d = StrukturDialog(QStringLiteral("Tippstruktur speichern"), k_.state.ordner.strkPfad);
  d.ueberschreibenFragen = false;
  const DateiWahl wahl = k_.prompter.Speichern(d);
  if (wahl.abgebrochen()) return;
  QString datei = wahl.dateien.first();
  if (QFileInfo(datei).suffix().isEmpty()) datei += QStringLiteral(".strk");

  // Fields other than the ticks keep what the file read last in this run held.
  tipping::TStrukturGetippt rec = k_.state.tippen.StrukturGetippt;
  struktur_.Speichern(rec);
  core::DateiAtomarSchreiben(datei.toStdString(), rec.Schreiben());
  k_.state.tippen.StrukturGetippt = rec;
  LDatei2_->setText(QFileInfo(datei).fileName());
}

}  // namespace rw::ui
