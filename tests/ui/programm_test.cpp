// The last net below the windows' error handlers: a failure that reaches the event loop.
#include <QTimer>
#include <QtTest>
#include <stdexcept>

#include "ui/programm.h"
#include "ui/skript_prompter.h"

class ProgrammTest : public QObject {
  Q_OBJECT

 public:
  explicit ProgrammTest(rw::ui::Programm& app) : app_(app) {}

 private slots:
  void failureInAnEventIsShownAndTheProgramGoesOn() {
    rw::ui::SkriptPrompter prompter;
    app_.SetPrompter(&prompter);
    QTimer::singleShot(0, this, [] { throw std::runtime_error("Die Datei \"x.txt\" kann nicht gelesen werden."); });
    bool weiter = false;
    QTimer::singleShot(5, this, [&] { weiter = true; });
    QTRY_VERIFY(weiter);
    QCOMPARE(prompter.Texte(), QStringList{QStringLiteral("Die Datei \"x.txt\" kann nicht gelesen werden.")});
    app_.SetPrompter(nullptr);
  }

 private:
  rw::ui::Programm& app_;
};

int main(int argc, char** argv) {
  rw::ui::Programm app(argc, argv);
  ProgrammTest test(app);
  return QTest::qExec(&test, argc, argv);
}
#include "programm_test.moc"
