#pragma once
// The program's own button pictures, drawn rather than shipped as files.

#include <QIcon>

namespace rw::ui {

enum class Symbol { Pin, Hilfe, Drucker, Kamera, Aktualisieren, Katalog, Abbild };

QIcon SymbolIcon(Symbol s);

}  // namespace rw::ui
