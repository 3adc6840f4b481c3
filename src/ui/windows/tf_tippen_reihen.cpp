// The main window's right column: the system selection above the tip-row grid G1, the commands
// on the rows, full systems and added rows.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <numeric>

#include "core/lookup_tables.h"
#include "core/number_text.h"
#include "core/routines.h"
#include "core/zufall.h"
#include "state/app_state.h"
#include "systems/katalog.h"
#include "tipping/grid_routinen.h"
#include "tipping/reihen_ergaenzen.h"
#include "tipping/system_anwenden.h"
#include "tipping/tippreihen_datei.h"
#include "tipping/vollsystem.h"
#include "ui/grid_view.h"
#include "ui/prompter.h"
#include "ui/windows/tf_tippen.h"

namespace rw::ui {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

QComboBox* Auswahl(const QString& name, const std::vector<std::string>& items, QWidget* parent) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  for (const std::string& i : items) c->addItem(Text(i));
  c->setCurrentIndex(-1);
  return c;
}

QLabel* Wertfeld(const QString& name, QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, Qt::white);
  p.setColor(QPalette::WindowText, Qt::black);
  l->setPalette(p);
  l->setFixedHeight(20);
  return l;
}

QPushButton* Befehl(const QString& name, const QString& text, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return b;
}

// Messages of the row commands.
const QString kNichtsSpeichern = QStringLiteral("Es gibt nichts zu speichern.\r\rIch breche erst einmal ab.");
const QString kNichtsKopieren = QStringLiteral("Es gibt nichts zu kopieren.");
const QString kNichtsAnalysieren = QStringLiteral("Es gibt nichts zu analysieren.\r\rIch breche erst einmal ab.");
const QString kNichtsFiltern = QStringLiteral("Es gibt nichts zu filtern.\r\rIch breche erst einmal ab.");
// While a large full system is held in memory only, the rows behind the note are not it.
const QString kNurImSpeicher = QStringLiteral(
    "Die Reihen des Voll-Systems sind nur intern gespeichert und können nur gefiltert werden.\r\rIch breche erst "
    "einmal ab.");
const QString kVollSystem = QStringLiteral("Voll-System");

}  // namespace

// --- Building the column ------------------------------------------------------------------------

