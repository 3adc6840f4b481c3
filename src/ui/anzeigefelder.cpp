#include "ui/anzeigefelder.h"

#include <QPainter>
#include <algorithm>

namespace rw::ui {

namespace {
// Room left and right of the shortened text inside the frame.
constexpr int kKurzLinks = 3, kKurzRechts = 2;
}  // namespace

QSize Kurztext::minimumSizeHint() const {
  const QSize s = QLabel::minimumSizeHint();
  const int w = 2 * frameWidth() + kKurzLinks + kKurzRechts + fontMetrics().horizontalAdvance(QStringLiteral("W…"));
  return {std::min(s.width(), w), s.height()};
}

void Kurztext::paintEvent(QPaintEvent* e) {
  QFrame::paintEvent(e);
  QPainter p(this);
  const QRect r = contentsRect().adjusted(kKurzLinks, 0, -kKurzRechts, 0);
  const QString kurz = fontMetrics().elidedText(text(), Qt::ElideRight, r.width());
  setToolTip(kurz == text() ? QString() : text());
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, kurz);
}

QLabel* Feld(const QString& name, const QString& text, QWidget* parent, bool kurz) {
  QLabel* l = kurz ? new Kurztext(text, parent) : new QLabel(text, parent);
  l->setObjectName(name);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setAlignment(Qt::AlignCenter);
  l->setAutoFillBackground(true);
  Faerben(l, Qt::white, Qt::black);
  return l;
}

QLabel* Wertfeld(const QString& name, QWidget* parent, bool kurz) {
  QLabel* l = Feld(name, QString(), parent, kurz);
  l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  l->setFixedHeight(20);
  return l;
}

void Faerben(QLabel* l, const QColor& grund, const QColor& schrift) {
  QPalette p = l->palette();
  p.setColor(QPalette::Window, grund);
  p.setColor(QPalette::WindowText, schrift);
  l->setPalette(p);
}

int Platzbedarf(const QLabel* feld, const QString& text) { return Platzbedarf(feld, feld->fontMetrics(), text); }

int Platzbedarf(const QLabel* feld, const QFontMetrics& schrift, const QString& text) {
  const QMargins m = feld->contentsMargins();
  const int rand = std::max(m.left() + m.right(), 2 * feld->frameWidth()) + 2 * feld->margin();
  // One pixel on each side for the rounding of the glyphs' edges.
  const int breite = schrift.horizontalAdvance(text) + 2;
  if (dynamic_cast<const Kurztext*>(feld)) return rand + kKurzLinks + kKurzRechts + breite;
  // QLabel indents a framed text by half an "x" when no indent is set, on the side it is
  // aligned to; centred text has none.
  int einzug = 0;
  if (feld->alignment() & (Qt::AlignLeft | Qt::AlignRight))
    einzug = feld->indent() >= 0
                 ? feld->indent()
                 : (feld->frameWidth() > 0 ? feld->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0);
  return rand + einzug + breite;
}

}  // namespace rw::ui
