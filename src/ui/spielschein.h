#pragma once
// The on-screen slip of the main window: a panel drawn like a paper slip with the 13 match
// lines, three sign boxes and two marker boxes each, and the 65 tick marks lying on it.

#include <QLabel>
#include <QWidget>
#include <functional>

namespace rw::ui {

// A tick mark: a blue "X" whose visibility is its state. Its tag is 10 x match + box.
class TKreuz final : public QLabel {
  Q_OBJECT

 public:
  TKreuz(int tag, QWidget* parent);
  int Tag() const { return tag_; }

 signals:
  // A click on a shown mark (only boxes 1..3 are connected).
  void Klick(int tag);

 protected:
  // A mark takes the clicks on it, so they never reach the panel below.
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  int tag_;
};

// The tick panel PKreuz. A press on the panel itself (not on a shown mark) is passed to
// `klick` with its position in panel coordinates.
class KreuzPanel final : public QWidget {
  Q_OBJECT

 public:
  explicit KreuzPanel(QWidget* parent = nullptr);
  std::function<void(int x, int y)> klick;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
};

}  // namespace rw::ui
