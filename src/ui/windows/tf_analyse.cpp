/*
 * Builds the analysis window: a file panel, three grid views over the member grids g2_ (guarantee
 * overview), g3_ (prize table) and G4_ (sign distribution), and a progress panel that lies over
 * the tables. Rows reach the check either from the main window through HauptfensterAnalysieren or
 * from a file through BOpen1Click, and both end in ReihenAnalyse. That method clears the tables
 * and runs analysis::ReihenAnalyse with a callback that moves the gauge, pumps events and reports
 * gestoppt_. It then writes either the results or the stop notice. laeuft_ blocks a second check
 * from starting while events are pumped during a running one.
 */
#include "ui/windows/tf_analyse.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "analysis/analyse_anzeige.h"
#include "core/routines.h"
#include "state/app_state.h"
#include "systems/garantie_anzeige.h"
#include "tipping/grid_routinen.h"
#include "tipping/zeichenverteilung.h"
#include "ui/anzeigefelder.h"
#include "ui/grid_model.h"
#include "ui/grid_view.h"
#include "ui/ohne_gewinn_dialog.h"
#include "ui/panel_foto.h"
#include "ui/prompter.h"
#include "ui/tippreihen_lesen.h"

namespace rw::ui {

namespace {

QLabel* Ueberschrift(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

// A check is worth a progress panel beyond about ten million row comparisons.
constexpr std::int64_t kLaufSchritte = 10000;

}  // namespace

// The check and the window's state stay apart: the constructor only builds widgets and a
// five-second timer, which hides the "stopped" notice again after a stopped check.
TFAnalyse::TFAnalyse(Kontext& k, QWidget* parent) : FensterBasis(k, QStringLiteral("FAnalyse"), 1210, parent) {
  SchliessenKnopf();
  LeisteAbschliessen({}, QStringLiteral("bsSkinSpeedButton13"), QStringLiteral("BHilfe"));
  auto* mitte = new QWidget(this);
  auto* v = new QVBoxLayout(mitte);
  v->setContentsMargins(8, 6, 8, 8);
  v->addWidget(DateiPanel());
  v->addWidget(TabellenPanel(), 1);
  setCentralWidget(mitte);
  Timer1_ = new QTimer(this);
  Timer1_->setObjectName(QStringLiteral("Timer1"));
  Timer1_->setInterval(5000);
  // The timer is started by a stopped check and stopped by its own first timeout, so the notice
  // shows once for five seconds.
  connect(Timer1_, &QTimer::timeout, this, [this] { Timer1Timer(); });
  PositionWiederherstellen();
}

// The grid views hold on to the grids, which are members: the views go first.
TFAnalyse::~TFAnalyse() { delete takeCentralWidget(); }

QWidget* TFAnalyse::DateiPanel() {
  PDatei_ = new QWidget(this);
  PDatei_->setObjectName(QStringLiteral("PDatei"));
  auto* h = new QHBoxLayout(PDatei_);
  h->setContentsMargins(0, 0, 0, 0);
  BOpen1_ = new QPushButton(QStringLiteral("Tippreihen aus Datei analysieren..."), PDatei_);
  BOpen1_->setObjectName(QStringLiteral("BOpen1"));
  connect(BOpen1_, &QPushButton::clicked, this, [this] { Aktion([this] { BOpen1Click(); }); });
  h->addWidget(BOpen1_);
  h->addSpacing(12);
  h->addWidget(new QLabel(QStringLiteral("Datei"), PDatei_));
  LDatei2_ = Wertfeld(QStringLiteral("LDatei2"), PDatei_, true);
  LDatei2_->setMinimumWidth(220);
  h->addWidget(LDatei2_, 1);
  Labbruch_ = new QLabel(QStringLiteral("Analyse wunschgemäß abgebrochen"), PDatei_);
  Labbruch_->setObjectName(QStringLiteral("Labbruch"));
  Labbruch_->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
  Labbruch_->hide();
  h->addWidget(Labbruch_);
  auto* bild = new QPushButton(QStringLiteral("Abbild"), PDatei_);
  bild->setObjectName(QStringLiteral("BAbbild"));
  bild->setToolTip(QStringLiteral("Bild des Fensterinhalts"));
  connect(bild, &QPushButton::clicked, this, [this] { Aktion([this] { BAbbildClick(); }); });
  h->addWidget(bild);
  return PDatei_;
}

void TFAnalyse::BAbbildClick() {
  // The file panel with its buttons stays out of the picture; the tables move up into its place.
  QWidget* client = centralWidget();
  PDatei_->hide();
  // activate() lays the layout out at once, so the tables have already moved into the hidden
  // panel's place when PanelFoto takes the picture.
  client->layout()->activate();
  PanelFoto(k_, client, LDatei2_->text(), 0, 85);
  PDatei_->show();
  // Lays the panel out again right away, so the window looks as before once the picture is taken.
  client->layout()->activate();
}

QWidget* TFAnalyse::TabellenPanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("PClient"));
  auto* raster = new QGridLayout(panel);
  raster->setContentsMargins(0, 0, 0, 0);
  auto* inhalt = new QWidget(panel);
  auto* g = new QGridLayout(inhalt);
  g->setContentsMargins(0, 0, 0, 0);
  g->setHorizontalSpacing(16);
  QFont fett = font();
  fett.setBold(true);
  // Builds a cell painter for a grid: a cell holding just "-" is centred, any other cell is
  // right-aligned. The grid is captured by reference, which holds because the grids are members
  // and the destructor removes the views first.
  const auto zahlen = [](const core::StringGrid& grid) {
    return [&grid](int col, int row) {
      ZellStil s;
      s.ausrichtung = grid.Cells(col, row) == "-" ? ZellStil::Ausrichtung::Mitte : ZellStil::Ausrichtung::Rechts;
      return s;
    };
  };

