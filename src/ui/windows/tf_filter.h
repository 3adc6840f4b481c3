#pragma once
// The filter window: input rows with their sign distribution, the filter settings with the
// counts of removed rows, the result rows with their distribution and the unwanted marks.
#include <array>

#include "core/string_grid.h"
#include "filter/verteilung.h"
#include "ui/fenster_basis.h"
#include "ui/grid_view.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;

namespace rw::ui {

class TippsProSpin;

class TFFilter final : public FensterBasis {
  Q_OBJECT

 public:
  explicit TFFilter(Kontext& k, QWidget* parent = nullptr);
  void setVisible(bool sichtbar) override;

  core::StringGrid& G1() { return g1_; }
  core::StringGrid& g2() { return g2_; }
  core::StringGrid& G3() { return g3_; }
  core::StringGrid& G4() { return g4_; }
  const filter::Ungewollt& ungewM() const { return ungewM_; }

  // Loads rows from a tip-row file.
  void BOpen1Click();
  // Clears the input grid (the rows kept for filtering stay).
  void BGridDelClick();
  void BFilterOpenClick();
  void BFiltersaveClick();
  // The filter run.
  void BFilter2Click();
  // Tops up the result until the last slip is full.
  void BHinzuClick();
  void BSaveClick();
  void BCopy2Click();
  // A picture of the settings panel, titled with the filter-set file.
  void BFotoClick();
  // Takes rows another window handed over (called whenever the window is shown).
  void UebergabeNehmen();

 protected:
  void hideEvent(QHideEvent* e) override;

 private:
  QWidget* EingabeSpalte();
  QWidget* EinstellungsSpalte();
  QWidget* ErgebnisSpalte();
  QWidget* Zeichentabelle(core::StringGrid& g, GridView*& view, const char* name, bool mitMarken);
  GridView* Reihentabelle(core::StringGrid& g, const char* name);
  QFrame* Hinweis(const char* name, QWidget* parent);

  ZellStil ReihenZelle(const core::StringGrid& g, int col, int row) const;
  ZellStil TabellenZelle(const core::StringGrid& g, int col, int row, bool mitMarken) const;
  void Neuzeichnen();

  void EinstellungenLesen();
  void EinstellungenSchreiben();
  // The quota-factor sliders follow QFmin and QFmax; the upper one reaches `plus` beyond the lower.
  void SliderRegel(int plus);
  void SliderGrenzen(QSlider* s, int min, int max);
  void ZellenLeeren();
  void Zelle(int n, long long wert);
  void ErgebnisZeigen(const std::vector<core::Reihe>& reihen);
  void TZVerteilungF();
  void EingabeVerteilung();
  void ReihenZahl(QLabel* l, long long n);

  core::StringGrid g1_{15, 13};
  core::StringGrid g2_{15, 13};
  core::StringGrid g3_{14, 4};
  core::StringGrid g4_{14, 4};
  GridView* G1View_ = nullptr;
  GridView* g2View_ = nullptr;
  GridView* G3View_ = nullptr;
  GridView* G4View_ = nullptr;
  QLabel* LDatei_ = nullptr;
  QLabel* LReihen_ = nullptr;
  QLabel* LDatei2_ = nullptr;
  QLabel* LDatei3_ = nullptr;
  QLabel* LReihen3_ = nullptr;
  QLabel* PMin_ = nullptr;
  QLabel* PMax_ = nullptr;
  QLabel* PKon_ = nullptr;
  std::array<QLabel*, 14> PRaus_{};                // [1..13]
  std::array<std::array<QLineEdit*, 3>, 7> ed_{};  // [1..6][1..2]
  QSlider* sliderQF1_ = nullptr;
  QSlider* sliderQF2_ = nullptr;
  QSlider* SliderKon_ = nullptr;
  QGroupBox* GRTZ_ = nullptr;
  QGroupBox* GrTen_ = nullptr;
  QGroupBox* GRQF_ = nullptr;
  QGroupBox* GrKon_ = nullptr;
  QProgressBar* Bar1_ = nullptr;
  QRadioButton* rbTendenz_ = nullptr;
  QFrame* Pzuviel_ = nullptr;
  QFrame* PZuviel2_ = nullptr;
  QPushButton* BFilter2_ = nullptr;
  QPushButton* BFoto_ = nullptr;
  QFrame* Pbase_ = nullptr;
  TippsProSpin* spTipps_ = nullptr;
  filter::Ungewollt ungewM_;
  bool laeuft_ = false;  // a congruence pass lets messages through: a second run waits
  bool halt_ = false;
};

}  // namespace rw::ui
