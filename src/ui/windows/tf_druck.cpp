/*
 * Sets up and prints tip slips. The left side edits a slip format: 12 field grids with 13 X/Y
 * coordinates each, in tenths of millimetres, plus spacings, print corrections, slip-number
 * position and extra-game boxes. FormularLesen reads all of it into a print::Formular as text, and
 * FormularZeigen shows one. A format file is loaded into k_.state.druck.Ausdruck and sets
 * MitDruckDatei. The right side holds the tip rows read from a file and the print range.
 * PlanErstellen checks all of this and builds the slips, which BAusdruckClick sends to a printer
 * and BVorschauClick draws into a preview. Check boxes, the one-or-two-rows choice and the format
 * file name are kept in the "Druck" options section.
 */
#include "ui/windows/tf_druck.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpressionValidator>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "core/file_io.h"
#include "druck/schein_zeichnen.h"
#include "state/app_state.h"
#include "ui/grid_model.h"
#include "ui/grid_view.h"
#include "ui/optionen.h"
#include "ui/prompter.h"
#include "ui/qt_text.h"
#include "ui/tippreihen_lesen.h"

namespace rw::ui {
namespace {

// The options section that holds every setting of this window, the remembered format file
// included.
const QString kDruck = QStringLiteral("Druck");
const QString kFormatFilter = QStringLiteral("Schein-Format|*.ttadr");

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// Edits that take only what the slip values can be; anything else is dropped.
QLineEdit* Eingabe(QWidget* eltern, const QString& name, int laenge, const QString& muster, const QString& text = {}) {
  auto* e = new QLineEdit(text, eltern);
  e->setObjectName(name);
  e->setMaxLength(laenge);
  e->setValidator(new QRegularExpressionValidator(QRegularExpression(muster), e));
  e->setFixedWidth(12 * laenge + 14);
  return e;
}

// The field grids take digits only.
class ZiffernDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Adds the validator only when the default editor is a line edit. Up to five digits are
  // accepted, and the empty text is allowed.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    QWidget* w = QStyledItemDelegate::createEditor(parent, o, i);
    if (auto* e = qobject_cast<QLineEdit*>(w))
      e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), e));
    return w;
  }
};

// A cell without an item reads as the empty string.
QString Zelle(const QTableWidget* g, int zeile, int spalte) {
  const QTableWidgetItem* it = g->item(zeile, spalte);
  return it ? it->text() : QString();
}

// Every prompter answer other than Ja or Nein becomes Abbrechen.
print::Antwort NachDruck(Antwort a) {
  return a == Antwort::Ja ? print::Antwort::Ja : a == Antwort::Nein ? print::Antwort::Nein : print::Antwort::Abbrechen;
}

}  // namespace

TFDruck::TFDruck(Kontext& k, QWidget* parent) : FensterBasis(k, QStringLiteral("FDruck"), 1130, parent) {
  SchliessenKnopf();
  LeisteAbschliessen();
  auto* mitte = new QWidget(this);
  auto* h = new QHBoxLayout(mitte);
  // The editor scrolls as a whole on small screens instead of squeezing its rows together.
  auto* editor = new QScrollArea(mitte);
  editor->setObjectName(QStringLiteral("PEditor"));
  editor->setWidgetResizable(true);
  editor->setFrameShape(QFrame::NoFrame);
  editor->setWidget(EditorBauen());
  h->addWidget(editor, 3);
  h->addWidget(DruckseiteBauen(), 2);
  setCentralWidget(mitte);
  // The default form is shown first. A remembered format file, if it still exists, is then read
  // over it.
  FormularZeigen(print::Formular::Vorgabe());
  resize(1200, 880);
  PositionWiederherstellen(100, 70);
  const QString datei = k_.optionen.LeseText(kDruck, QStringLiteral("Formatdatei"));
  if (!datei.isEmpty() && QFileInfo::exists(datei)) Aktion([&] { FormatEinlesen(datei); });
}

