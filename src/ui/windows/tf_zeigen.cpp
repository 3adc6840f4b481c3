/*
 * Shows a match day and the sign counts of a tip-row file in one panel. The constructor builds P1
 * from a heading row, one frame per match made by Zeile, and a summary grid, keeping each match's
 * labels in arrays indexed from 1 for later filling. SpieltagZeigen fills pairings and kick-offs,
 * TippreihenZaehlen fills counts, colours and summary, and ZaehlerLeeren resets only the counts.
 * Neither reader needs the other to have run first.
 */
#include "ui/windows/tf_zeigen.h"

#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/lookup_tables.h"
#include "core/string_grid.h"
#include "matchday/tipp_spieltag.h"
#include "state/app_state.h"
#include "tipping/tipp_abbild.h"
#include "ui/anzeigefelder.h"
#include "ui/panel_foto.h"
#include "ui/prompter.h"
#include "ui/qt_text.h"
#include "ui/tippreihen_lesen.h"

namespace rw::ui {

namespace {

// Column widths of a match line: number, kick-off, home, away, three counts.
constexpr int kNr = 28, kZeit = 70, kTeam = 150, kAnzahl = 48;

// Casts art to an unchecked index into LSpArtCol; this file passes only kBank, kZweiweg and
// kSonst.
QColor Farbe(int art) { return AlsQColor(core::LSpArtCol[static_cast<std::size_t>(art)]); }
// LSpArtCol: 1 banker, 2 two-way, 3 other, 4 empty.
constexpr int kBank = 1, kZweiweg = 2, kSonst = 3;

// Pinning the width lets the number, kick-off and count columns line up with the fixed-width
// headings.
QLabel* Fest(const QString& name, const QString& text, int breite, QWidget* parent) {
  QLabel* l = Feld(name, text, parent);
  l->setFixedWidth(breite);
  return l;
}

}  // namespace

TFZeigen::TFZeigen(Kontext& k, QWidget* parent) : FensterBasis(k, QStringLiteral("FZeigen"), 1100, parent) {
  SchliessenKnopf();
  Knopf(QStringLiteral("BOpenSpTag"), QStringLiteral("Spieltag einlesen..."), [this] { BOpenSpTagClick(); });
  Knopf(QStringLiteral("bsSkinSpeedButton1"), QStringLiteral("Tippreihen einlesen..."), [this] { TippreihenClick(); });
  Knopf(QStringLiteral("bsSkinSpeedButton2"), QStringLiteral("Noch ohne Tippreihen"), [this] { ZaehlerLeeren(); });
  BCheckstart_ = Knopf(QStringLiteral("BCheckstart"), Symbol::Kamera, QStringLiteral("Tipp- Abbild"),
                       [this] { BCheckstartClick(); });
  LeisteAbschliessen();

  // P1 is what the picture shows: headings, the 13 lines in PBasis and the summary.
  p1_ = new QWidget(this);
  p1_->setObjectName(QStringLiteral("P1"));
  p1_->setAutoFillBackground(true);
  auto* v = new QVBoxLayout(p1_);
  v->setContentsMargins(8, 8, 8, 8);
  v->setSpacing(2);

  auto* kopf = new QHBoxLayout;
  kopf->setSpacing(2);
  // A width of 0 gives stretch 1 instead of a fixed width, so the pairing heading spans whatever
  // the team columns take.
  const auto ueberschrift = [&](const QString& t, int breite) {
    auto* l = new QLabel(t, p1_);
    l->setAlignment(Qt::AlignCenter);
    if (breite > 0) l->setFixedWidth(breite);
    kopf->addWidget(l, breite > 0 ? 0 : 1);
    return l;
  };
  ueberschrift(QStringLiteral("Nr."), kNr);
  ueberschrift(QStringLiteral("Anstoß"), kZeit);
  ueberschrift(QStringLiteral("Spielpaarung"), 0);
  auto* anzahl = new QWidget(p1_);
  auto* ag = new QGridLayout(anzahl);
  ag->setContentsMargins(0, 0, 0, 0);
  ag->setSpacing(2);
  auto* fuer = new QLabel(QStringLiteral("Anzahl für:"), anzahl);
  fuer->setAlignment(Qt::AlignCenter);
  ag->addWidget(fuer, 0, 0, 1, 3);
  // The order 1, 0, 2 matches the count labels of each match line, where label 1 holds "1", label
  // 2 "0" and label 3 "2".
  const char* const zeichen[3] = {"1", "0", "2"};
  for (int z = 0; z < 3; ++z) {
    auto* l = new QLabel(QLatin1String(zeichen[z]), anzahl);
    l->setAlignment(Qt::AlignCenter);
    l->setFixedWidth(kAnzahl);
    ag->addWidget(l, 1, z);
  }
  kopf->addWidget(anzahl);
  v->addLayout(kopf);

  auto* basis = new QWidget(p1_);
  basis->setObjectName(QStringLiteral("PBasis"));
  auto* bv = new QVBoxLayout(basis);
  bv->setContentsMargins(0, 0, 0, 0);
  bv->setSpacing(2);
  for (int i = 1; i <= core::kSpiele; ++i) bv->addWidget(Zeile(i));
  v->addWidget(basis);

  auto* summe = new QGridLayout;
  summe->setHorizontalSpacing(12);
  const auto feld = [&](const char* name, const QString& text, int zeile, int spalte) {
    auto* l = new QLabel(text, p1_);
    l->setObjectName(QLatin1String(name));
    summe->addWidget(l, zeile, spalte);
    return l;
  };
  PSpieltag_ = feld("PSpieltag", QStringLiteral("Spieltag:"), 0, 0);
  PTipps_ = feld("PTipps", QStringLiteral("Tippreihen:"), 0, 1);
  PBank_ = feld("PBank", QStringLiteral("Bänke:"), 0, 2);
  PZW_ = feld("PZW", QStringLiteral("ZW:"), 0, 3);
  PDW_ = feld("PDW", QStringLiteral("DW:"), 0, 4);
  summe->addWidget(new QLabel(QStringLiteral("Spielschein-Datei:"), p1_), 1, 0);
  LDatei_ = Wertfeld(QStringLiteral("LDatei"), p1_, true);
  summe->addWidget(LDatei_, 1, 1, 1, 4);
  v->addLayout(summe);
  v->addStretch(1);

  setCentralWidget(p1_);
  ZaehlerLeeren();
  // Width is the fixed columns with both teams at their minimum plus 60: 28 + 70 + 300 + 144 + 60
  // = 602.
  resize(kNr + kZeit + 2 * kTeam + 3 * kAnzahl + 60, 444 + Werkzeugleiste()->sizeHint().height());
  PositionWiederherstellen();
}

QFrame* TFZeigen::Zeile(int spiel) {
  auto* fr = new QFrame(p1_);
  fr->setObjectName(QStringLiteral("frZeigen") + QString::number(spiel));
  fr->setProperty("tag", spiel);
  auto* h = new QHBoxLayout(fr);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(2);
  h->addWidget(Fest(QStringLiteral("PNr"), QString::number(spiel), kNr, fr));
  Zeiten_[spiel] = Fest(QStringLiteral("PZeit"), {}, kZeit, fr);
  h->addWidget(Zeiten_[spiel]);
  // Side 1 is home and side 2 away; both take stretch 1, so they share the free width around the
  // dash.
  for (int seite = 1; seite <= 2; ++seite) {
    Teams_[spiel][seite] = Feld(QStringLiteral("PTeam") + QString::number(seite), {}, fr, true);
    Teams_[spiel][seite]->setMinimumWidth(kTeam);
    h->addWidget(Teams_[spiel][seite], 1);
    if (seite == 1) h->addWidget(new QLabel(QStringLiteral("-"), fr));
  }
  for (int z = 1; z <= 3; ++z) {
    PanTipps_[spiel][z] = Fest(QStringLiteral("PReihen") + QString::number(z), {}, kAnzahl, fr);
    h->addWidget(PanTipps_[spiel][z]);
  }
  return fr;
}

void TFZeigen::BOpenSpTagClick() {
  DateiDialog d;
  d.titel = QStringLiteral("Spieltag öffnen");
  d.filter = QStringLiteral("Spieltag-Datei|*.sptag");
  d.startOrdner = QString::fromStdString(k_.state.ordner.SpielPfad);
  d.mussExistieren = true;
  const DateiWahl wahl = k_.prompter.Oeffnen(d);
  // A cancelled dialog leaves the panel unchanged; otherwise only the first chosen file is shown.
  if (wahl.abgebrochen()) return;
  SpieltagZeigen(wahl.dateien.first());
}

void TFZeigen::SpieltagZeigen(const QString& datei) {
  // A copy of its own: the program's match days stay as they are.
  const matchday::TSpieltag s = matchday::SpieltagDateiLesen(datei.toStdString());
  // Any throw comes from the read above, before a label is set; the counts and summary of an
  // earlier tip-row file stay.
  PSpieltag_->setText(QStringLiteral("Spieltag: ") + Text(tipping::SpieltagSpanne(s.datum)));
  for (int i = 1; i <= core::kSpiele; ++i) {
    Teams_[i][1]->setText(Text(s.team[i][1]));
    Teams_[i][2]->setText(Text(s.team[i][2]));
    Zeiten_[i]->setText(Text(matchday::AnpfiffText(s.anpfiff[i])));
  }
}

void TFZeigen::TippreihenClick() {
  DateiDialog d;
  d.titel = QStringLiteral("Tippreihendatei öffnen");
  d.filter = QStringLiteral("Reihen im Text-Format|*.txt|Reihen im CSV-Format|*.csv");
  d.standardEndung = QStringLiteral("txt");
  d.startOrdner = QString::fromStdString(k_.state.ordner.ScheinPfad);
  d.mehrfach = true;
  const DateiWahl wahl = k_.prompter.Oeffnen(d);
  if (wahl.abgebrochen()) return;
  // The dialog allows several files, but only the first is counted.
  TippreihenZaehlen(wahl.dateien.first());
}

bool TFZeigen::TippreihenZaehlen(const QString& datei) {
  core::StringGrid grid(14, 2);
  // When the reader refuses the file, this returns before any label or shared state is touched.
  if (!SpielscheinToGrid(k_, grid, datei, 13, true)) return false;
  const tipping::TippAbbild a = tipping::TippAbbildZaehlen(grid);
  // Unlike the match day, the banker and two-way flags go into slot 4 of the shared tipping state,
  // replacing what it held.
  k_.state.tippen.Baenke[4] = a.Baenke;
  k_.state.tippen.ZWe[4] = a.ZWe;
  const int ziffer[4] = {0, 1, 0, 2};  // label 1..3 shows sign "1", "0", "2"
  for (int i = 1; i <= core::kSpiele; ++i) {
    // A banker wins over a two-way flag; all three labels of a match share one colour.
    const int art = a.Baenke[i] ? kBank : a.ZWe[i] ? kZweiweg : kSonst;
    for (int z = 1; z <= 3; ++z) {
      QLabel* l = PanTipps_[i][z];
      // anz102Real is indexed by the sign's digit: label 2 (heading "0") reads index 0, labels 1
      // and 3 read indexes 1 and 2.
      l->setText(QString::number(a.anz102Real[i][ziffer[z]]));
      Faerben(l, Farbe(art), Qt::black);
    }
  }
  Summe(a.baenke, a.zw, a.dw, a.reihen, false);
  LDatei_->setText(QFileInfo(datei).fileName());
  return true;
}

void TFZeigen::Summe(int baenke, int zw, int dw, int reihen, bool leer) {
  // The empty form puts back the bare captions; PSpieltag and LDatei are not touched, so a cleared
  // panel keeps the last match day and file name.
  if (leer) {
    PTipps_->setText(QStringLiteral("Tippreihen:"));
    PBank_->setText(QStringLiteral("Bänke:"));
    PZW_->setText(QStringLiteral("ZW:"));
    PDW_->setText(QStringLiteral("DW:"));
    return;
  }
  PTipps_->setText(QStringLiteral("Tippreihen: ") + Text(tipping::ZahlOderNichts(reihen)));
  PBank_->setText(QStringLiteral("Bänke: ") + Text(tipping::ZahlOderNichts(baenke)));
  PZW_->setText(QStringLiteral("ZW: ") + Text(tipping::ZahlOderNichts(zw)));
  PDW_->setText(QStringLiteral("DW: ") + Text(tipping::ZahlOderNichts(dw)));
}

void TFZeigen::ZaehlerLeeren() {
  for (int i = 1; i <= core::kSpiele; ++i)
    for (int z = 1; z <= 3; ++z) {
      PanTipps_[i][z]->setText(QStringLiteral("???"));
      Faerben(PanTipps_[i][z], Farbe(kSonst), Qt::black);
    }
  Summe(0, 0, 0, 0, true);
}

// Only P1 goes into the picture, so the toolbar stays out, and the title is whatever LDatei shows,
// even after the counts were cleared.
void TFZeigen::BCheckstartClick() { PanelFoto(k_, p1_, LDatei_->text(), 0, 16); }

}  // namespace rw::ui
