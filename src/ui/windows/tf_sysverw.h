#pragma once
// The catalogue browser: the user's own systems, filtered, read and deleted. Built-in systems
// are never listed here.
#include <QStringList>

#include "ui/fenster_basis.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QToolButton;

namespace rw::ui {

class TFSysVerw final : public FensterBasis {
  Q_OBJECT

 public:
  explicit TFSysVerw(Kontext& k, QWidget* parent = nullptr);

  // Lists every user system; returns their number.
  int ComboSysFuellen();
  // Lists the user systems that pass the checked filters; returns their number.
  int SystemeFiltern();
  // Fills the four filter lists.
  void FilterCombos();
  // "Systeme filtern" checked or cleared.
  void cbFilternClick();
  // "Gewähltes Sys- tem löschen": the chosen system's row file and entry go. Nothing chosen
  // (the button is disabled then): nothing happens.
  void BLoeschenClick();

  // The catalogue changed elsewhere: the whole list again, unfiltered, with its count.
  void KatalogAnzeigen();

  QCheckBox* cbBank() const { return cbBank_; }
  QCheckBox* cbZW() const { return cbZW_; }
  QCheckBox* cbDW() const { return cbDW_; }
  QCheckBox* cbReihen() const { return cbReihen_; }
  QCheckBox* cbFiltern() const { return cbFiltern_; }
  QComboBox* comboBank() const { return comboBank_; }
  QComboBox* ComboZW() const { return comboZW_; }
  QComboBox* ComboDW() const { return comboDW_; }
  QComboBox* ComboReihen() const { return comboReihen_; }
  QComboBox* ComboSys() const { return comboSys_; }
  QToolButton* BLoeschen() const { return loeschen_; }
  QLabel* LComboTitel() const { return titel_; }
  QLabel* LAnz() const { return anz_; }
  QLabel* LBewertung() const { return bewertung_; }
  // Catalogue position of each listed system, parallel to ComboSys.
  const QStringList& slWahl1() const { return slWahl1_; }

 signals:
  // A system was deleted: lists of systems should be filled again.
  void KatalogGeaendert();

 private:
  // Lists the given catalogue positions.
  int Auflisten(const QList<int>& positionen);
  void FilterWahl(QCheckBox* box);
  void ComboSysChange(int index);

  QCheckBox* cbBank_ = nullptr;
  QCheckBox* cbZW_ = nullptr;
  QCheckBox* cbDW_ = nullptr;
  QCheckBox* cbReihen_ = nullptr;
  QCheckBox* cbFiltern_ = nullptr;
  QComboBox* comboBank_ = nullptr;
  QComboBox* comboZW_ = nullptr;
  QComboBox* comboDW_ = nullptr;
  QComboBox* comboReihen_ = nullptr;
  QComboBox* comboSys_ = nullptr;
  QLabel* titel_ = nullptr;
  QLabel* anz_ = nullptr;
  QLabel* bewertung_ = nullptr;
  QToolButton* loeschen_ = nullptr;
  QStringList slWahl1_;
};

}  // namespace rw::ui
