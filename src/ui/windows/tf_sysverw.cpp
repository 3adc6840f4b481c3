/*
 * Builds the window for removing the user's own systems: four filters, each a check box with a
 * list, plus a master "Systeme filtern" box, the system list with its title and count, a delete
 * button, and a panel for the chosen system's note. Filter changes go through SystemeFiltern to
 * the catalogue's Filtern. The unfiltered list comes from its Eigene. Both feed Auflisten, which
 * fills ComboSys and slWahl1_ side by side, so a list row maps to a catalogue position.
 * ComboSysChange keeps the delete button and the note in step with the chosen row. A deletion
 * rebuilds the unfiltered list and emits KatalogGeaendert.
 */
#include "ui/windows/tf_sysverw.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/number_text.h"
#include "state/app_state.h"
#include "systems/katalog.h"
#include "ui/werkzeugknopf.h"

namespace rw::ui {

namespace {
// This is the placeholder the note panel shows whenever no chosen system has supplied a note.
const QString kBewertungLeer = QStringLiteral("Aussagen zur Gewinngarantie");
}

TFSysVerw::TFSysVerw(Kontext& k, QWidget* parent) : FensterBasis(k, QStringLiteral("FSysVerw"), 1200, parent) {
  SchliessenKnopf();
  // The window's title stands in its tool bar.
  auto* ueberschrift = new QLabel(QStringLiteral("Systemverwaltung"), this);
  ueberschrift->setObjectName(QStringLiteral("LTitel"));
  QFont titelSchrift = ueberschrift->font();
  titelSchrift.setBold(true);
  titelSchrift.setPointSizeF(titelSchrift.pointSizeF() * 1.2);
  ueberschrift->setFont(titelSchrift);
  ueberschrift->setContentsMargins(12, 0, 0, 0);
  Werkzeugleiste()->addWidget(ueberschrift);
  LeisteAbschliessen();

  auto* mitte = new QWidget(this);
  auto* l = new QVBoxLayout(mitte);
  l->setContentsMargins(14, 10, 14, 12);
  l->setSpacing(8);

  auto* hinweis = new QLabel(
      QStringLiteral("Hier können die von Ihnen hinzugefügten Systeme entfernt werden, die für Sie keine Rolle mehr "
                     "spielen. "),
      mitte);
  hinweis->setWordWrap(true);
  l->addWidget(hinweis);

  // The four filters: a check box and a list each.
  auto* gruppe = new QGroupBox(QStringLiteral("Systeme filtern..."), mitte);
  auto* gl = new QGridLayout(gruppe);
  gl->setColumnStretch(1, 1);
  const auto filterZeile = [&](int zeile, const char* boxName, const QString& text, const char* listenName) {
    auto* box = new QCheckBox(text, gruppe);
    box->setObjectName(QString::fromLatin1(boxName));
    auto* liste = new QComboBox(gruppe);
    liste->setObjectName(QString::fromLatin1(listenName));
    liste->setMinimumWidth(140);
    gl->addWidget(box, zeile, 0);
    gl->addWidget(liste, zeile, 1, Qt::AlignLeft);
    // Choosing a value (index ≥ 0) turns its filter on through FilterWahl. A list reset to -1
    // changes nothing.
    connect(liste, &QComboBox::currentIndexChanged, this, [this, box](int index) {
      if (index >= 0) Aktion([this, box] { FilterWahl(box); });
    });
    // This reacts only to user clicks, because clicked is not emitted by setChecked. FilterWahl's
    // setChecked(true) therefore does not filter a second time. A box only changes the list while
    // the master box is on.
    connect(box, &QCheckBox::clicked, this, [this] {
      if (cbFiltern_->isChecked())
        Aktion([this] { anz_->setText(QString::fromStdString(core::FormatThousandsInt(SystemeFiltern()))); });
    });
    return std::pair{box, liste};
  };
  std::tie(cbBank_, comboBank_) = filterZeile(0, "cbBank", QStringLiteral("Bänke"), "comboBank");
  std::tie(cbZW_, comboZW_) = filterZeile(1, "cbZW", QStringLiteral("ZW"), "ComboZW");
  std::tie(cbDW_, comboDW_) = filterZeile(2, "cbDW", QStringLiteral("DW"), "ComboDW");
  std::tie(cbReihen_, comboReihen_) = filterZeile(3, "cbReihen", QStringLiteral("Reihen"), "ComboReihen");
  cbFiltern_ = new QCheckBox(QStringLiteral("Systeme filtern"), gruppe);
  cbFiltern_->setObjectName(QStringLiteral("cbFiltern"));
  QFont fett = cbFiltern_->font();
  fett.setBold(true);
  cbFiltern_->setFont(fett);
  gl->addWidget(cbFiltern_, 4, 0, 1, 2);
  // toggled also fires on programmatic changes, which is why KatalogAnzeigen blocks this box's
  // signals before clearing it.
  connect(cbFiltern_, &QCheckBox::toggled, this, [this] { Aktion([this] { cbFilternClick(); }); });
  l->addWidget(gruppe);

  // The list of systems with its title and count.
  auto* kopf = new QHBoxLayout;
  titel_ = new QLabel(QStringLiteral("Sämtliche Systeme"), mitte);
  titel_->setObjectName(QStringLiteral("LComboTitel"));
  titel_->setFont(fett);
  kopf->addWidget(titel_, 1);
  anz_ = new QLabel(mitte);
  anz_->setObjectName(QStringLiteral("LAnz"));
  anz_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  anz_->setFont(fett);
  kopf->addWidget(anz_);
  l->addLayout(kopf);
  comboSys_ = new QComboBox(mitte);
  comboSys_->setObjectName(QStringLiteral("ComboSys"));
  comboSys_->setMaxVisibleItems(20);
  connect(comboSys_, &QComboBox::currentIndexChanged, this, [this](int index) { ComboSysChange(index); });
  l->addWidget(comboSys_);

  auto* loeschZeile = new QHBoxLayout;
  auto* loeschen = new Werkzeugknopf(mitte);
  loeschen->setObjectName(QStringLiteral("BLoeschen"));
  loeschen->setText(QStringLiteral("Gewähltes Sys- tem löschen"));
  loeschen->setToolButtonStyle(Qt::ToolButtonTextOnly);
  loeschen->setFont(fett);
  connect(loeschen, &QToolButton::clicked, this, [this] { Aktion([this] { BLoeschenClick(); }); });
  loeschZeile->addWidget(loeschen);
  loeschen_ = loeschen;
  auto* warnung = new QLabel(QStringLiteral("Ein gelöschtes System ist unwiderruflich von uns gegangen!"), mitte);
  warnung->setWordWrap(true);
  warnung->setStyleSheet(QStringLiteral("color: #b01010;"));
  loeschZeile->addWidget(warnung, 1);
  l->addLayout(loeschZeile);

  bewertung_ = new QLabel(kBewertungLeer, mitte);
  bewertung_->setObjectName(QStringLiteral("LBewertung"));
  bewertung_->setWordWrap(true);
  bewertung_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  bewertung_->setFrameShape(QFrame::StyledPanel);
  bewertung_->setMargin(6);
  bewertung_->setMinimumHeight(72);
  bewertung_->setFont(fett);
  bewertung_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  l->addWidget(bewertung_);
  l->addStretch(1);
  setCentralWidget(mitte);
  // The window's size, or more where a larger font needs it.
  setFixedSize(sizeHint().expandedTo(QSize(520, 450)));

  // The filter lists are filled before the system list, so that SystemeFiltern never reads empty
  // lists.
  FilterCombos();
  PositionWiederherstellen();
  anz_->setText(QString::fromStdString(core::FormatThousandsInt(ComboSysFuellen())));
}

void TFSysVerw::FilterCombos() {
  // Without the blockers, the first addItem on an empty list would make its index 0. That would
  // fire FilterWahl and check the box. Each list instead ends with nothing chosen (-1).
  const QSignalBlocker b1(comboBank_), b2(comboZW_), b3(comboDW_), b4(comboReihen_);
  const auto fuellen = [](QComboBox* c, const std::vector<std::string>& items) {
    c->clear();
    for (const std::string& i : items) c->addItem(QString::fromStdString(i));
    c->setCurrentIndex(-1);
  };
  // The same lists as the tip window's system selection.
  fuellen(comboBank_, systems::ZahlItems(10));
  fuellen(comboZW_, systems::ZahlItems(13));
  fuellen(comboDW_, systems::ZahlItems(13));
  fuellen(comboReihen_, systems::ReihenItems());
}

int TFSysVerw::Auflisten(const QList<int>& positionen) {
  // The blocker stops ComboSysChange from running once per added row. It is called once,
  // explicitly, after the fill. For example, positions {4, 9} give rows 0 and 1 with slWahl1_ "4"
  // and "9", so row 1 stands for catalogue position 9.
  const QSignalBlocker sperre(comboSys_);
  comboSys_->clear();
  slWahl1_.clear();
  for (int i : positionen) {
    comboSys_->addItem(QString::fromStdString(k_.state.katalog.SysBeschreibung(i)));
    slWahl1_ << QString::number(i);
  }
  // The first system is chosen after a fill, with its sentence; with none listed there is
  // nothing to delete.
  comboSys_->setCurrentIndex(positionen.isEmpty() ? -1 : 0);
  // The note is reset first because ComboSysChange only overwrites it for a valid position. An
  // empty list therefore shows the placeholder.
  bewertung_->setText(kBewertungLeer);
  ComboSysChange(comboSys_->currentIndex());
  return static_cast<int>(positionen.size());
}

int TFSysVerw::ComboSysFuellen() {
  const std::vector<int> eigene = k_.state.katalog.Eigene();
  return Auflisten(QList<int>(eigene.begin(), eigene.end()));
}

int TFSysVerw::SystemeFiltern() {
  systems::SystemFilter f;
  f.bank = cbBank_->isChecked();
  f.zw = cbZW_->isChecked();
  f.dw = cbDW_->isChecked();
  f.reihen = cbReihen_->isChecked();
  // Each list's current index is passed as the chosen value, which is -1 when nothing was chosen.
  f.bankWahl = comboBank_->currentIndex();
  f.zwWahl = comboZW_->currentIndex();
  f.dwWahl = comboDW_->currentIndex();
  f.reihenWahl = comboReihen_->currentIndex();
  const std::vector<int> positionen = k_.state.katalog.Filtern(f, true);
  return Auflisten(QList<int>(positionen.begin(), positionen.end()));
}

void TFSysVerw::cbFilternClick() {
  if (cbFiltern_->isChecked()) {
    titel_->setText(QStringLiteral("Gefilterte Systeme"));
    anz_->setText(QString::fromStdString(core::FormatThousandsInt(SystemeFiltern())));
  } else {
    titel_->setText(QStringLiteral("Sämtliche Systeme"));
    anz_->setText(QString::fromStdString(core::FormatThousandsInt(ComboSysFuellen())));
  }
}

// Picking a value implies that filter is wanted, so its box is checked even while the master
// filter is off.
void TFSysVerw::FilterWahl(QCheckBox* box) {
  box->setChecked(true);
  if (cbFiltern_->isChecked()) anz_->setText(QString::fromStdString(core::FormatThousandsInt(SystemeFiltern())));
}

void TFSysVerw::ComboSysChange(int index) {
  // The button is enabled only for a row that has a stored position. For an out-of-range catalogue
  // position, the note keeps its previous text.
  loeschen_->setEnabled(index >= 0 && index < slWahl1_.size());
  if (index < 0 || index >= slWahl1_.size()) return;
  const int i = slWahl1_[index].toInt();
  if (i >= 0 && i < k_.state.katalog.sysAkteAnz())
    bewertung_->setText(QString::fromStdString(k_.state.katalog.Eintrag(i).notiz));
}

void TFSysVerw::BLoeschenClick() {
  const int index = comboSys_->currentIndex();
  if (index < 0 || index >= slWahl1_.size()) return;
  // The list is rebuilt from the catalogue after the deletion rather than by removing the single
  // row.
  k_.state.katalog.SystemLoeschen(slWahl1_[index].toInt());
  KatalogAnzeigen();
  emit KatalogGeaendert();
}

void TFSysVerw::KatalogAnzeigen() {
  {
    // The blocker stops toggled from running cbFilternClick, which would fill the list a second
    // time. The title and fill follow by hand instead.
    const QSignalBlocker sperre(cbFiltern_);
    cbFiltern_->setChecked(false);
  }
  titel_->setText(QStringLiteral("Sämtliche Systeme"));
  anz_->setText(QString::fromStdString(core::FormatThousandsInt(ComboSysFuellen())));
}

}  // namespace rw::ui
