/*
 * Turns the prompter's calls into Qt message boxes and file dialogs, with the helpers they share.
 * Each dialog takes its parent from DialogEltern, so it appears over the program's front window.
 * Ausfuehren runs an action and shows a std::exception's text as an error box.
 */
#include "ui/prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <exception>

#include "core/text.h"

namespace rw::ui {

// Only std::exception is caught here; anything else reaches Programm::notify.
void Ausfuehren(Prompter& p, const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    p.Fehler(QString::fromUtf8(e.what()));
  }
}

// Line endings in the text are replaced by "\n" before a box shows it.
QString Zeilenumbrueche(const QString& text) {
  return QString::fromStdString(core::ZeilenendenErsetzen(text.toStdString(), "\n"));
}

// Turns pipe-separated name|patterns pairs into Qt filters. For example,
// "Texte|*.txt;*.csv|Alle|*.*" becomes "Texte (*.txt *.csv)" and "Alle (*.*)". A trailing name
// without patterns is dropped.
QStringList QtFilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    out << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
  }
  return out;
}

// Order: the open modal dialog, then the active window, then the window of the given widget.
QWidget* DialogEltern(QWidget* ersatz) {
  if (QWidget* w = QApplication::activeModalWidget()) return w;
  if (QWidget* w = QApplication::activeWindow()) return w;
  if (ersatz) return ersatz->window();
  // The program is not in front: the dialog goes with a visible window of it all the same,
  // rather than floating on its own somewhere on the screen.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog)) return w;
  return nullptr;
}

namespace {
void Meldung(QWidget* parent, QMessageBox::Icon icon, const QString& titel, const QString& text) {
  QMessageBox box(icon, titel, Zeilenumbrueche(text), QMessageBox::NoButton, DialogEltern(parent));
  // A single OK button with the accept role, so both Enter and Esc close the box.
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.exec();
}

// The standard buttons keep their roles (Esc, Enter); their captions are German even where
// Qt's own translation is not installed.
void DeutscheKnoepfe(QMessageBox& box) {
  if (QAbstractButton* b = box.button(QMessageBox::Yes)) b->setText(QStringLiteral("&Ja"));
  if (QAbstractButton* b = box.button(QMessageBox::No)) b->setText(QStringLiteral("&Nein"));
  if (QAbstractButton* b = box.button(QMessageBox::Cancel)) b->setText(QStringLiteral("Abbrechen"));
}
}  // namespace

void QtPrompter::Info(const QString& text) {
  Meldung(parent_, QMessageBox::Information, QStringLiteral("Information"), text);
}

void QtPrompter::Fehler(const QString& text) {
  Meldung(parent_, QMessageBox::Critical, QStringLiteral("Fehler"), text);
}

bool QtPrompter::Frage(const QString& text) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Bestätigung"), Zeilenumbrueche(text),
                  QMessageBox::Yes | QMessageBox::No, DialogEltern(parent_));
  DeutscheKnoepfe(box);
  // No is both default and escape, so Enter or Esc answers no.
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

Antwort QtPrompter::FrageMitAbbrechen(const QString& text) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Bestätigung"), Zeilenumbrueche(text),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, DialogEltern(parent_));
  DeutscheKnoepfe(box);
  // Enter gives No and Esc gives Cancel. Any other result, such as closing the box, falls to the
  // default case and means Abbrechen.
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return Antwort::Ja;
    case QMessageBox::No:
      return Antwort::Nein;
    default:
      return Antwort::Abbrechen;
  }
}

namespace {
DateiWahl Dialog(QWidget* parent, const DateiDialog& d, bool speichern) {
  QFileDialog dlg(DialogEltern(parent), d.titel, d.startOrdner);
  const QStringList filters = QtFilter(d.filter);
  dlg.setNameFilters(filters);
  dlg.setDefaultSuffix(d.standardEndung);
  dlg.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  if (speichern) {
    dlg.setFileMode(QFileDialog::AnyFile);
    // Unless asked for, the dialog does not confirm overwriting an existing file.
    if (!d.ueberschreibenFragen) dlg.setOption(QFileDialog::DontConfirmOverwrite);
    if (!d.vorschlag.isEmpty()) dlg.selectFile(d.vorschlag);
  } else {
    dlg.setFileMode(d.mehrfach ? QFileDialog::ExistingFiles
                               : (d.mussExistieren ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
  }
  DateiWahl wahl;
  // Cancelled: no files are chosen.
  if (dlg.exec() != QDialog::Accepted) return wahl;
  wahl.dateien = dlg.selectedFiles();
  // The filter index is counted from 1: choosing the second filter gives indexOf 1, so 2. A filter
  // not found gives -1 + 1 = 0, which is raised to 1.
  wahl.filterIndex = std::max(1, static_cast<int>(filters.indexOf(dlg.selectedNameFilter())) + 1);
  return wahl;
}
}  // namespace

DateiWahl QtPrompter::Oeffnen(const DateiDialog& dialog) { return Dialog(parent_, dialog, false); }
DateiWahl QtPrompter::Speichern(const DateiDialog& dialog) { return Dialog(parent_, dialog, true); }

}  // namespace rw::ui
