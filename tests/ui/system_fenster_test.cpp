// The system window: pasted rows are cleaned, proved and shown.
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include "systems/sys_intern.h"
#include "test_anwendung.h"
#include "ui/grid_model.h"
#include "ui/grid_view.h"
#include "ui/windows/tf_main.h"

using namespace rw::ui;
namespace core = rw::core;

class SystemFensterTest : public QObject {
  Q_OBJECT

 private:
  TestAnwendung t_;
  SkriptPrompter& prompter_ = t_.prompter;
  TFMain* fenster_ = nullptr;

  void Verarbeiten(const QString& text) {
    fenster_->m1()->setPlainText(text);
    QTest::mouseClick(fenster_->findChild<QToolButton*>(QStringLiteral("bsSkinSpeedButton1")), Qt::LeftButton);
  }
  QString g2(int col, int row) { return QString::fromStdString(fenster_->g2().Cells(col, row)); }
  QString g3(int col, int row) { return QString::fromStdString(fenster_->g3().Cells(col, row)); }

 private slots:
  void initTestCase() {
    t_.Starten();
    fenster_ = qobject_cast<TFMain*>(t_.app->Fenster(FensterId::Main));
    QVERIFY(fenster_);
    fenster_->show();
  }
  void init() { prompter_.Leeren(); }

  void fullTwoWaySystemIsProvedAndShown() {
    // All 32 rows over five two-ways, written without separators.
    QStringList zeilen;
    for (int i = 0; i < 32; ++i) {
      QString z;
      for (int b = 4; b >= 0; --b) z += (i >> b) & 1 ? QLatin1Char('2') : QLatin1Char('1');
      zeilen << z;
    }
    Verarbeiten(zeilen.join(QLatin1Char('\n')));
    QVERIFY(prompter_.Protokoll().isEmpty());
    QCOMPARE(fenster_->hdWerte(0), QStringLiteral("8"));
    QCOMPARE(fenster_->hdWerte(1), QStringLiteral("5"));
    QCOMPARE(fenster_->hdWerte(2), QStringLiteral("0"));
    QCOMPARE(fenster_->hdWerte(3), QStringLiteral("32"));
    QCOMPARE(fenster_->m1()->toPlainText().section(QLatin1Char('\n'), 0, 0), QStringLiteral("1,1,1,1,1"));
    QCOMPARE(fenster_->m2()->toPlainText().section(QLatin1Char('\n'), 0, 1), QStringLiteral("4,4,4,4,4\n4,4,4,4,5"));
    QCOMPARE(g2(1, 1), QStringLiteral("32"));
    QCOMPARE(g2(2, 1), QStringLiteral("100,00"));
    QCOMPARE(g2(1, 2), QStringLiteral("0"));
    QCOMPARE(g2(2, 2), QString());
    QCOMPARE(fenster_->g3().RowCount(), 2);
    QCOMPARE((QStringList{g3(0, 1), g3(1, 1), g3(2, 1), g3(3, 1), g3(4, 1), g3(5, 1)}),
             (QStringList{"1", "5", "10", "10", "32", "100,00"}));
    QCOMPARE(fenster_->LBewertung()->text(),
             QStringLiteral("Das System garantiert den 1. Gewinnrang und zwar sogar 1-mal. Zusätzlich 5-mal Rang 2, "
                            "10-mal Rang 3 und 10-mal Rang 4."));
    QVERIFY(!fenster_->PHinweis()->isVisible());
    QCOMPARE(fenster_->Gauge1()->value(), 1000);
    QVERIFY(fenster_->m1()->isVisible());  // the memo panel is back
    QVERIFY(t_.app->State().system.GewGar);
    QCOMPARE(t_.app->State().system.NiedrRang, 13);
  }

  void systemWithoutGuaranteeShowsTheNote() {
    Verarbeiten(QStringLiteral("1 1 1 1 1 1\n0 0 0 0 0 0\n2 2 2 2 2 2"));
    QVERIFY(fenster_->PHinweis()->isVisible());
    QVERIFY(fenster_->LBewertung()->text().startsWith(QStringLiteral("Das System garantiert keinen Gewinnrang.")));
    QCOMPARE(g2(1, 5), QStringLiteral("90"));  // 9 hits: outcomes four away from all three rows
    QVERIFY(!t_.app->State().system.GewGar);
    // The prize table still lists only outcomes with a prize.
    QVERIFY(fenster_->g3().RowCount() >= 2);
    QVERIFY(g3(4, 1) != QStringLiteral("729"));
  }

