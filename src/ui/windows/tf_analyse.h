#pragma once
// The analysis window: what a set of tip rows guarantees. The guarantee overview, the prize
// table and the sign distribution of the rows last checked, which came from the main window or
// from a tip-row file; a progress panel with a stop button while a long check runs, and the
// outcomes that win nothing.

#include <vector>

#include "analysis/reihen_analyse.h"
#include "core/string_grid.h"
#include "ui/fenster_basis.h"

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace rw::ui {

class GridView;
class OhneGewinnDialog;
struct ZellStil;

class TFAnalyse final : public FensterBasis {
  Q_OBJECT

 public:
  explicit TFAnalyse(Kontext& k, QWidget* parent = nullptr);
  ~TFAnalyse() override;

  core::StringGrid& g2() { return g2_; }
  core::StringGrid& g3() { return g3_; }
  core::StringGrid& G4() { return G4_; }

  // The main window's rows: empties LDatei2, shows the window, lets it paint, then checks them
  // (answered from the table when they are the main window's own full system).
  void HauptfensterAnalysieren(const std::vector<core::Reihe>& reihen);
  // The check of the rows into the grids, the flags of slot 3 and the shared results.
  void ReihenAnalyse(const std::vector<core::Reihe>& reihen);
  void BOpen1Click();
  // Asks a running check to stop; it ends within one step of its progress.
  void BStoppen1Click();
  void Timer1Timer();
  // Lists the outcomes of the last check that win nothing.
  void OhneGewinnClick();
  // A picture of the window's content without the file panel, titled with the file analysed.
  void BAbbildClick();
  OhneGewinnDialog* OhneGewinn() const { return ohneGewinnDialog_; }
  bool Laeuft() const { return laeuft_; }

 private:
  QWidget* DateiPanel();
  QWidget* TabellenPanel();
  QWidget* LaufPanel(QWidget* parent);
  ZellStil G4Zelle(int col, int row) const;
  void Aktualisieren();

  core::StringGrid g2_{3, 15};
  core::StringGrid g3_{6, 55};
  core::StringGrid G4_{14, 4};
  GridView* g2View_ = nullptr;
  GridView* g3View_ = nullptr;
  GridView* G4View_ = nullptr;
  QWidget* PDatei_ = nullptr;
  QLabel* LDatei2_ = nullptr;
  QLabel* Labbruch_ = nullptr;
  QPushButton* BOpen1_ = nullptr;
  QPushButton* BOhneGewinn_ = nullptr;
  QLabel* PHinweis_ = nullptr;
  QFrame* PRun_ = nullptr;
  QProgressBar* Gauge1_ = nullptr;
  QTimer* Timer1_ = nullptr;
  OhneGewinnDialog* ohneGewinnDialog_ = nullptr;
  // The outcomes without a prize of the last finished check.
  std::vector<core::Reihe> ohneGewinn_;
  bool gestoppt_ = false;
  bool laeuft_ = false;
};

}  // namespace rw::ui
