#include "ui/windows/tf_tippverw.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>
#include <functional>
#include <span>

#include "core/file_io.h"
#include "state/app_state.h"
#include "systems/roh_eingabe.h"
#include "tipping/grid_routinen.h"
#include "tipping/tippverwaltung.h"
#include "ui/anzeigefelder.h"
#include "ui/prompter.h"
#include "ui/qt_text.h"

namespace rw::ui {

namespace tv = tipping;

namespace {

const char* const kFeldNamen[3] = {"M1", "M3", "M2"};
const char* const kDateiNamen[3] = {"LDatei1", "LDatei3", "LDatei2"};
const char* const kZeilenNamen[3] = {"LZeilen", "LZeilen3", "LZeilen2"};
const char* const kLoeschNamen[3] = {"BDel1", "BDel3", "BDel2"};

const QString kHilfetext = QStringLiteral(
    "Hier können Tippreihen in der Mitte zusammengeführt werden, die Sie links und rechts einlesen lassen oder über "
    "die Zwischenablage einfügen. Doppelte Reihen bleiben dabei unberücksichtigt, werden also nicht doppelt "
    "aufgeführt. In der Mitte können Sie sich aber auch nur die doppelten Tippreihen anzeigen lassen.");

// The number of lines of a field's text as the field counts them: a line break at the very end
// starts no further line.
int Zeilenzahl(const QString& t) {
  if (t.isEmpty()) return 0;
  const int umbrueche = static_cast<int>(t.count(QLatin1Char('\n')));
  return t.endsWith(QLatin1Char('\n')) ? umbrueche : umbrueche + 1;
}

// The hourglass while a command works.
struct Sanduhr {
  Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Sanduhr() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

TFTippverw::TFTippverw(Kontext& k, QWidget* parent) : FensterBasis(k, QStringLiteral("FTippverw"), 1190, parent) {
  SchliessenKnopf();
  FensterKnoepfe({{"bsSkinSpeedButton10", "Tipp mit System erstellen", FensterId::Tippen},
                  {"BAngeln", "Systeme angeln", FensterId::Main},
                  {"BAnalyse", "Zur Tipp- Analyse", FensterId::Analyse},
                  {"bsSkinSpeedButton8", "Ergebnisse && Auswertung", FensterId::Live},
                  {"BFSpTagVerw", "Spieltag- Download", FensterId::SpTag},
                  {"bsSkinSpeedButton9", "Online-Update", FensterId::Update, Symbol::Aktualisieren}});
  LeisteAbschliessen();

  auto* mitte = new QWidget(this);
  auto* spalten = new QGridLayout(mitte);
  spalten->setHorizontalSpacing(12);
  for (int feld = 0; feld < 3; ++feld) {
    spalten->addWidget(Spalte(feld), 0, feld);
    spalten->setColumnStretch(feld, 1);
  }
  setCentralWidget(mitte);
  resize(960, 634 + Werkzeugleiste()->sizeHint().height());
  PositionWiederherstellen();
}

QWidget* TFTippverw::Spalte(int feld) {
  auto* w = new QWidget(this);
  auto* v = new QVBoxLayout(w);
  v->setContentsMargins(0, 0, 0, 0);
  const auto knopf = [&](const char* name, const QString& text, std::function<void()> f) {
    auto* b = new QToolButton(w);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(b, &QToolButton::clicked, this, [this, f = std::move(f)] { Aktion(f); });
    v->addWidget(b);
    return b;
  };

  const int seite = feld;
  if (feld == 1) {
    auto* hilfe = new QLabel(kHilfetext, w);
    hilfe->setWordWrap(true);
    v->addWidget(hilfe);
    knopf("bsSkinSpeedButton6", QStringLiteral("Tippreihen zusammenführen"), [this] { ZusammenfuehrenClick(); });
    knopf("bsSkinSpeedButton2", QStringLiteral("Doppelte Tippreihen auflisten"), [this] { AuflistenClick(); });
    auto* doppelt = new QHBoxLayout;
    doppelt->addWidget(new QLabel(QStringLiteral("Doppelt:"), w));
    LRaus_ = Wertfeld(QStringLiteral("LRaus"), w);
    doppelt->addWidget(LRaus_, 1);
    v->addLayout(doppelt);
  } else {
    knopf(feld == 0 ? "BOpen1" : "bsSkinSpeedButton7", QStringLiteral("Tippreihen einlesen..."),
          [this, seite] { EinlesenClick(seite); });
    dran_[feld] = new QCheckBox(QStringLiteral("Neue Reihen an bestehende anhängen"), w);
    dran_[feld]->setObjectName(QLatin1String(feld == 0 ? "cbdran1" : "cbdran2"));
    v->addWidget(dran_[feld]);
    knopf(feld == 0 ? "bsSkinSpeedButton1" : "bsSkinSpeedButton3", QStringLiteral("Doppelte löschen"),
          [this, seite] { DoppelteLoeschenClick(seite); });
  }

  auto* kopf = new QGridLayout;
  kopf->addWidget(new QLabel(QStringLiteral("Datei"), w), 0, 0);
  datei_[feld] = Wertfeld(QLatin1String(kDateiNamen[feld]), w, true);
  kopf->addWidget(datei_[feld], 0, 1);
  kopf->addWidget(new QLabel(QStringLiteral("Reihen"), w), 1, 0);
  zeilen_[feld] = Wertfeld(QLatin1String(kZeilenNamen[feld]), w);
  zeilen_[feld]->setText(QStringLiteral("0"));
  kopf->addWidget(zeilen_[feld], 1, 1);
  kopf->setColumnStretch(1, 1);
  v->addLayout(kopf);

  m_[feld] = new QPlainTextEdit(w);
  m_[feld]->setObjectName(QLatin1String(kFeldNamen[feld]));
  m_[feld]->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  m_[feld]->setFont(mono);
  connect(m_[feld], &QPlainTextEdit::textChanged, this, [this, feld] { Aenderung(feld); });
  v->addWidget(m_[feld], 1);

  loeschen_[feld] =
      knopf(kLoeschNamen[feld], QStringLiteral("Textfeld löschen"), [this, feld] { FeldLoeschenClick(feld); });
  loeschen_[feld]->setEnabled(false);
  if (feld == 1) {
    knopf("BSave", QStringLiteral("Tippreihen speichern..."), [this] { BSaveClick(); });
    knopf("bsSkinSpeedButton4", QStringLiteral("Tippreihen in die Zwischenablage"), [this] { ZwischenablageClick(); });
    knopf("BFilter2", QStringLiteral("Tippreihen filtern..."), [this] { BFilter2Click(); });
  }
  return w;
}

std::vector<std::string> TFTippverw::Zeilen(int feld) const {
  return systems::MemoZeilen(m_[feld]->toPlainText().toStdString());
}

void TFTippverw::Setzen(int feld, const std::vector<std::string>& zeilen) {
  m_[feld]->setPlainText(Text(systems::MemoText(zeilen)));
}

void TFTippverw::Aenderung(int feld) {
  QPlainTextEdit* m = m_[feld];
  const QString t = m->toPlainText();
  // Tabs of pasted spreadsheet rows become commas; the change this makes comes back here.
  if (t.contains(QLatin1Char('\t'))) {
    QString ohne = t;
    ohne.replace(QLatin1Char('\t'), QLatin1Char(','));
    const int pos = m->textCursor().position();
    m->setPlainText(ohne);
    QTextCursor c = m->textCursor();
    c.setPosition(std::min(pos, static_cast<int>(ohne.size())));
    m->setTextCursor(c);
    return;
  }
  if (busy_) return;
  zeilen_[feld]->setText(QString::number(Zeilenzahl(t)));
  loeschen_[feld]->setEnabled(!t.isEmpty());
  if (t.isEmpty()) datei_[feld]->clear();
}

void TFTippverw::EinlesenClick(int seite) {
  DateiDialog d;
  d.titel = QStringLiteral("Tippreihendatei öffnen");
  d.filter = QStringLiteral("Tippreihen im Text-Format|*.txt|Tippreihen im CSV-Format|*.csv");
  d.standardEndung = QStringLiteral("txt");
  d.startOrdner = QString::fromStdString(k_.state.ordner.ScheinPfad);
  d.mussExistieren = true;
  d.mehrfach = true;
  const DateiWahl wahl = k_.prompter.Oeffnen(d);
  if (wahl.abgebrochen()) return;
  const QString datei = wahl.dateien.first();
  // Read first: a file that cannot be read leaves the field as it was.
  std::vector<std::string> neu = tv::TippreihenDateiLesen(datei.toStdString());
  std::vector<std::string> zeilen = dran_[seite]->isChecked() ? Zeilen(seite) : std::vector<std::string>{};
  zeilen.insert(zeilen.end(), std::make_move_iterator(neu.begin()), std::make_move_iterator(neu.end()));
  busy_ = true;
  Setzen(seite, zeilen);
  datei_[seite]->setText(QFileInfo(datei).fileName());
  busy_ = false;
  Aenderung(seite);
  m_[seite]->moveCursor(QTextCursor::Start);
}

void TFTippverw::DoppelteLoeschenClick(int seite) {
  std::vector<std::string> zeilen = Zeilen(seite);
  if (tv::OhneReihen(zeilen)) {
    k_.prompter.Fehler(Text(std::string(tv::kFeldOhneReihen)));
    return;
  }
  const int geloescht = tv::DoppelteLoeschen(zeilen);
  const QString datei = datei_[seite]->text();
  busy_ = true;
  Setzen(seite, zeilen);
  busy_ = false;
  Aenderung(seite);
  datei_[seite]->setText(datei);
  k_.prompter.Info(Text(tv::DoppelteMeldung(geloescht)));
}

void TFTippverw::FeldLoeschenClick(int feld) {
  busy_ = true;
  m_[feld]->clear();
  busy_ = false;
  Aenderung(feld);
  datei_[feld]->clear();
  zeilen_[feld]->setText(QStringLiteral("0"));
}

void TFTippverw::ZusammenfuehrenClick() {
  std::vector<std::string> links = Zeilen(0);
  std::vector<std::string> rechts = Zeilen(2);
  if (const auto m = tv::FehlendeReihenMeldung(links, rechts)) {
    k_.prompter.Fehler(Text(*m));
    return;
  }
  Sanduhr sanduhr;
  const tv::Zusammenfuehrung e = tv::Zusammenfuehren(std::move(links), std::move(rechts));
  busy_ = true;
  Setzen(1, e.zeilen);
  LRaus_->setText(QString::number(e.doppelt));
  busy_ = false;
  Aenderung(1);
  m_[1]->moveCursor(QTextCursor::Start);
}

void TFTippverw::AuflistenClick() {
  const std::vector<std::string> links = Zeilen(0);
  const std::vector<std::string> rechts = Zeilen(2);
  if (const auto m = tv::FehlendeReihenMeldung(links, rechts)) {
    k_.prompter.Fehler(Text(*m));
    return;
  }
  const tv::Zusammenfuehrung e = tv::GemeinsameAuflisten(links, rechts);
  busy_ = true;
  Setzen(1, e.zeilen);
  busy_ = false;
  Aenderung(1);
  LRaus_->setText(QString::number(e.doppelt));
  zeilen_[1]->setText(QString::number(e.doppelt));
}

void TFTippverw::BSaveClick() {
  DateiDialog d;
  d.titel = QStringLiteral("Tippreihen speichern");
  d.filter = QStringLiteral("Tippreihen als Textdatei|*.txt|Tippreihen im CSV-Format|*.csv");
  d.standardEndung = QStringLiteral("txt");
  d.startOrdner = QString::fromStdString(k_.state.ordner.ScheinPfad);
  const DateiWahl wahl = k_.prompter.Speichern(d);
  if (wahl.abgebrochen()) return;
  const tv::Speicherung s = tv::SpeicherZeilen(Zeilen(1), wahl.filterIndex == 2);
  if (!s.meldung.empty()) {
    k_.prompter.Fehler(Text(s.meldung));
    return;
  }
  const QString datei = QDir::toNativeSeparators(wahl.dateien.first());
  const std::string text = tv::DateiText(s.datei);
  core::DateiAtomarSchreiben(datei.toStdString(),
                             std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  busy_ = true;
  Setzen(1, s.feld);
  busy_ = false;
  Aenderung(1);
  datei_[1]->setText(datei);
}

void TFTippverw::ZwischenablageClick() { QApplication::clipboard()->setText(m_[1]->toPlainText()); }

void TFTippverw::BFilter2Click() {
  QString text = m_[1]->toPlainText();
  if (text.isEmpty()) return;
  text.replace(QLatin1Char(' '), QLatin1Char(','));
  QApplication::clipboard()->setText(text);

  // Rows without separators or with "X" for the draw still give sign cells; a line that is
  // no tip row is refused with nothing handed over.
  const tv::Signzeilen gelesen = tv::ReihenAusFeld(Zeilen(1));
  if (gelesen.fehlerZeile > 0) {
    k_.prompter.Fehler(Text(tv::DreizehnZeichenMeldung(gelesen.fehlerZeile)));
    return;
  }
  if (gelesen.reihen.empty()) return;
  const int n = static_cast<int>(gelesen.reihen.size());
  core::StringGrid grid(15, n + 1);
  std::vector<core::Reihe> reihen;
  reihen.reserve(static_cast<std::size_t>(n));
  for (int r = 1; r <= n; ++r) {
    const std::string& z = gelesen.reihen[static_cast<std::size_t>(r - 1)];
    for (int s = 1; s <= core::kSpiele; ++s) grid.SetCell(s, r, std::string(1, z[static_cast<std::size_t>(s - 1)]));
    reihen.push_back(*tipping::ReiheAusGrid(grid, r));
  }
  tipping::ZeilennummernSchreiben(grid, 1, n, 40);

  TippZustand& st = k_.state.tippen;
  if (const auto z = tipping::Mehrwege(grid)) {
    st.Baenke[2] = z->Baenke;
    st.ZWe[2] = z->ZWe;
  }
  QFschreiben(k_.state, grid, 14, true);
  FilterZustand& filter = k_.state.filter;
  filter.ungefM = std::move(reihen);
  if (filter.PufGefM.size() < 2) filter.PufGefM.resize(2);
  filter.PufGefM[1] = filter.ungefM;
  uebergabe_ = std::move(grid);
  // The filter window takes the grid when it is shown, with the sliders as for the main window's rows.
  FilterZustand::Uebergabe u;
  u.grid = uebergabe_;
  filter.uebergabe = std::move(u);
  k_.fenster.Zeigen(FensterId::Filter);
}

}  // namespace rw::ui
