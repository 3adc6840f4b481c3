#include "ui/windows/tf_kalender.h"

#include <QCalendarWidget>
#include <QLocale>
#include <QVBoxLayout>

#include "ui/optionen.h"

namespace rw::ui {

TFKalender::TFKalender(Kontext& k, QWidget* parent) : QWidget(parent, Qt::Tool), k_(k) {
  setObjectName(QStringLiteral("FKal"));
  setWindowTitle(Programmtitel());
  auto* kal = new QCalendarWidget(this);
  kal->setObjectName(QStringLiteral("Kalender"));
  kal->setLocale(QLocale(QLocale::German, QLocale::Germany));
  kal->setFirstDayOfWeek(Qt::Monday);
  kal->setGridVisible(true);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(4, 4, 4, 4);
  l->addWidget(kal);
  move(k_.optionen.LadePosition(QStringLiteral("FKal"), 200, 120));
}

void TFKalender::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  // The calendar has no pin button: it remembers where it was closed.
  try {
    k_.optionen.SavePosition(QStringLiteral("FKal"), x(), y());
  } catch (const std::exception&) {
    // A settings file that cannot be written must not stop the calendar from closing.
  }
}

}  // namespace rw::ui
