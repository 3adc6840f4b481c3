#include "ui/windows/tf_tippen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QComboBox>
#include <QCheckBox>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "core/app_state.h"
#include "core/binary_io.h"
#include "core/file_io.h"
#include "core/lookup_tables.h"
#include "core/routines.h"
#include "matchday/quotenfaktor.h"
#include "matchday/tipp_spieltag.h"
#include "ui/grid_view.h"
#include "ui/optionen.h"
#include "ui/plattform.h"
#include "ui/prompter.h"
#include "ui/spielschein.h"
#include "ui/werkzeugknopf.h"

namespace rw::ui {

namespace {

// Column widths of the window: the match days, the slip, and the rest for systems and rows.
constexpr int kSpieltagBreite = 336;
constexpr int kStrukturBreite = 166;
// Height of the blocks above the match lines and the slip, so that both start level.
constexpr int kKopfHoehe = 80;
// A match line: frame height, and its place in the match-day panel.
constexpr int kZeileHoehe = 22;
constexpr int kZeileBreite = kSpieltagBreite - 4;
constexpr int kNrX = 0, kNrB = 16;

// Left edges and widths of the parts of a match line: number, kick-off, pairing, the three
// values. Kick-off and values take what their texts need in the font size of the lines (at
// least their widths at 8 points); the pairing takes the rest and is shortened to fit.
struct Zeilenmass {
  int zeitX, zeitB, paarungX, paarungB, quoteX, quoteB, quoteAbstand;
};
Zeilenmass Mass(const QFont& schrift) {
  const QFontMetrics fm(schrift);
  Zeilenmass m{};
  m.zeitX = kNrX + kNrB + 2;
  m.zeitB = std::max(52, fm.horizontalAdvance(QStringLiteral("Mi 20:30")) + 4);
  m.quoteB = std::max(33, fm.horizontalAdvance(QStringLiteral("88,88")) + 2);
  m.quoteAbstand = m.quoteB + 2;
  m.quoteX = kZeileBreite - 2 * m.quoteAbstand - m.quoteB;
  m.paarungX = m.zeitX + m.zeitB + 2;
  m.paarungB = m.quoteX - 2 - m.paarungX;
  return m;
}

const QString kStrukturFilter = QStringLiteral("Tippstruktur-Datei|*.strk");

QColor AlsQColor(core::Farbe f) { return QColor(core::Rot(f), core::Gruen(f), core::Blau(f)); }

QString Text(const std::string& s) { return QString::fromStdString(s); }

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

// A label that shows a long text shortened with "…" and the whole text as its tip; text()
// keeps the whole text.
class Kurztext final : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QFrame::paintEvent(e);
    QPainter p(this);
    const QRect r = contentsRect().adjusted(3, 0, -2, 0);
    const QString kurz = fontMetrics().elidedText(text(), Qt::ElideRight, r.width());
    setToolTip(kurz == text() ? QString() : text());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, kurz);
  }
};

// A panel showing one value: sunken frame, white ground, centred text (or, shortened to fit,
// left-aligned).
QLabel* Feld(const QString& name, const QString& text, QWidget* parent, bool kurz = false) {
  QLabel* l = kurz ? new Kurztext(text, parent) : new QLabel(text, parent);
  l->setObjectName(name);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setAlignment(Qt::AlignCenter);
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, Qt::white);
  p.setColor(QPalette::WindowText, Qt::black);
  l->setPalette(p);
  return l;
}