QWidget* TFDruck::EditorBauen() {
  auto* seite = new QWidget(this);
  auto* v = new QVBoxLayout(seite);
  auto* hinweis =
      new QLabel(QStringLiteral("Bitte unbedingt beachten: alle Maße sind in 10tel Millimeter anzugeben!\n"
                                "Ist z. B. der Kästchen-Abstand 7,6 mm, ist für B die Zahl 76 einzutragen."),
                 seite);
  hinweis->setStyleSheet(QStringLiteral("color: #800000; font-weight: bold"));
  v->addWidget(hinweis);

  // The 12 field frames side by side.
  auto* felder = new QWidget(seite);
  felder->setObjectName(QStringLiteral("PxyFelder"));
  auto* fh = new QHBoxLayout(felder);
  fh->setSpacing(5);
  // Field numbers run from 1 to 12 and index Gxy_ directly.
  for (int t = 1; t <= 12; ++t) {
    auto* rahmen = new QFrame(felder);
    rahmen->setObjectName(QStringLiteral("xyFeld%1").arg(t));
    rahmen->setFrameShape(QFrame::StyledPanel);
    auto* rv = new QVBoxLayout(rahmen);
    rv->setContentsMargins(2, 2, 2, 2);
    auto* l = new QLabel(QStringLiteral("Feld %1").arg(t), rahmen);
    l->setObjectName(QStringLiteral("LFeld"));
    rv->addWidget(l);
    auto* g = new QTableWidget(13, 3, rahmen);
    g->setObjectName(QStringLiteral("Gxy"));
    g->setHorizontalHeaderLabels({QStringLiteral("Nr."), QStringLiteral(" X"), QStringLiteral(" Y")});
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(18);
    g->horizontalHeader()->setDefaultSectionSize(40);
    g->setColumnWidth(0, 26);
    g->setItemDelegate(new ZiffernDelegate(g));
    // Column 0 holds the read-only game numbers 1–13. The X and Y items are created empty here, so
    // FormularZeigen and FeldLoeschen can call item() without a null check.
    for (int s = 0; s < 13; ++s) {
      auto* nr = new QTableWidgetItem(QString::number(s + 1));
      nr->setFlags(Qt::ItemIsEnabled);
      g->setItem(s, 0, nr);
      g->setItem(s, 1, new QTableWidgetItem);
      g->setItem(s, 2, new QTableWidgetItem);
    }
    // 26 for the number column plus two columns of 40, and 13 rows of 18 pixels plus the header,
    // so each grid shows whole without scroll bars.
    g->setFixedSize(26 + 80 + 4, 18 * 13 + g->horizontalHeader()->sizeHint().height() + 4);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rv->addWidget(g);
    auto* del = new QPushButton(QStringLiteral("Löschen"), rahmen);
    del->setObjectName(QStringLiteral("BDel"));
    // This per-field button clears without recording an undo step, unlike BDelClick.
    connect(del, &QPushButton::clicked, this, [this, t] { FeldLoeschen(t); });
    rv->addWidget(del);
    Gxy_[static_cast<std::size_t>(t)] = g;
    fh->addWidget(rahmen);
  }
  auto* scroll = new QScrollArea(seite);
  scroll->setWidget(felder);
  // The frames scroll sideways only: the whole height stays visible above the values.
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The scroll area is exactly as tall as the frames plus its horizontal scroll bar.
  scroll->setFixedHeight(felder->sizeHint().height() + scroll->horizontalScrollBar()->sizeHint().height() + 4);
  v->addWidget(scroll);

  auto* werte = new QGridLayout;
  v->addLayout(werte);
  const QString ziffern = QStringLiteral("[0-9]*");
  const QString mitMinus = QStringLiteral("-?[0-9]*");

  auto* anz = new QHBoxLayout;
  anz->addWidget(new QLabel(QStringLiteral("Anzahl Tippfelder pro Schein:"), seite));
  Up1_ = new QSpinBox(seite);
  Up1_->setObjectName(QStringLiteral("Up1"));
  // Four to six fields per slip. LAnz shows twice the value, 12 for the default 6.
  Up1_->setRange(4, 6);
  Up1_->setValue(6);
  anz->addWidget(Up1_);
  LAnz_ = new QLabel(QStringLiteral("12"), seite);
  LAnz_->setObjectName(QStringLiteral("LAnz"));
  anz->addWidget(LAnz_);
  anz->addWidget(new QLabel(QStringLiteral("Tippfelder in"), seite));
  RG1einer_ = new QRadioButton(QStringLiteral("einer"), seite);
  RG1einer_->setObjectName(QStringLiteral("RG1einer"));
  RG1zwei_ = new QRadioButton(QStringLiteral("zwei"), seite);
  RG1zwei_->setObjectName(QStringLiteral("RG1zwei"));
  auto* gruppe = new QButtonGroup(seite);
  gruppe->setObjectName(QStringLiteral("RG1"));
  gruppe->addButton(RG1einer_, 0);
  gruppe->addButton(RG1zwei_, 1);
  RG1einer_->setChecked(true);
  anz->addWidget(RG1einer_);
  anz->addWidget(RG1zwei_);
  LReihen_ = new QLabel(QStringLiteral("Reihe"), seite);
  LReihen_->setObjectName(QStringLiteral("LReihen"));
  anz->addWidget(LReihen_);
  anz->addStretch();
  v->addLayout(anz);
  // Each field takes two tip rows, so the count of rows per slip changes with the spin box and the
  // number of slips must be counted again. Example: 5 shows "10".
  connect(Up1_, &QSpinBox::valueChanged, this, [this](int n) {
    LAnz_->setText(QString::number(2 * n));
    NeuBerechnen();
  });
  // Only the label's grammar changes; the one-or-two-rows choice does not enter the slip count.
  connect(RG1zwei_, &QRadioButton::toggled, this,
          [this](bool zwei) { LReihen_->setText(zwei ? QStringLiteral("Reihen") : QStringLiteral("Reihe")); });

  // Defaults in tenths of a millimetre: 76 is 7.6 mm between boxes and 480 is 48 mm between
  // fields.
  eAbstandh_ = Eingabe(seite, QStringLiteral("eAbstandh"), 3, ziffern, QStringLiteral("76"));
  eAbstandv_ = Eingabe(seite, QStringLiteral("eAbstandv"), 3, ziffern, QStringLiteral("480"));
  // The corrections alone accept a leading minus, within four characters including the sign.
  Ehori_ = Eingabe(seite, QStringLiteral("Ehori"), 4, mitMinus);
  Evert_ = Eingabe(seite, QStringLiteral("Evert"), 4, mitMinus);
  werte->addWidget(new QLabel(QStringLiteral("Kästchen-Abstand  B ="), seite), 0, 0);
  werte->addWidget(eAbstandh_, 0, 1);
  werte->addWidget(new QLabel(QStringLiteral("vertikaler Abstand  C ="), seite), 1, 0);
  werte->addWidget(eAbstandv_, 1, 1);
  werte->addWidget(new QLabel(QStringLiteral("Ausdruck-Korrektur in 0,1 mm: horizontal:"), seite), 0, 2);
  werte->addWidget(Ehori_, 0, 3);
  werte->addWidget(new QLabel(QStringLiteral("vertikal:"), seite), 1, 2);
  werte->addWidget(Evert_, 1, 3);
  auto* minus = new QLabel(
      QStringLiteral("Minus-Werte rücken den Ausdruck horizontal nach links und vertikal nach oben."), seite);
  werte->addWidget(minus, 2, 2, 1, 4);

  auto* nr = new QGroupBox(QStringLiteral("Tippschein-Nummern-Druck"), seite);
  auto* nh = new QHBoxLayout(nr);
  cbNr_ = new QCheckBox(QStringLiteral("Nr. drucken"), nr);
  cbNr_->setObjectName(QStringLiteral("cbNr"));
  ENrx_ = Eingabe(nr, QStringLiteral("ENrx"), 5, ziffern);
  ENry_ = Eingabe(nr, QStringLiteral("ENry"), 5, ziffern);
  ENr_ = Eingabe(nr, QStringLiteral("ENr"), 5, ziffern, QStringLiteral("1"));
  nh->addWidget(cbNr_);
  nh->addWidget(new QLabel(QStringLiteral("x ="), nr));
  nh->addWidget(ENrx_);
  nh->addWidget(new QLabel(QStringLiteral("y ="), nr));
  nh->addWidget(ENry_);
  nh->addWidget(new QLabel(QStringLiteral("Start-Nr.:"), nr));
  nh->addWidget(ENr_);
  nh->addStretch();
  v->addWidget(nr);

  auto* zus = new QGroupBox(QStringLiteral("Koordinaten für Zusatzspiele"), seite);
  auto* zg = new QGridLayout(zus);
  const char* spiele[] = {"", "Spiel77", "Super6", "Joker1", "Joker2"};
  zg->addWidget(new QLabel(QStringLiteral("ja: x"), zus), 0, 2);
  zg->addWidget(new QLabel(QStringLiteral("ja: y"), zus), 0, 3);
  zg->addWidget(new QLabel(QStringLiteral("nein: x"), zus), 0, 4);
  zg->addWidget(new QLabel(QStringLiteral("nein: y"), zus), 0, 5);
  // Extra games 1–4 each have a yes pair and a no pair. The column is 2j + c − 1, so ja x, ja y,
  // nein x and nein y land in columns 2 to 5 under their headings.
  for (int g = 1; g <= 4; ++g) {
    zg->addWidget(new QLabel(QString::fromLatin1(spiele[g]), zus), g, 0);
    cbZus_[static_cast<std::size_t>(g)] = new QCheckBox(QStringLiteral("ja"), zus);
    cbZus_[static_cast<std::size_t>(g)]->setObjectName(QStringLiteral("cbZus%1").arg(g));
    zg->addWidget(cbZus_[static_cast<std::size_t>(g)], g, 1);
    for (int j = 1; j <= 2; ++j)
      for (int c = 1; c <= 2; ++c) {
        QLineEdit* e = Eingabe(zus, QStringLiteral("EZus%1%2%3").arg(g).arg(j).arg(c), 4, ziffern);
        EZus_[static_cast<std::size_t>(g)][static_cast<std::size_t>(j)][static_cast<std::size_t>(c)] = e;
        zg->addWidget(e, g, 2 * j + c - 1);
      }
  }
  zg->addWidget(
      new QLabel(QStringLiteral("Joker 1 und 2 können für beliebige Kreuze genutzt werden, z. B. Glücksspirale"), zus),
      5, 0, 1, 6);
  v->addWidget(zus);

  auto* hinweise = new QLabel(
      QStringLiteral(
          "Sparen Sie unnötigen Aufwand: Beide Koordinaten (x,y) für den A-Wert sind nur für das "
          "1er-Kästchen für Spiel 1 des ersten Tippfeldes anzugeben, ansonsten reicht die x-Koordinate. "
          "Für die Spiele 2 - 13 keine Angaben machen! Sind die Tippfelder in zwei Reihen angeordnet, ist "
          "nur für das erste Tippfeld der zweiten Reihe die y-Koordinate für Spiel 1 anzugeben. Lesen lohnt !"),
      seite);
  hinweise->setWordWrap(true);
  v->addWidget(hinweise);

  auto* knoepfe = new QHBoxLayout;
  // Creates a button and routes its click through Aktion to the given member function.
  const auto knopf = [&](QPushButton*& b, const char* name, const QString& text, void (TFDruck::*f)()) {
    b = new QPushButton(text, seite);
    b->setObjectName(QString::fromLatin1(name));
    connect(b, &QPushButton::clicked, this, [this, f] { Aktion([&] { (this->*f)(); }); });
    knoepfe->addWidget(b);
  };
  knopf(BAutoFill_, "BAutoFill", QStringLiteral("Automatisch ausfüllen"), &TFDruck::BAutoFillClick);
  knopf(BDel_, "BDel", QStringLiteral("  Felder   1 - 12"), &TFDruck::BDelClick);
  knopf(BUndo_, "BUndo", QStringLiteral("Ausfüllen rückgängig"), &TFDruck::BUndoClick);
  // Stays disabled until UndoMerken records a grid.
  BUndo_->setEnabled(false);
  knopf(BOeffnen_, "bsSkinSpeedButton3", QStringLiteral("Scheinformat öffnen..."), &TFDruck::BOeffnenClick);
  knopf(Bsave_, "Bsave", QStringLiteral("Scheinformat speichern..."), &TFDruck::BsaveClick);
  v->addLayout(knoepfe);
  auto* datei = new QHBoxLayout;
  datei->addWidget(new QLabel(QStringLiteral("Datei"), seite));
  LDatei_ = new QLabel(seite);
  LDatei_->setObjectName(QStringLiteral("LDatei"));
  datei->addWidget(LDatei_, 1);
  v->addLayout(datei);
  v->addStretch();
  return seite;
}

