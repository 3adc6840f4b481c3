// The application object: the last net below the windows' error handlers, and Qt's own texts
// in German.
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <stdexcept>

#include "ui/programm.h"
#include "ui/qt_deutsch.h"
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

  void qtTextsAreGermanWhenTheTranslationIsThere() {
    const auto jaKnopf = [] {
      QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
      return box.button(QMessageBox::Yes)->text();
    };
    // A folder without the file: nothing is installed, the program goes on in English.
    QTemporaryDir leer;
    QVERIFY(!rw::ui::QtDeutschLaden(app_, leer.path()));
    QCOMPARE(jaKnopf(), QStringLiteral("&Yes"));

    const QString ordner = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFileInfo::exists(ordner + QStringLiteral("/qtbase_de.qm")))
      QSKIP("Qt's German translation (qt6-translations-l10n) is not installed");
    QVERIFY(rw::ui::QtDeutschLaden(app_));
    QCOMPARE(jaKnopf(), QStringLiteral("&Ja"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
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