QWidget* TFTippen::SystemAuswahl() {
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("PSysWahl"));
  auto* v = new QVBoxLayout(panel);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(2);

  auto* titel = new QHBoxLayout;
  LComboTitel_ = new QLabel(QStringLiteral("Sämtliche Systeme"), panel);
  LComboTitel_->setObjectName(QStringLiteral("LComboTitel"));
  QFont fett = LComboTitel_->font();
  fett.setBold(true);
  LComboTitel_->setFont(fett);
  titel->addWidget(LComboTitel_);
  titel->addStretch(1);
  titel->addWidget(new QLabel(QStringLiteral("Systeme in der Auswahl"), panel));
  PAuswahl_ = Wertfeld(QStringLiteral("PAuswahl"), panel);
  PAuswahl_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  PAuswahl_->setIndent(4);
  PAuswahl_->setFixedWidth(44);
  titel->addWidget(PAuswahl_);
  v->addLayout(titel);

  ComboSys_ = new QComboBox(panel);
  ComboSys_->setObjectName(QStringLiteral("ComboSys"));
  ComboSys_->setMaxVisibleItems(24);
  connect(ComboSys_, &QComboBox::currentIndexChanged, this, [this] { ComboSysChange(); });
  v->addWidget(ComboSys_);
  auto* legende = new QLabel(QStringLiteral("* Spielschein-Systeme"), panel);
  QFont klein = legende->font();
  klein.setPointSize(std::max(6, klein.pointSize() - 1));
  legende->setFont(klein);
  v->addWidget(legende);

  auto* bewertung = new QGroupBox(QStringLiteral("Aussagen zur Gewinngarantie"), panel);
  auto* bv = new QVBoxLayout(bewertung);
  bv->setContentsMargins(4, 0, 4, 2);
  LBewertung_ = new QLabel(bewertung);
  LBewertung_->setObjectName(QStringLiteral("LBewertung"));
  LBewertung_->setWordWrap(true);
  LBewertung_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  LBewertung_->setFixedHeight(3 * LBewertung_->fontMetrics().lineSpacing());
  bv->addWidget(LBewertung_);
  v->addWidget(bewertung);

  auto* filter = new QGroupBox(QStringLiteral("Systeme filtern..."), panel);
  filter->setObjectName(QStringLiteral("GBFilter"));
  filter->setToolTip(QStringLiteral("Systemauswahl mit und ohne Filter"));
  QFont klein2 = filter->font();
  klein2.setPointSizeF(klein2.pointSizeF() - 0.5);
  filter->setFont(klein2);
  auto* fv = new QVBoxLayout(filter);
  fv->setContentsMargins(4, 2, 4, 2);
  fv->setSpacing(2);
  QHBoxLayout* reihe = nullptr;
  const auto zeile = [&](QCheckBox*& cb, const char* cbName, const QString& text, QComboBox*& combo,
                         const char* comboName, const std::vector<std::string>& items, int breite) {
    cb = new QCheckBox(text, filter);
    cb->setObjectName(QString::fromLatin1(cbName));
    combo = Auswahl(QString::fromLatin1(comboName), items, filter);
    if (breite > 0) combo->setFixedWidth(breite);
    reihe->addWidget(cb);
    reihe->addWidget(combo, breite > 0 ? 0 : 1);
    connect(cb, &QCheckBox::toggled, this, [this] { Aktion([this] { cbBankClick(); }); });
    QComboBox* auswahl = combo;
    connect(combo, &QComboBox::currentIndexChanged, this, [this, auswahl] { Aktion([this, auswahl] { comboBankChange(auswahl); }); });
  };
  const int zahlBreite = fontMetrics().horizontalAdvance(QStringLiteral("13")) + 36;
  reihe = new QHBoxLayout;
  zeile(cbBank_, "cbBank", QStringLiteral("Bänke"), comboBank_, "comboBank", systems::ZahlItems(10), zahlBreite);
  reihe->addStretch(1);
  zeile(cbZW_, "cbZW", QStringLiteral("ZW"), ComboZW_, "ComboZW", systems::ZahlItems(13), zahlBreite);
  reihe->addStretch(1);
  zeile(cbDW_, "cbDW", QStringLiteral("DW"), ComboDW_, "ComboDW", systems::ZahlItems(13), zahlBreite);
  fv->addLayout(reihe);
  reihe = new QHBoxLayout;
  zeile(cbReihen_, "cbReihen", QStringLiteral("Reihen von bis"), ComboReihen_, "ComboReihen", systems::ReihenItems(), 0);
  reihe->addSpacing(6);
  zeile(cbGarantie_, "cbGarantie", QStringLiteral("Garantie"), ComboGar_, "ComboGar", systems::GarantieItems(),
        fontMetrics().horizontalAdvance(QStringLiteral("4. Rang")) + 36);
  fv->addLayout(reihe);
  reihe = new QHBoxLayout;
  cbAuswahl_ = new QCheckBox(QStringLiteral("Filtern nach Tippstruktur links"), filter);
  cbAuswahl_->setObjectName(QStringLiteral("cbAuswahl"));
  connect(cbAuswahl_, &QCheckBox::toggled, this, [this] { Aktion([this] { cbAuswahlClick(); }); });
  cbFiltern_ = new QCheckBox(QStringLiteral("Filtern nach Auswahl oben"), filter);
  cbFiltern_->setObjectName(QStringLiteral("cbFiltern"));
  connect(cbFiltern_, &QCheckBox::toggled, this, [this] { Aktion([this] { cbFilternClick(); }); });
  reihe->addWidget(cbAuswahl_);
  reihe->addStretch(1);
  reihe->addWidget(cbFiltern_);
  fv->addLayout(reihe);
  v->addWidget(filter);

  BAnwenden_ = new QPushButton(QStringLiteral("System anwenden"), panel);
  BAnwenden_->setObjectName(QStringLiteral("BAnwenden"));
  QFont bf = BAnwenden_->font();
  bf.setBold(true);
  BAnwenden_->setFont(bf);
  connect(BAnwenden_, &QPushButton::clicked, this, [this] { Aktion([this] { BAnwendenClick(); }); });
  v->addWidget(BAnwenden_);
  return panel;
}

