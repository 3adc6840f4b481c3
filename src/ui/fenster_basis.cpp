/*
 * Builds the common frame of a window: a caption and a fixed, text-only tool bar that the Knopf
 * family fills from left to right, with every click run through Aktion, which passes it to
 * Ausfuehren with the Kontext's prompter. FensterKnopf and FensterKnoepfe add buttons that ask the
 * Kontext's window access to show another window. LeisteAbschliessen closes the bar with a
 * stretching spacer, the optional banner and the pin and help buttons, so it has to come after
 * every left-hand button. PinClick and PositionWiederherstellen share positionsName_ as the key
 * into the Kontext's options.
 */
#include "ui/fenster_basis.h"

#include <QLabel>
#include <QSizePolicy>
#include <exception>

#include "ui/optionen.h"
#include "ui/plattform.h"
#include "ui/prompter.h"
#include "ui/seite_oeffnen.h"
#include "ui/werkzeugknopf.h"

namespace rw::ui {

FensterBasis::FensterBasis(Kontext& k, const QString& name, int hilfeKontext, QWidget* parent)
    : QMainWindow(parent), k_(k), hilfeKontext_(hilfeKontext), positionsName_(name) {
  // positionsName_ starts as this same name, so the stored position follows the window's name
  // unless SetPositionsName changes it.
  setObjectName(name);
  setWindowTitle(Programmtitel());
  leiste_ = addToolBar(QStringLiteral("Werkzeuge"));
  leiste_->setObjectName(QStringLiteral("Werkzeugleiste"));
  leiste_->setMovable(false);
  leiste_->setFloatable(false);
  leiste_->setIconSize(QSize(24, 24));
  leiste_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // With the toggle action hidden and the context menu switched off, the user has no way to hide
  // the bar.
  leiste_->toggleViewAction()->setVisible(false);
  setContextMenuPolicy(Qt::NoContextMenu);
}

void FensterBasis::Aktion(const std::function<void()>& f) { Ausfuehren(k_.prompter, f); }

void FensterBasis::PinClick() {
  // x() and y() are the frame's top-left corner, which is what move() sets in
  // PositionWiederherstellen; saving runs through Aktion, so a failing write shows an error and
  // does not end the program.
  Aktion([this] { k_.optionen.SavePosition(positionsName_, x(), y()); });
}

void FensterBasis::HilfeClick() { k_.fenster.HilfeZeigen(hilfeKontext_); }

void FensterBasis::PositionWiederherstellen(int vorgabeLeft, int vorgabeTop) {
  move(k_.optionen.LadePosition(positionsName_, vorgabeLeft, vorgabeTop));
}

QToolButton* FensterBasis::NeuerKnopf(const QString& objektName, std::function<void()> f) {
  auto* b = new Werkzeugknopf(leiste_);
  b->setObjectName(objektName);
  b->setAutoRaise(true);
  // f is moved into the connection, so each button keeps its own action for as long as it lives.
  connect(b, &QToolButton::clicked, this, [this, f = std::move(f)] { Aktion(f); });
  // addWidget appends, so buttons appear in the order they are created.
  leiste_->addWidget(b);
  return b;
}

QToolButton* FensterBasis::Knopf(const QString& objektName, const QString& text, std::function<void()> f) {
  QToolButton* b = NeuerKnopf(objektName, std::move(f));
  b->setText(text);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  return b;
}

QToolButton* FensterBasis::Knopf(const QString& objektName, Symbol s, const QString& hinweis, std::function<void()> f) {
  QToolButton* b = NeuerKnopf(objektName, std::move(f));
  b->setIcon(SymbolIcon(s));
  b->setToolTip(hinweis);
  b->setToolButtonStyle(Qt::ToolButtonIconOnly);
  return b;
}

QToolButton* FensterBasis::FensterKnopf(const QString& objektName, const QString& text, FensterId ziel) {
  return Knopf(objektName, text, [this, ziel] { k_.fenster.Zeigen(ziel); });
}

QToolButton* FensterBasis::FensterKnopf(const QString& objektName, Symbol s, const QString& hinweis, FensterId ziel) {
  return Knopf(objektName, s, hinweis, [this, ziel] { k_.fenster.Zeigen(ziel); });
}

void FensterBasis::SchliessenKnopf(const QString& objektName) {
  Knopf(objektName, QStringLiteral("Schließen"), [this] { close(); });
}

void FensterBasis::FensterKnoepfe(std::initializer_list<Leistenknopf> knoepfe) {
  for (const Leistenknopf& k : knoepfe) {
    // Object names are read as Latin-1, captions as UTF-8, so captions may hold umlauts.
    const QString name = QString::fromLatin1(k.name);
    const QString text = QString::fromUtf8(k.text);
    // An entry with a picture gets an icon-only button with text as its tooltip; without a
    // picture, text is the caption.
    if (k.bild)
      FensterKnopf(name, *k.bild, text, k.ziel);
    else
      FensterKnopf(name, text, k.ziel);
  }
}

void FensterBasis::LeisteAbschliessen(const QString& bannerName, const QString& pinName, const QString& hilfeName) {
  Rechtsbuendig();
  // The default empty bannerName leaves the banner out.
  if (!bannerName.isEmpty()) Banner(bannerName);
  PinUndHilfe(pinName, hilfeName);
}

void FensterBasis::Rechtsbuendig() {
  auto* abstand = new QWidget(leiste_);
  // The expanding spacer takes all spare width, so every button added after it sits at the right
  // edge.
  abstand->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  leiste_->addWidget(abstand);
}

void FensterBasis::PinUndHilfe(const QString& pinName, const QString& hilfeName) {
  Knopf(pinName, Symbol::Pin, QStringLiteral("Fensterposition merken"), [this] { PinClick(); });
  Knopf(hilfeName, Symbol::Hilfe, QStringLiteral("Hilfe"), [this] { HilfeClick(); });
}

void FensterBasis::Banner(const QString& objektName) {
  auto* b = Knopf(objektName, QStringLiteral("reihenwerk.de"), [this] {
    SeiteOeffnen(k_.plattform, k_.prompter, QStringLiteral("https://www.reihenwerk.de/"),
                 QStringLiteral("Für den Aufruf der Seite muss eine Verbindung zum Internet bestehen."));
  });
  b->setToolTip(QStringLiteral("Reihenwerk im Internet"));
  QFont f = b->font();
  f.setItalic(true);
  b->setFont(f);
}

}  // namespace rw::ui
