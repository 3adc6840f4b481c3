/*
 * Builds the frameless start window that stays on top of the others: a fixed 560×340 picture
 * painted by paintEvent, a label for the catalogue count, a video button and "Weiter". The window
 * is centred on the primary screen. "Weiter" stays disabled until StartFertig is called. A click
 * on it hides and disables the button before it emits Weiter. The video button hands a web page
 * and a no-connection message to SeiteOeffnen.
 */
#include "ui/windows/tf_start.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "core/number_text.h"
#include "core/version.h"
#include "ui/kontext.h"
#include "ui/plattform.h"
#include "ui/prompter.h"
#include "ui/seite_oeffnen.h"

namespace rw::ui {

// With no catalogue (sysAkteAnz ≤ 0) the label is empty. When the loaded count exceeds the
// internal one, the extra systems are shown as a sum: 297 internal of 300 gives "297 + 3 Systeme".
// In every other case only sysAkteAnz is shown with "inside", including when sysInternAnz is
// larger.
QString SysAnzText(int sysInternAnz, int sysAkteAnz) {
  if (sysAkteAnz <= 0) return {};
  if (sysInternAnz < sysAkteAnz)
    return QString::fromStdString(core::FormatHash(sysInternAnz) + " + " + core::FormatHash(sysAkteAnz - sysInternAnz) +
                                  " Systeme");
  return QString::fromStdString(core::FormatHash(sysAkteAnz) + " Systeme inside");
}

TFStart::TFStart(Prompter& prompter, Plattform& plattform, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      prompter_(prompter),
      plattform_(plattform) {
  setObjectName(QStringLiteral("FStart"));
  setWindowTitle(Programmtitel());
  setFixedSize(560, 340);

  sysAnz_ = new QLabel(this);
  sysAnz_->setObjectName(QStringLiteral("LSysAnz"));
  sysAnz_->setGeometry(32, 228, 300, 24);
  sysAnz_->setStyleSheet(QStringLiteral("color: #fff6d8; font-size: 15px; font-weight: bold;"));

  video_ = new QPushButton(QStringLiteral("Einführungsvideo"), this);
  video_->setObjectName(QStringLiteral("BVideo"));
  connect(video_, &QPushButton::clicked, this, &TFStart::VideoClick);

  weiter_ = new QPushButton(QStringLiteral("Weiter"), this);
  weiter_->setObjectName(QStringLiteral("BWeiter"));
  weiter_->setEnabled(false);
  // Both buttons end at the right edge of the slip; they are as wide as the font needs, and
  // at least as wide as the picture was drawn for.
  const int hoehe = std::max(36, weiter_->sizeHint().height());
  const int weiterBreite = std::max(100, weiter_->sizeHint().width());
  const int videoBreite = std::max(120, video_->sizeHint().width());
  // The right edge is kept at 528, 32 px in from the window's edge, with the video button 8 px to
  // its left. For example, widths of 100 and 120 put "Weiter" at x 428 and the video button at x
  // 300.
  weiter_->setGeometry(528 - weiterBreite, 280, weiterBreite, hoehe);
  video_->setGeometry(weiter_->x() - 8 - videoBreite, 280, videoBreite, hoehe);
  connect(weiter_, &QPushButton::clicked, this, [this] {
    // Hiding and disabling the button before the emit means a second click cannot send Weiter
    // again.
    weiter_->hide();
    weiter_->setEnabled(false);
    emit Weiter();
  });

  // Without a primary screen the window stays wherever the window system puts it.
  if (const QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

void TFStart::SysAnzZeigen(int sysInternAnz, int sysAkteAnz) { sysAnz_->setText(SysAnzText(sysInternAnz, sysAkteAnz)); }

void TFStart::StartFertig() {
  weiter_->setEnabled(true);
  weiter_->setCursor(Qt::PointingHandCursor);
}

void TFStart::VideoClick() {
  SeiteOeffnen(plattform_, prompter_, QStringLiteral("https://reihenwerk.de/einfuehrung"),
               QStringLiteral("Für den Aufruf des Videos muss eine Verbindung zum Internet bestehen."));
}

void TFStart::paintEvent(QPaintEvent*) {
  // The picture: a night-blue pitch with a slip of crosses and the program's name.
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The vertical gradient runs from night blue at the top to green at the bottom.
  QLinearGradient himmel(0, 0, 0, height());
  himmel.setColorAt(0, QColor(18, 40, 78));
  himmel.setColorAt(1, QColor(24, 96, 64));
  p.fillRect(rect(), himmel);

  // Pitch markings.
  p.setPen(QPen(QColor(255, 255, 255, 40), 2));
  p.drawLine(width() / 2, 0, width() / 2, height());
  p.drawEllipse(QPoint(width() / 2, height() / 2), 70, 70);

  // A slip: 13 lines of three boxes, some crossed.
  const QRect schein(372, 24, 156, 236);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 250, 235));
  p.drawRoundedRect(schein, 6, 6);
  p.setPen(QPen(QColor(200, 40, 40), 1));
  static const char* kreuze = "1x02111x2x1021";
  // The slip is a picture: its numbers keep their size whatever the desktop's font.
  QFont nummer = font();
  nummer.setPixelSize(11);
  p.setFont(nummer);
  // The rows are 16 px apart and start 12 px below the slip's top. The last row sits at 24 + 12 +
  // 12·16 = 228, so its boxes end at 240, inside the slip's bottom at 260. The boxes sit at x 408,
  // 444 and 480, inside the slip's right edge at 528.
  for (int zeile = 0; zeile < 13; ++zeile) {
    const int y = schein.top() + 12 + zeile * 16;
    p.setPen(QColor(90, 90, 90));
    p.drawText(QRect(schein.left() + 6, y - 2, 20, 14), Qt::AlignRight, QString::number(zeile + 1));
    for (int s = 0; s < 3; ++s) {
      const QRect box(schein.left() + 36 + s * 36, y, 12, 12);
      p.setPen(QColor(200, 40, 40));
      p.setBrush(Qt::NoBrush);
      p.drawRect(box);
      // Each row's character picks its crosses: '1' crosses the first box, '0' the middle one, '2'
      // the third, and 'x' both outer boxes. Row 2's 'x' therefore crosses boxes 0 and 2.
      const char c = kreuze[zeile];
      const bool gekreuzt =
          (c == '1' && s == 0) || (c == '0' && s == 1) || (c == '2' && s == 2) || (c == 'x' && s != 1);
      if (gekreuzt) {
        p.setPen(QPen(QColor(20, 30, 120), 2));
        p.drawLine(box.topLeft() + QPoint(2, 2), box.bottomRight() - QPoint(1, 1));
        p.drawLine(box.topRight() + QPoint(-1, 2), box.bottomLeft() + QPoint(2, -1));
      }
    }
  }

  // The name.
  QFont titel = font();
  titel.setPixelSize(46);
  titel.setBold(true);
  p.setFont(titel);
  p.setPen(QColor(255, 246, 216));
  p.drawText(QRect(32, 60, 340, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Reihenwerk"));
  QFont unter = font();
  unter.setPixelSize(16);
  p.setFont(unter);
  p.setPen(QColor(220, 232, 240));
  p.drawText(QRect(34, 122, 340, 24), Qt::AlignLeft, QStringLiteral("Systemwetten für die 13er-Wette"));
  QFont version = font();
  version.setPixelSize(12);
  p.setFont(version);
  p.drawText(QRect(34, 150, 340, 20), Qt::AlignLeft, QStringLiteral("Version ") + QLatin1String(core::kVersion));
}

}  // namespace rw::ui