QWidget* TFTippen::ReihenKnoepfe() {
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("PReihen"));
  QFont schrift = panel->font();
  schrift.setPointSizeF(schrift.pointSizeF() - 0.5);
  panel->setFont(schrift);
  auto* g = new QGridLayout(panel);
  g->setContentsMargins(0, 0, 0, 0);
  g->setHorizontalSpacing(2);
  g->setVerticalSpacing(2);
  const auto befehl = [&](const char* name, const QString& text, void (TFTippen::*f)(), int r, int c, int span = 1) {
    QPushButton* b = Befehl(QString::fromLatin1(name), text, panel);
    connect(b, &QPushButton::clicked, this, [this, f] { Aktion([this, f] { (this->*f)(); }); });
    g->addWidget(b, r, c, 1, span);
    return b;
  };
  befehl("BSave", QStringLiteral("Speichern..."), &TFTippen::BSaveClick, 0, 0);
  befehl("BCopy2", QStringLiteral("In Zwischenablage kopieren"), &TFTippen::BCopy2Click, 0, 1, 2);
  befehl("BHinzu", QStringLiteral("Reihen ergänzen"), &TFTippen::BHinzuClick, 0, 3);
  befehl("bsSkinSpeedButton6", QStringLiteral("Analyse..."), &TFTippen::AnalyseClick, 1, 0);
  befehl("BFilter2", QStringLiteral("Reihen filtern..."), &TFTippen::BFilter2Click, 1, 1, 2);
  befehl("bsSkinSpeedButton9", QStringLiteral("Reihen zum Ausdruck..."), &TFTippen::AusdruckClick, 1, 3);

  auto* mark = new QGroupBox(QStringLiteral("In der Tabelle farblich markieren"), panel);
  mark->setObjectName(QStringLiteral("RGMark"));
  auto* mh = new QHBoxLayout(mark);
  mh->setContentsMargins(4, 0, 4, 0);
  RGMarkBaenke_ = new QRadioButton(QStringLiteral("Bänke und Zweiwege"), mark);
  RGMarkBaenke_->setObjectName(QStringLiteral("RGMarkBaenke"));
  RGMarkTendenz_ = new QRadioButton(QStringLiteral("Tendenzwerte A B C"), mark);
  RGMarkTendenz_->setObjectName(QStringLiteral("RGMarkTendenz"));
  RGMarkBaenke_->setChecked(true);
  auto* gruppe = new QButtonGroup(mark);
  gruppe->addButton(RGMarkBaenke_);
  gruppe->addButton(RGMarkTendenz_);
  connect(RGMarkTendenz_, &QRadioButton::toggled, this, [this] { g1View_->viewport()->update(); });
  mh->addWidget(RGMarkBaenke_);
  mh->addWidget(RGMarkTendenz_);
  g->addWidget(mark, 2, 0, 1, 4);

  auto* unten = new QHBoxLayout;
  unten->setSpacing(4);
  unten->addWidget(new QLabel(QStringLiteral("Datei:"), panel));
  LDatei_ = Wertfeld(QStringLiteral("LDatei"), panel);
  unten->addWidget(LDatei_, 1);
  unten->addWidget(new QLabel(QStringLiteral("Reihen:"), panel));
  LReihen_ = Wertfeld(QStringLiteral("LReihen"), panel);
  LReihen_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LReihen_->setIndent(4);
  LReihen_->setFixedWidth(64);
  unten->addWidget(LReihen_);
  const auto sortieren = [&](const char* name, const QString& text, const QString& tipp, void (TFTippen::*f)()) {
    auto* b = new QToolButton(panel);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolTip(tipp);
    connect(b, &QToolButton::clicked, this, [this, f] { Aktion([this, f] { (this->*f)(); }); });
    unten->addWidget(b);
  };
  sortieren("bsSkinSpeedButton1", QStringLiteral("QF ↑"), QStringLiteral("Nach Quotenfaktor sortieren"),
            &TFTippen::SortQFClick);
  sortieren("bsSkinSpeedButton7", QStringLiteral("Nr ↑"), QStringLiteral("Nach Tippnummer sortieren"),
            &TFTippen::SortNrClick);
  g->addLayout(unten, 3, 0, 1, 4);
  return panel;
}