QWidget* TFDruck::DruckseiteBauen() {
  auto* seite = new QWidget(this);
  auto* v = new QVBoxLayout(seite);
  auto* oben = new QHBoxLayout;
  BOpen1_ = new QPushButton(QStringLiteral("Tippreihen einlesen..."), seite);
  BOpen1_->setObjectName(QStringLiteral("BOpen1"));
  connect(BOpen1_, &QPushButton::clicked, this, [this] { Aktion([this] { BOpen1Click(); }); });
  oben->addWidget(BOpen1_);
  oben->addWidget(new QLabel(QStringLiteral("Datei"), seite));
  LDatei2_ = new QLabel(seite);
  LDatei2_->setObjectName(QStringLiteral("LDatei2"));
  oben->addWidget(LDatei2_, 1);
  v->addLayout(oben);

  // Row 0 of reihen_ is the heading row: "Tipp", then the game numbers 1 to 13.
  reihen_.SetCell(0, 0, "Tipp");
  for (int c = 1; c <= 13; ++c) reihen_.SetCell(c, 0, std::to_string(c));
  reihen_.SetColWidth(0, 45);
  for (int c = 1; c <= 13; ++c) reihen_.SetColWidth(c, 20);
  GReihen_ = new GridView(reihen_, seite);
  GReihen_->setObjectName(QStringLiteral("GReihen"));
  GReihen_->SetZellMaler([](int, int) {
    ZellStil s;
    s.ausrichtung = ZellStil::Ausrichtung::Mitte;
    return s;
  });
  v->addWidget(GReihen_, 1);

  auto* bereich = new QGridLayout;
  // The end of the range stays empty until rows are loaded; PlanErstellen then fills it with the
  // last row.
  EStart_ = Eingabe(seite, QStringLiteral("EStart"), 4, QStringLiteral("[0-9]*"), QStringLiteral("1"));
  EEnde_ = Eingabe(seite, QStringLiteral("EEnde"), 4, QStringLiteral("[0-9]*"));
  bereich->addWidget(new QLabel(QStringLiteral("Ausdruck ab Tippreihe:"), seite), 0, 0);
  bereich->addWidget(EStart_, 0, 1);
  bereich->addWidget(new QLabel(QStringLiteral("bis Tippreihe:"), seite), 1, 0);
  bereich->addWidget(EEnde_, 1, 1);
  bereich->addWidget(new QLabel(QStringLiteral("Benötigte Tippscheine:"), seite), 2, 0);
  LAnzTs_ = new QLabel(seite);
  LAnzTs_->setObjectName(QStringLiteral("LAnzTs"));
  bereich->addWidget(LAnzTs_, 2, 1);
  v->addLayout(bereich);
  connect(EStart_, &QLineEdit::textChanged, this, [this] { NeuBerechnen(); });
  connect(EEnde_, &QLineEdit::textChanged, this, [this] { NeuBerechnen(); });

  cbFragen_ = new QCheckBox(QStringLiteral("Fragen, ob Ausdruck korrekt"), seite);
  cbFragen_->setObjectName(QStringLiteral("cbFragen"));
  cbFragen_->setChecked(true);
  v->addWidget(cbFragen_);
  cbRaster_ = new QCheckBox(QStringLiteral("Vorschau mit Kästchenraster"), seite);
  cbRaster_->setObjectName(QStringLiteral("cbRaster"));
  cbRaster_->setChecked(true);
  v->addWidget(cbRaster_);
  auto* knoepfe = new QHBoxLayout;
  BAusdruck_ = new QPushButton(QStringLiteral("Drucken starten"), seite);
  BAusdruck_->setObjectName(QStringLiteral("BAusdruck"));
  connect(BAusdruck_, &QPushButton::clicked, this, [this] { Aktion([this] { BAusdruckClick(); }); });
  BStop_ = new QPushButton(QStringLiteral("Drucken stoppen"), seite);
  BStop_->setObjectName(QStringLiteral("BStop"));
  BStop_->setEnabled(false);
  connect(BStop_, &QPushButton::clicked, this, [this] { BStopClick(); });
  BVorschau_ = new QPushButton(QStringLiteral("Vorschau..."), seite);
  BVorschau_->setObjectName(QStringLiteral("BVorschau"));
  connect(BVorschau_, &QPushButton::clicked, this, [this] { Aktion([this] { BVorschauClick(); }); });
  knoepfe->addWidget(BAusdruck_);
  knoepfe->addWidget(BStop_);
  knoepfe->addWidget(BVorschau_);
  v->addLayout(knoepfe);
  return seite;
}

