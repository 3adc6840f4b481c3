#include "druck/schein_zeichnen.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <algorithm>

namespace rw::druck {

QFont DruckSchrift() {
  QFont f(QStringLiteral("Arial"));
  f.setBold(true);
  f.setPixelSize(35);  // 35 tenths of a millimetre in the painter's unit
  return f;
}

void ZehntelMillimeter(QPainter& p, int dpiX, int dpiY, int versatzX, int versatzY) {
  p.scale(dpiX / 254.0, dpiY / 254.0);
  p.translate(-versatzX, -versatzY);
}

void ScheinZeichnen(QPainter& p, const print::Schein& s) {
  p.save();
  p.setFont(DruckSchrift());
  p.setPen(QColor(0x00, 0x00, 0x80));
  for (const print::Marke& m : s.marken)
    p.drawText(QRectF(m.x, m.y, 2000, 100), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
               QString::fromStdString(m.text));
  p.restore();
}

void RasterZeichnen(QPainter& p, const print::TAusdruck& a) {
  using print::kX;
  using print::kY;
  p.save();
  p.setPen(QPen(QColor(170, 170, 200), 0));
  p.setBrush(Qt::NoBrush);
  const int w = std::max(20, a.Abstandh / 2 - 8);
  const int h = std::max(20, a.Abstandv / 12 - 8);
  const auto kasten = [&](const print::Punkt& pt) {
    if (pt[kX] >= 0 && pt[kY] >= 0) p.drawRect(QRectF(pt[kX] + a.HKorrektur, pt[kY] + a.VKorrektur, w, h));
  };
  for (int t = 1; t <= print::FelderProSchein(a); ++t)
    for (int s = 1; s <= 13; ++s)
      for (int k = 1; k <= 3; ++k) kasten(a.Kreuz[t][s][k]);
  for (int g = 1; g <= 4; ++g)
    for (int j = 1; j <= 2; ++j) kasten(a.ZusatzKreuze[g][j]);
  kasten(a.ScheinNr);
  p.restore();
}

bool PdfSchreiben(const QString& datei, const print::Schein& s, QString* fehler) {
  QPdfWriter pdf(datei);
  pdf.setCreator(QStringLiteral("Reihenwerk"));
  pdf.setTitle(QStringLiteral("Tippschein-Druck"));
  pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  QPainter p;
  if (!p.begin(&pdf)) {
    if (fehler) *fehler = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(datei);
    return false;
  }
  ZehntelMillimeter(p, pdf.resolution(), pdf.resolution());
  ScheinZeichnen(p, s);
  return p.end();
}

}  // namespace rw::druck
