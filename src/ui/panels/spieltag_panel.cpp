#include "ui/panels/spieltag_panel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "matchday/tipp_spieltag.h"
#include "ui/anzeigefelder.h"
#include "ui/qt_text.h"

namespace rw::ui {

namespace {

// The panel's width as the form has it; it grows when a line needs more.
constexpr int kSpieltagBreite = 336;
// Height of the block above the match lines, level with the block above the slip.
constexpr int kKopfHoehe = 80;
// A match line: least frame height; number column; gaps between the parts.
constexpr int kZeileHoehe = 22;
constexpr int kNrX = 0, kNrB = 16;
constexpr int kLuecke = 2;
// The match lines sit 2 pixels inside the panel on either side.
constexpr int kZeileRand = 2;

// The widest texts the kick-off and tendency fields hold: kick-offs of any weekday, a score,
// and a tendency of 100 %.
const QStringList kZeitMuster = {QStringLiteral("Mo 00:00"), QStringLiteral("Mi 00:00"), QStringLiteral("Do 00:00"),
                                 QStringLiteral("So 00:00"), QStringLiteral("00 : 00")};
const QString kQuoteMuster = QStringLiteral("100,00");

// Left edges and widths of the parts of a match line: number, kick-off, pairing, the three
// values. Kick-off and values take what their texts need in the font size of the lines; the
// pairing takes the rest of the line.
struct Zeilenmass {
  int hoehe, nrB, zeitX, zeitB, paarungX, paarungB, quoteX, quoteB, quoteAbstand;
};

}  // namespace

SpieltagPanel::SpieltagPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PSpieltag"));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(0);

  auto* kopf = new QWidget(this);
  kopf->setFixedHeight(kKopfHoehe);
  KopfBauen(kopf);
  v->addWidget(kopf);

  PSpiele_ = new QFrame(this);
  PSpiele_->setObjectName(QStringLiteral("PSpiele"));
  SpielzeilenBauen(PSpiele_);
  v->addWidget(PSpiele_);
  v->addStretch(1);
  FontJust();
}