// Every value is read as raw text; parsing and checking are left to the print routines.
// raster[t][s] comes from row s − 1, columns 1 (X) and 2 (Y), of field t's grid. reihen is 1 for
// two rows of fields and 0 for one.
print::Formular TFDruck::FormularLesen() const {
  print::Formular f;
  for (int t = 1; t <= 12; ++t)
    for (int s = 1; s <= 13; ++s)
      f.raster[t][s] = {S(Zelle(Gxy_[static_cast<std::size_t>(t)], s - 1, 1)),
                        S(Zelle(Gxy_[static_cast<std::size_t>(t)], s - 1, 2))};
  f.felderAnz = Up1_->value();
  f.reihen = RG1zwei_->isChecked() ? 1 : 0;
  f.b = S(eAbstandh_->text());
  f.c = S(eAbstandv_->text());
  f.hk = S(Ehori_->text());
  f.vk = S(Evert_->text());
  f.nrx = S(ENrx_->text());
  f.nry = S(ENry_->text());
  f.startNr = S(ENr_->text());
  for (int g = 1; g <= 4; ++g)
    for (int j = 1; j <= 2; ++j)
      for (int c = 1; c <= 2; ++c)
        f.zus[g][j][c] =
            S(EZus_[static_cast<std::size_t>(g)][static_cast<std::size_t>(j)][static_cast<std::size_t>(c)]->text());
  return f;
}

