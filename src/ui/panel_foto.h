#pragma once
// The camera buttons' routine: a picture of what a panel or grid shows, with the red watermark
// "© Reihenwerk", in a new screenshot window of its own (TFAbbild, named FAbbild1, FAbbild2, …).
// The pixels come from the widget itself (QWidget::grab), so hidden or covered windows and the
// offscreen platform give the same picture; a caller hides its own camera button before the
// call and shows it again afterwards.

#include <QImage>
#include <QString>

#include "extras/abbild.h"
#include "ui/kontext.h"

class QWidget;

namespace rw::ui {

class TFAbbild;

// A plain panel: full width, height minus cut (a negative cut adds a white strip below), the
// watermark 105 pixels from the right and mark pixels above the bottom. An empty title keeps
// the program's caption.
TFAbbild* PanelFoto(Kontext& k, QWidget* panel, const QString& titel, int cut, int mark);
// A skinned panel: the same picture and window.
TFAbbild* SkinPanelFoto(Kontext& k, QWidget* panel, const QString& titel, int cut, int mark);
// A narrow panel: width minus cut (a negative cut adds a white strip to the right and hides the
// quality and pin panels), full height; watermark markx from the right, marky from the bottom.
TFAbbild* PanelFoto2(Kontext& k, QWidget* panel, const QString& titel, int cut, int markx, int marky);
// A grid of the given number of rows: its full height when whole, else rows × 19 + 13; no title.
TFAbbild* GridFoto(Kontext& k, QWidget* grid, int zeilen, bool ganz);

// The picture alone: the widget's pixels from its top-left corner on a white picture of the
// measured size, with the watermark.
QImage FotoBild(QWidget* w, const extras::FotoMasse& m);

}  // namespace rw::ui
