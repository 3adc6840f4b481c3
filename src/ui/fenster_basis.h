#pragma once
// Common frame of the program's windows: caption, tool bar, pin and help buttons, position
// restore, and the error handler around every action.

#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <initializer_list>
#include <optional>

#include "ui/kontext.h"
#include "ui/symbole.h"

namespace rw::ui {

// A tool-bar button that shows another window: with a caption, or a picture and a hint.
struct Leistenknopf {
  const char* name;
  const char* text;
  FensterId ziel;
  std::optional<Symbol> bild = std::nullopt;
};

class FensterBasis : public QMainWindow {
  Q_OBJECT

 public:
  // name is the window's component name ("FMain"), also the key of its remembered position.
  FensterBasis(Kontext& k, const QString& name, int hilfeKontext, QWidget* parent = nullptr);

  int HilfeKontext() const { return hilfeKontext_; }
  QToolBar* Werkzeugleiste() const { return leiste_; }

  // Runs an action; a failure shows its text in an error box and the program goes on.
  void Aktion(const std::function<void()>& f);

  // Stores the window's left and top edge under its position keys.
  void PinClick();
  void HilfeClick();

 protected:
  // Moves the window to its remembered position: key name + "-left"/"-top" (defaults unless
  // the settings file exists and holds them).
  void PositionWiederherstellen(int vorgabeLeft = 0, int vorgabeTop = 70);
  // The name under which the position is stored, if not the window's own.
  void SetPositionsName(const QString& n) { positionsName_ = n; }

  QToolButton* Knopf(const QString& objektName, const QString& text, std::function<void()> f);
  QToolButton* Knopf(const QString& objektName, Symbol s, const QString& hinweis, std::function<void()> f);
  QToolButton* FensterKnopf(const QString& objektName, const QString& text, FensterId ziel);
  QToolButton* FensterKnopf(const QString& objektName, Symbol s, const QString& hinweis, FensterId ziel);
  // "Schließen" (hides the window; the main window's own close ends the program).
  void SchliessenKnopf(const QString& objektName = QStringLiteral("BClose"));
  // Buttons that show other windows, left to right.
  void FensterKnoepfe(std::initializer_list<Leistenknopf> knoepfe);
  // The right end of the tool bar: optionally the web banner, then pin and help.
  void LeisteAbschliessen(const QString& bannerName = {},
                          const QString& pinName = QStringLiteral("bsSkinSpeedButton13"),
                          const QString& hilfeName = QStringLiteral("bsSkinSpeedButton5"));
  // Pushes what follows to the right edge of the tool bar.
  void Rechtsbuendig();
  // The pin and help buttons at the right edge.
  void PinUndHilfe(const QString& pinName, const QString& hilfeName);
  // The picture that opens the program's web page when the internet is reachable.
  void Banner(const QString& objektName);

  Kontext& k_;

 private:
  QToolButton* NeuerKnopf(const QString& objektName, std::function<void()> f);

  int hilfeKontext_;
  QString positionsName_;
  QToolBar* leiste_;
};

}  // namespace rw::ui
