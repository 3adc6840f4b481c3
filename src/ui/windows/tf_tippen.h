#pragma once
// The main window: the match day for tipping on the left, the tip structure on the on-screen
// slip in the middle, the system choice above the tip-row grid on the right. Closing it ends
// the program.

#include <QSpinBox>
#include <array>
#include <vector>

#include "core/string_grid.h"
#include "tipping/tippstruktur.h"
#include "ui/fenster_basis.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace rw::ui {

class GridView;
class KreuzPanel;
struct ZellStil;
class TKreuz;

// "Tipps pro Schein": the value 1..6 shows as the rows per slip tippsPro[value].
class TippsProSpin final : public QSpinBox {
  Q_OBJECT

 public:
  explicit TippsProSpin(QWidget* parent = nullptr);

 protected:
  QString textFromValue(int value) const override;
  int valueFromText(const QString& text) const override;
  QValidator::State validate(QString& text, int& pos) const override;
};

class TFTippen final : public FensterBasis {
  Q_OBJECT

 public:
  explicit TFTippen(Kontext& k, QWidget* parent = nullptr);

  core::StringGrid& G1() { return g1_; }
  void BCloseClick() { close(); }
  void TaschenrechnerClick();

  // --- Tip structure ---
  const tipping::Tippstruktur& Struktur() const { return struktur_; }
  TKreuz* Kreuz(int spiel, int kasten) const { return Kreuze_[spiel][kasten]; }
  KreuzPanel* PKreuz() const { return PKreuz_; }
  void KreuzVerwerten(int spiel, int kasten, bool toggle);
  void KreuzKlickClick(int tag);
  void ScheinKlick(int x, int y);
  void B13BClick();
  void B13ZWClick();
  void B13DWClick();
  void BKreuzeDelClick();
  void BOpen2Click();
  void BSave2Click();
  // Reads a structure file into the slip; the structure stays as it was when the file cannot
  // be read.
  void StrukturLaden(const QString& datei);

  // --- Match day ---
  void BSpTagClick();
  // Reads a match day for tipping and shows it. Throws when the file cannot be read; then the
  // match day shown and held stays as it was.
  void TippSpieltagEinlesen(const QString& datei);
  QLabel* PZeit(int spiel) const { return PZeiten_[spiel]; }
  QLabel* PPaarung(int spiel) const { return PPaarungen_[spiel]; }
  QLabel* PQuote(int spiel, int k) const { return PQuoten_[spiel][k]; }
  QLabel* LTag() const { return LTag_; }

  // --- Font size of the match lines and slip size ---
  int fontx() const { return fontx_; }
  void BFontBiggerClick();
  void BFontSmallerClick();
  void FontJust();
  TippsProSpin* spTipps() const { return spTipps_; }
  // Rows per slip: tippsPro[value of "Tipps pro Schein"].
  int TippsProSchein() const;

  // --- System selection ---
  // Fills the five filter lists (once, at creation).
  void FilterCombos();
  // The unfiltered list of every catalogue entry; entry 0 chosen. Returns the catalogue size.
  int ComboSysFuellen();
  // The list of the entries that pass the checked filters.
  void SystemeFiltern();
  // The catalogue changed: the list is built again, filtered or not.
  void KatalogAnzeigen();
  void ComboSysChange();
  // A filter list changed: its check box goes on, and the list follows while filtering is on.
  void comboBankChange(QComboBox* auswahl);
  void cbBankClick();
  void cbFilternClick();
  void cbAuswahlClick();
  void BAnwendenClick();
  // Catalogue positions of the list entries.
  const std::vector<int>& slWahl() const { return slWahl_; }

  // --- Tip rows ---
  // Per-match evaluation of G1 into Baenke[1]/ZWe[1] and the structure counters.
  void Mehrwege1();
  void BVollClick();
  void BHinzuClick();
  void BSaveClick();
  void BCopy2Click();
  void AnalyseClick();
  void BFilter2Click();
  void AusdruckClick();
  // Sorting: by quota factor, and back to row numbers.
  void SortQFClick();
  void SortNrClick();
  // How G1 colours its sign cells: "Bänke und Zweiwege" (false) or "Tendenzwerte A B C".
  bool TendenzMarkierung() const;
  // How G1 draws a data cell.
  ZellStil G1Zelle(int col, int row) const;