// --- System selection ---------------------------------------------------------------------------

void TFTippen::FilterCombos() {
  const auto fuellen = [](QComboBox* c, const std::vector<std::string>& items) {
    const QSignalBlocker b(c);
    c->clear();
    for (const std::string& i : items) c->addItem(Text(i));
    c->setCurrentIndex(-1);
  };
  fuellen(ComboReihen_, systems::ReihenItems());
  fuellen(ComboDW_, systems::ZahlItems(13));
  fuellen(ComboZW_, systems::ZahlItems(13));
  fuellen(comboBank_, systems::ZahlItems(10));
  fuellen(ComboGar_, systems::GarantieItems());
}

int TFTippen::ComboSysFuellen() {
  const systems::Katalog& katalog = k_.state.katalog;
  {
    const QSignalBlocker b(ComboSys_);
    ComboSys_->clear();
    slWahl_.clear();
    for (int i = 0; i < katalog.sysAkteAnz(); ++i) {
      ComboSys_->addItem(Text(katalog.SysBeschreibung(i)));
      slWahl_.push_back(i);
    }
    PAuswahl_->setText(QString::number(slWahl_.size()));
    ComboSys_->setCurrentIndex(slWahl_.empty() ? -1 : 0);
  }
  ComboSysChange();
  return katalog.sysAkteAnz();
}

void TFTippen::SystemeFiltern() {
  const systems::Katalog& katalog = k_.state.katalog;
  systems::SystemFilter f;
  f.reihen = cbReihen_->isChecked();
  f.dw = cbDW_->isChecked();
  f.zw = cbZW_->isChecked();
  f.bank = cbBank_->isChecked();
  f.garantie = cbGarantie_->isChecked();
  f.reihenWahl = ComboReihen_->currentIndex();
  f.dwWahl = ComboDW_->currentIndex();
  f.zwWahl = ComboZW_->currentIndex();
  f.bankWahl = comboBank_->currentIndex();
  f.garantieWahl = ComboGar_->currentIndex();
  const std::vector<int> behalten = katalog.Filtern(f);
  {
    const QSignalBlocker b(ComboSys_);
    ComboSys_->clear();
    slWahl_ = behalten;
    for (int i : slWahl_) ComboSys_->addItem(Text(katalog.SysBeschreibung(i)));
    ComboSys_->setCurrentIndex(-1);
  }
  PAuswahl_->setText(QString::number(slWahl_.size()));
  if (slWahl_.empty()) LBewertung_->clear();
}

void TFTippen::KatalogAnzeigen() {
  if (cbFiltern_->isChecked()) cbFilternClick();
  else ComboSysFuellen();
}

void TFTippen::ComboSysChange() {
  const int i = ComboSys_->currentIndex();
  if (i < 0 || i >= static_cast<int>(slWahl_.size())) {
    LBewertung_->clear();
    return;
  }
  const auto& akte = k_.state.katalog.sysAkte();
  const int pos = slWahl_[static_cast<std::size_t>(i)];
  LBewertung_->setText(pos >= 0 && pos < static_cast<int>(akte.size()) ? Text(akte[static_cast<std::size_t>(pos)].notiz)
                                                                       : QString());
}

void TFTippen::comboBankChange(QComboBox* auswahl) {
  QCheckBox* cb = auswahl == ComboReihen_ ? cbReihen_
                  : auswahl == ComboDW_   ? cbDW_
                  : auswahl == ComboZW_   ? cbZW_
                  : auswahl == comboBank_ ? cbBank_
                                          : cbGarantie_;
  {
    const QSignalBlocker b(cb);
    cb->setChecked(true);
  }
  if (cbFiltern_->isChecked()) cbFilternClick();
}

