// The main window's layout: the panels share out a larger window without gaps, the match lines
// stay readable at every font size, and no number or file name in the window is cut off.
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include "test_anwendung.h"
#include "ui/panels/spieltag_panel.h"
#include "ui/panels/struktur_panel.h"
#include "ui/prompter.h"
#include "ui/windows/tf_tippen.h"

using namespace rw::ui;

namespace {

// Whether a label shows its whole text: the text's width and the room QLabel keeps around it
// (frame, and for left- or right-aligned text its indent) fit the label.
bool Ganz(const QLabel* l) {
  const int einzug = (l->alignment() & (Qt::AlignLeft | Qt::AlignRight)) ? std::max(l->indent(), 0) : 0;
  return l->fontMetrics().horizontalAdvance(l->text()) + einzug <= l->contentsRect().width();
}

QString Beschreibung(const QLabel* l) {
  return QStringLiteral("%1 \"%2\": %3 px Text in %4 px")
      .arg(l->objectName(), l->text())
      .arg(l->fontMetrics().horizontalAdvance(l->text()))
      .arg(l->contentsRect().width());
}

}  // namespace

class TippenAnordnungTest : public QObject, MitHauptfenster {
  Q_OBJECT

 private:
  QLabel* Label(const char* name) const { return f_->findChild<QLabel*>(QString::fromLatin1(name)); }
  // Lets the grid's model pass its pending changes on and the layouts settle.
  static void Warten() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  void Pruefen(const QLabel* l) { QVERIFY2(Ganz(l), qPrintable(Beschreibung(l))); }

 private slots:
  void init() {
    t_ = std::make_unique<TestAnwendung>();
    QVERIFY(t_->home.isValid());
  }
  void cleanup() { t_.reset(); }

  void largerWindowGoesToThePairingsAndTheGrid() {
    Starten();
    f_->TippSpieltagEinlesen(Beispiel("Beispiel-Spieltag.sptag"));
    Warten();
    QWidget* spieltag = f_->Spieltag();
    QWidget* struktur = f_->StrukturTafel();
    auto* g1 = f_->findChild<QTableView*>(QStringLiteral("G1"));
    QWidget* rechts = g1->parentWidget()->parentWidget();
    const int paarung = f_->PPaarung(1)->width(), spalte = spieltag->width(), hoehe = g1->height();
    const int strukturBreite = struktur->width(), rechtsBreite = rechts->width(), g1Breite = g1->width();

    f_->resize(f_->width() + 300, f_->height() + 200);
    Warten();
    QCOMPARE(spieltag->width(), spalte + 300);
    QCOMPARE(f_->PPaarung(1)->width(), paarung + 300);
    QCOMPARE(g1->height(), hoehe + 200);
    // The other columns keep their widths and stay side by side, the grid's columns together.
    QCOMPARE(struktur->width(), strukturBreite);
    QCOMPARE(rechts->width(), rechtsBreite);
    QCOMPARE(g1->width(), g1Breite);
    const int abstand = struktur->x() - spieltag->geometry().right();
    QVERIFY(abstand > 0 && abstand <= 5);
    QCOMPARE(rechts->x() - struktur->geometry().right(), abstand);
    QCOMPARE(g1->geometry().right(), rechts->width() - 1);
    // The quotes end at the right edge of the wider lines.
    QCOMPARE(f_->PQuote(13, 3)->mapTo(spieltag, QPoint(f_->PQuote(13, 3)->width(), 0)).x(), spieltag->width() - 2);
  }

  void matchLinesStayWholeAtEveryFontSize() {
    Starten();
    for (const char* datei : {"Beispiel-Spieltag.sptag", "Beispiel-Spieltag-Ergebnisse.sptag"}) {
      f_->TippSpieltagEinlesen(Beispiel(datei));
      while (f_->fontx() > 6) f_->BFontSmallerClick();
      for (;;) {
        Warten();
        const QString stufe = QStringLiteral("%1, %2 Punkte: ").arg(QString::fromLatin1(datei)).arg(f_->fontx());
        for (int a = 1; a <= 13; ++a) {
          QList<QLabel*> teile{f_->PZeit(a), f_->PPaarung(a), f_->PQuote(a, 1), f_->PQuote(a, 2), f_->PQuote(a, 3)};
          for (QLabel* l : teile)
            if (l != f_->PPaarung(a)) QVERIFY2(Ganz(l), qPrintable(stufe + Beschreibung(l)));
          // A pairing that does not fit is shortened with "…" and gets its whole text as tip.
          f_->PPaarung(a)->grab();
          QVERIFY2(f_->PPaarung(a)->toolTip().isEmpty(), qPrintable(stufe + f_->PPaarung(a)->text()));
          // Side by side, without overlapping, inside the panel.
          for (int t = 1; t < teile.size(); ++t)
            QVERIFY2(teile[t - 1]->geometry().right() < teile[t]->x(), qPrintable(stufe + teile[t]->objectName()));
          QVERIFY(teile.last()->mapTo(f_->Spieltag(), QPoint(teile.last()->width(), 0)).x() <= f_->Spieltag()->width());
          QVERIFY(teile.last()->parentWidget()->height() >= teile.last()->fontMetrics().height());
        }
        // The panel has the room it needs next to the slip.
        QVERIFY(f_->Spieltag()->geometry().right() < f_->StrukturTafel()->x());
        if (f_->fontx() == 12) break;
        f_->BFontBiggerClick();
      }
    }
  }

