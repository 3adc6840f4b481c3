#pragma once
// The system window: raw rows are pasted, cleaned, captured as a system and proved; the window
// shows the system rows, the guarantee overview, the prize table and the guarantee sentence.

#include <optional>
#include <vector>

#include "core/string_grid.h"
#include "systems/garantie.h"
#include "systems/sys_akte.h"
#include "ui/fenster_basis.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QStackedWidget;
class QToolButton;
class QWidget;

namespace rw::ui {

class GridView;

class TFMain final : public FensterBasis {
  Q_OBJECT

 public:
  explicit TFMain(Kontext& k, QWidget* parent = nullptr);

  // "Daten ver- arbeiten".
  void bsSkinSpeedButton1Click();
  // Empties the input memo.
  void BDelClick();
  // "System speichern": the system last proved goes into the catalogue (after a question when
  // one with the same numbers is there), with its rows in a file of its own.
  void BSysSaveClick();

  QPlainTextEdit* m1() const { return m1_; }
  QPlainTextEdit* m2() const { return m2_; }
  QLabel* LBewertung() const { return bewertung_; }
  QWidget* PHinweis() const { return hinweis_; }
  // The camera above the prize table.
  void FotoClick();
  QProgressBar* Gauge1() const { return gauge_; }
  core::StringGrid& g2() { return g2_; }
  core::StringGrid& g3() { return g3_; }
  QString hdWerte(int i) const;
  QToolButton* BSysSave() const { return sysSave_; }
  GridView* g2View() const { return g2View_; }
  GridView* g3View() const { return g3View_; }
  QLabel* Image1() const { return gespeichert_; }

 signals:
  // The catalogue has a new system: lists of systems should be filled again.
  void KatalogGeaendert();

 private:
  QWidget* EingabeSpalte();
  QWidget* InfoSpalte();
  QWidget* TabellenSpalte();
  QWidget* SpeicherSpalte();
  // Columns and rows of the two grids wide and high enough for their largest numbers in the
  // window's font.
  void GitterBemessen();
  void LaufAnzeigen(bool laeuft);

  QStackedWidget* stapel_ = nullptr;  // PMemo or PRun
  QPlainTextEdit* m1_ = nullptr;
  QProgressBar* gauge_ = nullptr;
  QList<QLabel*> hdWerte_;
  QPlainTextEdit* m2_ = nullptr;
  QLabel* bewertung_ = nullptr;
  QWidget* hinweis_ = nullptr;
  QWidget* pgrid_ = nullptr;
  QToolButton* foto_ = nullptr;
  core::StringGrid g2_{3, 15};
  core::StringGrid g3_{6, 2};
  GridView* g2View_ = nullptr;
  GridView* g3View_ = nullptr;
  QToolButton* sysSave_ = nullptr;
  QLabel* gespeichert_ = nullptr;
  // The system last proved, as it would be saved: its catalogue entry and its rows. The
  // analysis window proves too; what is saved here is always this window's own result.
  std::optional<systems::TSysAkte> neueAkte_;
  std::vector<systems::SystemReihe> neueReihen_;
};

}  // namespace rw::ui
