#include "ui/windows/tf_main.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/number_text.h"
#include "core/routines.h"
#include "state/app_state.h"
#include "systems/garantie_anzeige.h"
#include "systems/katalog.h"
#include "systems/roh_eingabe.h"
#include "systems/rohsystem.h"
#include "systems/sys_katalog.h"
#include "systems/system_bilden.h"
#include "ui/grid_model.h"
#include "ui/grid_view.h"
#include "ui/panel_foto.h"
#include "ui/prompter.h"
#include "ui/werkzeugknopf.h"

namespace rw::ui {

namespace {
// The outcomes of 13 three-ways: no count the window shows is larger.
constexpr long long kMeisteAusgaenge = 1594323;

QLabel* Ueberschrift(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  QFont f = l->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.15);
  l->setFont(f);
  return l;
}

// Data cells on white in normal weight; numbers right-aligned, a lone "-" centred.
ZellMaler ZahlenZellen(const core::StringGrid& grid) {
  return [&grid](int col, int row) {
    ZellStil s;
    s.ausrichtung = grid.Cells(col, row) == "-" ? ZellStil::Ausrichtung::Mitte : ZellStil::Ausrichtung::Rechts;
    return s;
  };
}

// A table of counts under its heading: bold, its headings written by `beschreiben` and centred
// in the bold font they are drawn in.
GridView* ZahlenTabelle(core::StringGrid& grid, const char* name, void (*beschreiben)(core::StringGrid&),
                        QWidget* parent) {
  auto* view = new GridView(grid, parent);
  view->setObjectName(QString::fromLatin1(name));
  QFont fett = view->font();
  fett.setBold(true);
  view->setFont(fett);
  view->MassUebernehmen();
  beschreiben(grid);
  view->Modell()->Aktualisieren();
  view->SetZellMaler(ZahlenZellen(grid));
  return view;
}
}  // namespace

TFMain::TFMain(Kontext& k, QWidget* parent) : FensterBasis(k, QStringLiteral("FMain"), 1180, parent) {
  SchliessenKnopf();
  FensterKnoepfe({{"BLive", "Ergebnisse && Auswertung", FensterId::Live},
                  {"BFSpTagVerw", "Spieltag- Download", FensterId::SpTag},
                  {"BTippen", "Tipp mit System erstellen", FensterId::Tippen},
                  {"BSysVerw", "Systeme entfernen", FensterId::SysVerw}});
  LeisteAbschliessen(QStringLiteral("ImageBanner"));

  auto* mitte = new QWidget(this);
  auto* spalten = new QHBoxLayout(mitte);
  spalten->addWidget(EingabeSpalte(), 3);
  spalten->addWidget(InfoSpalte(), 3);
  spalten->addWidget(TabellenSpalte(), 0);
  spalten->addWidget(SpeicherSpalte(), 0);
  setCentralWidget(mitte);
  resize(1240, 700);
  PositionWiederherstellen();
}

