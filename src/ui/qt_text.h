#pragma once
// Core values as Qt shows them: texts of the core (UTF-8) and its colours ($00BBGGRR).

#include <QColor>
#include <QString>
#include <string>

#include "core/lookup_tables.h"

namespace rw::ui {

inline QString Text(const std::string& s) { return QString::fromStdString(s); }

inline QColor AlsQColor(core::Farbe f) { return QColor(core::Rot(f), core::Gruen(f), core::Blau(f)); }

}  // namespace rw::ui