 signals:
  // After every evaluation of the structure: bankers, two-ways and three-ways (the system
  // filters follow it while "Filtern nach Tippstruktur links" is on).
  void StrukturBewertet(int baenke, int zw, int dw);
  // After a full system was generated: whether its rows are held in memory only (the filter
  // window shows its note "Pzuviel" the same way).
  void VollsystemImSpeicher(bool imSpeicher);

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void MenueBauen();
  QWidget* SpieltagSpalte();
  QWidget* StrukturSpalte();
  QWidget* TippreihenSpalte();
  void KreuzeBauen();
  void SpielzeilenBauen(QWidget* panel);
  // Places the parts of the match lines for the font size of the lines.
  void ZeilenAnordnen();
  void EinstellungenLesen();
  void StartSpieltagLesen();
  QWidget* SystemAuswahl();
  QWidget* ReihenKnoepfe();
  // LReihen as a plain number of rows, LDatei as given.
  void ReihenAnzeigen(long long n, bool tausender);
  void PzuvielZeigen(bool an);
  // Whether the grid's rows may be acted on: refuses an empty grid with leerMeldung (unless it is
  // empty) and rows held only in memory.
  bool ZeilenSichtbar(const QString& leerMeldung);
  // Shows the marks of the model and writes the counters.
  void MarkenZeigen();
  void Auswerten();

  tipping::Tippstruktur struktur_;
  std::array<std::array<TKreuz*, 6>, 14> Kreuze_{};
  KreuzPanel* PKreuz_ = nullptr;
  QLabel* PB_ = nullptr;
  QLabel* PZW_ = nullptr;
  QLabel* PDW_ = nullptr;
  QLabel* PAnz_ = nullptr;
  QLabel* LDatei2_ = nullptr;
  QToolButton* BVoll_ = nullptr;

  std::array<QFrame*, 14> frGame_{};
  std::array<QLabel*, 14> PZeiten_{};
  std::array<QLabel*, 14> PPaarungen_{};
  std::array<std::array<QLabel*, 4>, 14> PQuoten_{};
  std::array<QLabel*, 6> spaltenTitel_{};  // over the match lines: Nr, Anpfiff, Paarung, 1, 0, 2
  QLabel* LTag_ = nullptr;
  QToolButton* BFontSmaller_ = nullptr;
  QToolButton* BFontBigger_ = nullptr;
  int fontx_ = 8;

  TippsProSpin* spTipps_ = nullptr;
  core::StringGrid g1_{15, 18};
  GridView* g1View_ = nullptr;

  // System selection.
  QLabel* LComboTitel_ = nullptr;
  QComboBox* ComboSys_ = nullptr;
  std::vector<int> slWahl_;
  QLabel* PAuswahl_ = nullptr;
  QLabel* LBewertung_ = nullptr;
  QCheckBox* cbReihen_ = nullptr;
  QCheckBox* cbDW_ = nullptr;
  QCheckBox* cbZW_ = nullptr;
  QCheckBox* cbBank_ = nullptr;
  QCheckBox* cbGarantie_ = nullptr;
  QComboBox* ComboReihen_ = nullptr;
  QComboBox* ComboDW_ = nullptr;
  QComboBox* ComboZW_ = nullptr;
  QComboBox* comboBank_ = nullptr;
  QComboBox* ComboGar_ = nullptr;
  QCheckBox* cbAuswahl_ = nullptr;
  QCheckBox* cbFiltern_ = nullptr;
  QPushButton* BAnwenden_ = nullptr;

  // Tip rows.
  QLabel* LDatei_ = nullptr;
  QLabel* LReihen_ = nullptr;
  QFrame* Pzuviel_ = nullptr;
  QRadioButton* RGMarkBaenke_ = nullptr;
  QRadioButton* RGMarkTendenz_ = nullptr;
};

}  // namespace rw::ui