QWidget* TFMain::EingabeSpalte() {
  auto* spalte = new QWidget(this);
  auto* l = new QVBoxLayout(spalte);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(Ueberschrift(QStringLiteral("Rohdateneingabe"), spalte));

  auto* zeile = new QHBoxLayout;
  zeile->addWidget(new QLabel(QStringLiteral("System- oder Tippreihen einfügen"), spalte), 1);
  auto* hilfe = new QToolButton(spalte);
  hilfe->setObjectName(QStringLiteral("bsSkinSpeedButton2"));
  hilfe->setIcon(SymbolIcon(Symbol::Hilfe));
  hilfe->setToolTip(QStringLiteral("Hilfe"));
  hilfe->setAutoRaise(true);
  connect(hilfe, &QToolButton::clicked, this, [this] { HilfeClick(); });
  zeile->addWidget(hilfe);
  l->addLayout(zeile);

  auto* knoepfe = new QHBoxLayout;
  auto* verarbeiten = new Werkzeugknopf(spalte);
  verarbeiten->setObjectName(QStringLiteral("bsSkinSpeedButton1"));
  verarbeiten->setText(QStringLiteral("Daten ver- arbeiten"));
  verarbeiten->setToolButtonStyle(Qt::ToolButtonTextOnly);
  QFont fett = verarbeiten->font();
  fett.setBold(true);
  verarbeiten->setFont(fett);
  connect(verarbeiten, &QToolButton::clicked, this, [this] { Aktion([this] { bsSkinSpeedButton1Click(); }); });
  knoepfe->addWidget(verarbeiten);
  auto* loeschen = new QToolButton(spalte);
  loeschen->setObjectName(QStringLiteral("BDel"));
  loeschen->setText(QStringLiteral("Löschen"));
  loeschen->setToolTip(QStringLiteral("Textfeld löschen"));
  connect(loeschen, &QToolButton::clicked, this, [this] { BDelClick(); });
  knoepfe->addWidget(loeschen);
  knoepfe->addStretch(1);
  l->addLayout(knoepfe);

  // The memo panel and, in its place while a proof runs, the progress panel.
  stapel_ = new QStackedWidget(spalte);
  auto* pMemo = new QWidget(stapel_);
  pMemo->setObjectName(QStringLiteral("PMemo"));
  auto* ml = new QVBoxLayout(pMemo);
  ml->setContentsMargins(0, 0, 0, 0);
  m1_ = new QPlainTextEdit(pMemo);
  m1_->setObjectName(QStringLiteral("m1"));
  m1_->setLineWrapMode(QPlainTextEdit::NoWrap);
  m1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m1_->setFont(QFont(QStringLiteral("DejaVu Sans Mono")));
  ml->addWidget(m1_);
  stapel_->addWidget(pMemo);

  auto* pRun = new QWidget(stapel_);
  pRun->setObjectName(QStringLiteral("PRun"));
  auto* rl = new QVBoxLayout(pRun);
  rl->addStretch(1);
  rl->addWidget(new QLabel(QStringLiteral("Trefferanalyse läuft..."), pRun));
  gauge_ = new QProgressBar(pRun);
  gauge_->setObjectName(QStringLiteral("Gauge1"));
  gauge_->setRange(0, 1000);
  rl->addWidget(gauge_);
  rl->addWidget(new QLabel(QStringLiteral("Verarbeitung läuft..."), pRun));
  rl->addStretch(1);
  stapel_->addWidget(pRun);
  l->addWidget(stapel_, 1);
  return spalte;
}

