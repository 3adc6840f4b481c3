#pragma once
// The application object of the desktop program. Every action of a window runs inside its
// window's error handler; this is the last net below them: a failure that still reaches the event
// loop is shown in an error box and the program goes on, instead of ending with the user's work.

#include <QApplication>

namespace rw::ui {

class Prompter;

class Programm final : public QApplication {
 public:
  Programm(int& argc, char** argv) : QApplication(argc, argv) {}
  // Where failures are shown; without one they are only written to standard error.
  void SetPrompter(Prompter* p) { prompter_ = p; }
  bool notify(QObject* empfaenger, QEvent* ereignis) override;

 private:
  Prompter* prompter_ = nullptr;
};

}  // namespace rw::ui
