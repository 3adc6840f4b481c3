#include "ui/spielschein.h"

#include <QMouseEvent>
#include <QPainter>

#include "core/lookup_tables.h"

namespace rw::ui {

namespace {
constexpr int kKasten = 17;  // a box spans kaestenX .. kaestenX + 16
constexpr int kBreite = 162;
constexpr int kHoehe = 345;

const QColor kPapier(255, 249, 236);
const QColor kTinte(200, 70, 45);
const QColor kTinteHell(236, 190, 172);
const QColor kMarkerGrund(238, 234, 226);
const QColor kMarkerTinte(150, 140, 130);

int X(int kasten) { return rw::core::kaestenX[static_cast<std::size_t>(kasten)]; }
int Y(int spiel) { return rw::core::kaesteny[static_cast<std::size_t>(spiel)]; }
}  // namespace

TKreuz::TKreuz(int tag, QWidget* parent) : QLabel(QStringLiteral("X"), parent), tag_(tag) {
  setObjectName(QStringLiteral("VKreuz%1").arg(tag));
  QFont f;
  f.setFamilies(
      {QStringLiteral("Arial Rounded MT Bold"), QStringLiteral("Arial Rounded MT"), QStringLiteral("DejaVu Sans")});
  f.setPointSize(12);
  f.setBold(true);
  setFont(f);
  QPalette p = palette();
  p.setColor(QPalette::WindowText, QColor(0, 0, 255));
  setPalette(p);
  setAlignment(Qt::AlignCenter);
  setCursor(Qt::PointingHandCursor);
  hide();
}

void TKreuz::mousePressEvent(QMouseEvent* e) { e->accept(); }

void TKreuz::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Klick(tag_);
}

KreuzPanel::KreuzPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PKreuz"));
  setFixedSize(kBreite, kHoehe);
  setCursor(Qt::PointingHandCursor);
}

QSize KreuzPanel::sizeHint() const { return {kBreite, kHoehe}; }

void KreuzPanel::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const QPoint p = e->position().toPoint();
  if (klick) klick(p.x(), p.y());
}

void KreuzPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kPapier);

  // Marker columns: tinted, as the program fills them itself.
  const int markerLinks = X(4) - 4;
  p.fillRect(QRect(markerLinks, 0, width() - markerLinks, height()), kMarkerGrund);

  // A light band behind every second match line, and a rule between them.
  for (int i = 1; i <= 13; ++i) {
    const int oben = Y(i) - 4;
    const int unten = i < 13 ? Y(i + 1) - 4 : height() - 2;
    if (i % 2 == 0) p.fillRect(QRect(1, oben, markerLinks - 1, unten - oben), QColor(253, 238, 226));
  }
  p.setPen(QPen(kTinteHell, 1));
  for (int i = 2; i <= 13; ++i) p.drawLine(1, Y(i) - 4, width() - 2, Y(i) - 4);

  // Between the signs and the markers: the gap where a click does nothing.
  p.setPen(QPen(kTinte, 1, Qt::DashLine));
  p.drawLine(102, 2, 102, height() - 3);

  // Headings above the columns.
  QFont klein = font();
  klein.setPixelSize(9);
  klein.setBold(true);
  p.setFont(klein);
  const char* zeichen[] = {"", "1", "0", "2", "ZW", "DW"};
  for (int j = 1; j <= 5; ++j) {
    p.setPen(j <= 3 ? kTinte : kMarkerTinte);
    p.drawText(QRect(X(j) - 4, 0, kKasten + 8, 12), Qt::AlignCenter, QString::fromLatin1(zeichen[j]));
  }

  // Match numbers in the margin, then the boxes.
  QFont nummer = font();
  nummer.setPixelSize(12);
  nummer.setBold(true);
  p.setFont(nummer);
  p.setRenderHint(QPainter::Antialiasing, false);
  for (int i = 1; i <= 13; ++i) {
    p.setPen(kTinte);
    p.drawText(QRect(2, Y(i), X(1) - 6, kKasten), Qt::AlignRight | Qt::AlignVCenter, QString::number(i));
    for (int j = 1; j <= 5; ++j) {
      const QRect box(X(j), Y(i), kKasten - 1, kKasten - 1);
      p.fillRect(box, Qt::white);
      p.setPen(QPen(j <= 3 ? kTinte : kMarkerTinte, 1));
      p.drawRect(box);
    }
  }

  // The slip's border.
  p.setPen(QPen(kTinte, 2));
  p.drawRect(rect().adjusted(1, 1, -1, -1));
}

}  // namespace rw::ui
