#pragma once
// The start window: a picture, the size of the system catalogue, and "Weiter", which becomes
// usable once every window has been created.

#include <QWidget>

class QLabel;
class QPushButton;

namespace rw::ui {

class Prompter;
class Plattform;

class TFStart final : public QWidget {
  Q_OBJECT

 public:
  TFStart(Prompter& prompter, Plattform& plattform, QWidget* parent = nullptr);

  // "297 Systeme inside" or "297 + 3 Systeme"; nothing while no catalogue is loaded.
  void SysAnzZeigen(int sysInternAnz, int sysAkteAnz);
  // Start-up is done: "Weiter" may be pressed.
  void StartFertig();

  QPushButton* BWeiter() const { return weiter_; }

 signals:
  void Weiter();

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void VideoClick();

  Prompter& prompter_;
  Plattform& plattform_;
  QLabel* sysAnz_;
  QPushButton* weiter_;
  QPushButton* video_;
};

// The text of the catalogue label.
QString SysAnzText(int sysInternAnz, int sysAkteAnz);

}  // namespace rw::ui