// Writes a form into the widgets, the inverse of FormularLesen. Setting Up1_ to a new value fires
// its valueChanged handler, which updates LAnz and counts the slips again.
void TFDruck::FormularZeigen(const print::Formular& f) {
  for (int t = 1; t <= 12; ++t)
    for (int s = 1; s <= 13; ++s) {
      QTableWidget* g = Gxy_[static_cast<std::size_t>(t)];
      g->item(s - 1, 1)->setText(Q(f.raster[t][s].x));
      g->item(s - 1, 2)->setText(Q(f.raster[t][s].y));
    }
  Up1_->setValue(f.felderAnz);
  (f.reihen == 1 ? RG1zwei_ : RG1einer_)->setChecked(true);
  eAbstandh_->setText(Q(f.b));
  eAbstandv_->setText(Q(f.c));
  Ehori_->setText(Q(f.hk));
  Evert_->setText(Q(f.vk));
  ENrx_->setText(Q(f.nrx));
  ENry_->setText(Q(f.nry));
  ENr_->setText(Q(f.startNr));
  for (int g = 1; g <= 4; ++g)
    for (int j = 1; j <= 2; ++j)
      for (int c = 1; c <= 2; ++c)
        EZus_[static_cast<std::size_t>(g)][static_cast<std::size_t>(j)][static_cast<std::size_t>(c)]->setText(
            Q(f.zus[g][j][c]));
}

// Information messages are shown and answered with Ja. Every other message is asked as a question
// with a cancel option.
print::Rueckfrage TFDruck::Fragen() {
  return [this](print::Meldungsart art, const std::string& text) {
    if (art == print::Meldungsart::Information) {
      k_.prompter.Info(Q(text));
      return print::Antwort::Ja;
    }
    return NachDruck(k_.prompter.FrageMitAbbrechen(Q(text)));
  };
}

// Holds a single undo step: a newer call replaces the grid kept by an older one.
void TFDruck::UndoMerken(const print::Raster& r, const QString& aktion) {
  undo_ = r;
  BUndo_->setText(aktion + QStringLiteral(" rückgängig"));
  BUndo_->setEnabled(true);
}

