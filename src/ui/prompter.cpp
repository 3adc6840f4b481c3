#include "ui/prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "core/text.h"

namespace rw::ui {

QString Zeilenumbrueche(const QString& text) {
  return QString::fromStdString(core::ZeilenendenErsetzen(text.toStdString(), "\n"));
}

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

namespace {
QWidget* Elternfenster(QWidget* parent) { return parent ? parent : QApplication::activeWindow(); }

void Meldung(QWidget* parent, QMessageBox::Icon icon, const QString& titel, const QString& text) {
  QMessageBox box(icon, titel, Zeilenumbrueche(text), QMessageBox::NoButton, Elternfenster(parent));
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.exec();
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
                  QMessageBox::NoButton, Elternfenster(parent_));
  QPushButton* ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
  QPushButton* nein = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
  box.setDefaultButton(nein);
  box.exec();
  return box.clickedButton() == ja;
}

namespace {
DateiWahl Dialog(QWidget* parent, const DateiDialog& d, bool speichern) {
  QFileDialog dlg(Elternfenster(parent), d.titel, d.startOrdner);
  const QStringList filters = QtFilter(d.filter);
  dlg.setNameFilters(filters);
  dlg.setDefaultSuffix(d.standardEndung);
  dlg.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  if (speichern) {
    dlg.setFileMode(QFileDialog::AnyFile);
    if (!d.ueberschreibenFragen) dlg.setOption(QFileDialog::DontConfirmOverwrite);
  } else {
    dlg.setFileMode(d.mehrfach ? QFileDialog::ExistingFiles
                               : (d.mussExistieren ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
  }
  DateiWahl wahl;
  if (dlg.exec() != QDialog::Accepted) return wahl;
  wahl.dateien = dlg.selectedFiles();
  wahl.filterIndex = std::max(1, static_cast<int>(filters.indexOf(dlg.selectedNameFilter())) + 1);
  return wahl;
}
}  // namespace

DateiWahl QtPrompter::Oeffnen(const DateiDialog& dialog) { return Dialog(parent_, dialog, false); }
DateiWahl QtPrompter::Speichern(const DateiDialog& dialog) { return Dialog(parent_, dialog, true); }

}  // namespace rw::ui
