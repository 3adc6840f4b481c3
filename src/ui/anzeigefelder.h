#pragma once
// The value fields of the windows: sunken panels on white that show one number or name, and
// the measure of the room a field needs for the largest value it can hold.

#include <QColor>
#include <QLabel>
#include <QString>

namespace rw::ui {

// A label that shows a long text shortened with "…" and the whole text as its tip; text()
// keeps the whole text. It asks for little room, so a long name never widens its window.
class Kurztext final : public QLabel {
 public:
  using QLabel::QLabel;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// A panel showing one value: sunken frame, white ground, centred text (or, with kurz, a
// Kurztext: left-aligned and shortened to fit).
QLabel* Feld(const QString& name, const QString& text, QWidget* parent, bool kurz = false);

// A value field 20 pixels high with its text on the left (or shortened to fit, with kurz).
QLabel* Wertfeld(const QString& name, QWidget* parent, bool kurz = false);

void Faerben(QLabel* l, const QColor& grund, const QColor& schrift);

// Width the field needs to show text whole in its font (or in schrift), with its frame,
// margins and indent; a Kurztext then shows it unshortened.
int Platzbedarf(const QLabel* feld, const QString& text);
int Platzbedarf(const QLabel* feld, const QFontMetrics& schrift, const QString& text);

}  // namespace rw::ui