  void sevenDigitCountsAreShownInFullAtEveryFontSize() {
    // Built-in system 87, 1 215 rows over 13 three-ways written with the placeholders 1, 2, 3:
    // over a million of the 1 594 323 outcomes have 10 hits at best.
    QStringList zeilen;
    for (const auto& r : rw::systems::SysInternReihen(87)) {
      QStringList z;
      for (std::uint8_t c : r) z << QString::number(c);
      zeilen << z.join(QLatin1Char(','));
    }
    const QFont vorher = QApplication::font();
    for (int punkte : {0, 16}) {
      if (punkte > 0) {
        QFont gross = vorher;
        gross.setPointSize(punkte);
        QApplication::setFont(gross);
      }
      TFMain fenster(t_.app->K());
      fenster.show();
      fenster.m1()->setPlainText(zeilen.join(QLatin1Char('\n')));
      QTest::mouseClick(fenster.findChild<QToolButton*>(QStringLiteral("bsSkinSpeedButton1")), Qt::LeftButton);
      QCOMPARE(fenster.hdWerte(3), QStringLiteral("1215"));
      const QString zehn = QString::fromStdString(fenster.g2().Cells(1, 4));
      QVERIFY2(zehn.size() == 9 && zehn.startsWith(QStringLiteral("1.")), qPrintable(zehn));

      // Every cell of both grids, and every heading, fits its column in the font it is drawn in.
      for (GridView* v : {fenster.g2View(), fenster.g3View()}) {
        const core::StringGrid& g = v->Modell()->Grid();
        QFont fett = v->font();
        fett.setBold(true);
        const QFontMetrics zelle(fett);
        const QFontMetrics kopf(v->horizontalHeader()->font());
        QVERIFY(v->verticalHeader()->defaultSectionSize() >= zelle.height() + 2);
        for (int c = g.FixedCols(); c < g.ColCount(); ++c) {
          const int breite = v->columnWidth(c - g.FixedCols());
          QVERIFY(kopf.horizontalAdvance(QString::fromStdString(g.Cells(c, 0))) <= breite);
          for (int r = 1; r < g.RowCount(); ++r) {
            const QString text = QString::fromStdString(g.Cells(c, r));
            QVERIFY2(zelle.horizontalAdvance(text) + 5 <= breite,
                     qPrintable(QStringLiteral("%1 pt: \"%2\" in %3 px").arg(punkte).arg(text).arg(breite)));
          }
        }
        // The grid is shown whole in its window, not cut by the window's edge.
        QVERIFY(v->width() >= v->GesamtBreite() - v->verticalScrollBar()->sizeHint().width());
      }
      QVERIFY(fenster.findChild<QWidget*>(QStringLiteral("hdWerte"))->width() > 0);
    }
    QApplication::setFont(vorher);
  }

  void columnsStayWhenTheNoteComesAndGoes() {
    const auto lage = [this] {
      QApplication::processEvents();
      return QList<int>{fenster_->m1()->width(), fenster_->m2()->width(), fenster_->g3View()->x(),
                        fenster_->g3View()->height()};
    };
    Verarbeiten(
        QStringLiteral("11111\n11112\n11121\n11122\n11211\n11212\n11221\n11222\n12111\n12112\n12121\n"
                       "12122\n12211\n12212\n12221\n12222\n21111\n21112\n21121\n21122\n21211\n21212\n"
                       "21221\n21222\n22111\n22112\n22121\n22122\n22211\n22212\n22221\n22222"));
    QVERIFY(!fenster_->PHinweis()->isVisible());
    const QList<int> ohne = lage();
    Verarbeiten(QStringLiteral("1 1 1 1 1 1\n0 0 0 0 0 0\n2 2 2 2 2 2"));
    QVERIFY(fenster_->PHinweis()->isVisible());
    QCOMPARE(lage(), ohne);
  }

  void refusalShowsItsMessageAndKeepsTheCleaning() {
    Verarbeiten(QStringLiteral("1,0,2\n1,0,2,1"));
    QCOMPARE(prompter_.Protokoll().size(), 1);
    QCOMPARE(prompter_.Protokoll().first().art, SkriptPrompter::Art::Fehler);
    QCOMPARE(prompter_.LetzterText(), QStringLiteral("Bitte korrigieren: Die erste Reihe ist 5 Zeichen lang, Reihe 2 "
                                                     "hingegen 7 Zeichen.\r\rIch breche erst einmal ab."));
    // The results of the last proof stay.
    QVERIFY(fenster_->PHinweis()->isVisible());

    Verarbeiten(QStringLiteral("  \n\n"));
    QCOMPARE(prompter_.LetzterText(), QStringLiteral("Das Textfeld ist leer, es gibt nichts zu verarbeiten."));
    QTest::mouseClick(fenster_->findChild<QToolButton*>(QStringLiteral("BDel")), Qt::LeftButton);
    QVERIFY(fenster_->m1()->toPlainText().isEmpty());
  }
};

QTEST_MAIN(SystemFensterTest)
#include "system_fenster_test.moc"
