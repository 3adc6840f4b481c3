#pragma once
// Draws the slips of a print plan with Qt: on a printer, into a PDF file and in the preview.
// The plan is in tenths of a millimetre from the slip's top-left corner; the painter is set to
// that unit here, so every device places a cross at the same spot on paper.

#include <QPainter>
#include <QString>

#include "print/ausdruck.h"
#include "print/druckplan.h"

namespace rw::druck {

// The colour and font of the print: bold, 3.5 mm high, #000080.
QFont DruckSchrift();

// Sets the painter to tenths of a millimetre, origin at the paper's top-left corner, for a
// device whose paint area starts `versatzX`, `versatzY` tenths of a millimetre into the paper.
void ZehntelMillimeter(QPainter& p, int dpiX, int dpiY, int versatzX = 0, int versatzY = 0);

// The marks of one slip (painter already in tenths of a millimetre).
void ScheinZeichnen(QPainter& p, const print::Schein& s);

// A faint outline of every box, number and additional-game position of the format, shifted by
// its corrections: the preview's check of the placement.
void RasterZeichnen(QPainter& p, const print::TAusdruck& format);

// One slip as a one-page A4 PDF without margins; false with a German message in *fehler.
bool PdfSchreiben(const QString& datei, const print::Schein& s, QString* fehler);

}  // namespace rw::druck