void SpieltagPanel::KopfBauen(QWidget* kopf) {
  auto* kv = new QVBoxLayout(kopf);
  kv->setContentsMargins(2, 0, 2, 2);
  kv->setSpacing(4);
  auto* zeile1 = new QHBoxLayout;
  auto* einlesen = new QPushButton(QStringLiteral("Spieltag einlesen..."), kopf);
  einlesen->setObjectName(QStringLiteral("BSpTag"));
  connect(einlesen, &QPushButton::clicked, this, &SpieltagPanel::EinlesenGeklickt);
  zeile1->addWidget(einlesen);
  zeile1->addStretch(1);
  zeile1->addWidget(new QLabel(QStringLiteral("Spieltag"), kopf));
  LTag_ = Feld(QStringLiteral("LTag"), QString(), kopf);
  LTag_->setFixedSize(std::max(84, Platzbedarf(LTag_, QStringLiteral("88.88.8888"))), 22);
  zeile1->addWidget(LTag_);
  kv->addLayout(zeile1);

  auto* zeile2 = new QHBoxLayout;
  zeile2->addStretch(1);
  zeile2->addWidget(new QLabel(QStringLiteral("Schrift"), kopf));
  BFontSmaller_ = new QToolButton(kopf);
  BFontSmaller_->setObjectName(QStringLiteral("BFontSmaller"));
  BFontSmaller_->setText(QStringLiteral("A−"));
  BFontSmaller_->setToolTip(QStringLiteral("Schrift kleiner"));
  connect(BFontSmaller_, &QToolButton::clicked, this, [this] { BFontSmallerClick(); });
  BFontBigger_ = new QToolButton(kopf);
  BFontBigger_->setObjectName(QStringLiteral("BFontBigger"));
  BFontBigger_->setText(QStringLiteral("A+"));
  BFontBigger_->setToolTip(QStringLiteral("Schrift größer"));
  connect(BFontBigger_, &QToolButton::clicked, this, [this] { BFontBiggerClick(); });
  zeile2->addWidget(BFontSmaller_);
  zeile2->addWidget(BFontBigger_);
  kv->addLayout(zeile2);

  // Column headings, level with the parts of the match lines below.
  auto* titel = new QWidget(kopf);
  titel->setFixedHeight(14);
  QFont klein = titel->font();
  klein.setPointSize(7);
  const char* titelText[] = {"Nr", "Anpfiff", "Paarung", "1", "0", "2"};
  for (int t = 0; t < 6; ++t) {
    auto* l = new QLabel(QString::fromLatin1(titelText[t]), titel);
    l->setFont(klein);
    l->setAlignment((t == 2 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignBottom);
    spaltenTitel_[static_cast<std::size_t>(t)] = l;
  }
  spaltenTitel_[0]->setGeometry(kZeileRand + kNrX, 0, kNrB, 14);
  kv->addWidget(titel);
}

void SpieltagPanel::SpielzeilenBauen(QWidget* panel) {
  for (int i = 1; i <= 13; ++i) {
    auto* fr = new QFrame(panel);
    fr->setObjectName(QStringLiteral("frGame%1").arg(i));
    auto* nr = new QLabel(QString::number(i), fr);
    nr->setObjectName(QStringLiteral("PNr"));
    nr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = nr->font();
    f.setBold(true);
    nr->setFont(f);
    nr->setGeometry(kNrX, 0, kNrB, kZeileHoehe);

    PZeiten_[i] = Feld(QStringLiteral("PZeit"), QString(), fr);
    PPaarungen_[i] = Feld(QStringLiteral("PPaarung"), QString(), fr, true);
    for (int k = 1; k <= 3; ++k) PQuoten_[i][k] = Feld(QStringLiteral("PQ%1").arg(k), QString(), fr);
    frGame_[i] = fr;
  }
}

namespace {

// The measures of a line of the given width for the fields as they are now.
Zeilenmass Mass(const std::array<QLabel*, 14>& zeiten, const std::array<QLabel*, 14>& paarungen,
                const std::array<std::array<QLabel*, 4>, 14>& quoten, int zeilenBreite) {
  QFont f = paarungen[1]->font();
  f.setBold(false);
  QFont fett = f;
  fett.setBold(true);
  const QFontMetrics fm(f), fmFett(fett);
  Zeilenmass m{};
  m.hoehe = std::max(kZeileHoehe, fm.height() + 4);
  // The kick-off field may show a score in bold and in its own size: what it shows counts too.
  int zeit = 0;
  for (const QString& t : kZeitMuster)
    zeit = std::max({zeit, Platzbedarf(zeiten[1], fm, t), Platzbedarf(zeiten[1], fmFett, t)});
  for (int i = 1; i <= 13; ++i) zeit = std::max(zeit, Platzbedarf(zeiten[i], zeiten[i]->text()));
  // The match numbers stand bold in the line's own font: "13" must fit at every size.
  QFont nrSchrift = zeiten[1]->parentWidget()->font();
  nrSchrift.setBold(true);
  m.nrB = std::max(kNrB, QFontMetrics(nrSchrift).horizontalAdvance(QStringLiteral("13")) + 2);
  m.zeitX = kNrX + m.nrB + kLuecke;
  m.zeitB = std::max(52, zeit);
  m.quoteB = std::max(33, Platzbedarf(quoten[1][1], fm, kQuoteMuster));
  m.quoteAbstand = m.quoteB + kLuecke;
  m.quoteX = zeilenBreite - 2 * m.quoteAbstand - m.quoteB;
  m.paarungX = m.zeitX + m.zeitB + kLuecke;
  m.paarungB = m.quoteX - kLuecke - m.paarungX;
  return m;
}

}  // namespace

int SpieltagPanel::Mindestbreite() const {
  // A line with no room for the pairing, widened by what the longest pairing needs.
  const Zeilenmass m = Mass(PZeiten_, PPaarungen_, PQuoten_, 0);
  int paarung = 0;
  for (int i = 1; i <= 13; ++i) paarung = std::max(paarung, Platzbedarf(PPaarungen_[i], PPaarungen_[i]->text()));
  return std::max(kSpieltagBreite, paarung - m.paarungB + 2 * kZeileRand);
}

QSize SpieltagPanel::sizeHint() const { return {Mindestbreite(), QWidget::sizeHint().height()}; }

QSize SpieltagPanel::minimumSizeHint() const { return {Mindestbreite(), QWidget::minimumSizeHint().height()}; }

void SpieltagPanel::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  ZeilenAnordnen();
}