  // Guarantee overview.
  auto* links = new QVBoxLayout;
  links->addWidget(Ueberschrift(QStringLiteral("System-Garantieübersicht"), inhalt));
  g2View_ = new GridView(g2_, inhalt);
  g2View_->setObjectName(QStringLiteral("g2"));
  g2View_->setFont(fett);
  systems::UebersichtBeschreiben(g2_);
  g2View_->Modell()->Aktualisieren();
  g2View_->SetZellMaler([](int, int) {
    ZellStil s;
    s.ausrichtung = ZellStil::Ausrichtung::Rechts;
    return s;
  });
  g2View_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The vertical scroll bar is switched off, so its width comes off the total. The height gives
  // room for 15 rows of 18 pixels plus 8, which matches the 15 rows of g2_.
  g2View_->setFixedSize(g2View_->GesamtBreite() - g2View_->verticalScrollBar()->sizeHint().width(), 15 * 18 + 8);
  links->addWidget(g2View_);
  links->addStretch(1);
  g->addLayout(links, 0, 0);

  // Prize table, its note and the outcomes without a prize.
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(Ueberschrift(QStringLiteral("System-Gewinntabelle"), inhalt));
  g3View_ = new GridView(g3_, inhalt);
  g3View_->setObjectName(QStringLiteral("g3"));
  g3View_->setFont(fett);
  systems::GewinntabelleBeschreiben(g3_);
  g3View_->Modell()->Aktualisieren();
  g3View_->SetZellMaler(zahlen(g3_));
  // With the scroll bar always on, GesamtBreite already includes it, so the fixed width leaves no
  // horizontal scrolling. The 55 rows of g3_ scroll within a height of at least 15 rows.
  g3View_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  g3View_->setFixedWidth(g3View_->GesamtBreite());
  g3View_->setMinimumHeight(15 * 18 + 8);
  rechts->addWidget(g3View_, 1);
  // The note wraps within the width of the table.
  PHinweis_ =
      new QLabel(QStringLiteral("Die Gewinntabelle ist auf die Auswertungen für die Gewinnränge beschränkt!"), inhalt);
  PHinweis_->setWordWrap(true);
  PHinweis_->setObjectName(QStringLiteral("PHinweis"));
  PHinweis_->setStyleSheet(QStringLiteral("background: #d01010; color: white; font-weight: bold; padding: 6px;"));
  // Uses the table's width as set by setFixedWidth just above, so the word-wrapped note lines up
  // under the table.
  PHinweis_->setFixedWidth(g3View_->width());
  PHinweis_->hide();
  rechts->addWidget(PHinweis_);
  BOhneGewinn_ = new QPushButton(QStringLiteral("Ausgänge ohne Gewinn..."), inhalt);
  BOhneGewinn_->setObjectName(QStringLiteral("BOhneGewinn"));
  BOhneGewinn_->setToolTip(QStringLiteral("Die Ausgänge der Tippstruktur, bei denen keine Reihe gewinnt"));
  // Stays disabled until a check finishes unstopped without a win guarantee.
  BOhneGewinn_->setEnabled(false);
  connect(BOhneGewinn_, &QPushButton::clicked, this, [this] { Aktion([this] { OhneGewinnClick(); }); });
  rechts->addWidget(BOhneGewinn_);
  g->addLayout(rechts, 0, 1);
  // The empty third column takes all spare width, so the two tables keep their fixed widths at the
  // left.
  g->setColumnStretch(2, 1);

