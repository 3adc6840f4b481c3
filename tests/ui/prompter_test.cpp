// The real dialogs: German buttons, the answers they give, and the window they stand on.
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "ui/prompter.h"

using rw::ui::Antwort;
using rw::ui::DialogEltern;
using rw::ui::QtPrompter;

namespace {
// What the next message box showed; it is answered with a key press once it is up.
struct OffeneBox {
  QWidget* eltern = nullptr;
  QStringList knoepfe;
  QString text;
};

void Beantworten(Qt::Key taste, OffeneBox& box) {
  QTimer::singleShot(0, [taste, &box] {
    auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!b) return;
    box.eltern = b->parentWidget();
    box.text = b->text();
    for (QAbstractButton* k : b->buttons()) box.knoepfe << k->text();
    box.knoepfe.sort();
    QTest::keyClick(b, taste);
  });
}
}  // namespace

class PrompterTest : public QObject {
  Q_OBJECT

 private:
  QMainWindow erstes_;
  QMainWindow zweites_;

  void Aktivieren(QWidget* w) {
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    QTRY_COMPARE(QApplication::activeWindow(), w);
  }

 private slots:
  void initTestCase() {
    erstes_.setObjectName(QStringLiteral("erstes"));
    zweites_.setObjectName(QStringLiteral("zweites"));
    erstes_.resize(300, 200);
    zweites_.resize(300, 200);
  }

  void dialogsBelongToTheWindowTheUserWorksIn() {
    erstes_.show();
    Aktivieren(&zweites_);
    QCOMPARE(DialogEltern(), &zweites_);
    QCOMPARE(DialogEltern(&erstes_), &zweites_);  // the active window wins over the fallback

    QtPrompter prompter(&erstes_);
    OffeneBox box;
    Beantworten(Qt::Key_Return, box);
    prompter.Info(QStringLiteral("Zeile 1\r\rZeile 3"));
    QCOMPARE(box.eltern, &zweites_);
    QCOMPARE(box.text, QStringLiteral("Zeile 1\n\nZeile 3"));
    QCOMPARE(box.knoepfe, QStringList{QStringLiteral("OK")});

    // No window of the program active: the fallback, else any visible window.
    QApplication::setActiveWindow(nullptr);
    if (QApplication::activeWindow() == nullptr) {
      QCOMPARE(DialogEltern(&erstes_), &erstes_);
      QVERIFY(DialogEltern() == &erstes_ || DialogEltern() == &zweites_);
    }
  }

  void questionWithCancelSpeaksGermanAndEscCancels() {
    QtPrompter prompter;
    const struct {
      Qt::Key taste;
      Antwort erwartet;
    } faelle[] = {{Qt::Key_Escape, Antwort::Abbrechen},
                  {Qt::Key_J, Antwort::Ja},
                  {Qt::Key_N, Antwort::Nein},
                  {Qt::Key_Return, Antwort::Nein}};  // J and N: the buttons' mnemonics
    for (const auto& f : faelle) {
      Aktivieren(&erstes_);  // the closed box handed activation on as the platform chose
      OffeneBox box;
      Beantworten(f.taste, box);
      QCOMPARE(prompter.FrageMitAbbrechen(QStringLiteral("Soll trotzdem gespeichert werden?")), f.erwartet);
      QCOMPARE(box.eltern, &erstes_);
      QCOMPARE(box.knoepfe, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein"), QStringLiteral("Abbrechen")}));
    }

    // The yes/no question: Esc is "Nein".
    OffeneBox box;
    Beantworten(Qt::Key_Escape, box);
    QVERIFY(!prompter.Frage(QStringLiteral("Wirklich?")));
    QCOMPARE(box.knoepfe, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
  }
};

QTEST_MAIN(PrompterTest)
#include "prompter_test.moc"
