#pragma once
// The printing window: the slip-format editor on the left, printing tip rows onto slips (and
// their preview) on the right.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/string_grid.h"
#include "print/druckplan.h"
#include "print/scheinformat.h"
#include "ui/fenster_basis.h"

class QPrinter;

namespace rw::ui {

class GridView;

class TFDruck final : public FensterBasis {
  Q_OBJECT

 public:
  explicit TFDruck(Kontext& k, QWidget* parent = nullptr);

  // Reads a format file into the in-memory format and the editor; false when it does not exist.
  bool FormatEinlesen(const QString& datei);
  void BAutoFillClick();
  void BDelClick();
  void FeldLoeschen(int feld);
  void BUndoClick();
  void BsaveClick();
  void BOeffnenClick();
  void BOpen1Click();
  QString NeuBerechnen();
  void BAusdruckClick();
  void BStopClick();
  void BVorschauClick();

  // The editor's texts and the print plan of the rows and range shown (tests, the preview).
  print::Formular FormularLesen() const;
  void FormularZeigen(const print::Formular& f);
  // The plan of a print run as the window would print it, or a refusal shown to the user.
  std::optional<std::vector<print::Schein>> PlanErstellen();
  core::StringGrid& Reihen() { return reihen_; }
  void ReihenGeladen(const QString& name);
  // Chooses the printer before a run; without it the printer set-up dialog is shown.
  std::function<bool(QPrinter&)> DruckerWaehlen;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  QWidget* EditorBauen();
  QWidget* DruckseiteBauen();
  void EinstellungenLesen();
  void EinstellungenSchreiben();
  void UndoMerken(const print::Raster& r, const QString& aktion);
  // Draws the slips on a printer: one job each, as the plan and the confirmation say.
  void AufDruckerZeichnen(QPrinter& printer, const print::Schein& s);
  print::Rueckfrage Fragen();

  std::array<QTableWidget*, 13> Gxy_{};  // [1..12]
  QSpinBox* Up1_;
  QLabel* LAnz_;
  QRadioButton* RG1einer_;
  QRadioButton* RG1zwei_;
  QLabel* LReihen_;
  QLineEdit *eAbstandh_, *eAbstandv_, *Ehori_, *Evert_, *ENrx_, *ENry_, *ENr_;
  QCheckBox* cbNr_;
  std::array<QCheckBox*, 5> cbZus_{};                               // [1..4]
  std::array<std::array<std::array<QLineEdit*, 3>, 3>, 5> EZus_{};  // [g][j][c]
  QPushButton *BAutoFill_, *BDel_, *BUndo_, *BOeffnen_, *Bsave_;
  QLabel* LDatei_;

  core::StringGrid reihen_{14, 2};
  GridView* GReihen_;
  QPushButton *BOpen1_, *BAusdruck_, *BStop_, *BVorschau_;
  QLabel *LDatei2_, *LAnzTs_;
  QLineEdit *EStart_, *EEnde_;
  QCheckBox *cbFragen_, *cbRaster_;

  print::Raster undo_{};
  bool druckstop_ = false;
};

}  // namespace rw::ui