QWidget* TFMain::InfoSpalte() {
  auto* spalte = new QWidget(this);
  auto* l = new QVBoxLayout(spalte);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(Ueberschrift(QStringLiteral("Infos zum System"), spalte));

  // Four fixed captions over the four counts of the captured system.
  auto* kopf = new QWidget(spalte);
  auto* kl = new QGridLayout(kopf);
  kl->setSpacing(1);
  kl->setContentsMargins(0, 0, 0, 0);
  auto* werte = new QWidget(spalte);
  werte->setObjectName(QStringLiteral("hdWerte"));
  auto* wl = new QGridLayout(werte);
  wl->setSpacing(1);
  wl->setContentsMargins(0, 0, 0, 0);
  const QStringList titel = {QStringLiteral("Bänke"), QStringLiteral("ZW"), QStringLiteral("DW"),
                             QStringLiteral("Reihen")};
  // Every section is wide enough for the largest count, a row count of seven digits, so the
  // values stay under their captions whatever they are.
  const int breite = fontMetrics().horizontalAdvance(QString::number(kMeisteAusgaenge)) + 12;
  for (int i = 0; i < 4; ++i) {
    auto* t = new QLabel(titel[i], kopf);
    t->setFrameShape(QFrame::StyledPanel);
    t->setAlignment(Qt::AlignCenter);
    t->setMinimumWidth(breite);
    kl->addWidget(t, 0, i);
    auto* w = new QLabel(werte);
    w->setFrameShape(QFrame::StyledPanel);
    w->setAlignment(Qt::AlignCenter);
    w->setMinimumSize(breite, std::max(22, fontMetrics().height() + 6));
    wl->addWidget(w, 0, i);
    hdWerte_ << w;
  }
  l->addWidget(kopf);
  l->addWidget(werte);

  l->addWidget(new QLabel(QStringLiteral("Die Systemreihen werden lediglich zur Information angezeigt."), spalte));
  l->addWidget(new QLabel(QStringLiteral("Für deren Anwendung ist das System rechts abzuspeichern."), spalte));
  m2_ = new QPlainTextEdit(spalte);
  m2_->setObjectName(QStringLiteral("m2"));
  m2_->setReadOnly(true);
  m2_->setLineWrapMode(QPlainTextEdit::NoWrap);
  m2_->setFont(QFont(QStringLiteral("DejaVu Sans Mono")));
  l->addWidget(m2_, 1);

  bewertung_ = new QLabel(QStringLiteral("Aussagen zur Gewinngarantie"), spalte);
  bewertung_->setObjectName(QStringLiteral("LBewertung"));
  bewertung_->setWordWrap(true);
  bewertung_->setMinimumHeight(64);
  bewertung_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  QFont f = bewertung_->font();
  f.setBold(true);
  bewertung_->setFont(f);
  bewertung_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  l->addWidget(bewertung_);
  return spalte;
}

QWidget* TFMain::TabellenSpalte() {
  auto* spalte = new QWidget(this);
  spalte->setObjectName(QStringLiteral("PGrid"));
  pgrid_ = spalte;
  auto* l = new QVBoxLayout(spalte);
  l->setContentsMargins(0, 0, 0, 0);

  l->addWidget(Ueberschrift(QStringLiteral("System-Garantieübersicht"), spalte));
  g2View_ = ZahlenTabelle(g2_, "g2", systems::UebersichtBeschreiben, spalte);
  g2View_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  l->addWidget(g2View_);

  // The camera above the prize table: the table panel while the note shows, else the table.
  auto* kopf = new QHBoxLayout;
  kopf->addWidget(Ueberschrift(QStringLiteral("System-Gewinntabelle"), spalte), 1);
  foto_ = new QToolButton(spalte);
  foto_->setObjectName(QStringLiteral("bsSkinSpeedButton7"));
  foto_->setIcon(SymbolIcon(Symbol::Kamera));
  foto_->setToolTip(QStringLiteral("Abbild der Gewinntabelle"));
  foto_->setAutoRaise(true);
  connect(foto_, &QToolButton::clicked, this, [this] { Aktion([this] { FotoClick(); }); });
  kopf->addWidget(foto_);
  l->addLayout(kopf);
  g3View_ = ZahlenTabelle(g3_, "g3", systems::GewinntabelleBeschreiben, spalte);
  l->addWidget(g3View_, 1);
  GitterBemessen();

  // Shown exactly when the system guarantees no prize. Its room is kept while it is hidden, so
  // the columns and the prize table keep their size when it comes and goes.
  hinweis_ = new QLabel(QStringLiteral("Die Gewinntabelle ist auf die Auswertun-\ngen für die Gewinnränge beschränkt!"),
                        spalte);
  hinweis_->setObjectName(QStringLiteral("PHinweis"));
  hinweis_->setStyleSheet(QStringLiteral("background: #d01010; color: white; font-weight: bold; padding: 6px;"));
  QSizePolicy platz = hinweis_->sizePolicy();
  platz.setRetainSizeWhenHidden(true);
  hinweis_->setSizePolicy(platz);
  hinweis_->setVisible(false);
  l->addWidget(hinweis_);
  return spalte;
}

