#pragma once
// What every window is handed when it is created: the shared state and the platform seams.

#include <QString>

#include "core/version.h"

namespace rw {
struct AppState;
}

namespace rw::ui {

class Prompter;
class Optionen;
class Plattform;

// The windows of the program, in the order they are created at start-up, then those created
// on first use.
enum class FensterId {
  Tippen,
  Main,
  Abbild,
  SpTag,
  SysVerw,
  Filter,
  Analyse,
  Tippverw,
  Zeigen,
  Live,
  Druck,
  Update,
  Kalender,
  Info
};

// Showing windows and help: implemented by the application, used by every tool bar.
class Fensterzugriff {
 public:
  virtual ~Fensterzugriff() = default;
  virtual void Zeigen(FensterId id) = 0;
  virtual bool ExistiertFenster(const QString& name) const = 0;
  // Opens the help at a context number; 0 opens the search.
  virtual void HilfeZeigen(int kontextNummer) = 0;
};

struct Kontext {
  AppState& state;
  Prompter& prompter;
  Optionen& optionen;
  Plattform& plattform;
  Fensterzugriff& fenster;
};

// The caption every window carries.
inline QString Programmtitel() { return QStringLiteral("Reihenwerk ") + QLatin1String(core::kVersion); }

}  // namespace rw::ui
