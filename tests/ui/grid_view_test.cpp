// The row-grid view: model over the core grid, fixed headings, the window's cell drawing.
#include <QHeaderView>
#include <QImage>
#include <QtTest>

#include "core/routines.h"
#include "ui/grid_model.h"
#include "ui/grid_view.h"

using namespace rw;
using rw::ui::GridView;
using rw::ui::ZellStil;

class GridViewTest : public QObject {
  Q_OBJECT

 private slots:
  void modelFollowsGridOncePerTurn() {
    core::StringGrid grid(15, 1);
    GridView view(grid);
    int resets = 0;
    connect(view.Modell(), &QAbstractItemModel::modelReset, this, [&] { ++resets; });
    // Growing a row at a time, as row writers do, costs one reset when control returns.
    for (int r = 1; r <= 500; ++r) {
      grid.SetRowCount(r + 1);
      grid.SetCell(1, r, "1");
    }
    QCOMPARE(view.Modell()->rowCount(), 0);
    QTRY_COMPARE(view.Modell()->rowCount(), 500);
    QCOMPARE(resets, 1);
    QCOMPARE(view.Modell()->columnCount(), 14);
    QCOMPARE(view.Modell()->index(499, 0).data().toString(), QStringLiteral("1"));

    grid.SetRowCount(1);
    view.Modell()->Aktualisieren();
    QCOMPARE(view.Modell()->rowCount(), 0);
  }

  void headingsComeFromRowAndColumnZero() {
    core::StringGrid grid(15, 19);
    grid.SetDefaultColWidth(23);
    grid.SetDefaultRowHeight(16);
    GridView view(grid);
    core::G1Beschreiben(grid, 18);
    view.Modell()->Aktualisieren();
    QCOMPARE(view.Modell()->headerData(0, Qt::Horizontal).toString().trimmed(), QStringLiteral("1"));
    QCOMPARE(view.Modell()->headerData(13, Qt::Horizontal).toString().trimmed(), QStringLiteral("QF"));
    QCOMPARE(view.Modell()->headerData(17, Qt::Vertical).toString().trimmed(), QStringLiteral("18"));
    QCOMPARE(view.horizontalHeader()->sectionSize(0), 23);
    QCOMPARE(view.horizontalHeader()->sectionSize(13), 40);
    QCOMPARE(view.verticalHeader()->width(), 40);
    QCOMPARE(view.verticalHeader()->defaultSectionSize(), 16);
    // Headings are centred with blanks measured in the view's own font.
    QVERIFY(grid.Cells(0, 1).starts_with(" "));
  }

  void cellsAreDrawnByTheWindowsRules() {
    core::StringGrid grid(15, 3);
    grid.SetDefaultColWidth(23);
    grid.SetDefaultRowHeight(16);
    grid.SetCell(1, 1, "1");
    grid.SetCell(2, 1, "0");
    GridView view(grid);
    view.resize(500, 200);
    view.SetZellMaler([](int col, int row) {
      ZellStil s;
      if (col == 2) s.hintergrund = core::RGB(206, 255, 157);  // banker green
      if (row == 2) s.hintergrund = core::RGB(255, 155, 155);
      return s;
    });
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QImage bild = view.viewport()->grab().toImage();
    const auto farbeBei = [&](int col, int row) {
      const QRect r = view.visualRect(view.Modell()->index(row - 1, col - 1));
      return bild.pixelColor(r.right() - 2, r.bottom() - 1);  // clear of the text
    };
    QCOMPARE(farbeBei(2, 1), QColor(206, 255, 157));
    QCOMPARE(farbeBei(1, 1), QColor(255, 255, 255));
    QCOMPARE(farbeBei(5, 2), QColor(255, 155, 155));
  }

  void columnsGrowToShowTheirLargestTextsWhole() {
    core::StringGrid grid(3, 15);
    GridView view(grid);
    QFont fett = view.font();
    fett.setBold(true);
    fett.setPointSize(16);  // a large desktop font
    view.setFont(fett);
    view.MassUebernehmen();
    for (int c = 0; c < 3; ++c) grid.SetColWidth(c, 60);
    grid.SetDefaultRowHeight(18);
    grid.SetCell(1, 0, core::ZelleposString("Anzahl", 60, grid));
    for (int r = 1; r <= 14; ++r) grid.SetCell(0, r, core::ZelleposInt(14 - r, 60, grid));
    view.Modell()->Aktualisieren();

    const QString zahl = QStringLiteral("1.594.323");
    const QFontMetrics fm(fett);
    view.ZeilenFuerSchrift();
    view.SpalteFuer(1, {zahl});
    const int breite = grid.ColWidth(1);
    QVERIFY(fm.horizontalAdvance(zahl) + 5 <= breite);  // 2 pixels left, 3 right of the text
    QCOMPARE(view.horizontalHeader()->sectionSize(0), breite);
    QVERIFY(view.verticalHeader()->defaultSectionSize() >= fm.height() + 2);
    // The heading is centred again for the new width, by the same rule as before.
    QCOMPARE(grid.Cells(1, 0), core::ZelleposString("Anzahl", breite, grid));
    // Never narrower; a fixed column keeps its row headings centred too.
    view.SpalteFuer(1, {QStringLiteral("7")});
    QCOMPARE(grid.ColWidth(1), breite);
    view.SpalteFuer(0, {});
    QCOMPARE(grid.Cells(0, 1), core::ZelleposInt(13, grid.ColWidth(0), grid));

    // What a cell too narrow for its number shows: never a shorter number.
    QCOMPARE(ui::ZellText(zahl, fm, breite), zahl);
    const QString eng = ui::ZellText(zahl, fm, fm.horizontalAdvance(zahl) - 10);
    QVERIFY2(eng.endsWith(QChar(0x2026)) && !zahl.endsWith(eng), qPrintable(eng));
  }
};

QTEST_MAIN(GridViewTest)
#include "grid_view_test.moc"
