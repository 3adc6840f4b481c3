#pragma once
// The match day for tipping, left in the main window: "Spieltag einlesen...", the date, the
// font size of the match lines, and the 13 match lines (number, kick-off, pairing and the
// three tendencies). The lines take the panel's width; the pairing gets what the others leave.

#include <QWidget>
#include <array>

namespace rw::matchday {
struct SpieltagAnzeige;
}

class QFrame;
class QLabel;
class QToolButton;

namespace rw::ui {

class SpieltagPanel final : public QWidget {
  Q_OBJECT

 public:
  explicit SpieltagPanel(QWidget* parent = nullptr);

  // Shows a match day that was read.
  void Anzeigen(const matchday::SpieltagAnzeige& anz);

  QLabel* PZeit(int spiel) const { return PZeiten_[spiel]; }
  QLabel* PPaarung(int spiel) const { return PPaarungen_[spiel]; }
  QLabel* PQuote(int spiel, int k) const { return PQuoten_[spiel][k]; }
  QLabel* LTag() const { return LTag_; }

  // Font size of the match lines, 6..12 points.
  int fontx() const { return fontx_; }
  // A size outside the buttons' range is taken at the nearest end of it.
  void SetFontx(int punkte);
  void BFontBiggerClick();
  void BFontSmallerClick();
  void FontJust();

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // "Spieltag einlesen..." was clicked.
  void EinlesenGeklickt();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void KopfBauen(QWidget* kopf);
  void SpielzeilenBauen(QWidget* panel);
  // Places the parts of the match lines for the panel's width and the font size of the lines.
  void ZeilenAnordnen();
  // The narrowest width that shows every part of a line whole, the longest pairing included.
  int Mindestbreite() const;

  std::array<QFrame*, 14> frGame_{};
  std::array<QLabel*, 14> PZeiten_{};
  std::array<QLabel*, 14> PPaarungen_{};
  std::array<std::array<QLabel*, 4>, 14> PQuoten_{};
  std::array<QLabel*, 6> spaltenTitel_{};  // over the match lines: Nr, Anpfiff, Paarung, 1, 0, 2
  QFrame* PSpiele_ = nullptr;
  QLabel* LTag_ = nullptr;
  QToolButton* BFontSmaller_ = nullptr;
  QToolButton* BFontBigger_ = nullptr;
  int fontx_ = 8;
};

}  // namespace rw::ui
