#include "ui/panel_foto.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "state/app_state.h"
#include "ui/qt_text.h"
#include "ui/windows/tf_abbild.h"

namespace rw::ui {

QImage FotoBild(QWidget* w, const extras::FotoMasse& m) {
  QImage bild(m.bildBreite, m.bildHoehe, QImage::Format_RGB32);
  bild.fill(Qt::white);
  QPainter p(&bild);
  const QPixmap pixel = w->grab();
  // Drawn at the widget's size in pixels of the picture, whatever the screen's scale.
  p.drawPixmap(QRect(QPoint(0, 0), w->size()), pixel);
  p.setPen(QColor(255, 0, 0));
  p.setFont(QApplication::font());
  // The text's top-left corner at the mark, as text is placed on a bitmap.
  p.drawText(QRect(m.markeX, m.markeY, m.bildBreite + 200, m.bildHoehe + 200), Qt::AlignLeft | Qt::AlignTop,
             Text(std::string(extras::kWasserzeichen)));
  return bild;
}

namespace {

TFAbbild* Zeigen(Kontext& k, QWidget* w, const QString& titel, const extras::FotoMasse& m) {
  const QImage bild = FotoBild(w, m);
  // Belongs to the captured window so that it goes with the program; a window of its own all the same.
  auto* f = new TFAbbild(k, w->window());
  f->setAttribute(Qt::WA_DeleteOnClose);
  ++k.state.AbbildAnz;
  f->setObjectName(QStringLiteral("FAbbild") + QString::number(k.state.AbbildAnz));
  if (!titel.isEmpty()) f->setWindowTitle(titel);
  f->BildZeigen(bild, m);
  f->show();
  return f;
}

}  // namespace

TFAbbild* PanelFoto(Kontext& k, QWidget* panel, const QString& titel, int cut, int mark) {
  return Zeigen(k, panel, titel, extras::PanelFotoMasse(panel->width(), panel->height(), cut, mark));
}

TFAbbild* SkinPanelFoto(Kontext& k, QWidget* panel, const QString& titel, int cut, int mark) {
  return PanelFoto(k, panel, titel, cut, mark);
}

TFAbbild* PanelFoto2(Kontext& k, QWidget* panel, const QString& titel, int cut, int markx, int marky) {
  return Zeigen(k, panel, titel, extras::PanelFoto2Masse(panel->width(), panel->height(), cut, markx, marky));
}

TFAbbild* GridFoto(Kontext& k, QWidget* grid, int zeilen, bool ganz) {
  return Zeigen(k, grid, {}, extras::GridFotoMasse(grid->width(), grid->height(), zeilen, ganz));
}

}  // namespace rw::ui
