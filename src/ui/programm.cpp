/*
 * Catches any exception that escapes an event's delivery, shows it through the prompter or on
 * standard error, and reports the event as not handled so the loop continues.
 */
#include "ui/programm.h"

#include <cstdio>
#include <exception>

#include "ui/prompter.h"

namespace rw::ui {

bool Programm::notify(QObject* empfaenger, QEvent* ereignis) {
  try {
    return QApplication::notify(empfaenger, ereignis);
  } catch (const std::exception& e) {
    if (prompter_)
      prompter_->Fehler(QString::fromUtf8(e.what()));
    else
      std::fprintf(stderr, "%s\n", e.what());
  } catch (...) {
    if (prompter_) prompter_->Fehler(QStringLiteral("Ein unbekannter Fehler ist aufgetreten."));
  }
  return false;
}

}  // namespace rw::ui