// Returns false only for a missing file. The read format replaces the one in the shared state and
// is applied to the form as it stands now, which is then shown. MitDruckDatei must be set for
// PlanErstellen to print.
bool TFDruck::FormatEinlesen(const QString& datei) {
  if (!QFileInfo::exists(datei)) return false;
  const print::TAusdruck a = print::TAusdruck::Lesen(core::DateiLesen(S(datei)));
  k_.state.druck.Ausdruck = a;
  print::Formular f = FormularLesen();
  print::FormatInFormular(a, f);
  FormularZeigen(f);
  LDatei_->setText(QStringLiteral("Geöffnet: ") + QFileInfo(datei).fileName());
  k_.state.druck.MitDruckDatei = true;
  return true;
}

void TFDruck::BAutoFillClick() {
  print::Formular f = FormularLesen();
  print::Raster vorher;
  // vorher receives the grid as it was before filling. When filling does not go ahead, nothing is
  // recorded and the form stays as it is.
  if (!print::AutomatischAusfuellen(f, k_.state.druck.Ausdruck, Fragen(), &vorher)) return;
  UndoMerken(vorher, QStringLiteral("Ausfüllen"));
  FormularZeigen(f);
}

void TFDruck::BDelClick() {
  print::Formular f = FormularLesen();
  // Records the grid before clearing it, so BUndoClick can bring back all 12 fields.
  UndoMerken(f.raster, QStringLiteral("Löschen"));
  for (int t = 1; t <= 12; ++t) FeldLoeschen(t);
}

void TFDruck::FeldLoeschen(int feld) {
  QTableWidget* g = Gxy_[static_cast<std::size_t>(feld)];
  for (int s = 0; s < 13; ++s) {
    g->item(s, 1)->setText(QString());
    g->item(s, 2)->setText(QString());
  }
}

void TFDruck::BUndoClick() {
  print::Formular f = FormularLesen();
  // Only the coordinate grid is restored. All other values keep what is on screen now.
  f.raster = undo_;
  FormularZeigen(f);
  BUndo_->setEnabled(false);
}

void TFDruck::BOeffnenClick() {
  DateiDialog d;
  d.titel = QStringLiteral("Schein-Format öffnen");
  d.filter = kFormatFilter;
  d.standardEndung = QStringLiteral("ttadr");
  d.startOrdner = Q(k_.state.ordner.OpPfad);
  d.mussExistieren = true;
  const DateiWahl w = k_.prompter.Oeffnen(d);
  if (w.abgebrochen()) return;
  // The file is remembered for the next start only when it could be read.
  if (FormatEinlesen(w.dateien.first()))
    k_.optionen.SchreibeText(kDruck, QStringLiteral("Formatdatei"), w.dateien.first());
  // Reading may change the number of fields per slip, so the slip count is done again.
  NeuBerechnen();
}

void TFDruck::BsaveClick() {
  DateiDialog d;
  d.titel = QStringLiteral("Schein-Format speichern");
  d.filter = kFormatFilter;
  d.standardEndung = QStringLiteral("ttadr");
  d.startOrdner = Q(k_.state.ordner.OpPfad);
  const DateiWahl w = k_.prompter.Speichern(d);
  if (w.abgebrochen()) return;
  const QString datei = w.dateien.first();
  print::Formular f = FormularLesen();
  print::Raster vorher;
  const print::Raster alt = f.raster;
  // Preparing the format for saving may fill in the coordinate grid. When it changes the grid, the
  // previous grid becomes the undo step and the filled form is shown.
  k_.state.druck.Ausdruck = print::FormatZumSpeichern(f, k_.state.druck.Ausdruck, Fragen(), &vorher);
  if (f.raster != alt) {
    UndoMerken(vorher, QStringLiteral("Ausfüllen"));
    FormularZeigen(f);
  }
  const std::vector<std::uint8_t> bytes = k_.state.druck.Ausdruck.Schreiben();
  core::DateiAtomarSchreiben(S(datei), bytes);
  LDatei_->setText(QStringLiteral("Gespeichert: ") + QFileInfo(datei).fileName());
  // Remembers the saved file only when no format file is remembered yet.
  if (k_.optionen.LeseText(kDruck, QStringLiteral("Formatdatei")).isEmpty())
    k_.optionen.SchreibeText(kDruck, QStringLiteral("Formatdatei"), datei);
}

void TFDruck::BOpen1Click() {
  DateiDialog d;
  d.titel = QStringLiteral("Tippreihendatei öffnen");
  d.filter = QStringLiteral("Tippreihen im Text-Format|*.txt|Tippreihen im CSV-Format|*.csv");
  d.standardEndung = QStringLiteral("txt");
  d.startOrdner = Q(k_.state.ordner.ScheinPfad);
  d.mussExistieren = true;
  const DateiWahl w = k_.prompter.Oeffnen(d);
  if (w.abgebrochen()) return;
  const QString datei = w.dateien.first();
  // Reads the rows straight into reihen_, the grid the right-hand view shows.
  if (!SpielscheinToGrid(k_, reihen_, datei, 13, true)) return;
  ReihenGeladen(QFileInfo(datei).fileName());
}

