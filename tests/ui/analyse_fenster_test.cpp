// The analysis window: rows from the main window checked and read back from the tables, a full
// system answered from the table, a file with outcomes that win nothing and their dialog, a
// file that cannot be read, a stopped check and the next one.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "analysis/analyse_anzeige.h"
#include "analysis/reihen_analyse.h"
#include "core/routines.h"
#include "state/app_state.h"
#include "systems/garantie_anzeige.h"
#include "systems/sys_intern.h"
#include "test_anwendung.h"
#include "tipping/grid_routinen.h"
#include "ui/ohne_gewinn_dialog.h"
#include "ui/windows/tf_abbild.h"
#include "ui/windows/tf_analyse.h"

using namespace rw::ui;

namespace {

// The structure of the sample system 42 (5 bankers, 3 two-ways, 5 three-ways).
const char* const kStruktur42[] = {"10", "102", "1", "12", "0", "102", "2", "102", "02", "1", "102", "1", "102"};

void Schreiben(const QString& pfad, const QByteArray& text) {
  // WriteOnly replaces any earlier content, and the file is closed when f goes out of scope.
  QFile f(pfad);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(text);
}

}  // namespace

// t_, f_ and Starten() are not declared in this class, so they come from MitHauptfenster.
class AnalyseFensterTest : public QObject, MitHauptfenster {
  Q_OBJECT

 private:
  rw::AppState& St() { return t_->app->State(); }
  TFAnalyse* A() { return static_cast<TFAnalyse*>(t_->app->Fenster(FensterId::Analyse)); }
  template <typename T>
  T* Kind(const char* name) {
    T* w = A()->findChild<T*>(QString::fromLatin1(name));
    if (!w) qFatal("kein %s", name);
    return w;
  }
  void Ankreuzen(const char* const gruppen[13]) {
    f_->BKreuzeDelClick();
    // Each character maps to a sign column: '1' to 1, '0' to 2, anything else to 3. So "102"
    // crosses all three signs of its match and "1" makes a banker.
    for (int i = 1; i <= 13; ++i)
      for (const char* c = gruppen[i - 1]; *c; ++c) f_->KreuzVerwerten(i, *c == '1' ? 1 : *c == '0' ? 2 : 3, true);
  }
  QStringList Zeile(rw::core::StringGrid& g, int r) {
    QStringList z;
    // Only the non-fixed columns of row r are read, so header columns never enter a comparison.
    for (int c = g.FixedCols(); c < g.ColCount(); ++c) z << QString::fromStdString(g.Cells(c, r));
    return z;
  }
  // The grids as a fresh check of these rows writes them.
  void VergleichMitPruefung(const std::vector<rw::core::Reihe>& reihen, int nr) {
    // Fresh grids get the headers a real check writes, the same rows are analysed again, and the
    // window's tables are compared with them. The g3 row count is only compared when tabellenNr is
    // 0.
    rw::core::StringGrid g2(3, 15), g3(6, 2);
    rw::systems::UebersichtBeschreiben(g2);
    rw::systems::GewinntabelleBeschreiben(g3);
    const rw::analysis::Analyse a = rw::analysis::ReihenAnalyse(reihen, nr);
    rw::analysis::ErgebnisSchreiben(g2, g3, a);
    for (int r = 1; r <= 14; ++r) QCOMPARE(Zeile(A()->g2(), r), Zeile(g2, r));
    if (a.tabellenNr == 0) QCOMPARE(A()->g3().RowCount(), g3.RowCount());
    for (int r = 1; r < g3.RowCount(); ++r) QCOMPARE(Zeile(A()->g3(), r), Zeile(g3, r));
    QCOMPARE(Kind<QLabel>("PHinweis")->isVisible(), a.Hinweis());
    // BOhneGewinn is enabled exactly when the analysis finds no prize guarantee. NiedrRang and
    // GewGar must also be copied into the application state.
    QCOMPARE(Kind<QPushButton>("BOhneGewinn")->isEnabled(), !a.garantie.GewGar);
    QCOMPARE(St().system.NiedrRang, a.garantie.NiedrRang);
    QCOMPARE(St().system.GewGar, a.garantie.GewGar);
  }

