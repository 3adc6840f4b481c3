// The catalogue in the windows: saving from the system window, the catalogue browser's list,
// filters, sentence and deletion, and the start window's count.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QtTest>

#include "core/file_io.h"
#include "systems/sys_intern.h"
#include "test_anwendung.h"
#include "ui/windows/tf_main.h"
#include "ui/windows/tf_start.h"
#include "ui/windows/tf_sysverw.h"

using namespace rw::ui;
using rw::systems::TSysAkte;

namespace {

// The question asked when a system with the same parameters is already among the built-in systems.
const QString kFrageIntern = QStringLiteral(
    "Ein System mit identischen Parametern ist intern bereits vorhanden.\r\rSoll trotzdem gespeichert werden?");
// The question asked when the user has already added a system with the same parameters.
const QString kFrageEigen = QStringLiteral(
    "Ein System mit identischen Parametern wurde von Ihnen bereits hinzugefügt.\r\rSoll trotzdem gespeichert werden?");

// Three rows over three three-ways: 10 bankers, 0 two-ways, 3 three-ways, 3 rows.
const QString kDreiDW = QStringLiteral("1 1 0\n0 2 2\n2 0 1");
// Built-in system 1 written in signs: the same numbers as the built-in entry.
const QString kWieEins = QStringLiteral("11111\n11221\n12122\n12212\n21112\n21222\n22121\n22211");

// Builds a user catalogue record with the given counts. The bankers are the rest of the 13
// matches: zw 2 and dw 3 give 13 - 2 - 3 = 8. Every record gets rank 11 and the guarantee flag
// set.
TSysAkte Nutzer(int zw, int dw, int tr, const char* fn, const char* notiz) {
  TSysAkte a;
  a.bk = 13 - zw - dw;
  a.zw = zw;
  a.dw = dw;
  a.tr = tr;
  a.nRang = 11;
  a.gar = true;
  a.fn = fn;
  a.notiz = notiz;
  return a;
}

}  // namespace

class KatalogFensterTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TestAnwendung> t_;
  TFMain* system_ = nullptr;
  TFSysVerw* verw_ = nullptr;

  // The window pointers can only be fetched once the application has started, and each test fails
  // here if either window is missing.
  void Starten() {
    t_->Starten();
    system_ = qobject_cast<TFMain*>(t_->app->Fenster(FensterId::Main));
    verw_ = qobject_cast<TFSysVerw*>(t_->app->Fenster(FensterId::SysVerw));
    QVERIFY(system_ && verw_);
  }
  // Puts the rows into the system window's text field and clicks the button that processes them.
  void Verarbeiten(const QString& text) {
    system_->m1()->setPlainText(text);
    QTest::mouseClick(system_->findChild<QToolButton*>(QStringLiteral("bsSkinSpeedButton1")), Qt::LeftButton);
  }
  void Speichern() { QTest::mouseClick(system_->BSysSave(), Qt::LeftButton); }
  // The size of the catalogue file; each record takes 180 bytes, so 297 built-in systems give 297
  // * 180.
  qint64 AkteGroesse() const { return QFileInfo(t_->Pfad(QStringLiteral("SysAkte.rwk"))).size(); }
  QStringList Liste() const {
    QStringList l;
    for (int i = 0; i < verw_->ComboSys()->count(); ++i) l << verw_->ComboSys()->itemText(i);
    return l;
  }
  // Counts the files in SysPool, one per saved user system.
  int SysPool() const {
    return static_cast<int>(QDir(t_->Pfad(QStringLiteral("SysPool"))).entryList(QDir::Files).size());
  }

  // A working folder holding the built-in systems and four user systems before the start.
  void MitVierEigenen() {
    QVERIFY(QDir().mkpath(t_->Pfad(QStringLiteral("SysPool"))));
    std::vector<std::uint8_t> b;
    auto dazu = [&b](const TSysAkte& a) {
      const auto r = a.Schreiben();
      b.insert(b.end(), r.begin(), r.end());
    };
    // The 297 built-in records come first, then the four user records, in that order, at
    // zero-based positions 297 to 300.
    for (int i = 1; i <= 297; ++i) dazu(rw::systems::SysInternAkte(i));
    dazu(Nutzer(0, 3, 3, "aaaaaa", "drei DW"));
    dazu(Nutzer(2, 3, 10, "bbbbbb", "zwei ZW, drei DW, zehn Reihen"));
    dazu(Nutzer(5, 0, 130, "cccccc", "fünf ZW"));
    dazu(Nutzer(4, 4, 500, "dddddd", "vier und vier"));
    rw::core::DateiAtomarSchreiben(t_->Pfad(QStringLiteral("SysAkte.rwk")).toStdString(), b);
    // Each user system gets an empty file in SysPool under its name, so that deleting one can be
    // seen by the file vanishing.
    for (const char* fn : {"aaaaaa", "bbbbbb", "cccccc", "dddddd"}) {
      QFile f(t_->Pfad(QStringLiteral("SysPool/")) + QString::fromLatin1(fn));
      QVERIFY(f.open(QIODevice::WriteOnly));
    }
  }

 private slots:
  void init() {
    t_ = std::make_unique<TestAnwendung>();
    QVERIFY(t_->home.isValid());
  }
  void cleanup() { t_.reset(); }

  // With no catalogue file, the start window counts only the built-in systems and the browser
  // lists nothing.
  void freshStartShowsTheBuiltInSystemsAndAnEmptyBrowser() {
    Starten();
    QCOMPARE(t_->app->Start()->findChild<QLabel*>(QStringLiteral("LSysAnz"))->text(),
             QStringLiteral("297 Systeme inside"));
    QCOMPARE(verw_->ComboSys()->count(), 0);
    QCOMPARE(verw_->LAnz()->text(), QStringLiteral("0"));
    QCOMPARE(verw_->LComboTitel()->text(), QStringLiteral("Sämtliche Systeme"));
    QVERIFY(!verw_->BLoeschen()->isEnabled());  // nothing to delete
    QVERIFY(!system_->BSysSave()->isEnabled());
    QVERIFY(!QFile::exists(t_->Pfad(QStringLiteral("SysAkte.rwk"))));
    QVERIFY(t_->prompter.Protokoll().isEmpty());
  }

  void savingWritesTwoFilesMarksAndRefreshesTheBrowser() {
    Starten();
    system_->show();
    Verarbeiten(kDreiDW);
    QVERIFY(system_->BSysSave()->isEnabled());
    QVERIFY(!system_->Image1()->isVisible());
    Speichern();
    QVERIFY2(t_->prompter.Protokoll().isEmpty(), qPrintable(t_->prompter.Texte().join(QLatin1Char('|'))));
    // The file is written in full: 297 built-in records plus the new one, 298 * 180 bytes.
    QCOMPARE(AkteGroesse(), qint64(298 * 180));
    QCOMPARE(SysPool(), 1);
    QVERIFY(!system_->BSysSave()->isEnabled());
    QVERIFY(system_->Image1()->isVisible());
    QCOMPARE(Liste(), QStringList{QStringLiteral("10 Bänke, 0 ZW, 3 DW in 3 Reihen")});
    QCOMPARE(verw_->LAnz()->text(), QStringLiteral("1"));
    const TSysAkte& neu = t_->app->State().katalog.sysAkte().back();
    // The saved record's note is the rating text the system window showed.
    QCOMPARE(QString::fromStdString(neu.notiz), system_->LBewertung()->text());

    // The next processing hides the mark; the same system again asks with "Ja", "Nein" and
    // "Abbrechen", and both "Nein" and "Abbrechen" keep all.
    Verarbeiten(kDreiDW);
    QVERIFY(!system_->Image1()->isVisible());
    QVERIFY(system_->BSysSave()->isEnabled());
    // Both answers leave the file at 298 records with one pool file, keep saving enabled and the
    // mark hidden.
    for (Antwort a : {Antwort::Nein, Antwort::Abbrechen}) {
      t_->prompter.Leeren();
      t_->prompter.FrageAntwort(a);
      Speichern();
      QCOMPARE(t_->prompter.Texte(), QStringList{kFrageEigen});
      QCOMPARE(t_->prompter.Protokoll().first().art, SkriptPrompter::Art::FrageMitAbbrechen);
      QCOMPARE(AkteGroesse(), qint64(298 * 180));
      QCOMPARE(SysPool(), 1);
      QVERIFY(system_->BSysSave()->isEnabled());
      QVERIFY(!system_->Image1()->isVisible());
    }
    // With "Ja" the duplicate is saved as a second user system: 299 records, two pool files and a
    // count of 2.
    t_->prompter.FrageAntwort(Antwort::Ja);
    Speichern();
    QCOMPARE(AkteGroesse(), qint64(299 * 180));
    QCOMPARE(SysPool(), 2);
    QCOMPARE(verw_->LAnz()->text(), QStringLiteral("2"));

    // A system with the numbers of a built-in one asks the other question.
    t_->prompter.Leeren();
    // These rows have the same numbers as built-in system 1, so the built-in question is asked
    // instead of the user one, and nothing is added.
    Verarbeiten(kWieEins);
    Speichern();
    QCOMPARE(t_->prompter.Texte(), QStringList{kFrageIntern});
    QCOMPARE(AkteGroesse(), qint64(299 * 180));
  }

  void failedSaveIsReportedAndChangesNothing() {
    Starten();
    system_->show();
    Verarbeiten(kDreiDW);
    // The catalogue's name is taken by a folder: the atomic replace fails.
    QVERIFY(QDir().mkpath(t_->Pfad(QStringLiteral("SysAkte.rwk/drin"))));
    Speichern();
    // One error prompt names the catalogue file. No pool file is written, the catalogue in memory
    // still holds 297 systems, and saving stays possible.
    QCOMPARE(t_->prompter.Protokoll().size(), 1);
    QCOMPARE(t_->prompter.Protokoll().first().art, SkriptPrompter::Art::Fehler);
    QVERIFY(t_->prompter.LetzterText().contains(QStringLiteral("SysAkte.rwk")));
    QCOMPARE(SysPool(), 0);
    QCOMPARE(t_->app->State().katalog.sysAkteAnz(), 297);
    QVERIFY(system_->BSysSave()->isEnabled());
    QVERIFY(!system_->Image1()->isVisible());
  }

  void browserListsFiltersShowsAndDeletes() {
    MitVierEigenen();
    Starten();
    // The start window counts the built-ins and the four user systems separately.
    QCOMPARE(t_->app->Start()->findChild<QLabel*>(QStringLiteral("LSysAnz"))->text(),
             QStringLiteral("297 + 4 Systeme"));
    QCOMPARE(verw_->LAnz()->text(), QStringLiteral("4"));
    QCOMPARE(Liste().first(), QStringLiteral("10 Bänke, 0 ZW, 3 DW in 3 Reihen"));
    // slWahl1 holds the catalogue positions of the listed systems, here the four user records 297
    // to 300.
    QCOMPARE(verw_->slWahl1(), (QStringList{"297", "298", "299", "300"}));
    QCOMPARE(verw_->comboBank()->count(), 11);
    QCOMPARE(verw_->ComboReihen()->itemText(6), QStringLiteral("0 - 120"));
    // No filter class is chosen at the start, so every box shows index -1.
    for (QComboBox* c : {verw_->comboBank(), verw_->ComboZW(), verw_->ComboDW(), verw_->ComboReihen()})
      QCOMPARE(c->currentIndex(), -1);
    // The first system is chosen, with its sentence, and can be deleted at once.
    QCOMPARE(verw_->ComboSys()->currentIndex(), 0);
    QCOMPARE(verw_->LBewertung()->text(), QStringLiteral("drei DW"));
    QVERIFY(verw_->BLoeschen()->isEnabled());

    // Choosing a system shows its sentence.
    verw_->ComboSys()->setCurrentIndex(2);
    QCOMPARE(verw_->LBewertung()->text(), QStringLiteral("fünf ZW"));

    // Filtering: DW = 3 checks its box and lists exactly the systems with three three-ways.
    verw_->cbFiltern()->setChecked(true);
    QCOMPARE(verw_->LComboTitel()->text(), QStringLiteral("Gefilterte Systeme"));
    // Index 3 means three three-ways and checks the DW box, leaving the first two user systems, at
    // positions 297 and 298.
    verw_->ComboDW()->setCurrentIndex(3);
    QVERIFY(verw_->cbDW()->isChecked());
    QCOMPARE(verw_->LAnz()->text(), QStringLiteral("2"));
    QCOMPARE(verw_->slWahl1(), (QStringList{"297", "298"}));
    // "Reihen" checked with no class chosen does not filter; the classes 0 - 12 and 0 - 120
    // overlap, and a system of 10 rows passes both.
    verw_->cbReihen()->click();
    QCOMPARE(verw_->LAnz()->text(), QStringLiteral("2"));
    verw_->ComboReihen()->setCurrentIndex(0);  // 0 - 12
    QCOMPARE(verw_->slWahl1(), (QStringList{"297", "298"}));
    verw_->ComboReihen()->setCurrentIndex(6);  // 0 - 120
    QCOMPARE(verw_->slWahl1(), (QStringList{"297", "298"}));
    verw_->ComboReihen()->setCurrentIndex(1);  // 13 - 48
    QCOMPARE(verw_->LAnz()->text(), QStringLiteral("0"));
    // With DW unchecked only the row class filters, and no user system has 961 to 6000 rows.
    verw_->cbDW()->click();
    verw_->ComboReihen()->setCurrentIndex(10);  // 961 - 6000
    QCOMPARE(verw_->LAnz()->text(), QStringLiteral("0"));
    // Nothing listed, nothing chosen: delete is disabled, and a click changes nothing.
    auto* loeschen = verw_->BLoeschen();
    QVERIFY(!loeschen->isEnabled());
    QCOMPARE(verw_->LBewertung()->text(), QStringLiteral("Aussagen zur Gewinngarantie"));
    QTest::mouseClick(loeschen, Qt::LeftButton);
    // The click on the disabled button leaves all 301 records.
    QCOMPARE(AkteGroesse(), qint64(301 * 180));
    // Only the system of 500 rows falls in 481 - 960, so position 300 is listed and chosen,
    // showing its note.
    verw_->ComboReihen()->setCurrentIndex(9);  // 481 - 960
    QCOMPARE(verw_->slWahl1(), QStringList{"300"});
    QVERIFY(loeschen->isEnabled());
    QCOMPARE(verw_->LBewertung()->text(), QStringLiteral("vier und vier"));
    verw_->cbFiltern()->setChecked(false);
    QCOMPARE(verw_->LComboTitel()->text(), QStringLiteral("Sämtliche Systeme"));
    QCOMPARE(verw_->LAnz()->text(), QStringLiteral("4"));

    // Delete the second system: its file and entry go, the list follows.
    verw_->ComboSys()->setCurrentIndex(1);
    QTest::mouseClick(loeschen, Qt::LeftButton);
    QVERIFY(t_->prompter.Protokoll().isEmpty());
    QCOMPARE(verw_->LAnz()->text(), QStringLiteral("3"));
    QCOMPARE(AkteGroesse(), qint64(300 * 180));
    QVERIFY(!QFile::exists(t_->Pfad(QStringLiteral("SysPool/bbbbbb"))));
    QVERIFY(QFile::exists(t_->Pfad(QStringLiteral("SysPool/aaaaaa"))));
    QCOMPARE(verw_->slWahl1(), (QStringList{"297", "298", "299"}));
    QCOMPARE(verw_->ComboSys()->currentIndex(), 0);
    QCOMPARE(verw_->LBewertung()->text(), QStringLiteral("drei DW"));
    QCOMPARE(Liste().at(1), QStringLiteral("8 Bänke, 5 ZW, 0 DW in 130 Reihen"));
  }

  // Deleting the only user system brings the file back to the 297 built-ins and disables delete.
  void deletingTheLastSystemThenSavingAppendsAfterTheBuiltIns() {
    Starten();
    system_->show();
    Verarbeiten(kDreiDW);
    Speichern();
    verw_->ComboSys()->setCurrentIndex(0);
    QTest::mouseClick(verw_->findChild<QToolButton*>(QStringLiteral("BLoeschen")), Qt::LeftButton);
    QCOMPARE(verw_->ComboSys()->count(), 0);
    QVERIFY(!verw_->BLoeschen()->isEnabled());
    QCOMPARE(verw_->LBewertung()->text(), QStringLiteral("Aussagen zur Gewinngarantie"));
    QCOMPARE(AkteGroesse(), qint64(297 * 180));
    QCOMPARE(SysPool(), 0);

    // Saving the same rows again asks nothing, since the deleted entry is gone, and the new record
    // lands at position 297 right after the built-ins.
    Verarbeiten(kDreiDW);
    Speichern();
    QVERIFY(t_->prompter.Protokoll().isEmpty());  // no duplicate left behind
    QCOMPARE(AkteGroesse(), qint64(298 * 180));
    QCOMPARE(t_->app->State().katalog.sysAkte()[297].tr, 3);
    QCOMPARE(verw_->slWahl1(), QStringList{"297"});
  }
};

QTEST_MAIN(KatalogFensterTest)
#include "katalog_fenster_test.moc"