void TFDruck::ReihenGeladen(const QString& name) {
  GReihen_->Modell()->Aktualisieren();
  LDatei2_->setText(name);
  EStart_->setText(QStringLiteral("1"));
  // The range is set to all rows. Row 0 holds the headings, so a grid of 31 rows gives the range 1
  // to 30.
  EEnde_->setText(QString::number(reihen_.RowCount() - 1));
  NeuBerechnen();
}

QString TFDruck::NeuBerechnen() {
  // Counts the slips from the range text and 2 × fields per slip. When the count cannot be worked
  // out, the label and the print button keep their current text.
  const std::optional<int> n = print::NeuBerechnen(S(EStart_->text()), S(EEnde_->text()), 2 * Up1_->value());
  if (!n) return LAnzTs_->text();
  LAnzTs_->setText(QString::number(*n));
  BAusdruck_->setText(*n == 1 ? QStringLiteral("Schein ausdrucken") : QStringLiteral("Scheine ausdrucken"));
  return LAnzTs_->text();
}

std::optional<std::vector<print::Schein>> TFDruck::PlanErstellen() {
  // Checks run in order: rows loaded, format file read, range, fields set up. The first that fails
  // shows its message and prints nothing.
  if (reihen_.IstLeer()) {
    k_.prompter.Info(Q(print::kNichtsZuDrucken));
    return std::nullopt;
  }
  if (!k_.state.druck.MitDruckDatei) {
    k_.prompter.Info(
        QStringLiteral("Es wurde keine Datei mit den Scheinformaten eingelesen, die ich für den Ausdruck "
                       "benötige.\r\rIch breche ab."));
    return std::nullopt;
  }
  const int anzahl = reihen_.RowCount() - 1;
  // An empty start or a start of "0" becomes 1, and an empty end becomes the last row, before the
  // range is checked.
  if (EStart_->text().trimmed().isEmpty() || EStart_->text().trimmed() == QStringLiteral("0"))
    EStart_->setText(QStringLiteral("1"));
  if (EEnde_->text().trimmed().isEmpty()) EEnde_->setText(QString::number(anzahl));
  const print::DruckBereich b = print::BereichPruefen(S(EStart_->text()), S(EEnde_->text()), anzahl);
  if (!b.meldung.empty()) {
    k_.prompter.Info(Q(b.meldung));
    return std::nullopt;
  }
  const print::Formular f = FormularLesen();
  const print::TAusdruck a = print::FormatZumDrucken(f, k_.state.druck.Ausdruck);
  if (!print::FelderEingerichtet(a)) {
    k_.prompter.Info(Q(print::kKeineFelder));
    return std::nullopt;
  }
  std::vector<print::Tippzeile> zeilen;
  zeilen.reserve(static_cast<std::size_t>(anzahl));
  // Converts the 13 cells of each tip row, skipping heading row 0.
  for (int r = 1; r <= anzahl; ++r) {
    std::vector<std::string> zellen;
    for (int c = 1; c <= 13; ++c) zellen.push_back(reihen_.Cells(c, r));
    zeilen.push_back(print::ZeileAusZellen(zellen));
  }
  print::DruckOptionen o;
  o.erste = b.erste;
  o.letzte = b.letzte;
  o.nrDrucken = cbNr_->isChecked();
  o.startNr = print::Zahl(f.startNr).value_or(1);  // empty: the first slip is number 1
  for (int g = 1; g <= 4; ++g)
    o.zusatzJa[static_cast<std::size_t>(g - 1)] = cbZus_[static_cast<std::size_t>(g)]->isChecked();
  NeuBerechnen();
  return print::Druckplan(a, zeilen, o);
}

void TFDruck::AufDruckerZeichnen(QPrinter& printer, const print::Schein& s) {
  QPainter p;
  // A printer that cannot begin a page is reported as an error, and no slip is drawn.
  if (!p.begin(&printer)) throw core::DateiFehler("Der Drucker kann den Ausdruck nicht beginnen.");
  // The paint area starts at the printer's unprintable margin: convert it at the printer's
  // own resolution so every cross lands at its place on the paper.
  const int dpi = printer.resolution();
  const QRect rand = printer.pageLayout().paintRectPixels(dpi);
  druck::ZehntelMillimeter(p, dpi, dpi, print::RandZehntelMm(rand.left(), dpi), print::RandZehntelMm(rand.top(), dpi));
  druck::ScheinZeichnen(p, s);
  p.end();
}