void SpieltagPanel::ZeilenAnordnen() {
  const int zeilenBreite = std::max(width(), Mindestbreite()) - 2 * kZeileRand;
  const Zeilenmass m = Mass(PZeiten_, PPaarungen_, PQuoten_, zeilenBreite);
  PSpiele_->setFixedHeight(13 * m.hoehe + 64);
  for (int i = 1; i <= 13; ++i) {
    frGame_[i]->setGeometry(kZeileRand, 8 + (i - 1) * (m.hoehe + 4), zeilenBreite, m.hoehe);
    if (auto* nr = frGame_[i]->findChild<QLabel*>(QStringLiteral("PNr"))) nr->setGeometry(kNrX, 0, m.nrB, m.hoehe);
    PZeiten_[i]->setGeometry(m.zeitX, 0, m.zeitB, m.hoehe);
    PPaarungen_[i]->setGeometry(m.paarungX, 0, m.paarungB, m.hoehe);
    for (int k = 1; k <= 3; ++k) PQuoten_[i][k]->setGeometry(m.quoteX + (k - 1) * m.quoteAbstand, 0, m.quoteB, m.hoehe);
  }
  spaltenTitel_[0]->setGeometry(kZeileRand + kNrX, 0, m.nrB, 14);
  spaltenTitel_[1]->setGeometry(kZeileRand + m.zeitX, 0, m.zeitB, 14);
  spaltenTitel_[2]->setGeometry(kZeileRand + m.paarungX + 3, 0, m.paarungB, 14);
  for (int k = 0; k < 3; ++k)
    spaltenTitel_[static_cast<std::size_t>(3 + k)]->setGeometry(kZeileRand + m.quoteX + k * m.quoteAbstand, 0, m.quoteB,
                                                                14);
}

void SpieltagPanel::Anzeigen(const matchday::SpieltagAnzeige& anz) {
  const QColor grund = Qt::white;
  for (int a = 1; a <= 13; ++a) {
    const matchday::SpielAnzeige& z = anz.spiel[static_cast<std::size_t>(a)];
    PPaarungen_[a]->setText(Text(z.paarung));
    for (int k = 1; k <= 3; ++k) {
      QLabel* q = PQuoten_[a][k];
      q->setText(Text(z.quote[static_cast<std::size_t>(k)]));
      const int c = z.klasse[static_cast<std::size_t>(k)];
      if (c > 0)
        Faerben(q, AlsQColor(core::defABCCol[static_cast<std::size_t>(c)]),
                AlsQColor(core::defABCfont[static_cast<std::size_t>(c)]));
      else
        Faerben(q, grund, Qt::black);
    }
    QLabel* zeit = PZeiten_[a];
    Faerben(zeit, z.zeitGefaerbt ? AlsQColor(z.zeitFarbe) : grund, Qt::black);
    QFont f = zeit->font();
    f.setPointSize(z.zeitGroesse);
    f.setBold(z.zeitFett);
    zeit->setFont(f);
    zeit->setText(Text(z.zeit));
  }
  LTag_->setText(Text(anz.datum));
  // Longer pairings may need a wider panel.
  updateGeometry();
  ZeilenAnordnen();
}

void SpieltagPanel::SetFontx(int punkte) {
  fontx_ = std::clamp(punkte, 6, 12);
  FontJust();
}

void SpieltagPanel::BFontBiggerClick() {
  if (fontx_ > 11) return;
  ++fontx_;
  FontJust();
}

void SpieltagPanel::BFontSmallerClick() {
  if (fontx_ < 7) return;
  --fontx_;
  FontJust();
}

void SpieltagPanel::FontJust() {
  for (int a = 1; a <= 13; ++a) {
    for (QLabel* l : {PZeiten_[a], PPaarungen_[a], PQuoten_[a][1], PQuoten_[a][2], PQuoten_[a][3]}) {
      QFont f = l->font();
      f.setPointSize(fontx_);
      l->setFont(f);
    }
  }
  updateGeometry();
  ZeilenAnordnen();
  BFontBigger_->setEnabled(fontx_ < 12);
  BFontSmaller_->setEnabled(fontx_ > 6);
}

}  // namespace rw::ui
