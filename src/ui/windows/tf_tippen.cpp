/*
 * Builds the main tipping window: toolbar buttons and menus that open the other windows, and three
 * columns holding the match-day panel, the structure panel and the tip-row column with the system
 * selection. Most tip-structure and match-day members simply forward to those panels. Reading a
 * match-day file parses it completely before touching shared state. It then stores the converted
 * match day in the shared tipping state, shows it, and remembers the file so it is read again at
 * the next start. Closing the window saves the tips-per-slip and font-size settings and quits the
 * whole application.
 */
#include "ui/windows/tf_tippen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenuBar>
#include <algorithm>
#include <exception>

#include "matchday/quotenfaktor.h"
#include "matchday/tipp_spieltag.h"
#include "state/app_state.h"
#include "ui/optionen.h"
#include "ui/panels/spieltag_panel.h"
#include "ui/panels/struktur_panel.h"
#include "ui/panels/system_auswahl.h"
#include "ui/plattform.h"
#include "ui/prompter.h"
#include "ui/qt_text.h"
#include "ui/spielschein.h"
#include "ui/tipps_pro_spin.h"

namespace rw::ui {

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

  // The three columns side by side; the match lines take what the window has to spare in
  // width, the grid what it has in height.
  auto* mitte = new QWidget(this);
  auto* spalten = new QHBoxLayout(mitte);
  spalten->setContentsMargins(4, 4, 4, 4);
  spalten->setSpacing(4);
  spieltag_ = new SpieltagPanel(mitte);
  struktur_ = new StrukturPanel(k_, mitte);
  spalten->addWidget(spieltag_, 1);
  spalten->addWidget(struktur_);
  spalten->addWidget(TippreihenSpalte());
  setCentralWidget(mitte);
  PanelsVerbinden();

  // The menu bar and toolbar heights are added so that the central area itself gets 670 px.
  resize(918, 670 + menuBar()->sizeHint().height() + Werkzeugleiste()->sizeHint().height());
  // The settings are read before the match day, so the remembered font size exists when
  // StartSpieltagLesen shows the kick-offs.
  EinstellungenLesen();
  PositionWiederherstellen();
  StartSpieltagLesen();
  systemwahl_->ComboSysFuellen();
  // The remembered font size also for the kick-offs of a match day read at start.
  spieltag_->FontJust();
}

void TFTippen::PanelsVerbinden() {
  // This runs after the three columns exist, since it connects their signals. Each handler is
  // wrapped in Aktion, like the other user actions.
  connect(spieltag_, &SpieltagPanel::EinlesenGeklickt, this, [this] { Aktion([this] { BSpTagClick(); }); });
  connect(struktur_, &StrukturPanel::VollGeklickt, this, [this] { Aktion([this] { BVollClick(); }); });
  connect(struktur_, &StrukturPanel::FotoGeklickt, this, [this] { Aktion([this] { BFotoClick(); }); });
  connect(systemwahl_, &SystemAuswahl::AnwendenGeklickt, this, [this] { Aktion([this] { BAnwendenClick(); }); });
  // While "Filtern nach Tippstruktur links" is on, the filters follow the structure.
  systemwahl_->SetStrukturQuelle([this] {
    const tipping::Tippstruktur& s = struktur_->Struktur();
    return SystemAuswahl::Tippstand{s.allesGekr(), s.zw(), s.dw()};
  });
  // Both receivers get StrukturBewertet in connection order: the system selection first, then this
  // window.
  connect(struktur_, &StrukturPanel::StrukturBewertet, systemwahl_, &SystemAuswahl::StrukturBewertet);
  connect(struktur_, &StrukturPanel::StrukturBewertet, this, &TFTippen::StrukturBewertet);
}

void TFTippen::MenueBauen() {
  QMenuBar* mb = menuBar();
  // For each window id this returns a menu slot that shows that window through Aktion.
  const auto zeige = [this](FensterId id) { return [this, id] { Aktion([this, id] { k_.fenster.Zeigen(id); }); }; };

  QMenu* datei = mb->addMenu(QStringLiteral("Datei"));
  datei->addAction(QStringLiteral("&Beenden"), this, [this] { BCloseClick(); });

  QMenu* systeme = mb->addMenu(QStringLiteral("Systeme"));
  systeme->addAction(QStringLiteral("Systeme &angeln"), this, zeige(FensterId::Main));
  systeme->addAction(QStringLiteral("Systeme &entfernen"), this, zeige(FensterId::SysVerw));

  QMenu* tipp = mb->addMenu(QStringLiteral("Tipp"));
  tipp->addAction(QStringLiteral("Tippreihen &filtern"), this, zeige(FensterId::Filter));
  tipp->addAction(QStringLiteral("Tipp &analysieren"), this, zeige(FensterId::Analyse));
  tipp->addAction(QStringLiteral("Tippreihen f&usionieren"), this, zeige(FensterId::Tippverw));
  tipp->addAction(QStringLiteral("Tipp aus&werten"), this, zeige(FensterId::Live));
  tipp->addSeparator();
  tipp->addAction(QStringLiteral("Tipp in Spielscheine &drucken"), this, zeige(FensterId::Druck));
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
  // A false return means no calculator could be started, and the user is told so.
  if (!k_.plattform.TaschenrechnerStarten())
    k_.prompter.Info(QStringLiteral("Auf diesem Rechner ist kein Taschenrechner installiert."));
}

// --- Tip structure ------------------------------------------------------------------------------