void TFTippen::cbBankClick() {
  if (cbFiltern_->isChecked()) cbFilternClick();
}

void TFTippen::cbFilternClick() {
  if (cbFiltern_->isChecked()) {
    LComboTitel_->setText(QStringLiteral("Gefilterte Systeme"));
    SystemeFiltern();
    if (!slWahl_.empty()) ComboSys_->setCurrentIndex(0);
    ComboSysChange();
  } else {
    LComboTitel_->setText(QStringLiteral("Sämtliche Systeme"));
    ComboSysFuellen();
  }
}

void TFTippen::cbAuswahlClick() {
  if (!cbAuswahl_->isChecked()) return;
  if (!struktur_.allesGekr()) {
    k_.prompter.Info(QStringLiteral("Für diese Auswahl bedarf es einer in der Mitte des Fenster bestimmten "
                                    "Tippstruktur mit maximal 10 Banken, die alle Begegnungen umfasst."));
    const QSignalBlocker b(cbAuswahl_);
    cbAuswahl_->setChecked(false);
    return;
  }
  const auto setzen = [this](QComboBox* c, int wert) {
    {
      const QSignalBlocker b(c);
      c->setCurrentIndex(wert < c->count() ? wert : -1);
    }
    comboBankChange(c);
  };
  setzen(comboBank_, 13 - struktur_.zw() - struktur_.dw());
  setzen(ComboZW_, struktur_.zw());
  setzen(ComboDW_, struktur_.dw());
  cbFiltern_->setChecked(true);
}

void TFTippen::BAnwendenClick() {
  TippZustand& st = k_.state.tippen;
  const systems::Katalog& katalog = k_.state.katalog;
  const int wahl = ComboSys_->currentIndex();
  const int k = wahl >= 0 && wahl < static_cast<int>(slWahl_.size()) ? slWahl_[static_cast<std::size_t>(wahl)] : -1;
  const systems::TSysAkte* sys = k >= 0 && k < katalog.sysAkteAnz() ? &katalog.Eintrag(k) : nullptr;
  const std::string meldung =
      tipping::AnwendenPruefen(slWahl_.empty(), sys, struktur_.allesGekr(), struktur_.zw(), struktur_.dw());
  if (!meldung.empty()) {
    k_.prompter.Info(Text(meldung));
    return;
  }

  // The rows are made in full before anything shown changes: a system file that cannot be read
  // leaves the window as it was.
  const int zw = sys->zw, dw = sys->dw, tr = sys->tr;
  const core::StrkMimik strk = tipping::StrkMimikBilden(struktur_);
  st.pufSys = katalog.pufSys(k, tr, zw + dw);
  const std::vector<core::Reihe> reihen = tipping::SystemReihenAnwenden(strk, st.pufSys, zw, dw, tr);

  PzuvielZeigen(false);
  tipping::ReihenInsGrid(g1_, reihen);
  Mehrwege1();
  st.VSysGarantieNr = 0;
  if (LDatei_->text() == kVollSystem) LDatei_->clear();
  ReihenAnzeigen(tr, true);
  if (st.mitSpieltag) QFschreiben(k_.state, g1_, 14, true);
}

// --- Tip rows -----------------------------------------------------------------------------------

int TFTippen::TippsProSchein() const {
  return core::tippsPro[static_cast<std::size_t>(std::clamp(spTipps_->value(), 1, 6))];
}

bool TFTippen::TendenzMarkierung() const { return RGMarkTendenz_ && RGMarkTendenz_->isChecked(); }

void TFTippen::ReihenAnzeigen(long long n, bool tausender) {
  LReihen_->setText(tausender ? Text(core::FormatThousandsInt(n)) : QString::number(n));
}

void TFTippen::PzuvielZeigen(bool an) { Pzuviel_->setVisible(an); }

void TFTippen::Mehrwege1() {
  const auto z = tipping::Mehrwege(g1_);
  if (!z) return;
  k_.state.tippen.Baenke[1] = z->Baenke;
  k_.state.tippen.ZWe[1] = z->ZWe;
  PAnz_->setText(Text(tipping::VollsystemText(z->Vollsystemreihen())));
  PZW_->setText(QString::number(z->zw));
  PDW_->setText(QString::number(z->dw));
  PB_->setText(QString::number(z->baenke));
  g1View_->viewport()->update();
}

