#pragma once
// The main window: the match day for tipping on the left, the tip structure on the on-screen
// slip in the middle, the system choice above the tip-row grid on the right. Closing it ends
// the program.

#include <QSpinBox>
#include <array>

#include "core/string_grid.h"
#include "tipping/tippstruktur.h"
#include "ui/fenster_basis.h"

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace rw::ui {

class GridView;
class KreuzPanel;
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

 signals:
  // After every evaluation of the structure: bankers, two-ways and three-ways (the system
  // filters follow it while "Filtern nach Tippstruktur links" is on).
  void StrukturBewertet(int baenke, int zw, int dw);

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
};

}  // namespace rw::ui