const tipping::Tippstruktur& TFTippen::Struktur() const { return struktur_->Struktur(); }
// These forward to the structure panel, which owns the crosses, the grid buttons and the
// tips-per-slip spin box.
TKreuz* TFTippen::Kreuz(int spiel, int kasten) const { return struktur_->Kreuz(spiel, kasten); }
KreuzPanel* TFTippen::PKreuz() const { return struktur_->PKreuz(); }
void TFTippen::KreuzVerwerten(int spiel, int kasten, bool toggle) { struktur_->KreuzVerwerten(spiel, kasten, toggle); }
void TFTippen::B13BClick() { struktur_->B13BClick(); }
void TFTippen::B13ZWClick() { struktur_->B13ZWClick(); }
void TFTippen::B13DWClick() { struktur_->B13DWClick(); }
void TFTippen::BKreuzeDelClick() { struktur_->BKreuzeDelClick(); }
void TFTippen::StrukturLaden(const QString& datei) { struktur_->StrukturLaden(datei); }
TippsProSpin* TFTippen::spTipps() const { return struktur_->spTipps(); }
int TFTippen::TippsProSchein() const { return struktur_->TippsProSchein(); }

// --- Match day ----------------------------------------------------------------------------------

QLabel* TFTippen::PZeit(int spiel) const { return spieltag_->PZeit(spiel); }
// These forward to the match-day panel, which owns the match lines, the odds and the font size.
QLabel* TFTippen::PPaarung(int spiel) const { return spieltag_->PPaarung(spiel); }
QLabel* TFTippen::PQuote(int spiel, int k) const { return spieltag_->PQuote(spiel, k); }
QLabel* TFTippen::LTag() const { return spieltag_->LTag(); }
int TFTippen::fontx() const { return spieltag_->fontx(); }
void TFTippen::BFontBiggerClick() { spieltag_->BFontBiggerClick(); }
void TFTippen::BFontSmallerClick() { spieltag_->BFontSmallerClick(); }

void TFTippen::BSpTagClick() {
  DateiDialog d;
  d.titel = QStringLiteral("Spieltag öffnen");
  d.filter = QStringLiteral("Spieltag-Datei|*.sptag");
  d.standardEndung = QStringLiteral("sptag");
  // The dialog opens in the match-day folder and accepts only existing files. On cancel nothing is
  // read. Only the first chosen file is used.
  d.startOrdner = Text(k_.state.ordner.SpielPfad);
  d.mussExistieren = true;
  const DateiWahl wahl = k_.prompter.Oeffnen(d);
  if (wahl.abgebrochen()) return;
  TippSpieltagEinlesen(wahl.dateien.first());
}

void TFTippen::TippSpieltagEinlesen(const QString& datei) {
  // The absolute path is what gets stored, so the remembered file is found again whatever the
  // working directory.
  const QString voll = QFileInfo(datei).absoluteFilePath();
  // Read in full first: a file that cannot be read changes neither the match day held nor
  // what the window shows.
  matchday::TSpieltag sp = matchday::SpieltagDateiLesen(voll.toStdString());

  TippZustand& st = k_.state.tippen;
  // amEinlesen is true while the shared state is being replaced. The Ende guard clears it even if
  // the conversion or the display throws.
  st.amEinlesen = true;
  struct Ende {
    TippZustand& st;
    ~Ende() { st.amEinlesen = false; }
  } ende{st};
  matchday::TippSpieltag tipp = matchday::TippSpieltagUebernehmen(std::move(sp));
  st.SpieltagTipp = std::move(tipp.spieltag);
  st.TendM = tipp.TendM;
  st.eingelesenerSpTag = voll.toStdString();
  st.mitSpieltag = true;
  spieltag_->Anzeigen(tipp.anzeige);

  // This entry is what StartSpieltagLesen reads at the next start.
  k_.optionen.SchreibeText(QStringLiteral("BeimStartEinlesen"), QStringLiteral("Spieltag"), voll);
  // The flag is cleared before QFschreiben runs, and the guard's later reset changes nothing.
  st.amEinlesen = false;
  QFschreiben(k_.state, g1_, 14, true);
}

void TFTippen::StartSpieltagLesen() {
  const QString datei = k_.optionen.LeseText(QStringLiteral("BeimStartEinlesen"), QStringLiteral("Spieltag"));
  // With no remembered file nothing happens. If the file cannot be read again, the error is shown
  // with its reason and start-up continues. The remembered entry is left as it is.
  if (datei.isEmpty()) return;
  try {
    TippSpieltagEinlesen(datei);
  } catch (const std::exception& e) {
    k_.prompter.Fehler(QStringLiteral("Der zuletzt eingelesene Spieltag kann nicht wieder eingelesen werden.\r\r") +
                       QString::fromUtf8(e.what()));
  }
}

// --- Settings -----------------------------------------------------------------------------------

void TFTippen::EinstellungenLesen() {
  if (!k_.optionen.Existiert()) return;  // font size 8, slip size as the form has it
  // A value outside the font buttons' range is taken at the nearest end of it.
  spieltag_->SetFontx(k_.optionen.LeseInt(QStringLiteral("Tippen"), QStringLiteral("Fontsize"), 8));
  // Without a stored value, three tips per slip are used.
  spTipps()->setValue(k_.optionen.LeseInt(QStringLiteral("TippsPro"), QStringLiteral("Anzahl"), 3));
}

void TFTippen::closeEvent(QCloseEvent* e) {
  // The close is accepted first, then the settings are saved. quit then ends the program even when
  // other windows are still open.
  e->accept();
  Aktion([this] {
    k_.optionen.SchreibeInt(QStringLiteral("TippsPro"), QStringLiteral("Anzahl"), spTipps()->value());
    k_.optionen.SchreibeInt(QStringLiteral("Tippen"), QStringLiteral("Fontsize"), fontx());
  });
  // The main window's close ends the program, whatever other windows are open.
  QApplication::quit();
}

}  // namespace rw::ui
