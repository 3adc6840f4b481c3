#pragma once
// A tool-bar button whose caption is drawn on two lines where it was written to break:
// "Spieltag- Download" shows as "Spieltag-" over "Download". text() keeps the caption as
// written, so tests and handlers see the program's own texts.

#include <QToolButton>

namespace rw::ui {

// The caption as shown: a "- " becomes a hyphen and a line break; a long caption without one
// breaks at the blank nearest its middle.
QString ZweiZeilen(const QString& text);

class Werkzeugknopf final : public QToolButton {
  Q_OBJECT

 public:
  using QToolButton::QToolButton;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

}  // namespace rw::ui