ZellStil TFTippen::G1Zelle(int col, int row) const {
  ZellStil s;
  const std::string& text = g1_.Cells(col, row);
  if (row < 1 || text.empty()) return s;
  const TippZustand& st = k_.state.tippen;
  if (col >= 1 && col <= 13) {
    s.ausrichtung = ZellStil::Ausrichtung::Mitte;
    if (!TendenzMarkierung()) {
      if (st.Baenke[1][static_cast<std::size_t>(col)]) s.hintergrund = core::RGB(206, 255, 157);
      else if (st.ZWe[1][static_cast<std::size_t>(col)]) s.hintergrund = core::RGB(210, 240, 255);
      return s;
    }
    const std::string_view t = core::Trim(text);
    const auto zeichen = t.size() == 1 ? core::SignIndexOfChar(t[0]) : std::nullopt;
    int klasse = 4;
    if (zeichen) {
      const core::Reihe c = core::CodeBit(core::Code(col, *zeichen));
      for (int k = 1; k <= 3; ++k)
        if (st.TendM[static_cast<std::size_t>(k)] & c) {
          klasse = k;
          break;
        }
    }
    s.hintergrund = core::defABCCol[static_cast<std::size_t>(klasse)];
    s.schrift = core::defABCfont[static_cast<std::size_t>(klasse)];
  } else if (col == 14) {
    s.ausrichtung = ZellStil::Ausrichtung::Rechts;
    const int c = matchday::QFS(text);
    if (c > 0) {
      s.hintergrund = core::QFarben[static_cast<std::size_t>(c)];
      s.schrift = c == 1 || c == 2 || c == 6 || c == 7 ? 0xFFFFFF : 0x000000;
    }
  }
  return s;
}

void TFTippen::BVollClick() {
  TippZustand& st = k_.state.tippen;
  if (!struktur_.allesGekr()) {
    k_.prompter.Info(QString::fromUtf8(tipping::kVollsystemUnvollstaendig));
    return;
  }
  st.VMimik = tipping::VMimikBilden(struktur_);
  const std::int64_t w = tipping::VollsystemAnzahl(st.VMimik);
  const bool zuviel = w >= tipping::kVollsystemGrenze;
  if (!zuviel) {
    st.VSysGarantieNr = tipping::VollsystemEntwickeln(w, true, g1_, st.VMimik, st.Alle13er);
    Mehrwege1();
    if (st.mitSpieltag) QFschreiben(k_.state, g1_, 14, true);
  } else {
    st.VSysGarantieNr = tipping::VollsystemEntwickeln(w, false, g1_, st.VMimik, st.Alle13er);
  }
  PzuvielZeigen(zuviel);
  emit VollsystemImSpeicher(zuviel);
  ReihenAnzeigen(w, false);
  LDatei_->setText(kVollSystem);
}

void TFTippen::BHinzuClick() {
  TippZustand& st = k_.state.tippen;
  const tipping::Ergaenzung e = tipping::ErgaenzungPruefen(g1_, st.VSysGarantieNr, TippsProSchein());
  int hinzu = e.hinzu;
  switch (e.art) {
    case tipping::Ergaenzung::Art::Leer:
    case tipping::Ergaenzung::Art::Vollsystem:
    case tipping::Ergaenzung::Art::KeineWeitere: k_.prompter.Fehler(Text(e.Meldung())); return;
    case tipping::Ergaenzung::Art::NurEine:
    case tipping::Ergaenzung::Art::ZuWenige:
      if (!k_.prompter.Frage(Text(e.Meldung()))) return;
      hinzu = e.D();
      break;
    case tipping::Ergaenzung::Art::Genug: break;
  }
  std::vector<std::int32_t> folge(static_cast<std::size_t>(e.D()));
  std::iota(folge.begin(), folge.end(), 0);
  core::aZufMix(folge, e.D() - 1);
  tipping::ErgaenzungAnwenden(g1_, e, folge, hinzu);
  // Quota factors only from a match day that was read; without one the column stays empty
  // rather than showing 0 for every row.
  if (st.mitSpieltag) QFschreiben(k_.state, g1_, 14, true);
  ReihenAnzeigen(g1_.RowCount() - 1, false);
}

