#pragma once
// A Prompter for window tests: answers come from a script, every text shown is recorded.

#include <QList>
#include <QStringList>

#include "ui/prompter.h"

namespace rw::ui {

class SkriptPrompter final : public Prompter {
 public:
  enum class Art { Info, Fehler, Frage, FrageMitAbbrechen, Oeffnen, Speichern };
  struct Eintrag {
    Art art;
    QString text;  // message text or dialog title
  };

  // Answers used in order; a question without a scripted answer is answered "Nein", a file
  // dialog without one is cancelled. A yes/no question takes "Abbrechen" as "Nein".
  void FrageAntwort(bool ja) { fragen_.append(ja ? Antwort::Ja : Antwort::Nein); }
  void FrageAntwort(Antwort a) { fragen_.append(a); }
  void DateiAntwort(DateiWahl wahl) { dateien_.append(std::move(wahl)); }

  const QList<Eintrag>& Protokoll() const { return protokoll_; }
  QStringList Texte() const;
  QString LetzterText() const { return protokoll_.isEmpty() ? QString() : protokoll_.last().text; }
  void Leeren() { protokoll_.clear(); }
  // The last open or save dialog asked for, as the window set it up.
  const DateiDialog& LetzterDialog() const { return letzterDialog_; }

  void Info(const QString& text) override { protokoll_.append({Art::Info, text}); }
  void Fehler(const QString& text) override { protokoll_.append({Art::Fehler, text}); }
  bool Frage(const QString& text) override;
  Antwort FrageMitAbbrechen(const QString& text) override;
  DateiWahl Oeffnen(const DateiDialog& dialog) override;
  DateiWahl Speichern(const DateiDialog& dialog) override;

 private:
  DateiWahl NaechsteDatei();
  Antwort NaechsteAntwort() { return fragen_.isEmpty() ? Antwort::Nein : fragen_.takeFirst(); }
  QList<Antwort> fragen_;
  QList<DateiWahl> dateien_;
  QList<Eintrag> protokoll_;
  DateiDialog letzterDialog_;
};

}  // namespace rw::ui
