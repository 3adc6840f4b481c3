/*
 * Builds the system-choice panel and keeps its system list in step with the catalogue and the five
 * filters. ComboSys_ shows descriptions, while slWahl_ holds the catalogue position of each entry
 * at the same index, so GewaehlterEintrag and ComboSysChange map the list's index through slWahl_.
 * Filter check boxes and lists lead through comboBankChange and cbBankClick into cbFilternClick,
 * which rebuilds the list either filtered (SystemeFiltern) or complete (ComboSysFuellen). Signal
 * blockers keep these rebuilds from calling back into the handlers. With a structure source set,
 * cbAuswahlClick and StrukturBewertet copy bankers, two-ways and three-ways into the filter lists,
 * which then filter by the same path.
 */
#include "ui/panels/system_auswahl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "state/app_state.h"
#include "systems/katalog.h"
#include "tipping/system_anwenden.h"
#include "ui/anzeigefelder.h"
#include "ui/prompter.h"
#include "ui/qt_text.h"

namespace rw::ui {

namespace {

// The most entries the list can show, for the width of its counter.
const QString kGroessteAuswahl = QStringLiteral("99999");

// Builds a filter list of the given texts with nothing chosen (-1), so the filter has no value
// until the user or cbAuswahlClick picks one.
QComboBox* Auswahl(const QString& name, const std::vector<std::string>& items, QWidget* parent) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  for (const std::string& i : items) c->addItem(Text(i));
  c->setCurrentIndex(-1);
  return c;
}

}  // namespace

SystemAuswahl::SystemAuswahl(Kontext& k, QWidget* parent) : QWidget(parent), k_(k) {
  setObjectName(QStringLiteral("PSysWahl"));
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(2);

  auto* titel = new QHBoxLayout;
  LComboTitel_ = new QLabel(QStringLiteral("Sämtliche Systeme"), this);
  LComboTitel_->setObjectName(QStringLiteral("LComboTitel"));
  QFont fett = LComboTitel_->font();
  fett.setBold(true);
  LComboTitel_->setFont(fett);
  titel->addWidget(LComboTitel_);
  titel->addStretch(1);
  titel->addWidget(new QLabel(QStringLiteral("Systeme in der Auswahl"), this));
  PAuswahl_ = Wertfeld(QStringLiteral("PAuswahl"), this);
  PAuswahl_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  PAuswahl_->setIndent(4);
  // The counter is fixed at the width of the widest expected count, and at least 44 pixels, so its
  // width does not jump as the count changes.
  PAuswahl_->setFixedWidth(std::max(44, Platzbedarf(PAuswahl_, kGroessteAuswahl)));
  titel->addWidget(PAuswahl_);
  v->addLayout(titel);

  ComboSys_ = new QComboBox(this);
  ComboSys_->setObjectName(QStringLiteral("ComboSys"));
  ComboSys_->setMaxVisibleItems(24);
  // The list is as wide as the panel, not as its longest entry.
  ComboSys_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  ComboSys_->setMinimumContentsLength(20);
  // The list is refilled only with this signal blocked, so this handler runs on the user's choice
  // or when a refill calls ComboSysChange itself afterwards.
  connect(ComboSys_, &QComboBox::currentIndexChanged, this, [this] { ComboSysChange(); });
  v->addWidget(ComboSys_);
  auto* legende = new QLabel(QStringLiteral("* Spielschein-Systeme"), this);
  QFont klein = legende->font();
  klein.setPointSize(std::max(6, klein.pointSize() - 1));
  legende->setFont(klein);
  v->addWidget(legende);

  auto* bewertung = new QGroupBox(QStringLiteral("Aussagen zur Gewinngarantie"), this);
  auto* bv = new QVBoxLayout(bewertung);
  bv->setContentsMargins(4, 0, 4, 2);
  LBewertung_ = new QLabel(bewertung);
  LBewertung_->setObjectName(QStringLiteral("LBewertung"));
  LBewertung_->setWordWrap(true);
  LBewertung_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The statement always takes three lines of height, whatever its length, so the filters below do
  // not move when the chosen system changes.
  LBewertung_->setFixedHeight(3 * LBewertung_->fontMetrics().lineSpacing());
  bv->addWidget(LBewertung_);
  v->addWidget(bewertung);

  v->addWidget(FilterBauen());

  BAnwenden_ = new QPushButton(QStringLiteral("System anwenden"), this);
  BAnwenden_->setObjectName(QStringLiteral("BAnwenden"));
  QFont bf = BAnwenden_->font();
  bf.setBold(true);
  BAnwenden_->setFont(bf);
  connect(BAnwenden_, &QPushButton::clicked, this, &SystemAuswahl::AnwendenGeklickt);
  v->addWidget(BAnwenden_);

  // Refills the lists FilterBauen already filled, with signals blocked, so no check box gets
  // ticked on the way.
  FilterCombos();
}