bool TFTippen::ZeilenSichtbar(const QString& leerMeldung) {
  if (!leerMeldung.isEmpty() && g1_.IstLeer()) {
    k_.prompter.Fehler(leerMeldung);
    return false;
  }
  // Rows held only in memory sit behind the note; acting on the grid would act on old rows.
  if (Pzuviel_->isVisible()) {
    k_.prompter.Fehler(kNurImSpeicher);
    return false;
  }
  return true;
}

void TFTippen::BSaveClick() {
  if (!ZeilenSichtbar(kNichtsSpeichern)) return;
  const QString ordner = QString::fromStdString(k_.state.ordner.ScheinPfad);
  QDir().mkpath(ordner);
  DateiDialog d;
  d.titel = QStringLiteral("Tippreihendatei speichern");
  d.filter = QStringLiteral("Tippreihen im Textformat|*.txt|Tippreihen im CSV-Format|*.csv");
  d.standardEndung = QStringLiteral("txt");
  d.startOrdner = ordner;
  d.ueberschreibenFragen = true;
  const DateiWahl wahl = k_.prompter.Speichern(d);
  if (wahl.abgebrochen()) return;
  const bool csv = wahl.filterIndex == 2;
  QString datei = wahl.dateien.first();
  if (QFileInfo(datei).suffix().isEmpty()) datei += csv ? QStringLiteral(".csv") : QStringLiteral(".txt");
  tipping::GridtoSpielschein(g1_, datei.toStdString(), csv);
  LDatei_->setText(QFileInfo(datei).fileName());
}

void TFTippen::BCopy2Click() {
  if (!ZeilenSichtbar(kNichtsKopieren)) return;
  QApplication::clipboard()->setText(Text(tipping::GridinZwischenablageText(g1_)));
}

void TFTippen::AnalyseClick() {
  if (!ZeilenSichtbar(kNichtsAnalysieren)) return;
  k_.fenster.Zeigen(FensterId::Analyse);
  QApplication::processEvents();
}

void TFTippen::BFilter2Click() {
  TippZustand& st = k_.state.tippen;
  if (!Pzuviel_->isVisible()) {
    if (g1_.IstLeer()) {
      k_.prompter.Fehler(kNichtsFiltern);
      return;
    }
    // The rows as sets, in row order; a row that cannot be read stops the hand-over unchanged.
    std::vector<core::Reihe> reihen;
    reihen.reserve(static_cast<std::size_t>(g1_.RowCount() - 1));
    for (int r = 1; r < g1_.RowCount(); ++r) {
      const auto reihe = tipping::ReiheAusGrid(g1_, r);
      if (!reihe)
        throw core::KonvertierungsFehler("Reihe " + std::to_string(r) +
                                         " der Tabelle enthält nicht 13 Tippzeichen (1, 0 oder 2).");
      reihen.push_back(*reihe);
    }
    st.Baenke[2] = st.Baenke[1];
    st.ZWe[2] = st.ZWe[1];
    FilterZustand& filter = k_.state.filter;
    filter.ungefM = std::move(reihen);
    if (filter.PufGefM.size() < 2) filter.PufGefM.resize(2);
    filter.PufGefM[1] = filter.ungefM;
  }
  k_.fenster.Zeigen(FensterId::Filter);
}

void TFTippen::AusdruckClick() {
  if (!ZeilenSichtbar({})) return;
  k_.fenster.Zeigen(FensterId::Druck);
}

void TFTippen::SortQFClick() {
  if (g1_.Cells(14, 1).empty()) return;
  tipping::GridSortierungDezi(g1_, 14, false);
  g1View_->viewport()->update();
}

void TFTippen::SortNrClick() {
  tipping::GridSortierung(g1_, 0, false);
  g1View_->viewport()->update();
}

}  // namespace rw::ui
