#pragma once
// Every message box, question and file dialog of the program goes through a Prompter, so that
// window tests answer them from a script instead of blocking on a modal dialog.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace rw::ui {

// An open or save dialog. filter is written "Beschreibung|*.txt|Beschreibung|*.csv".
struct DateiDialog {
  QString titel;
  QString filter;
  QString standardEndung;  // without the dot, e.g. "txt"
  QString startOrdner;
  QString vorschlag;                 // save: the file name proposed, without folder
  bool mussExistieren = false;       // open: the file must exist
  bool mehrfach = false;             // open: several files may be chosen
  bool ueberschreibenFragen = true;  // save: ask before replacing a file
};

// The outcome of a file dialog: no files when cancelled; filterIndex counts from 1.
struct DateiWahl {
  QStringList dateien;
  int filterIndex = 1;
  bool abgebrochen() const { return dateien.isEmpty(); }
};

// The answer to a question with "Ja", "Nein" and "Abbrechen".
enum class Antwort { Ja, Nein, Abbrechen };

class Prompter {
 public:
  virtual ~Prompter() = default;
  // Information box with an OK button.
  virtual void Info(const QString& text) = 0;
  // Error box with an OK button.
  virtual void Fehler(const QString& text) = 0;
  // Confirmation with "Ja" and "Nein"; true only for "Ja".
  virtual bool Frage(const QString& text) = 0;
  // Confirmation with "Ja", "Nein" and "Abbrechen"; Esc or closing the box is "Abbrechen".
  virtual Antwort FrageMitAbbrechen(const QString& text) = 0;
  virtual DateiWahl Oeffnen(const DateiDialog& dialog) = 0;
  virtual DateiWahl Speichern(const DateiDialog& dialog) = 0;
};

// The program's error handler around every action: runs f; a failure shows its text in an
// error box and the program goes on.
void Ausfuehren(Prompter& p, const std::function<void()>& f);

// Texts of the program keep Windows line breaks ("\r\r" is two line breaks); dialogs show
// them as ordinary line breaks.
QString Zeilenumbrueche(const QString& text);

// Qt name filters from a "Beschreibung|*.txt|…" filter.
QStringList QtFilter(const QString& filter);

// The window a dialog belongs to: the modal dialog or the window the user is working in, so
// the dialog stands centred on it and in front of it; ersatz when no window of the program is
// active (the first visible one when there is no ersatz either).
QWidget* DialogEltern(QWidget* ersatz = nullptr);

// The real dialogs, each centred on the window the user is working in.
class QtPrompter final : public Prompter {
 public:
  // parent: the window dialogs belong to when none of the program's windows is active.
  explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}
  void Info(const QString& text) override;
  void Fehler(const QString& text) override;
  bool Frage(const QString& text) override;
  Antwort FrageMitAbbrechen(const QString& text) override;
  DateiWahl Oeffnen(const DateiDialog& dialog) override;
  DateiWahl Speichern(const DateiDialog& dialog) override;

 private:
  QWidget* parent_;
};

}  // namespace rw::ui