 private slots:
  // Starten is not called here, so each test must start the application itself.
  void init() {
    t_ = std::make_unique<TestAnwendung>();
    QVERIFY(t_->home.isValid());
  }
  void cleanup() { t_.reset(); }

  void rowsFromTheMainWindow() {
    Starten();
    Ankreuzen(kStruktur42);
    const auto& wahl = f_->slWahl();
    const auto it = std::find(wahl.begin(), wahl.end(), 41);
    QVERIFY(it != wahl.end());
    // The combo's index is the position of 41 in slWahl, not the value 41 itself.
    f_->findChild<QComboBox*>(QStringLiteral("ComboSys"))->setCurrentIndex(static_cast<int>(it - wahl.begin()));
    f_->BAnwendenClick();
    // G1 has a header row, so 92 rows of tips fill RowCount() − 1.
    QCOMPARE(f_->G1().RowCount() - 1, 92);
    t_->prompter.Leeren();
    QTest::mouseClick(f_->findChild<QPushButton*>(QStringLiteral("bsSkinSpeedButton6")), Qt::LeftButton);
    QVERIFY(t_->prompter.Texte().isEmpty());
    QVERIFY(A()->isVisible());
    // Rows taken from the main window come with no file name, so LDatei2 stays empty.
    QCOMPARE(Kind<QLabel>("LDatei2")->text(), QString());
    std::vector<rw::core::Reihe> reihen;
    for (int r = 1; r <= 92; ++r) reihen.push_back(*rw::tipping::ReiheAusGrid(f_->G1(), r));
    VergleichMitPruefung(reihen, 0);
    // The overview adds up to the 2^3 * 3^5 outcomes; the flags of slot 3 are the grid's.
    long long summe = 0;
    for (int r = 1; r <= 14; ++r) summe += rw::core::StrToInt(A()->g2().Cells(1, r));
    QCOMPARE(summe, 1944LL);
    QVERIFY(St().tippen.Baenke[3] == St().tippen.Baenke[1]);
    QVERIFY(St().tippen.ZWe[3] == St().tippen.ZWe[1]);
    QCOMPARE(QString::fromStdString(A()->G4().Cells(2, 1)).trimmed().isEmpty(), false);

    // The main window's own full system: answered from the table by origin.
    const char* voll[] = {"1", "10", "1", "02", "1", "1", "12", "1", "1", "1", "1", "1", "1"};
    Ankreuzen(voll);
    f_->BVollClick();
    QCOMPARE(St().tippen.VSysGarantieNr, rw::systems::VSysGarantieNummer(3, 0));
    f_->AnalyseClick();
    QCOMPARE(Zeile(A()->g3(), 1), (QStringList{"1", "3", "3", "1", "8", "100,00"}));
    QCOMPARE(Zeile(A()->g2(), 1), (QStringList{"8", "100,00"}));
    QCOMPARE(Zeile(A()->g2(), 2), (QStringList{"", ""}));
    QVERIFY(St().tippen.ZWe[3][2] && St().tippen.ZWe[3][4] && St().tippen.ZWe[3][7]);

    // A full system held in memory only: checked from memory.
    const char* elf[] = {"1", "102", "102", "102", "102", "102", "102", "102", "102", "102", "102", "102", "0"};
    Ankreuzen(elf);
    f_->BVollClick();
    t_->prompter.Leeren();
    f_->AnalyseClick();
    QVERIFY(t_->prompter.Texte().isEmpty());
    QCOMPARE(Zeile(A()->g3(), 1), (QStringList{"1", "22", "220", "1.320", "177.147", "100,00"}));
  }