  // Sign distribution, coloured by the structure of the rows checked.
  auto* unten = new QVBoxLayout;
  unten->addWidget(Ueberschrift(QStringLiteral("Tippzeichenverteilung"), inhalt));
  G4View_ = new GridView(G4_, inhalt);
  G4View_->setObjectName(QStringLiteral("G4"));
  G4_.SetDefaultRowHeight(18);
  tipping::VerteilungBeschreiben(G4_, 34);
  G4View_->Modell()->Aktualisieren();
  G4View_->SetZellMaler([this](int col, int row) { return G4Zelle(col, row); });
  G4View_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  G4View_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Sized for the 4 rows of G4_ at the row height of 18 set above, with both scroll bars off.
  G4View_->setFixedSize(G4View_->GesamtBreite() - G4View_->verticalScrollBar()->sizeHint().width(), 4 * 18 + 8);
  unten->addWidget(G4View_);
  g->addLayout(unten, 1, 0, 1, 3);

  raster->addWidget(inhalt, 0, 0);
  // The progress panel shares cell 0,0 with the tables and is centred over them. It is hidden
  // until a long check shows it.
  raster->addWidget(LaufPanel(panel), 0, 0, Qt::AlignCenter);
  return panel;
}

QWidget* TFAnalyse::LaufPanel(QWidget* parent) {
  PRun_ = new QFrame(parent);
  PRun_->setObjectName(QStringLiteral("PRun"));
  PRun_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  PRun_->setAutoFillBackground(true);
  PRun_->setMinimumWidth(320);
  auto* v = new QVBoxLayout(PRun_);
  v->setContentsMargins(16, 12, 16, 12);
  v->addWidget(new QLabel(QStringLiteral("Analyse läuft..."), PRun_));
  Gauge1_ = new QProgressBar(PRun_);
  Gauge1_->setObjectName(QStringLiteral("Gauge1"));
  Gauge1_->setRange(0, 1000);
  v->addWidget(Gauge1_);
  auto* stopp = new QPushButton(QStringLiteral("Analysieren stoppen"), PRun_);
  stopp->setObjectName(QStringLiteral("BStoppen1"));
  connect(stopp, &QPushButton::clicked, this, [this] { BStoppen1Click(); });
  v->addWidget(stopp);
  PRun_->hide();
  return PRun_;
}

// The header row and column, and any column past core::kSpiele, are only centred. A game column
// takes the background of slot 3's Baenke flag, or else of its ZWe flag, or else none. Both flags
// are written by ReihenAnalyse.
ZellStil TFAnalyse::G4Zelle(int col, int row) const {
  ZellStil s;
  s.ausrichtung = ZellStil::Ausrichtung::Mitte;
  if (row < 1 || col < 1 || col > core::kSpiele) return s;
  const TippZustand& st = k_.state.tippen;
  if (st.Baenke[3][static_cast<std::size_t>(col)])
    s.hintergrund = core::RGB(0xCE, 0xFF, 0x9D);
  else if (st.ZWe[3][static_cast<std::size_t>(col)])
    s.hintergrund = core::RGB(0xD2, 0xF0, 0xFF);
  return s;
}

void TFAnalyse::Aktualisieren() {
  g2View_->Modell()->Aktualisieren();
  g3View_->Modell()->Aktualisieren();
  G4View_->Modell()->Aktualisieren();
  // G4's colours come from the tip state rather than from the grid's text, so its viewport is
  // repainted explicitly as well.
  G4View_->viewport()->update();
}

void TFAnalyse::HauptfensterAnalysieren(const std::vector<core::Reihe>& reihen) {
  if (laeuft_) return;
  LDatei2_->clear();
  k_.fenster.Zeigen(FensterId::Analyse);
  // Lets the newly shown window paint before the check takes over the event loop.
  QApplication::processEvents();
  ReihenAnalyse(reihen);
}