void Faerben(QLabel* l, const QColor& grund, const QColor& schrift) {
  QPalette p = l->palette();
  p.setColor(QPalette::Window, grund);
  p.setColor(QPalette::WindowText, schrift);
  l->setPalette(p);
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

// --- Tipps pro Schein ---------------------------------------------------------------------------

TippsProSpin::TippsProSpin(QWidget* parent) : QSpinBox(parent) {
  setRange(1, 6);
  setSingleStep(1);
  setValue(2);
}

QString TippsProSpin::textFromValue(int value) const {
  return QString::number(core::tippsPro[static_cast<std::size_t>(std::clamp(value, 1, 6))]);
}

int TippsProSpin::valueFromText(const QString& text) const {
  const int n = text.trimmed().toInt();
  for (int v = 1; v <= 6; ++v)
    if (core::tippsPro[static_cast<std::size_t>(v)] == n) return v;
  return value();
}

QValidator::State TippsProSpin::validate(QString& text, int&) const {
  const QString t = text.trimmed();
  if (t.isEmpty()) return QValidator::Intermediate;
  for (int v = 1; v <= 6; ++v) {
    const QString s = QString::number(core::tippsPro[static_cast<std::size_t>(v)]);
    if (s == t) return QValidator::Acceptable;
    if (s.startsWith(t)) return QValidator::Intermediate;
  }
  return QValidator::Invalid;
}

// --- The window -------------------------------------------------------------------------------

TFTippen::TFTippen(Kontext& k, QWidget* parent) : FensterBasis(k, QStringLiteral("FTippen"), 1010, parent) {
  Knopf(QStringLiteral("BClose"), QStringLiteral("Beenden"), [this] { BCloseClick(); });
  FensterKnoepfe({{"BFSpTagVerw", "Spieltag- Download", FensterId::SpTag},
                  {"BLive", "Ergebnisse && Auswertung", FensterId::Live},
                  {"BAngeln", "Systeme angeln", FensterId::Main},
                  {"BAnalyse", "Zur Tipp- Analyse", FensterId::Analyse},
                  {"BFilter1", "Zu den Filtern", FensterId::Filter},
                  {"bsSkinSpeedButton5", "Tipps- Fusion", FensterId::Tippverw},
                  {"BDruck", "Tipp in Spielscheine drucken", FensterId::Druck, Symbol::Drucker},
                  {"bsSkinSpeedButton3", "Systemverwaltung", FensterId::SysVerw, Symbol::Katalog},
                  {"BZeigen", "Abbild des Tipps", FensterId::Zeigen, Symbol::Abbild},
                  {"bsSkinSpeedButton2", "Online-Update", FensterId::Update, Symbol::Aktualisieren}});
  LeisteAbschliessen({}, QStringLiteral("bsSkinSpeedButton4"), QStringLiteral("bsSkinSpeedButton13"));
  MenueBauen();

  // The three columns; building them makes the 65 marks and the 13 match lines.
  auto* mitte = new QWidget(this);
  auto* spalten = new QHBoxLayout(mitte);
  spalten->setContentsMargins(4, 4, 4, 4);
  spalten->setSpacing(4);
  spalten->addWidget(SpieltagSpalte());
  spalten->addWidget(StrukturSpalte());
  spalten->addWidget(TippreihenSpalte(), 1);
  setCentralWidget(mitte);

  resize(918, 670 + menuBar()->sizeHint().height() + Werkzeugleiste()->sizeHint().height());
  EinstellungenLesen();
  PositionWiederherstellen();
  StartSpieltagLesen();
  FilterCombos();
  ComboSysFuellen();
  // While "Filtern nach Tippstruktur links" is on, the filters follow the structure.
  connect(this, &TFTippen::StrukturBewertet, this, [this](int baenke, int zw, int dw) {
    if (!cbAuswahl_->isChecked()) return;
    for (auto [c, wert] : {std::pair{comboBank_, baenke}, std::pair{ComboZW_, zw}, std::pair{ComboDW_, dw}}) {
      {
        const QSignalBlocker b(c);
        c->setCurrentIndex(wert < c->count() ? wert : -1);
      }
      Aktion([this, c] { comboBankChange(c); });
    }
  });
  FontJust();
}

void TFTippen::MenueBauen() {
  QMenuBar* mb = menuBar();
  const auto zeige = [this](FensterId id) { return [this, id] { Aktion([this, id] { k_.fenster.Zeigen(id); }); }; };

  QMenu* datei = mb->addMenu(QStringLiteral("Datei"));
  datei->addAction(QStringLiteral("&Beenden"), this, [this] { BCloseClick(); });

  QMenu* systeme = mb->addMenu(QStringLiteral("Systeme"));
  systeme->addAction(QStringLiteral("Systeme &angeln"), this, zeige(FensterId::Main));
  systeme->addAction(QStringLiteral("Systeme &entfernen"), this, zeige(FensterId::SysVerw));

  QMenu* tipp = mb->addMenu(QStringLiteral("Tipp"));
  tipp->addAction(QStringLiteral("Tippreihen &filtern"), this, zeige(FensterId::Filter));
  tipp->addAction(QStringLiteral("Tipp &analysieren"), this, zeige(FensterId::Analyse));
  tipp->addAction(QStringLiteral("Tippreihen f&usionieren"), this, zeige(FensterId::SpTag));
  tipp->addAction(QStringLiteral("Tipp aus&werten"), this, zeige(FensterId::Live));
  tipp->addSeparator();
  tipp->addAction(QStringLiteral("Tipp in Spielscheine &drucken"), this, zeige(FensterId::Zeigen));
  tipp->addAction(QStringLiteral("Tipp-Ab&bild erstellen"), this, zeige(FensterId::Zeigen));

  QMenu* extras = mb->addMenu(QStringLiteral("E&xtras"));
  extras->addAction(QStringLiteral("Spieltag-&Download"), this, zeige(FensterId::SpTag));

  QMenu* tools = mb->addMenu(QStringLiteral("Tools"));
  tools->addAction(QStringLiteral("&Kalender"), this, zeige(FensterId::Kalender));
  tools->addAction(QStringLiteral("Taschen&rechner"), this, [this] { TaschenrechnerClick(); });

  QMenu* hilfe = mb->addMenu(QStringLiteral("&Hilfe"));
  hilfe->addAction(QStringLiteral("&Inhalt"), this, [this] { k_.fenster.HilfeZeigen(1010); });
  hilfe->addAction(QStringLiteral("&Suchen..."), this, [this] { k_.fenster.HilfeZeigen(0); });
  hilfe->addAction(QStringLiteral("In&fo..."), this, zeige(FensterId::Info));
}

void TFTippen::TaschenrechnerClick() {
  if (!k_.plattform.TaschenrechnerStarten())
    k_.prompter.Info(QStringLiteral("Auf diesem Rechner ist kein Taschenrechner installiert."));
}

// --- Columns ------------------------------------------------------------------------------------

QWidget* TFTippen::SpieltagSpalte() {
  auto* spalte = new QWidget(this);
  spalte->setObjectName(QStringLiteral("PSpieltag"));
  spalte->setFixedWidth(kSpieltagBreite);
  auto* v = new QVBoxLayout(spalte);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(0);

  auto* kopf = new QWidget(spalte);
  kopf->setFixedHeight(kKopfHoehe);
  auto* kv = new QVBoxLayout(kopf);
  kv->setContentsMargins(2, 0, 2, 2);
  kv->setSpacing(4);
  auto* zeile1 = new QHBoxLayout;
  auto* einlesen = new QPushButton(QStringLiteral("Spieltag einlesen..."), kopf);
  einlesen->setObjectName(QStringLiteral("BSpTag"));
  connect(einlesen, &QPushButton::clicked, this, [this] { Aktion([this] { BSpTagClick(); }); });
  zeile1->addWidget(einlesen);
  zeile1->addStretch(1);
  auto* spieltag = new QLabel(QStringLiteral("Spieltag"), kopf);
  zeile1->addWidget(spieltag);
  LTag_ = Feld(QStringLiteral("LTag"), QString(), kopf);
  LTag_->setFixedSize(84, 22);
  zeile1->addWidget(LTag_);
  kv->addLayout(zeile1);

  auto* zeile2 = new QHBoxLayout;
  zeile2->addStretch(1);
  auto* schrift = new QLabel(QStringLiteral("Schrift"), kopf);
  zeile2->addWidget(schrift);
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
  spaltenTitel_[0]->setGeometry(2 + kNrX, 0, kNrB, 14);
  kv->addWidget(titel);
  v->addWidget(kopf);

  auto* panel = new QFrame(spalte);
  panel->setObjectName(QStringLiteral("PSpiele"));
  panel->setFixedHeight(13 * kZeileHoehe + 64);
  SpielzeilenBauen(panel);
  v->addWidget(panel);
  v->addStretch(1);
  return spalte;
}

void TFTippen::SpielzeilenBauen(QWidget* panel) {
  for (int i = 1; i <= 13; ++i) {
    auto* fr = new QFrame(panel);
    fr->setObjectName(QStringLiteral("frGame%1").arg(i));
    fr->setGeometry(2, 8 + (i - 1) * (kZeileHoehe + 4), kZeileBreite, kZeileHoehe);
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

void TFTippen::ZeilenAnordnen() {
  QFont f = PPaarungen_[1]->font();
  f.setBold(false);
  const Zeilenmass m = Mass(f);
  for (int i = 1; i <= 13; ++i) {
    PZeiten_[i]->setGeometry(m.zeitX, 0, m.zeitB, kZeileHoehe);
    PPaarungen_[i]->setGeometry(m.paarungX, 0, m.paarungB, kZeileHoehe);
    for (int k = 1; k <= 3; ++k)
      PQuoten_[i][k]->setGeometry(m.quoteX + (k - 1) * m.quoteAbstand, 0, m.quoteB, kZeileHoehe);
  }
  spaltenTitel_[1]->setGeometry(2 + m.zeitX, 0, m.zeitB, 14);
  spaltenTitel_[2]->setGeometry(2 + m.paarungX + 3, 0, m.paarungB, 14);
  for (int k = 0; k < 3; ++k)
    spaltenTitel_[static_cast<std::size_t>(3 + k)]->setGeometry(2 + m.quoteX + k * m.quoteAbstand, 0, m.quoteB, 14);
}

QWidget* TFTippen::StrukturSpalte() {
  auto* spalte = new QWidget(this);
  spalte->setObjectName(QStringLiteral("PStruktur"));
  spalte->setFixedWidth(kStrukturBreite);
  auto* v = new QVBoxLayout(spalte);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(4);

  auto* kopf = new QWidget(spalte);
  kopf->setFixedHeight(kKopfHoehe - 4);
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
  kv->addLayout(zeile);
  kv->addStretch(1);

  // The strip of quick buttons.
  auto* schnell = new QWidget(kopf);
  schnell->setObjectName(QStringLiteral("PSchnell"));
  auto* sh = new QHBoxLayout(schnell);
  sh->setContentsMargins(0, 0, 0, 0);
  sh->setSpacing(2);
  const auto schnellKnopf = [&](const char* name, const char* text, void (TFTippen::*f)()) {
    auto* b = new QPushButton(QString::fromLatin1(text), schnell);
    b->setObjectName(QString::fromLatin1(name));
    connect(b, &QPushButton::clicked, this, [this, f] { (this->*f)(); });
    sh->addWidget(b);
  };
  schnellKnopf("B13B", "13 x B", &TFTippen::B13BClick);
  schnellKnopf("B13ZW", "13 x ZW", &TFTippen::B13ZWClick);
  schnellKnopf("B13DW", "13 x DW", &TFTippen::B13DWClick);
  kv->addWidget(schnell);
  v->addWidget(kopf);

  PKreuz_ = new KreuzPanel(spalte);
  PKreuz_->klick = [this](int x, int y) { ScheinKlick(x, y); };
  KreuzeBauen();
  v->addWidget(PKreuz_, 0, Qt::AlignHCenter);

  // Counters.
  auto* zahlen = new QGridLayout;
  zahlen->setHorizontalSpacing(4);
  zahlen->setVerticalSpacing(1);
  const char* titel[] = {"Bänke:", "ZW", "DW"};
  for (int c = 0; c < 3; ++c) {
    auto* l = new QLabel(QString::fromUtf8(titel[c]), spalte);
    l->setAlignment(Qt::AlignCenter);
    zahlen->addWidget(l, 0, c);
  }
  PB_ = Feld(QStringLiteral("PB"), QStringLiteral("0"), spalte);
  PZW_ = Feld(QStringLiteral("PZW"), QStringLiteral("0"), spalte);
  PDW_ = Feld(QStringLiteral("PDW"), QStringLiteral("0"), spalte);
  for (QLabel* l : {PB_, PZW_, PDW_}) l->setFixedHeight(20);
  zahlen->addWidget(PB_, 1, 0);
  zahlen->addWidget(PZW_, 1, 1);
  zahlen->addWidget(PDW_, 1, 2);
  v->addLayout(zahlen);

  auto* voll = new QHBoxLayout;
  voll->addWidget(new QLabel(QStringLiteral("Vollsystemreihen"), spalte));
  PAnz_ = Feld(QStringLiteral("PAnz"), QStringLiteral("0"), spalte);
  PAnz_->setFixedHeight(20);
  PAnz_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  PAnz_->setIndent(4);
  voll->addWidget(PAnz_, 1);
  v->addLayout(voll);

  BVoll_ = new Werkzeugknopf(spalte);
  BVoll_->setObjectName(QStringLiteral("BVoll"));
  BVoll_->setText(Text(tipping::VollButtonLeer()));
  BVoll_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  BVoll_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  connect(BVoll_, &QToolButton::clicked, this, [this] { Aktion([this] { BVollClick(); }); });
  v->addWidget(BVoll_);

  auto* datei = new QHBoxLayout;
  datei->addWidget(new QLabel(QStringLiteral("Datei"), spalte));
  LDatei2_ = Feld(QStringLiteral("LDatei2"), QString(), spalte, true);
  LDatei2_->setFixedHeight(20);
  datei->addWidget(LDatei2_, 1);
  v->addLayout(datei);

  auto* oeffnen = new QPushButton(QStringLiteral("Struktur öffnen..."), spalte);
  oeffnen->setObjectName(QStringLiteral("BOpen2"));
  connect(oeffnen, &QPushButton::clicked, this, [this] { Aktion([this] { BOpen2Click(); }); });
  v->addWidget(oeffnen);
  auto* speichern = new QPushButton(QStringLiteral("Struktur speichern..."), spalte);
  speichern->setObjectName(QStringLiteral("BSave2"));
  connect(speichern, &QPushButton::clicked, this, [this] { Aktion([this] { BSave2Click(); }); });
  v->addWidget(speichern);

  auto* tipps = new QHBoxLayout;
  tipps->addWidget(new QLabel(QStringLiteral("Tipps pro Schein"), spalte));
  spTipps_ = new TippsProSpin(spalte);
  spTipps_->setObjectName(QStringLiteral("spTipps"));
  tipps->addWidget(spTipps_);
  v->addLayout(tipps);
  v->addStretch(1);
  return spalte;
}

QWidget* TFTippen::TippreihenSpalte() {
  auto* spalte = new QWidget(this);
  auto* v = new QVBoxLayout(spalte);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(4);
  // The system choice and the commands on the rows above the rows.
  v->addWidget(SystemAuswahl());
  v->addWidget(ReihenKnoepfe());

  // The tip-row grid: 15 columns of 23 pixels, row number and quota factor 40, rows 16 high.
  g1_.SetDefaultColWidth(23);
  g1_.SetDefaultRowHeight(16);
  core::G1Beschreiben(g1_, 18);
  auto* tabelle = new QWidget(spalte);
  auto* tg = new QGridLayout(tabelle);
  tg->setContentsMargins(0, 0, 0, 0);
  g1View_ = new GridView(g1_, tabelle);
  g1View_->setObjectName(QStringLiteral("G1"));
  g1View_->setFixedWidth(g1View_->GesamtBreite());
  g1View_->SetZellMaler([this](int col, int row) { return G1Zelle(col, row); });
  tg->addWidget(g1View_, 0, 0);
  // The note over the grid while a full system is held in memory only.
  Pzuviel_ = new QFrame(tabelle);
  Pzuviel_->setObjectName(QStringLiteral("Pzuviel"));
  Pzuviel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Pzuviel_->setAutoFillBackground(true);
  auto* pz = new QVBoxLayout(Pzuviel_);
  pz->setContentsMargins(24, 24, 24, 24);
  auto* hinweis = new QLabel(QStringLiteral("Die Anzahl der gebildeten Reihen ist zu hoch, um sie anzuzeigen. Sie sind "
                                            "intern gespeichert und können gefiltert werden."),
                             Pzuviel_);
  hinweis->setWordWrap(true);
  hinweis->setAlignment(Qt::AlignCenter);
  pz->addWidget(hinweis);
  QFont gross = hinweis->font();
  gross.setPointSizeF(gross.pointSizeF() + 2);
  gross.setBold(true);
  hinweis->setFont(gross);
  Pzuviel_->hide();
  tg->addWidget(Pzuviel_, 0, 0);
  v->addWidget(tabelle, 1, Qt::AlignRight);
  spalte->setFixedWidth(g1View_->GesamtBreite());
  return spalte;
}

// --- Tip structure ------------------------------------------------------------------------------

void TFTippen::KreuzeBauen() {
  for (int i = 1; i <= 13; ++i)
    for (int j = 1; j <= 5; ++j) {
      auto* m = new TKreuz(10 * i + j, PKreuz_);
      m->setGeometry(core::kaestenX[static_cast<std::size_t>(j)], core::kaesteny[static_cast<std::size_t>(i)], 17, 17);
      if (j <= 3) connect(m, &TKreuz::Klick, this, &TFTippen::KreuzKlickClick);
      else m->setCursor(Qt::ArrowCursor);
      Kreuze_[i][j] = m;
    }
  k_.state.KreuzeGebaut = true;
}

void TFTippen::MarkenZeigen() {
  for (int i = 1; i <= 13; ++i)
    for (int j = 1; j <= 5; ++j) Kreuze_[i][j]->setVisible(struktur_.Kreuz(i, j));
}

void TFTippen::Auswerten() {
  const QString anzahl = Text(tipping::VollsystemText(struktur_.Vollsystemreihen()));
  PAnz_->setText(anzahl);
  BVoll_->setText(Text(tipping::VollButtonText(anzahl.toStdString())));
  PZW_->setText(QString::number(struktur_.zw()));
  PDW_->setText(QString::number(struktur_.dw()));
  PB_->setText(QString::number(struktur_.Baenke()));
  emit StrukturBewertet(struktur_.Baenke(), struktur_.zw(), struktur_.dw());
}

void TFTippen::KreuzVerwerten(int spiel, int kasten, bool toggle) {
  struktur_.KreuzVerwerten(spiel, kasten, toggle);
  MarkenZeigen();
  Auswerten();
}

void TFTippen::KreuzKlickClick(int tag) { KreuzVerwerten(tag / 10, tag % 10, true); }

void TFTippen::ScheinKlick(int x, int y) {
  const tipping::ScheinKlickZiel ziel = tipping::ScheinKlick(x, y);
  switch (ziel.art) {
    case tipping::ScheinKlickZiel::Art::Kreuz: KreuzVerwerten(ziel.spiel, ziel.kasten, true); break;
    case tipping::ScheinKlickZiel::Art::Hinweis: k_.prompter.Info(QString::fromUtf8(tipping::kMarkerHinweis)); break;
    case tipping::ScheinKlickZiel::Art::Nichts: break;
  }
}

void TFTippen::B13BClick() {
  struktur_.AlleSetzen(true, false, false);
  MarkenZeigen();
  Auswerten();
}

void TFTippen::B13ZWClick() {
  struktur_.AlleSetzen(true, true, false);
  MarkenZeigen();
  Auswerten();
}

void TFTippen::B13DWClick() {
  struktur_.AlleSetzen(true, true, true);
  MarkenZeigen();
  Auswerten();
}

void TFTippen::BKreuzeDelClick() {
  struktur_.Loeschen();
  MarkenZeigen();
  for (QLabel* l : {PB_, PZW_, PDW_, PAnz_}) l->setText(QStringLiteral("0"));
  LDatei2_->clear();
  BVoll_->setText(Text(tipping::VollButtonLeer()));
}

void TFTippen::BOpen2Click() {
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

void TFTippen::StrukturLaden(const QString& datei) {
  // The file is read in full before the slip is touched: a file that cannot be read leaves the
  // structure as it was.
  const tipping::TStrukturGetippt rec = tipping::StrukturDateiLesen(datei.toStdString());
  BKreuzeDelClick();
  k_.state.StrukturGetippt = rec;
  struktur_.Laden(rec);
  MarkenZeigen();
  LDatei2_->setText(QFileInfo(datei).fileName());
  Auswerten();
}

void TFTippen::BSave2Click() {
  if (!struktur_.allesGekr() &&
      !k_.prompter.Frage(QStringLiteral("Die Tippstruktur ist unvollständig.\r\r"
                                        "Soll sie trotzdem gespeichert werden?")))
    return;
  DateiDialog d = StrukturDialog(QStringLiteral("Tippstruktur speichern"), k_.state.ordner.strkPfad);
  d.ueberschreibenFragen = false;
  const DateiWahl wahl = k_.prompter.Speichern(d);
  if (wahl.abgebrochen()) return;
  QString datei = wahl.dateien.first();
  if (QFileInfo(datei).suffix().isEmpty()) datei += QStringLiteral(".strk");

  // Fields other than the ticks keep what the file read last in this run held.
  tipping::TStrukturGetippt rec = k_.state.StrukturGetippt;
  struktur_.Speichern(rec);
  core::DateiAtomarSchreiben(datei.toStdString(), rec.Schreiben());
  k_.state.StrukturGetippt = rec;
  LDatei2_->setText(QFileInfo(datei).fileName());
}

// --- Match day ----------------------------------------------------------------------------------

void TFTippen::BSpTagClick() {
  DateiDialog d;
  d.titel = QStringLiteral("Spieltag öffnen");
  d.filter = QStringLiteral("Spieltag-Datei|*.sptag");
  d.standardEndung = QStringLiteral("sptag");
  d.startOrdner = QString::fromStdString(k_.state.ordner.SpielPfad);
  d.mussExistieren = true;
  const DateiWahl wahl = k_.prompter.Oeffnen(d);
  if (wahl.abgebrochen()) return;
  TippSpieltagEinlesen(wahl.dateien.first());
}

void TFTippen::TippSpieltagEinlesen(const QString& datei) {
  const QString voll = QFileInfo(datei).absoluteFilePath();
  // Read in full first: a file that cannot be read changes neither the match day held nor
  // what the window shows.
  matchday::TSpieltag sp = matchday::SpieltagDateiLesen(voll.toStdString());

  AppState& st = k_.state;
  st.amEinlesen = true;
  struct Ende {
    AppState& st;
    ~Ende() { st.amEinlesen = false; }
  } ende{st};
  const matchday::SpieltagAnzeige anz = matchday::TippSpieltagUebernehmen(st, std::move(sp), voll.toStdString());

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

  k_.optionen.SchreibeText(QStringLiteral("BeimStartEinlesen"), QStringLiteral("Spieltag"), voll);
  st.amEinlesen = false;
  matchday::QFschreiben(g1_, 14, true, st);
}

void TFTippen::StartSpieltagLesen() {
  const QString datei = k_.optionen.LeseText(QStringLiteral("BeimStartEinlesen"), QStringLiteral("Spieltag"));
  if (datei.isEmpty()) return;
  try {
    TippSpieltagEinlesen(datei);
  } catch (const std::exception& e) {
    k_.prompter.Fehler(QStringLiteral("Der zuletzt eingelesene Spieltag kann nicht wieder eingelesen werden.\r\r") +
                       QString::fromUtf8(e.what()));
  }
}

// --- Font size, settings ------------------------------------------------------------------------

void TFTippen::BFontBiggerClick() {
  if (fontx_ > 11) return;
  ++fontx_;
  FontJust();
}

void TFTippen::BFontSmallerClick() {
  if (fontx_ < 7) return;
  --fontx_;
  FontJust();
}

void TFTippen::FontJust() {
  for (int a = 1; a <= 13; ++a) {
    QList<QLabel*> labels{PZeiten_[a], PPaarungen_[a], PQuoten_[a][1], PQuoten_[a][2], PQuoten_[a][3]};
    for (QLabel* l : labels) {
      QFont f = l->font();
      f.setPointSize(fontx_);
      l->setFont(f);
    }
  }
  ZeilenAnordnen();
  BFontBigger_->setEnabled(fontx_ < 12);
  BFontSmaller_->setEnabled(fontx_ > 6);
}

void TFTippen::EinstellungenLesen() {
  if (!k_.optionen.Existiert()) return;  // font size 8, slip size as the form has it
  // A value outside the font buttons' range is taken at the nearest end of it.
  fontx_ = std::clamp(k_.optionen.LeseInt(QStringLiteral("Tippen"), QStringLiteral("Fontsize"), 8), 6, 12);
  spTipps_->setValue(k_.optionen.LeseInt(QStringLiteral("TippsPro"), QStringLiteral("Anzahl"), 3));
}

void TFTippen::closeEvent(QCloseEvent* e) {
  e->accept();
  Aktion([this] {
    k_.optionen.SchreibeInt(QStringLiteral("TippsPro"), QStringLiteral("Anzahl"), spTipps_->value());
    k_.optionen.SchreibeInt(QStringLiteral("Tippen"), QStringLiteral("Fontsize"), fontx_);
  });
  // The main window's close ends the program, whatever other windows are open.
  QApplication::quit();
}

}  // namespace rw::ui
