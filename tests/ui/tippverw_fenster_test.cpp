// The tip-row management window as a player uses it: reading two files, merging, listing common
// rows, removing repeats, saving and handing the result to the filter window.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QtTest>

#include "state/app_state.h"
#include "test_anwendung.h"
#include "ui/windows/tf_filter.h"
#include "ui/windows/tf_tippverw.h"

using namespace rw::ui;

namespace {

QString Reihe(const char* z, QChar trenner) {
  QString s;
  for (const char* c = z; *c; ++c) {
    if (!s.isEmpty()) s += trenner;
    s += QLatin1Char(*c);
  }
  return s;
}

// The signs of a row grid's row, columns 1..13.
QString Zeichen(const rw::core::StringGrid& g, int r) {
  QString s;
  for (int c = 1; c <= 13; ++c) s += QString::fromStdString(g.Cells(c, r)).trimmed();
  return s;
}

}  // namespace

class TippverwFensterTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TestAnwendung> t_;
  TFTippverw* f_ = nullptr;

  template <typename T>
  T* Kind(const char* name) const {
    T* w = f_->findChild<T*>(QString::fromLatin1(name));
    if (!w) qFatal("kein %s", name);
    return w;
  }
  QString Text(const char* name) const { return Kind<QLabel>(name)->text(); }
  void Druecken(const char* name) { QTest::mouseClick(Kind<QAbstractButton>(name), Qt::LeftButton); }
  QStringList Zeilen(QPlainTextEdit* m) const { return m->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

  // A tip-row file in the working folder's tip-row folder, lines ended by CR LF.
  QString Datei(const QString& name, const QStringList& zeilen) {
    const QString pfad = t_->Pfad(QStringLiteral("Spielscheine/") + name);
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)) qFatal("nicht schreibbar");
    f.write((zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    return pfad;
  }
  void Einlesen(const char* knopf, const QString& datei) {
    t_->prompter.DateiAntwort({{datei}, 1});
    Druecken(knopf);
  }

 private slots:
  void init() {
    t_ = std::make_unique<TestAnwendung>();
    QVERIFY(t_->home.isValid());
    t_->Starten();
    t_->app->Zeigen(FensterId::Tippverw);
    f_ = qobject_cast<TFTippverw*>(t_->app->Fenster(FensterId::Tippverw));
    QVERIFY(f_);
  }
  void cleanup() { t_.reset(); }

  void mergingTwoFilesWithCommonRows() {
    // Left with commas, right with semicolons and "X" for the draw: reading makes both blanks,
    // merging brings "X" and "0" together.
    const QString links = Datei(QStringLiteral("links.txt"), {Reihe("1111111111111", ','), Reihe("2222222222222", ','),
                                                              Reihe("1021021021021", ',')});
    const QString rechts =
        Datei(QStringLiteral("rechts.csv"), {Reihe("2222222222222", ';'), Reihe("2222222222220", ';'),
                                             Reihe("1X21X21X21X21", ';'), Reihe("1111111111112", ';')});
    Einlesen("BOpen1", links);
    Einlesen("bsSkinSpeedButton7", rechts);
    QCOMPARE(Text("LDatei1"), QStringLiteral("links.txt"));
    QCOMPARE(Text("LDatei2"), QStringLiteral("rechts.csv"));
    QCOMPARE(Text("LZeilen"), QStringLiteral("3"));
    QCOMPARE(Text("LZeilen2"), QStringLiteral("4"));
    QCOMPARE(Zeilen(f_->M1()).first(), Reihe("1111111111111", ' '));
    QVERIFY(Kind<QToolButton>("BDel1")->isEnabled());
    QVERIFY(!Kind<QToolButton>("BDel3")->isEnabled());

    t_->prompter.Leeren();
    Druecken("bsSkinSpeedButton6");
    QVERIFY2(t_->prompter.Protokoll().isEmpty(), qPrintable(t_->prompter.LetzterText()));
    QCOMPARE(Zeilen(f_->M3()),
             (QStringList{Reihe("1111111111111", ' '), Reihe("2222222222222", ' '), Reihe("1021021021021", ' '),
                          Reihe("2222222222220", ' '), Reihe("1111111111112", ' ')}));
    QCOMPARE(Text("LRaus"), QStringLiteral("2"));
    QCOMPARE(Text("LZeilen3"), QStringLiteral("5"));
    QVERIFY(Kind<QToolButton>("BDel3")->isEnabled());

    // Listing: the right rows, as written, that the left holds ("X" is not matched here).
    Druecken("bsSkinSpeedButton2");
    QCOMPARE(Zeilen(f_->M3()), QStringList{Reihe("2222222222222", ' ')});
    QCOMPARE(Text("LRaus"), QStringLiteral("1"));
    QCOMPARE(Text("LZeilen3"), QStringLiteral("1"));

    // "Textfeld löschen" empties the field and its labels.
    Druecken("BDel2");
    QVERIFY(f_->M2()->toPlainText().isEmpty());
    QCOMPARE(Text("LDatei2"), QString());
    QCOMPARE(Text("LZeilen2"), QStringLiteral("0"));
    QVERIFY(!Kind<QToolButton>("BDel2")->isEnabled());
    const QString vorher = f_->M3()->toPlainText();
    Druecken("bsSkinSpeedButton6");
    QCOMPARE(t_->prompter.LetzterText(),
             QStringLiteral("Im rechten Textfeld fehlen Tippreihen.\r\rIch breche erst einmal ab."));
    QCOMPARE(f_->M3()->toPlainText(), vorher);
  }

  void appendingKeepsTheFirstFileOnTopAndRepeatsGo() {
    QStringList zehn;
    const char* const reihen[] = {"1111111111111", "2222222222222", "1111111111111", "0000000000000", "1212121212121",
                                  "2222222222222", "0101010101010", "2020202020202", "1111111111111", "1122112211221"};
    for (const char* r : reihen) zehn << Reihe(r, ',');
    const QString erste = Datei(QStringLiteral("a.txt"), zehn.mid(0, 6));
    const QString zweite = Datei(QStringLiteral("b.txt"), zehn.mid(6));
    Einlesen("BOpen1", erste);
    Kind<QCheckBox>("cbdran1")->setChecked(true);
    Einlesen("BOpen1", zweite);
    QCOMPARE(Text("LZeilen"), QStringLiteral("10"));
    QCOMPARE(Zeilen(f_->M1()).first(), Reihe("1111111111111", ' '));
    QCOMPARE(Zeilen(f_->M1()).last(), Reihe("1122112211221", ' '));

    Druecken("bsSkinSpeedButton1");
    QCOMPARE(t_->prompter.LetzterText(), QStringLiteral("3 doppelte Tippreihen wurden gelöscht."));
    QCOMPARE(Text("LZeilen"), QStringLiteral("7"));
    QCOMPARE(Zeilen(f_->M1()),
             (QStringList{Reihe("1111111111111", ' '), Reihe("2222222222222", ' '), Reihe("0000000000000", ' '),
                          Reihe("1212121212121", ' '), Reihe("0101010101010", ' '), Reihe("2020202020202", ' '),
                          Reihe("1122112211221", ' ')}));

    // The right field is empty: its own message.
    Druecken("bsSkinSpeedButton3");
    QCOMPARE(t_->prompter.LetzterText(),
             QStringLiteral("Im Textfeld fehlen Tippreihen.\r\rIch breche erst einmal ab."));
  }

  void savingWithAndWithoutSeparators() {
    // Typed rows without separators, one of them too short.
    f_->M3()->setPlainText(QStringLiteral("1021021021021\n  \n102102102102\n2222222222222"));
    const QString ziel = t_->Pfad(QStringLiteral("Spielscheine/ergebnis.txt"));
    t_->prompter.DateiAntwort({{ziel}, 1});
    Druecken("BSave");
    QCOMPARE(t_->prompter.LetzterText(),
             QStringLiteral("Ich kann in Zeile 2 keine 13 Tippzeichen ausmachen.\r\rIch breche erst einmal ab."));
    QVERIFY(!QFile::exists(ziel));

    // Blank-separated rows as a spreadsheet file: ";" between the signs, CR LF line ends.
    f_->M3()->setPlainText(QStringLiteral(" 1 0 2 1 1 1 1 1 1 1 1 1 1 \n\n2 2 2 2 2 2 2 2 2 2 2 2 2"));
    const QString csv = t_->Pfad(QStringLiteral("Spielscheine/ergebnis.csv"));
    t_->prompter.DateiAntwort({{csv}, 2});
    Druecken("BSave");
    QCOMPARE(Lesen(csv), QByteArray("1;0;2;1;1;1;1;1;1;1;1;1;1\r\n2;2;2;2;2;2;2;2;2;2;2;2;2\r\n"));
    QCOMPARE(Text("LDatei3"), QDir::toNativeSeparators(csv));
    QCOMPARE(Text("LZeilen3"), QStringLiteral("2"));

    // Nothing to save.
    Druecken("BDel3");
    t_->prompter.DateiAntwort({{ziel}, 1});
    Druecken("BSave");
    QCOMPARE(t_->prompter.LetzterText(), QStringLiteral("Es gibt nichts zu speichern.\r\rIch breche erst einmal ab."));
  }

  void handingTheResultToTheFilterWindow() {
    // Rows without separators and with "X": converted as the system window reads them.
    f_->M3()->setPlainText(QStringLiteral("1X21111111111\n1021111111112\n1 0 2 1 1 1 1 1 1 1 1 1 0"));
    Druecken("BFilter2");
    QVERIFY2(t_->prompter.Protokoll().isEmpty(), qPrintable(t_->prompter.LetzterText()));
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("1X21111111111\n1021111111112\n1,0,2,1,1,1,1,1,1,1,1,1,0"));
    const rw::AppState& st = t_->app->State();
    QCOMPARE(st.filter.ungefM.size(), std::size_t{3});
    QCOMPARE(st.filter.PufGefM.at(1), st.filter.ungefM);
    const rw::core::StringGrid& g = f_->FilterUebergabe();
    QCOMPARE(g.RowCount(), 4);
    QCOMPARE(QString::fromStdString(g.Cells(2, 1)), QStringLiteral("0"));
    QCOMPARE(QString::fromStdString(g.Cells(13, 2)), QStringLiteral("2"));
    QCOMPARE(QString::fromStdString(g.Cells(0, 3)).trimmed(), QStringLiteral("3"));
    // Matches 1..3 and 4..12 are bankers, match 13 a three-way.
    QVERIFY(st.tippen.Baenke[2][1] && st.tippen.Baenke[2][12]);
    QVERIFY(!st.tippen.Baenke[2][13] && !st.tippen.ZWe[2][13]);
    // The filter window shows them: its input grid, row count and sign distribution.
    auto* ff = qobject_cast<TFFilter*>(t_->app->Fenster(FensterId::Filter));
    QVERIFY(ff && ff->isVisible());
    QVERIFY(!st.filter.uebergabe);
    QCOMPARE(ff->G1().RowCount(), 4);
    QCOMPARE(Zeichen(ff->G1(), 1), QStringLiteral("1021111111111"));
    QCOMPARE(Zeichen(ff->G1(), 2), QStringLiteral("1021111111112"));
    QCOMPARE(Zeichen(ff->G1(), 3), QStringLiteral("1021111111110"));
    QCOMPARE(ff->findChild<QLabel*>(QStringLiteral("LReihen"))->text(), QStringLiteral("3"));
    QCOMPARE(QString::fromStdString(ff->G4().Cells(1, 1)), QStringLiteral("3"));
    QCOMPARE(QString::fromStdString(ff->G4().Cells(13, 1)), QStringLiteral("1"));
    QCOMPARE(QString::fromStdString(ff->G4().Cells(13, 2)), QStringLiteral("1"));
    QCOMPARE(QString::fromStdString(ff->G4().Cells(13, 3)), QStringLiteral("1"));

    // A line without 13 signs is refused, nothing handed over: the filter window keeps its rows.
    f_->M3()->setPlainText(QStringLiteral("1021111111111\n10211"));
    Druecken("BFilter2");
    QCOMPARE(t_->prompter.LetzterText(),
             QStringLiteral("Ich kann in Zeile 2 keine 13 Tippzeichen ausmachen.\r\rIch breche erst einmal ab."));
    QCOMPARE(st.filter.ungefM.size(), std::size_t{3});
    QVERIFY(!st.filter.uebergabe);
    QCOMPARE(ff->G1().RowCount(), 4);

    // Handed over again while the filter window is open: the new rows replace the old ones.
    f_->M3()->setPlainText(QStringLiteral("2222222222222"));
    Druecken("BFilter2");
    QVERIFY2(t_->prompter.Protokoll().size() == 1, qPrintable(t_->prompter.LetzterText()));
    QCOMPARE(ff->G1().RowCount(), 2);
    QCOMPARE(Zeichen(ff->G1(), 1), QStringLiteral("2222222222222"));
    QCOMPARE(ff->findChild<QLabel*>(QStringLiteral("LReihen"))->text(), QStringLiteral("1"));
    QCOMPARE(QString::fromStdString(ff->G4().Cells(1, 1)), QStringLiteral(""));
    QCOMPARE(QString::fromStdString(ff->G4().Cells(1, 3)), QStringLiteral("1"));
  }
};

QTEST_MAIN(TippverwFensterTest)
#include "tippverw_fenster_test.moc"