QWidget* SystemAuswahl::FilterBauen() {
  auto* filter = new QGroupBox(QStringLiteral("Systeme filtern..."), this);
  filter->setObjectName(QStringLiteral("GBFilter"));
  filter->setToolTip(QStringLiteral("Systemauswahl mit und ohne Filter"));
  QFont klein = filter->font();
  klein.setPointSizeF(klein.pointSizeF() - 0.5);
  filter->setFont(klein);
  auto* fv = new QVBoxLayout(filter);
  fv->setContentsMargins(4, 2, 4, 2);
  fv->setSpacing(2);
  QHBoxLayout* reihe = nullptr;
  // Adds one check box and its list to the current row; reihe must point at that row before each
  // call. A width of 0 lets the list stretch. Both handlers run inside Ausfuehren, so an exception
  // shows in an error box. The list passes itself to comboBankChange so that the right check box
  // gets ticked.
  const auto zeile = [&](QCheckBox*& cb, const char* cbName, const QString& text, QComboBox*& combo,
                         const char* comboName, const std::vector<std::string>& items, int breite) {
    cb = new QCheckBox(text, filter);
    cb->setObjectName(QString::fromLatin1(cbName));
    combo = Auswahl(QString::fromLatin1(comboName), items, filter);
    if (breite > 0) combo->setFixedWidth(breite);
    reihe->addWidget(cb);
    reihe->addWidget(combo, breite > 0 ? 0 : 1);
    connect(cb, &QCheckBox::toggled, this, [this] { Ausfuehren(k_.prompter, [this] { cbBankClick(); }); });
    QComboBox* auswahl = combo;
    connect(combo, &QComboBox::currentIndexChanged, this,
            [this, auswahl] { Ausfuehren(k_.prompter, [this, auswahl] { comboBankChange(auswahl); }); });
  };
  // Wide enough for two digits plus room for the list's arrow.
  const int zahlBreite = fontMetrics().horizontalAdvance(QStringLiteral("13")) + 36;
  reihe = new QHBoxLayout;
  zeile(cbBank_, "cbBank", QStringLiteral("Bänke"), comboBank_, "comboBank", systems::ZahlItems(10), zahlBreite);
  reihe->addStretch(1);
  zeile(cbZW_, "cbZW", QStringLiteral("ZW"), ComboZW_, "ComboZW", systems::ZahlItems(13), zahlBreite);
  reihe->addStretch(1);
  zeile(cbDW_, "cbDW", QStringLiteral("DW"), ComboDW_, "ComboDW", systems::ZahlItems(13), zahlBreite);
  fv->addLayout(reihe);
  reihe = new QHBoxLayout;
  zeile(cbReihen_, "cbReihen", QStringLiteral("Reihen von bis"), ComboReihen_, "ComboReihen", systems::ReihenItems(),
        0);
  reihe->addSpacing(6);
  zeile(cbGarantie_, "cbGarantie", QStringLiteral("Garantie"), ComboGar_, "ComboGar", systems::GarantieItems(),
        fontMetrics().horizontalAdvance(QStringLiteral("4. Rang")) + 36);
  fv->addLayout(reihe);
  reihe = new QHBoxLayout;
  cbAuswahl_ = new QCheckBox(QStringLiteral("Filtern nach Tippstruktur links"), filter);
  cbAuswahl_->setObjectName(QStringLiteral("cbAuswahl"));
  cbAuswahl_->hide();  // until a structure to follow is given
  connect(cbAuswahl_, &QCheckBox::toggled, this, [this] { Ausfuehren(k_.prompter, [this] { cbAuswahlClick(); }); });
  cbFiltern_ = new QCheckBox(QStringLiteral("Filtern nach Auswahl oben"), filter);
  cbFiltern_->setObjectName(QStringLiteral("cbFiltern"));
  connect(cbFiltern_, &QCheckBox::toggled, this, [this] { Ausfuehren(k_.prompter, [this] { cbFilternClick(); }); });
  reihe->addWidget(cbAuswahl_);
  reihe->addStretch(1);
  reihe->addWidget(cbFiltern_);
  fv->addLayout(reihe);
  return filter;
}

// An empty function hides "Filtern nach Tippstruktur links" again.
void SystemAuswahl::SetStrukturQuelle(std::function<Tippstand()> quelle) {
  strukturQuelle_ = std::move(quelle);
  cbAuswahl_->setVisible(static_cast<bool>(strukturQuelle_));
}

