// The export of a slip grid: refused when empty, a new workbook every time, opened on the
// desktop or left in the working folder with its name in the message.
#include <QDir>
#include <QtTest>

#include "core/string_grid.h"
#include "test_anwendung.h"
#include "ui/anwendung.h"
#include "ui/tabelle_exportieren.h"

class TabelleExportTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    t_ = std::make_unique<TestAnwendung>();
    t_->Starten();
  }
  void cleanup() { t_.reset(); }

  void LeereTabelleWirdNichtExportiert() {
    rw::core::StringGrid g(17, 2);
    rw::ui::TabelleExportieren(t_->app->K(), g);
    QCOMPARE(t_->prompter.Texte(), QStringList{QStringLiteral("Eine leere Tabelle exportiere ich nicht.")});
    QVERIFY(t_->plattform.tabellen.isEmpty());
    QVERIFY(QDir(t_->Pfad()).entryList({QStringLiteral("*.xlsx")}).isEmpty());
  }

  void JederExportEinNeuesBuch() {
    rw::core::StringGrid g(17, 3);
    for (int c = 1; c <= 13; ++c) g.SetCell(c, 1, "1");
    t_->plattform.tabellenprogramm = true;
    rw::ui::TabelleExportieren(t_->app->K(), g);
    rw::ui::TabelleExportieren(t_->app->K(), g);
    QCOMPARE(t_->plattform.tabellen.size(), 2);
    QVERIFY(t_->plattform.tabellen[0] != t_->plattform.tabellen[1]);
    QVERIFY(t_->prompter.Texte().isEmpty());
    for (const QString& d : t_->plattform.tabellen) QVERIFY(QFileInfo(d).size() > 0);

    // No spreadsheet program: the workbook stays, and the message says where.
    t_->plattform.tabellenprogramm = false;
    rw::ui::TabelleExportieren(t_->app->K(), g);
    QCOMPARE(t_->prompter.Texte().size(), 1);
    const QString text = t_->prompter.Texte().first();
    QVERIFY(text.startsWith(QStringLiteral(
        "Excel ist nicht auf Ihrem Rechner installiert, der Export daher nicht möglich.\r\rIch breche ab.")));
    QVERIFY(text.contains(t_->plattform.tabellen[2]));
    QVERIFY(QFileInfo::exists(t_->plattform.tabellen[2]));
    QCOMPARE(QDir(t_->Pfad()).entryList({QStringLiteral("*.xlsx")}).size(), 3);
  }

 private:
  std::unique_ptr<TestAnwendung> t_;
};

QTEST_MAIN(TabelleExportTest)
#include "tabelle_export_test.moc"