  void countersAndRowNumbersAreShownWhole() {
    Starten();
    // 13 three-ways: 1.594.323 rows, held in memory only.
    f_->B13DWClick();
    f_->BVollClick();
    Warten();
    Pruefen(Label("PAnz"));
    QCOMPARE(Label("PAnz")->text(), QStringLiteral("1.594.323"));
    Pruefen(Label("LReihen"));
    QCOMPARE(Label("LReihen")->text(), QStringLiteral("1594323"));
    for (auto* l : f_->StrukturTafel()->findChildren<QLabel*>())
      if (!l->text().isEmpty()) QVERIFY2(l->width() >= l->minimumSizeHint().width(), qPrintable(l->text()));

    // 9 three-ways and 4 bankers: 19 683 rows in the grid, five-digit numbers beside them.
    f_->BKreuzeDelClick();
    for (int i = 1; i <= 13; ++i)
      for (int k = 1; k <= (i <= 9 ? 3 : 1); ++k) f_->KreuzVerwerten(i, k, true);
    f_->BVollClick();
    Warten();
    QCOMPARE(f_->G1().RowCount() - 1, 19683);
    auto* g1 = f_->findChild<QTableView*>(QStringLiteral("G1"));
    QHeaderView* kopf = g1->verticalHeader();
    const int rand = 2 * kopf->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kopf);
    for (int r : {9999, 10000, 19683}) {
      const QString nummer = QString::fromStdString(f_->G1().Cells(0, r));
      QVERIFY2(kopf->fontMetrics().horizontalAdvance(nummer) + rand <= kopf->width(), qPrintable(nummer));
    }
    Pruefen(Label("LReihen"));
  }

  void longFileNamesAreShortenedWithTheWholeNameAsTip() {
    Starten();
    f_->StrukturLaden(Beispiel("Beispiel-Struktur.strk"));
    f_->BVollClick();
    Warten();
    const int breite = f_->width();
    const QString name = QStringLiteral("Tippreihen-der-Saison-mit-einem-sehr-langen-Dateinamen-zum-Pruefen");
    t_->prompter.DateiAntwort(DateiWahl{{t_->Pfad(name + QStringLiteral(".txt"))}, 1});
    QTest::mouseClick(f_->findChild<QAbstractButton*>(QStringLiteral("BSave")), Qt::LeftButton);
    t_->prompter.DateiAntwort(DateiWahl{{t_->Pfad(name + QStringLiteral(".strk"))}, 1});
    QTest::mouseClick(f_->findChild<QAbstractButton*>(QStringLiteral("BSave2")), Qt::LeftButton);
    QCOMPARE(t_->prompter.Protokoll().size(), 2);  // saved, no error
    Warten();
    for (auto [feld, endung] : {std::pair{"LDatei", ".txt"}, std::pair{"LDatei2", ".strk"}}) {
      QLabel* l = Label(feld);
      l->grab();  // painting shortens the text and sets the tip
      QCOMPARE(l->text(), name + QString::fromLatin1(endung));
      QCOMPARE(l->toolTip(), name + QString::fromLatin1(endung));
    }
    QCOMPARE(f_->width(), breite);  // the long names did not widen the window

    // A short name is shown whole, without a tip.
    t_->prompter.DateiAntwort(DateiWahl{{t_->Pfad(QStringLiteral("kurz.txt"))}, 1});
    QTest::mouseClick(f_->findChild<QAbstractButton*>(QStringLiteral("BSave")), Qt::LeftButton);
    Label("LDatei")->grab();
    QCOMPARE(Label("LDatei")->toolTip(), QString());
  }
};

QTEST_MAIN(TippenAnordnungTest)
#include "tippen_anordnung_test.moc"
