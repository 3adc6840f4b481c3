#include "ui/werkzeugknopf.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace rw::ui {

QString ZweiZeilen(const QString& text) {
  QString t = text;
  const qsizetype trenn = t.indexOf(QStringLiteral("- "));
  if (trenn > 0) return t.replace(trenn, 2, QStringLiteral("-\n"));
  if (t.size() <= 14) return t;
  qsizetype best = -1;
  for (qsizetype i = 0; i < t.size(); ++i)
    if (t[i] == QLatin1Char(' ') && (best < 0 || qAbs(i - t.size() / 2) < qAbs(best - t.size() / 2))) best = i;
  if (best > 0) t[best] = QLatin1Char('\n');
  return t;
}

QSize Werkzeugknopf::sizeHint() const {
  if (toolButtonStyle() != Qt::ToolButtonTextOnly) return QToolButton::sizeHint();
  QStyleOptionToolButton opt;
  initStyleOption(&opt);
  const QSize inhalt = fontMetrics().size(Qt::TextShowMnemonic, ZweiZeilen(text()));
  return style()->sizeFromContents(QStyle::CT_ToolButton, &opt, inhalt + QSize(12, 6), this);
}

void Werkzeugknopf::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionToolButton opt;
  initStyleOption(&opt);
  if (toolButtonStyle() == Qt::ToolButtonTextOnly) opt.text = ZweiZeilen(opt.text);
  p.drawComplexControl(QStyle::CC_ToolButton, opt);
}

}  // namespace rw::ui
