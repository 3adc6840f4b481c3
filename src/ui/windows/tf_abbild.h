#pragma once
// A screenshot window: one picture of a window area, to save as JPEG or copy. Every camera
// button opens one of its own (ui/panel_foto.h); closing it destroys it.
#include <QImage>

#include "extras/abbild.h"
#include "ui/fenster_basis.h"

class QLabel;
class QSlider;

namespace rw::ui {

class TFAbbild final : public FensterBasis {
  Q_OBJECT

 public:
  explicit TFAbbild(Kontext& k, QWidget* parent = nullptr);

  // Shows the picture in a window sized and laid out as the capture routine measured it.
  void BildZeigen(const QImage& bild, const extras::FotoMasse& m);
  const QImage& Bild() const { return bild_; }
  QSlider* Slider1() const { return slider1_; }
  // The folder proposed when saving.
  const QString& fn0() const { return fn0_; }

  // "Abbild speichern...": a progressive JPEG with the slider's quality, always ".jpg".
  void BSaveClick();
  // Copies the picture to the clipboard.
  void KopierenClick();

 private:
  QImage bild_;
  QString fn0_;
  QToolButton* BClose_ = nullptr;
  QLabel* LScreen_ = nullptr;
  QWidget* PQual_ = nullptr;
  QWidget* PQual2_ = nullptr;
  QSlider* slider1_ = nullptr;
  QLabel* Image1_ = nullptr;
  QAction* aLScreen_ = nullptr;
  QAction* aPQual_ = nullptr;
  QAction* aPQual2_ = nullptr;
};

// The pixels of a picture as 8-bit RGB triples for the JPEG encoder.
extras::RgbBild RgbAusBild(const QImage& bild);

}  // namespace rw::ui
