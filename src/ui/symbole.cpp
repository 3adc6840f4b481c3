#include "ui/symbole.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace rw::ui {

namespace {
const QColor kTinte(40, 60, 90);
const QColor kAkzent(200, 60, 40);

void Zeichne(QPainter& p, Symbol s) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kTinte, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  switch (s) {
    case Symbol::Pin: {
      p.setBrush(kAkzent);
      p.drawEllipse(QRectF(8, 3, 10, 10));
      p.drawLine(QPointF(13, 13), QPointF(9, 22));
      break;
    }
    case Symbol::Hilfe: {
      p.setBrush(QColor(70, 130, 200));
      p.setPen(Qt::NoPen);
      p.drawEllipse(QRectF(2, 2, 20, 20));
      p.setPen(Qt::white);
      QFont f = p.font();
      f.setBold(true);
      f.setPixelSize(15);
      p.setFont(f);
      p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
      break;
    }
    case Symbol::Drucker: {
      p.setBrush(Qt::white);
      p.drawRect(QRectF(7, 3, 10, 7));
      p.setBrush(QColor(150, 160, 175));
      p.drawRoundedRect(QRectF(3, 9, 18, 9), 2, 2);
      p.setBrush(Qt::white);
      p.drawRect(QRectF(7, 15, 10, 6));
      break;
    }
    case Symbol::Kamera: {
      p.setBrush(QColor(150, 160, 175));
      p.drawRoundedRect(QRectF(2, 7, 20, 13), 2, 2);
      p.drawRect(QRectF(8, 4, 8, 3));
      p.setBrush(Qt::white);
      p.drawEllipse(QRectF(8, 9, 9, 9));
      break;
    }
    case Symbol::Aktualisieren: {
      p.setPen(QPen(QColor(40, 140, 70), 2.5, Qt::SolidLine, Qt::RoundCap));
      p.drawArc(QRectF(4, 4, 16, 16), 30 * 16, 280 * 16);
      QPainterPath pfeil;
      pfeil.moveTo(18, 2);
      pfeil.lineTo(21, 9);
      pfeil.lineTo(14, 8);
      pfeil.closeSubpath();
      p.setBrush(QColor(40, 140, 70));
      p.setPen(Qt::NoPen);
      p.drawPath(pfeil);
      break;
    }
    case Symbol::Katalog: {
      p.setBrush(QColor(230, 220, 180));
      p.drawRect(QRectF(4, 3, 16, 18));
      for (int y = 7; y <= 17; y += 5) p.drawLine(QPointF(7, y), QPointF(17, y));
      break;
    }
    case Symbol::Abbild: {
      p.setBrush(QColor(200, 230, 250));
      p.drawRect(QRectF(3, 4, 18, 16));
      p.setBrush(QColor(60, 150, 80));
      QPainterPath berg;
      berg.moveTo(4, 19);
      berg.lineTo(10, 11);
      berg.lineTo(14, 16);
      berg.lineTo(17, 13);
      berg.lineTo(20, 19);
      berg.closeSubpath();
      p.setPen(Qt::NoPen);
      p.drawPath(berg);
      p.setBrush(QColor(240, 190, 40));
      p.drawEllipse(QRectF(15, 6, 4, 4));
      break;
    }
  }
}
}  // namespace

QIcon SymbolIcon(Symbol s) {
  QPixmap pm(24, 24);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  Zeichne(p, s);
  p.end();
  return QIcon(pm);
}

}  // namespace rw::ui