void TFDruck::BAusdruckClick() {
  const auto plan = PlanErstellen();
  if (!plan) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Tippschein-Druck"));
  // When DruckerWaehlen is set, it chooses and sets up the printer in place of the print dialog;
  // returning false cancels.
  if (DruckerWaehlen) {
    if (!DruckerWaehlen(printer)) return;
  } else {
    QPrintDialog dlg(&printer, this);
    if (dlg.exec() != QDialog::Accepted) return;
  }
  druckstop_ = false;
  BStop_->setEnabled(true);
  print::DruckAblauf ab;
  ab.drucken = [&](const print::Schein& s) { AufDruckerZeichnen(printer, s); };
  // Events are pumped before and after the question, so the window repaints and a click on the
  // stop button is handled between slips.
  ab.fragen = [&] {
    QApplication::processEvents();
    const print::Antwort a = NachDruck(k_.prompter.FrageMitAbbrechen(Q(print::kDruckOk)));
    QApplication::processEvents();
    return a;
  };
  // Reads the flag that BStopClick sets while events are pumped during the run.
  ab.gestoppt = [&] { return druckstop_; };
  // Disables the stop button again however DruckLauf ends, including by an exception.
  struct Aus {
    QPushButton* b;
    ~Aus() { b->setEnabled(false); }
  } aus{BStop_};
  print::DruckLauf(*plan, cbFragen_->isChecked(), ab);
}

void TFDruck::BStopClick() {
  // Only a clear Ja stops; Nein or cancel lets the printing go on.
  if (k_.prompter.FrageMitAbbrechen(QStringLiteral("Soll der Ausdruck gestoppt werden?.")) != Antwort::Ja) return;
  druckstop_ = true;
  BStop_->setEnabled(false);
}

void TFDruck::BVorschauClick() {
  const auto plan = PlanErstellen();
  if (!plan) return;
  const print::TAusdruck a = print::FormatZumDrucken(FormularLesen(), k_.state.druck.Ausdruck);
  const bool raster = cbRaster_->isChecked();
  auto* dlg = new QPrintPreviewDialog(this);
  dlg->setObjectName(QStringLiteral("Vorschau"));
  dlg->setAttribute(Qt::WA_DeleteOnClose);
  dlg->setWindowTitle(QStringLiteral("Vorschau der Tippscheine"));
  // The plan, format and grid choice are copied into the handler, because the preview may ask for
  // pages again, for example after a page setup change. Each slip gets its own page, with the same
  // margin conversion as on the printer.
  connect(dlg, &QPrintPreviewDialog::paintRequested, dlg, [plan = *plan, a, raster](QPrinter* printer) {
    QPainter p(printer);
    const int dpi = printer->resolution();
    const QRect rand = printer->pageLayout().paintRectPixels(dpi);
    druck::ZehntelMillimeter(p, dpi, dpi, print::RandZehntelMm(rand.left(), dpi),
                             print::RandZehntelMm(rand.top(), dpi));
    for (std::size_t i = 0; i < plan.size(); ++i) {
      if (i > 0) printer->newPage();
      if (raster) druck::RasterZeichnen(p, a);
      druck::ScheinZeichnen(p, plan[i]);
    }
  });
  // The dialog is non-modal and deletes itself when closed.
  dlg->open();
}

void TFDruck::EinstellungenLesen() {
  for (int g = 1; g <= 4; ++g)
    cbZus_[static_cast<std::size_t>(g)]->setChecked(k_.optionen.LeseInt(kDruck, QStringLiteral("Zusatz%1").arg(g), 0) !=
                                                    0);
  cbNr_->setChecked(k_.optionen.LeseInt(kDruck, QStringLiteral("ScheinNr"), 0) != 0);
  cbFragen_->setChecked(k_.optionen.LeseInt(kDruck, QStringLiteral("Fragen"), 1) != 0);
}

void TFDruck::EinstellungenSchreiben() {
  // The one-or-two-rows choice is stored here but applied in showEvent, after the format file is
  // loaded.
  k_.optionen.SchreibeInt(kDruck, QStringLiteral("Reihen"), RG1zwei_->isChecked() ? 1 : 0);
  for (int g = 1; g <= 4; ++g)
    k_.optionen.SchreibeInt(kDruck, QStringLiteral("Zusatz%1").arg(g),
                            cbZus_[static_cast<std::size_t>(g)]->isChecked());
  k_.optionen.SchreibeInt(kDruck, QStringLiteral("ScheinNr"), cbNr_->isChecked());
  k_.optionen.SchreibeInt(kDruck, QStringLiteral("Fragen"), cbFragen_->isChecked());
}

void TFDruck::showEvent(QShowEvent* e) {
  FensterBasis::showEvent(e);
  // Every show reloads the settings and the remembered format file. The stored one-or-two-rows
  // choice is set last, so it wins over the choice that FormatEinlesen takes from the file.
  Aktion([this] {
    EinstellungenLesen();
    const QString datei = k_.optionen.LeseText(kDruck, QStringLiteral("Formatdatei"));
    if (!datei.isEmpty()) FormatEinlesen(datei);
    (k_.optionen.LeseInt(kDruck, QStringLiteral("Reihen"), 0) == 1 ? RG1zwei_ : RG1einer_)->setChecked(true);
  });
}

void TFDruck::closeEvent(QCloseEvent* e) {
  // Settings are written on both close and hide, so they are kept however the window goes away.
  EinstellungenSchreiben();
  FensterBasis::closeEvent(e);
}

void TFDruck::hideEvent(QHideEvent* e) {
  EinstellungenSchreiben();
  FensterBasis::hideEvent(e);
}

}  // namespace rw::ui
