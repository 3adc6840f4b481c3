#include "ui/skript_prompter.h"

namespace rw::ui {

QStringList SkriptPrompter::Texte() const {
  QStringList t;
  for (const Eintrag& e : protokoll_) t << e.text;
  return t;
}

bool SkriptPrompter::Frage(const QString& text) {
  protokoll_.append({Art::Frage, text});
  return NaechsteAntwort() == Antwort::Ja;
}

Antwort SkriptPrompter::FrageMitAbbrechen(const QString& text) {
  protokoll_.append({Art::FrageMitAbbrechen, text});
  return NaechsteAntwort();
}

DateiWahl SkriptPrompter::NaechsteDatei() { return dateien_.isEmpty() ? DateiWahl{} : dateien_.takeFirst(); }

DateiWahl SkriptPrompter::Oeffnen(const DateiDialog& dialog) {
  protokoll_.append({Art::Oeffnen, dialog.titel});
  letzterDialog_ = dialog;
  return NaechsteDatei();
}

DateiWahl SkriptPrompter::Speichern(const DateiDialog& dialog) {
  protokoll_.append({Art::Speichern, dialog.titel});
  letzterDialog_ = dialog;
  return NaechsteDatei();
}

}  // namespace rw::ui
