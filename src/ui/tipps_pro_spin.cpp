#include "ui/tipps_pro_spin.h"

#include <algorithm>

#include "core/lookup_tables.h"

namespace rw::ui {

TippsProSpin::TippsProSpin(QWidget* parent) : QSpinBox(parent) {
  setRange(1, 6);
  setSingleStep(1);
  setValue(2);
}

int TippsProSpin::Reihen() const { return core::tippsPro[static_cast<std::size_t>(std::clamp(value(), 1, 6))]; }

QString TippsProSpin::textFromValue(int value) const {
  return QString::number(core::tippsPro[static_cast<std::size_t>(std::clamp(value, 1, 6))]);
}

int TippsProSpin::valueFromText(const QString& text) const {
  const int n = text.trimmed().toInt();
  for (int v = 1; v <= 6; ++v)
    if (core::tippsPro[static_cast<std::size_t>(v)] == n) return v;
  return value();
}

QValidator::State TippsProSpin::validate(QString& text, int&) const {
  const QString t = text.trimmed();
  if (t.isEmpty()) return QValidator::Intermediate;
  for (int v = 1; v <= 6; ++v) {
    const QString s = QString::number(core::tippsPro[static_cast<std::size_t>(v)]);
    if (s == t) return QValidator::Acceptable;
    if (s.startsWith(t)) return QValidator::Intermediate;
  }
  return QValidator::Invalid;
}

}  // namespace rw::ui