void TFMain::FotoClick() {
  // The camera hides itself so that it is not in the picture.
  foto_->hide();
  if (!hinweis_->isHidden())
    PanelFoto(k_, pgrid_, {}, -14, 13);
  else
    GridFoto(k_, g3View_, g3_.RowCount(), g3View_->verticalScrollBar()->isVisible());
  foto_->show();
}

void TFMain::GitterBemessen() {
  // The largest numbers the grids hold: the outcomes of 13 three-ways, all in one class, and
  // a share of 100 %. The prize table writes its outcome count without separators.
  const QString zaehler = QString::fromStdString(core::FormatThousandsInt(kMeisteAusgaenge));
  const QString ohneTrenner = QString::number(kMeisteAusgaenge);
  const QString anteil = QString::fromStdString(core::Nachkommastellen(100.0));

  for (GridView* v : {g2View_, g3View_}) v->ZeilenFuerSchrift();
  g2View_->SpalteFuer(0, {});
  g2View_->SpalteFuer(1, {zaehler});
  g2View_->SpalteFuer(2, {anteil});
  g2View_->setFixedSize(g2View_->GesamtBreite() - g2View_->verticalScrollBar()->sizeHint().width(),
                        g2View_->GesamtHoehe(14));
  for (int c = 0; c < 4; ++c) g3View_->SpalteFuer(c, {zaehler});
  g3View_->SpalteFuer(4, {ohneTrenner});
  g3View_->SpalteFuer(5, {anteil});
  g3View_->setFixedWidth(g3View_->GesamtBreite());
}

namespace {
// The saved mark: a green disc with a white tick.
QPixmap Haken(int groesse) {
  QPixmap bild(groesse, groesse);
  bild.fill(Qt::transparent);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 150, 60));
  p.drawEllipse(QRectF(1, 1, groesse - 2, groesse - 2));
  QPainterPath haken;
  haken.moveTo(groesse * 0.27, groesse * 0.52);
  haken.lineTo(groesse * 0.44, groesse * 0.69);
  haken.lineTo(groesse * 0.74, groesse * 0.34);
  p.setPen(QPen(Qt::white, groesse * 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(haken);
  return bild;
}
}  // namespace

QWidget* TFMain::SpeicherSpalte() {
  auto* spalte = new QWidget(this);
  auto* l = new QVBoxLayout(spalte);
  l->setContentsMargins(0, 0, 0, 0);
  QLabel* kopf = Ueberschrift(QStringLiteral("Systemspeicherung"), spalte);
  l->addWidget(kopf);
  // A narrow column of notes under its heading, never narrower than the heading.
  spalte->setFixedWidth(std::max(170, kopf->sizeHint().width()));
  for (const QString& text :
       {QStringLiteral("Jedes System wird in zwei Dateien in zwei verschiedenen Verzeichnissen gespeichert."),
        QStringLiteral("Die Dateiname werden vom Programm vergeben und dürfen nicht geändert werden!")}) {
    auto* hinweis = new QLabel(text, spalte);
    hinweis->setWordWrap(true);
    l->addWidget(hinweis);
  }
  auto* speichern = new Werkzeugknopf(spalte);
  speichern->setObjectName(QStringLiteral("BSysSave"));
  speichern->setText(QStringLiteral("System speichern"));
  speichern->setToolButtonStyle(Qt::ToolButtonTextOnly);
  QFont fett = speichern->font();
  fett.setBold(true);
  speichern->setFont(fett);
  speichern->setEnabled(false);
  connect(speichern, &QToolButton::clicked, this, [this] { Aktion([this] { BSysSaveClick(); }); });
  sysSave_ = speichern;
  l->addWidget(speichern, 0, Qt::AlignHCenter);
  gespeichert_ = new QLabel(spalte);
  gespeichert_->setObjectName(QStringLiteral("Image1"));
  gespeichert_->setPixmap(Haken(48));
  gespeichert_->setAlignment(Qt::AlignHCenter);
  gespeichert_->setToolTip(QStringLiteral("Gespeichert"));
  gespeichert_->setVisible(false);
  l->addWidget(gespeichert_);
  l->addStretch(1);
  return spalte;
}

