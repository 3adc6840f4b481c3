#pragma once
// Tip-row management: two sets of rows, left and right, merged without repeats into the middle,
// compared for common rows, cleaned of repeats, saved or handed to the filter window. A text
// tool: the fields are plain text, one row per line; the work is done by tipping/tippverwaltung.
#include <string>
#include <vector>

#include "core/string_grid.h"
#include "ui/fenster_basis.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;

namespace rw::ui {

class TFTippverw final : public FensterBasis {
  Q_OBJECT

 public:
  explicit TFTippverw(Kontext& k, QWidget* parent = nullptr);

  // The fields: left, middle (result), right.
  QPlainTextEdit* M1() const { return m_[0]; }
  QPlainTextEdit* M3() const { return m_[1]; }
  QPlainTextEdit* M2() const { return m_[2]; }

  // Reads a tip-row file into the left (seite 0) or right (seite 2) field.
  void EinlesenClick(int seite);
  // "Doppelte löschen" of the left or right field.
  void DoppelteLoeschenClick(int seite);
  // "Textfeld löschen" of a field (0 left, 1 middle, 2 right).
  void FeldLoeschenClick(int feld);
  void ZusammenfuehrenClick();
  void AuflistenClick();
  void BSaveClick();
  void ZwischenablageClick();
  void BFilter2Click();

  // The rows last handed to the filter window, as its input grid shows them (columns 0..14).
  const core::StringGrid& FilterUebergabe() const { return uebergabe_; }

 private:
  QWidget* Spalte(int feld);
  std::vector<std::string> Zeilen(int feld) const;
  void Setzen(int feld, const std::vector<std::string>& zeilen);
  // What every change of a field's text does (M1Change, M2Change, M3Change).
  void Aenderung(int feld);

  // Per field 0 left, 1 middle, 2 right.
  QPlainTextEdit* m_[3] = {};
  QLabel* datei_[3] = {};
  QLabel* zeilen_[3] = {};
  QToolButton* loeschen_[3] = {};
  QCheckBox* dran_[3] = {};
  QLabel* LRaus_ = nullptr;
  // Set while a command fills a field, so the labels are updated once at its end.
  bool busy_ = false;
  core::StringGrid uebergabe_{15, 2};
};

}  // namespace rw::ui
