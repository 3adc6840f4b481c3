#include "ui/windows/tf_tippen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenuBar>

#include "core/routines.h"
#include "ui/grid_view.h"
#include "ui/plattform.h"
#include "ui/prompter.h"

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

  // The tip-row grid: 15 columns of 23 pixels, row number and quota factor 40, rows 16 high.
  g1_.SetDefaultColWidth(23);
  g1_.SetDefaultRowHeight(16);
  core::G1Beschreiben(g1_, 18);
  auto* mitte = new QWidget(this);
  auto* layout = new QHBoxLayout(mitte);
  layout->addStretch(1);
  g1View_ = new GridView(g1_, mitte);
  g1View_->setObjectName(QStringLiteral("G1"));
  g1View_->setFixedWidth(g1View_->GesamtBreite());
  layout->addWidget(g1View_);
  setCentralWidget(mitte);

  resize(918, 670 + menuBar()->sizeHint().height() + Werkzeugleiste()->sizeHint().height());
  PositionWiederherstellen();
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

void TFTippen::closeEvent(QCloseEvent* e) {
  e->accept();
  // The main window's close ends the program, whatever other windows are open.
  QApplication::quit();
}

}  // namespace rw::ui