QString TFMain::hdWerte(int i) const { return hdWerte_.value(i) ? hdWerte_[i]->text() : QString(); }

void TFMain::BDelClick() { m1_->clear(); }

void TFMain::BSysSaveClick() {
  if (!neueAkte_) return;
  if (const std::optional<bool> intern = k_.state.katalog.sysVorhanden(*neueAkte_)) {
    const QString frage =
        *intern ? QStringLiteral(
                      "Ein System mit identischen Parametern ist intern bereits vorhanden.\r\rSoll trotzdem "
                      "gespeichert werden?")
                : QStringLiteral(
                      "Ein System mit identischen Parametern wurde von Ihnen bereits hinzugefügt.\r\rSoll "
                      "trotzdem gespeichert werden?");
    // "Nein" and "Abbrechen" both leave the catalogue as it is.
    if (k_.prompter.FrageMitAbbrechen(frage) != Antwort::Ja) return;
  }
  k_.state.katalog.SystemSpeichern(*neueAkte_, neueReihen_);
  sysSave_->setEnabled(false);
  gespeichert_->setVisible(true);
  emit KatalogGeaendert();
}

void TFMain::LaufAnzeigen(bool laeuft) {
  stapel_->setCurrentIndex(laeuft ? 1 : 0);
  if (laeuft) gauge_->setValue(0);
  QApplication::processEvents();
}

void TFMain::bsSkinSpeedButton1Click() {
  QApplication::processEvents();
  std::vector<std::string> memo = systems::MemoZeilen(m1_->toPlainText().toStdString());
  const systems::Verarbeitung pruefung = systems::RohsystemPruefen(memo);
  // The memo shows the cleaning done so far, also after a refusal.
  m1_->setPlainText(QString::fromStdString(systems::MemoText(memo)));
  if (pruefung.code != systems::kMemoOk) {
    k_.prompter.Fehler(QString::fromStdString(pruefung.meldung));
    return;
  }

  LaufAnzeigen(true);
  core::GridLoeschen(g2_);
  hinweis_->setVisible(false);
  SystemFensterZustand& st = k_.state.system;
  st.roh = systems::RohsystemErfassen(memo);
  std::optional<systems::Garantie> g;
  try {
    g = systems::RohsystemBeweisen(st.roh, [this](int promille) {
      gauge_->setValue(promille);
      QApplication::processEvents();
      return true;
    });
  } catch (...) {
    LaufAnzeigen(false);
    throw;
  }

  // The system rows and their counts.
  const auto& anz = st.roh.strukturAnz;
  for (int i = 0; i < 4; ++i) hdWerte_[i]->setText(QString::number(anz[static_cast<std::size_t>(i)]));
  QStringList zeilen;
  zeilen.reserve(static_cast<qsizetype>(st.roh.SlSys.size()));
  for (const auto& r : st.roh.SlSys) zeilen << QString::fromStdString(systems::SystemZeile(r));
  m2_->setPlainText(zeilen.join(QLatin1Char('\n')));

  if (g) {
    st.NiedrRang = g->NiedrRang;
    st.HochRang = g->HochRang;
    st.GewGar = g->GewGar;
    systems::UebersichtSchreiben(g2_, *g);
    systems::GewinntabelleSchreiben(g3_, *g);
    const std::string satz = systems::SysBewertung(*g);
    bewertung_->setText(QString::fromStdString(satz));
    hinweis_->setVisible(!g->GewGar);
    neueAkte_ = systems::NeueAkte(st.roh.strukturAnz, g->NiedrRang, g->GewGar, satz);
    neueReihen_ = st.roh.SlSys;
    sysSave_->setEnabled(true);
    gespeichert_->setVisible(false);
  }
  g2View_->Modell()->Aktualisieren();
  g3View_->Modell()->Aktualisieren();
  LaufAnzeigen(false);
}

}  // namespace rw::ui