void SystemAuswahl::FilterCombos() {
  const auto fuellen = [](QComboBox* c, const std::vector<std::string>& items) {
    // Without the blocker, clear and setCurrentIndex would fire comboBankChange, which ticks the
    // filter's check box.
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

// Lists every catalogue entry in catalogue order, so slWahl_ is 0..n-1. For 3 entries it is
// {0,1,2}. The change handler is blocked while filling and then called once, so entry 0's
// statement shows, or the statement is cleared when the catalogue is empty.
int SystemAuswahl::ComboSysFuellen() {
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

std::vector<int> SystemAuswahl::GefilterteSysteme() const {
  systems::SystemFilter f;
  f.reihen = cbReihen_->isChecked();
  f.dw = cbDW_->isChecked();
  f.zw = cbZW_->isChecked();
  f.bank = cbBank_->isChecked();
  f.garantie = cbGarantie_->isChecked();
  // A list with nothing chosen passes -1 here.
  f.reihenWahl = ComboReihen_->currentIndex();
  f.dwWahl = ComboDW_->currentIndex();
  f.zwWahl = ComboZW_->currentIndex();
  f.bankWahl = comboBank_->currentIndex();
  f.garantieWahl = ComboGar_->currentIndex();
  return k_.state.katalog.Filtern(f);
}

// Leaves nothing chosen. The blocked index change does not refresh the statement, so it is only
// cleared here when nothing passes. cbFilternClick then picks entry 0 and shows its statement.
void SystemAuswahl::SystemeFiltern() {
  const systems::Katalog& katalog = k_.state.katalog;
  const std::vector<int> behalten = GefilterteSysteme();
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

// Rebuilds the list after a catalogue change in the mode that is currently on.
void SystemAuswahl::KatalogAnzeigen() {
  if (cbFiltern_->isChecked())
    cbFilternClick();
  else
    ComboSysFuellen();
}

int SystemAuswahl::GewaehlterEintrag() const {
  const int wahl = ComboSys_->currentIndex();
  // Maps the list index through slWahl_. An index of -1, or one beyond slWahl_, gives -1.
  return wahl >= 0 && wahl < static_cast<int>(slWahl_.size()) ? slWahl_[static_cast<std::size_t>(wahl)] : -1;
}

// Shows the note of the chosen catalogue entry. The text is cleared when the list index is out of
// range, and it is empty when the catalogue position lies outside sysAkte.
void SystemAuswahl::ComboSysChange() {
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

void SystemAuswahl::comboBankChange(QComboBox* auswahl) {
  // Finds the check box by comparing the list pointer. Any list that is not one of the first four
  // is taken to be the guarantee list.
  QCheckBox* cb = auswahl == ComboReihen_ ? cbReihen_
                  : auswahl == ComboDW_   ? cbDW_
                  : auswahl == ComboZW_   ? cbZW_
                  : auswahl == comboBank_ ? cbBank_
                                          : cbGarantie_;
  {
    // Blocked, so ticking it does not also run cbBankClick and filter a second time.
    const QSignalBlocker b(cb);
    cb->setChecked(true);
  }
  if (cbFiltern_->isChecked()) cbFilternClick();
}

void SystemAuswahl::cbBankClick() {
  if (cbFiltern_->isChecked()) cbFilternClick();
}

// Switches the title and rebuilds the list: filtered with entry 0 chosen, or complete.
void SystemAuswahl::cbFilternClick() {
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

void SystemAuswahl::cbAuswahlClick() {
  // Acts only when the box is turned on; turning it off leaves the filter values as they are.
  if (!cbAuswahl_->isChecked()) return;
  const Tippstand s = strukturQuelle_ ? strukturQuelle_() : Tippstand{};
  if (!s.vollstaendig) {
    k_.prompter.Info(
        QStringLiteral("Für diese Auswahl bedarf es einer in der Mitte des Fenster bestimmten "
                       "Tippstruktur mit maximal 10 Banken, die alle Begegnungen umfasst."));
    // Unticked with signals blocked so that this handler is not entered again.
    const QSignalBlocker b(cbAuswahl_);
    cbAuswahl_->setChecked(false);
    return;
  }
  const auto setzen = [this](QComboBox* c, int wert) {
    {
      const QSignalBlocker b(c);
      // A value at or beyond the list's length leaves nothing chosen. comboBankChange still ticks
      // the filter's check box.
      c->setCurrentIndex(wert < c->count() ? wert : -1);
    }
    comboBankChange(c);
  };
  // Bankers are the matches that are neither two-ways nor three-ways. With 4 two-ways and 2
  // three-ways, the value is 13 - 4 - 2 = 7.
  setzen(comboBank_, 13 - s.zw - s.dw);
  setzen(ComboZW_, s.zw);
  setzen(ComboDW_, s.dw);
  // If filtering is already on, this does nothing, but each comboBankChange above has already
  // filtered.
  cbFiltern_->setChecked(true);
}

void SystemAuswahl::StrukturBewertet(int baenke, int zw, int dw) {
  if (!cbAuswahl_->isChecked()) return;
  // Takes the bankers as given, unlike cbAuswahlClick, which derives them.
  for (auto [c, wert] : {std::pair{comboBank_, baenke}, std::pair{ComboZW_, zw}, std::pair{ComboDW_, dw}}) {
    {
      const QSignalBlocker b(c);
      c->setCurrentIndex(wert < c->count() ? wert : -1);
    }
    // Each list runs in its own Ausfuehren, so an error in one still lets the other lists follow.
    Ausfuehren(k_.prompter, [this, c] { comboBankChange(c); });
  }
}

}  // namespace rw::ui