  void fileWithOutcomesWithoutAPrize() {
    Starten();
    const QString datei = t_->Pfad(QStringLiteral("Spielscheine/loch.txt"));
    Schreiben(datei, "1,1,1,1,1,1,1,1,1,1,1,1,1\r\n0,0,0,0,0,0,0,0,0,1,1,1,1\r\n2,2,2,2,2,2,2,2,2,1,1,1,1\r\n");
    // Opening a file must reset the full-system number from 5 to 0.
    St().tippen.VSysGarantieNr = 5;  // the main window's full system is not this file
    t_->prompter.DateiAntwort(DateiWahl{{datei}, 1});
    A()->show();
    A()->BOpen1Click();
    QCOMPARE(t_->prompter.Protokoll().first().text, QStringLiteral("Tippreihendatei öffnen"));
    QCOMPARE(St().tippen.VSysGarantieNr, 0);
    QCOMPARE(Kind<QLabel>("LDatei2")->text(), QStringLiteral("loch.txt"));
    const std::vector<rw::core::Reihe> reihen = {*rw::core::ReiheAusText("1111111111111"),
                                                 *rw::core::ReiheAusText("0000000001111"),
                                                 *rw::core::ReiheAusText("2222222221111")};
    VergleichMitPruefung(reihen, 0);
    QVERIFY(Kind<QLabel>("PHinweis")->isVisible());
    // All three rows end in 1,1,1,1, so match 10 is a banker. Match 1 varies across the rows, so
    // it is not.
    QVERIFY(St().tippen.Baenke[3][10] && !St().tippen.Baenke[3][1]);

    // The picture: the whole content without the file panel, titled with the file.
    QWidget* client = A()->centralWidget();
    QWidget* dateiPanel = Kind<QWidget>("PDatei");
    const QImage mitPanel = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // BOpen1's rectangle is moved by the file panel's position. The picture must differ from the
    // earlier grab there, because the panel is left out of the picture.
    const QRect knopf = Kind<QPushButton>("BOpen1")->geometry().translated(dateiPanel->pos());
    QPushButton* bildKnopf = Kind<QPushButton>("BAbbild");
    QVERIFY(bildKnopf->isEnabled());
    QTest::mouseClick(bildKnopf, Qt::LeftButton);
    TFAbbild* bild = A()->findChild<TFAbbild*>(QStringLiteral("FAbbild1"));
    QVERIFY(bild && bild->isVisible());
    QCOMPARE(bild->windowTitle(), QStringLiteral("loch.txt"));
    QCOMPARE(bild->Bild().size(), client->size());
    // Where the file panel's button was, the tables stand; afterwards the panel is back above them.
    QCOMPARE(bild->Bild().format(), mitPanel.format());
    QVERIFY(bild->Bild().copy(knopf) != mitPanel.copy(knopf));
    QVERIFY(dateiPanel->isVisible());
    // After the capture the file panel is shown again and PClient lies below its bottom edge.
    QVERIFY(Kind<QWidget>("PClient")->y() > dateiPanel->geometry().bottom());
    bild->close();

    // The outcomes without a prize: listed, copied and saved.
    const rw::analysis::Analyse a = rw::analysis::ReihenAnalyse(reihen, 0);
    QTest::mouseClick(Kind<QPushButton>("BOhneGewinn"), Qt::LeftButton);
    OhneGewinnDialog* d = A()->OhneGewinn();
    QVERIFY(d && d->isVisible());
    QCOMPARE(d->findChild<QLabel*>(QStringLiteral("LAnzahl"))->text(),
             QStringLiteral("Ausgänge ohne Gewinn: ") +
                 QString::fromStdString(rw::core::FormatThousandsInt(static_cast<long long>(a.ohneGewinn.size()))));
    QListView* liste = d->findChild<QListView*>(QStringLiteral("LBAusgaenge"));
    QCOMPARE(liste->model()->rowCount(), static_cast<int>(a.ohneGewinn.size()));
    QCOMPARE(liste->model()->index(0, 0).data().toString(), QStringLiteral("1,1,1,1,1,0,0,0,0,1,1,1,1"));
    QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("BCopy")), Qt::LeftButton);
    const QString kopie = QApplication::clipboard()->text();
    // Every listed outcome ends with CRLF, so counting CRLF gives the number of outcomes.
    QCOMPARE(kopie.count(QStringLiteral("\r\n")), static_cast<int>(a.ohneGewinn.size()));
    const QString ziel = t_->Pfad(QStringLiteral("Spielscheine/loecher"));
    // The name is given without an extension and with filter 2. The file must appear with .csv and
    // hold the copied text with commas replaced by semicolons.
    t_->prompter.DateiAntwort(DateiWahl{{ziel}, 2});
    QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("BSave")), Qt::LeftButton);
    QCOMPARE(QString::fromLatin1(Lesen(ziel + QStringLiteral(".csv"))), QString(kopie).replace(',', ';'));

    // A file that is no tip-row file: the reader's message, the results stay.
    const QStringList vorher = Zeile(A()->g3(), 1);
    const QString kaputt = t_->Pfad(QStringLiteral("Spielscheine/kaputt.txt"));
    // A row of four signs makes the reader stop. The tables and LDatei2 must keep what the
    // previous file showed.
    Schreiben(kaputt, "1,0,2,1\r\n");
    t_->prompter.Leeren();
    t_->prompter.DateiAntwort(DateiWahl{{kaputt}, 1});
    A()->BOpen1Click();
    QCOMPARE(t_->prompter.LetzterText(),
             QStringLiteral("Die Reihe 1 in der Datei besteht nicht aus 13 Tippzeichen (1 0/X 2).\r\rIch breche erst "
                            "einmal ab."));
    QCOMPARE(Zeile(A()->g3(), 1), vorher);
    QCOMPARE(Kind<QLabel>("LDatei2")->text(), QStringLiteral("loch.txt"));
  }

  void stoppedCheckAndTheNextOne() {
    Starten();
    // Eleven three-ways without their first row: long enough for the progress panel.
    QByteArray text;
    std::vector<rw::core::Reihe> reihen{0};
    for (int k = 1; k <= 13; ++k) {
      std::vector<rw::core::Reihe> next;
      for (rw::core::Reihe r : reihen)
        for (int s = 1; s <= (k <= 11 ? 3 : 1); ++s) next.push_back(r | rw::core::CodeBit(rw::core::Code(k, s)));
      reihen = next;
    }
    reihen.erase(reihen.begin());
    for (rw::core::Reihe r : reihen) text += QByteArray::fromStdString(rw::core::TextAusReihe(r, ',')) + "\r\n";
    const QString datei = t_->Pfad(QStringLiteral("Spielscheine/gross.txt"));
    Schreiben(datei, text);

    // The first check is stopped from its progress panel.
    A()->show();
    bool panelGesehen = false;
    // The lambda can only run once the check lets the event loop turn. panelGesehen therefore
    // shows whether PRun was up during the check before the stop was clicked.
    QTimer::singleShot(0, A(), [&] {
      panelGesehen = Kind<QFrame>("PRun")->isVisible();
      QTest::mouseClick(Kind<QPushButton>("BStoppen1"), Qt::LeftButton);
    });
    t_->prompter.DateiAntwort(DateiWahl{{datei}, 1});
    A()->BOpen1Click();
    QVERIFY(panelGesehen);
    QVERIFY(!Kind<QFrame>("PRun")->isVisible());
    QVERIFY(Kind<QLabel>("Labbruch")->isVisible());
    for (int r = 1; r <= 14; ++r) QCOMPARE(Zeile(A()->g2(), r), (QStringList{"", ""}));
    QCOMPARE(Zeile(A()->g3(), 1), (QStringList{"", "", "", "", "", ""}));
    // The distribution and the flags already show the new rows.
    QCOMPARE(A()->G4().Cells(1, 1), std::string("59048"));
    QCOMPARE(A()->G4().Cells(1, 2), std::string("59049"));
    QVERIFY(St().tippen.Baenke[3][12] && !St().tippen.Baenke[3][1]);
    // The timer tick hides the abort label.
    A()->Timer1Timer();
    QVERIFY(!Kind<QLabel>("Labbruch")->isVisible());

    // The next check runs to the end.
    t_->prompter.DateiAntwort(DateiWahl{{datei}, 1});
    A()->BOpen1Click();
    QVERIFY(!Kind<QLabel>("Labbruch")->isVisible());
    QCOMPARE(Zeile(A()->g2(), 1), (QStringList{"177.146", "100,00"}));
    // The single missing outcome is 1 of 177147, that is 100 / 177147 ≈ 0,000565 %.
    QCOMPARE(Zeile(A()->g2(), 2), (QStringList{"1", "0,000565"}));
    QCOMPARE(St().system.NiedrRang, 12);
  }
};

QTEST_MAIN(AnalyseFensterTest)
#include "analyse_fenster_test.moc"