void TFAnalyse::ReihenAnalyse(const std::vector<core::Reihe>& reihen) {
  if (laeuft_) return;
  // Set before anything else, so a click that the progress callback's event pumping delivers
  // cannot start a second check.
  laeuft_ = true;
  gestoppt_ = false;
  BOpen1_->setEnabled(false);
  analysis::TabellenLeeren(g2_, g3_);
  PHinweis_->hide();
  BOhneGewinn_->setEnabled(false);
  ohneGewinn_.clear();
  Aktualisieren();
  // The progress panel only for checks of more than about ten million row comparisons.
  TippZustand& tipp = k_.state.tippen;
  // When the main window's full system is checked, n is 0 and the panel never shows, since the
  // answer comes from the table. Otherwise n is the number of outcomes of the rows' structure.
  // Example: 2000 rows × 6561 outcomes / 1000 = 13122 > 10000, so the panel shows; 1000 rows give
  // 6561, so it does not.
  const std::int64_t n = tipp.VSysGarantieNr > 0 ? 0 : analysis::StrukturErfassen(reihen).Ausgaenge();
  const bool panel = static_cast<std::int64_t>(reihen.size()) * n / 1000 > kLaufSchritte;
  if (panel) {
    Gauge1_->setValue(0);
    PRun_->show();
    PRun_->raise();
    QApplication::processEvents();
  }
  analysis::Analyse a;
  try {
    // promille runs over the gauge's 0–1000 range. The events pumped here let the stop button be
    // clicked mid-check, and returning false asks the check to stop.
    a = analysis::ReihenAnalyse(reihen, tipp.VSysGarantieNr, [this](int promille) {
      Gauge1_->setValue(promille);
      QApplication::processEvents();
      return !gestoppt_;
    });
  } catch (...) {
    PRun_->hide();
    BOpen1_->setEnabled(true);
    laeuft_ = false;
    throw;
  }
  PRun_->hide();

  // Slot 3's flags and the sign distribution are written even for a stopped check. The two tables
  // were emptied at the start and stay empty in that case.
  tipp.Baenke[3] = a.struktur.Baenke;
  tipp.ZWe[3] = a.struktur.ZWe;
  tipping::VerteilungSchreiben(a.verteilung, G4_);
  if (a.abgebrochen) {
    Labbruch_->show();
    Timer1_->start();
    // Cleared here so that the next check does not stop at once.
    gestoppt_ = false;
  } else {
    analysis::ErgebnisSchreiben(g2_, g3_, a);
    SystemFensterZustand& st = k_.state.system;
    st.NiedrRang = a.garantie.NiedrRang;
    st.HochRang = a.garantie.HochRang;
    st.GewGar = a.garantie.GewGar;
    PHinweis_->setVisible(a.Hinweis());
    ohneGewinn_ = std::move(a.ohneGewinn);
    // The list of outcomes without a prize is offered only when a win is not guaranteed.
    BOhneGewinn_->setEnabled(!a.garantie.GewGar);
  }
  Aktualisieren();
  BOpen1_->setEnabled(true);
  laeuft_ = false;
}

void TFAnalyse::BOpen1Click() {
  if (laeuft_) return;
  const QString ordner = QString::fromStdString(k_.state.ordner.ScheinPfad);
  DateiDialog d;
  d.titel = QStringLiteral("Tippreihendatei öffnen");
  d.filter = QStringLiteral("Reihen im Text-Format|*.txt|Reihen im CSV-Format|*.csv");
  d.standardEndung = QStringLiteral("txt");
  d.startOrdner = ordner;
  d.mussExistieren = true;
  const DateiWahl wahl = k_.prompter.Oeffnen(d);
  if (wahl.abgebrochen()) return;
  const QString datei = wahl.dateien.first();
  // A file that cannot be read as tip rows shows the reader's message; the window keeps the
  // results it shows.
  core::StringGrid grid(14, 2);
  // Either a failed read or a grid without rows leaves the shown results as they are.
  if (!SpielscheinToGrid(k_, grid, datei, 13, true) || grid.IstLeer()) return;
  std::vector<core::Reihe> reihen;
  // Row 0 of the grid holds the headings, so a grid of RowCount rows holds RowCount − 1 tip rows.
  reihen.reserve(static_cast<std::size_t>(grid.RowCount() - 1));
  for (int r = 1; r < grid.RowCount(); ++r) reihen.push_back(*tipping::ReiheAusGrid(grid, r));
  LDatei2_->setText(QFileInfo(datei).fileName());
  // The rows of a file are never the main window's full system: the table is asked by shape.
  k_.state.tippen.VSysGarantieNr = 0;
  ReihenAnalyse(reihen);
}

void TFAnalyse::BStoppen1Click() {
  // Only sets the flag. The progress callback reads it at its next step and returns false.
  gestoppt_ = true;
  QApplication::processEvents();
}

void TFAnalyse::Timer1Timer() {
  Labbruch_->hide();
  // Stopping the timer makes it hide the notice once and not fire again.
  Timer1_->stop();
}

void TFAnalyse::OhneGewinnClick() {
  // Public callers may come here while the button is disabled, before any finished check has a
  // list.
  if (!BOhneGewinn_->isEnabled()) return;
  // Deletes any earlier dialog, so at most one list of this window is open at a time.
  delete ohneGewinnDialog_;
  ohneGewinnDialog_ = new OhneGewinnDialog(k_, ohneGewinn_, this);
  ohneGewinnDialog_->show();
}

}  // namespace rw::ui
