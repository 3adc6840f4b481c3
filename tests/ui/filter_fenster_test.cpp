// The filter window: rows handed over by the main window, all four filters run and read back
// from the counts and the result grid; loading a file, row completion, filter sets, saving.
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest>
#include <set>

#include "core/routines.h"
#include "filter/filter_lauf.h"
#include "filter/verteilung.h"
#include "state/app_state.h"
#include "test_anwendung.h"
#include "tipping/grid_routinen.h"
#include "tipping/zeichenverteilung.h"
#include "ui/tipps_pro_spin.h"
#include "ui/windows/tf_abbild.h"
#include "ui/windows/tf_filter.h"
#include "ui/windows/tf_tippen.h"

using namespace rw::ui;

class FilterFensterTest : public QObject, MitHauptfenster {
  Q_OBJECT

 private:
  TFFilter* ff_ = nullptr;
  rw::AppState& St() { return t_->app->State(); }
  template <typename T>
  T* Kind(const char* name) const {
    T* w = ff_->findChild<T*>(QString::fromLatin1(name));
    if (!w) qFatal("kein %s", name);
    return w;
  }
  QString Wert(const char* name) const { return Kind<QLabel>(name)->text(); }
  long long Zahl(const char* name) const { return Wert(name).remove(QLatin1Char('.')).toLongLong(); }
  // Joins the thirteen match cells of row r, columns 1 to 13, into one text; column 0 is the row
  // heading and column 14 is compared on its own.
  static QString Zeile(const rw::core::StringGrid& g, int r) {
    QString s;
    for (int c = 1; c <= 13; ++c) s += QString::fromStdString(g.Cells(c, r));
    return s;
  }
  // Row z and column m of werte go into the edit named "ed<z><m>", so werte[0][0] fills ed11 and
  // werte[5][1] fills ed62.
  void Spannen(const char* const werte[6][2]) {
    for (int z = 1; z <= 6; ++z)
      for (int m = 1; m <= 2; ++m)
        Kind<QLineEdit>(QStringLiteral("ed%1%2").arg(z).arg(m).toLatin1().constData())
            ->setText(QString::fromLatin1(werte[z - 1][m - 1]));
  }
  // The group boxes switch the four filters in the same order as the arguments: TZ, tendency,
  // quota factor, congruence.
  void Filter(bool tz, bool ten, bool qf, bool kon) {
    Kind<QGroupBox>("GRTZ")->setChecked(tz);
    Kind<QGroupBox>("GrTen")->setChecked(ten);
    Kind<QGroupBox>("GRQF")->setChecked(qf);
    Kind<QGroupBox>("GrKon")->setChecked(kon);
  }
  // Writes the bytes into the test's home folder and returns the full path, so a dialog answer can
  // point at the file.
  QString Schreiben(const char* name, const QByteArray& inhalt) {
    const QString pfad = t_->home.path() + QLatin1Char('/') + QString::fromLatin1(name);
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    f.write(inhalt);
    return pfad;
  }

 private slots:
  // Each test gets a new application and home folder, so no rows, files or prompts carry over from
  // an earlier test; cleanup drops them again.
  void init() {
    t_ = std::make_unique<TestAnwendung>();
    QVERIFY(t_->home.isValid());
    Starten();
    ff_ = qobject_cast<TFFilter*>(t_->app->Fenster(FensterId::Filter));
    QVERIFY(ff_);
  }
  void cleanup() { t_.reset(); }

  void mainWindowRowsRunThroughAllFourFilters() {
    f_->TippSpieltagEinlesen(Beispiel("Beispiel-Spieltag.sptag"));
    f_->StrukturLaden(Beispiel("Beispiel-Struktur.strk"));
    f_->BVollClick();
    // 433 grid rows are the heading row 0 plus 432 tips, which is why the filter window below
    // reports "432".
    QCOMPARE(f_->G1().RowCount(), 433);
    // Handed over while the filter window is open already.
    ff_->show();
    f_->BFilter2Click();
    QVERIFY(ff_->isVisible());

    // The rows as the main window shows them, with their distribution and the slot flags.
    QCOMPARE(ff_->G1().RowCount(), 433);
    // Samples the first, a middle and the last tip row rather than comparing all 432.
    for (int r : {1, 200, 432}) {
      QCOMPARE(Zeile(ff_->G1(), r), Zeile(f_->G1(), r));
      QCOMPARE(ff_->G1().Cells(14, r), f_->G1().Cells(14, r));
    }
    QCOMPARE(Wert("LReihen"), QStringLiteral("432"));
    // The expected distribution is computed directly from the main window's grid, so the filter
    // window's G4 is checked against an independent result in rows 1 to 3.
    rw::core::StringGrid erwartet(14, 4);
    rw::tipping::TZVerteilung(f_->G1(), erwartet);
    for (int z = 1; z <= 3; ++z)
      for (int c = 1; c <= 13; ++c) QCOMPARE(ff_->G4().Cells(c, z), erwartet.Cells(c, z));
    // After the handover the bankers for the filter side equal those of the main window.
    QCOMPARE(St().tippen.Baenke[2], St().tippen.Baenke[1]);
    // The quota-factor sliders follow the rows: the lower one up to trunc(10 QFmax) - 1 (its
    // minimum, set first, would not be below the old maximum and stays), the upper 2 further.
    QCOMPARE(Kind<QSlider>("sliderQF1")->maximum(), static_cast<int>(10 * St().tippen.QF.QFmax) - 1);
    QCOMPARE(Kind<QSlider>("sliderQF2")->maximum(), static_cast<int>(10 * St().tippen.QF.QFmax) + 1);

    // Text pairs for the twelve span edits, ed11 to ed62.
    const char* const spannen[6][2] = {{"3", "9"}, {"1", "6"}, {"1", "5"}, {"3", "9"}, {"1", "6"}, {"1", "5"}};
    Spannen(spannen);
    Filter(true, true, true, true);
    // The lower quota-factor slider goes to its minimum and the upper one to five below its
    // maximum, so the quota-factor filter has a range to remove from.
    Kind<QSlider>("sliderQF1")->setValue(Kind<QSlider>("sliderQF1")->minimum());
    Kind<QSlider>("sliderQF2")->setValue(Kind<QSlider>("sliderQF2")->maximum() - 5);
    Kind<QSlider>("SliderKon")->setValue(9);
    // The label beside the congruence slider shows the chosen value, here 9.
    QCOMPARE(Wert("PKon"), QStringLiteral("9"));
    // The log is cleared first, so an empty log afterwards shows the filter run raised no message
    // or question.
    t_->prompter.Leeren();
    ff_->BFilter2Click();
    QVERIFY(t_->prompter.Protokoll().isEmpty());

    // The first three filters are fixed: the run without the congruence filter counts the same.
    rw::filter::FilterEinstellungen e = rw::filter::StandardEinstellungen();
    for (int z = 1; z <= 6; ++z)
      for (int m = 1; m <= 2; ++m) e.spannen[z][m] = spannen[z - 1][m - 1];
    e.tz = e.ten = e.qf = true;
    e.qfPos1 = Kind<QSlider>("sliderQF1")->value();
    e.qfPos2 = Kind<QSlider>("sliderQF2")->value();
    // The counts of the three fixed filters are compared, so the seed of 1 does not change them.
    rw::core::Zufallsgenerator z(1);
    const rw::filter::FilterErgebnis ohneKon =
        rw::filter::FilterLauf(St().filter.ungefM, e, {&St().tippen.SpieltagTipp, St().tippen.TendM}, z);
    // PRaus1 to PRaus5 show raus[1] to raus[5], PRaus9 to PRaus11 show raus[7] to raus[9], and
    // PRaus6 is the sum of raus[1] to raus[3].
    const char* zellen[] = {"PRaus1", "PRaus2", "PRaus3", "PRaus4", "PRaus5"};
    for (int i = 0; i < 5; ++i) QCOMPARE(Zahl(zellen[i]), ohneKon.raus[static_cast<std::size_t>(i + 1)]);
    QCOMPARE(Zahl("PRaus9"), ohneKon.raus[7]);
    QCOMPARE(Zahl("PRaus10"), ohneKon.raus[8]);
    QCOMPARE(Zahl("PRaus11"), ohneKon.raus[9]);
    QCOMPARE(Zahl("PRaus6"), ohneKon.raus[1] + ohneKon.raus[2] + ohneKon.raus[3]);
    QVERIFY(ohneKon.Gesamt() > 0);
    QVERIFY(ohneKon.ergebnis.size() > 20);

    // The congruence filter took from what was left; the result grid holds the rest.
    const int r = ff_->g2().RowCount() - 1;
    QCOMPARE(Wert("LReihen3"), QString::number(r));
    // The rows removed by the congruence filter plus the rows left equal the survivors of the
    // first three filters.
    QCOMPARE(Zahl("PRaus8") + r, static_cast<long long>(ohneKon.ergebnis.size()));
    // PRaus13 is the total removed from the 432 rows handed over.
    QCOMPARE(Zahl("PRaus13"), 432 - r);
    QVERIFY(Zahl("PRaus8") > 0);
    std::set<QString> erlaubt;
    for (rw::core::Reihe x : ohneKon.ergebnis) erlaubt.insert(QString::fromStdString(rw::core::TextAusReihe(x)));
    // Every result row must be one the first three filters let through, carry its number in column
    // 0 and a filled column 14. Any two rows may share at most 9 of the 13 cells, the value set on
    // the congruence slider.
    for (int a = 1; a <= r; ++a) {
      QVERIFY(erlaubt.count(Zeile(ff_->g2(), a)));
      QCOMPARE(QString::fromStdString(ff_->g2().Cells(0, a)).trimmed(), QString::number(a));
      QVERIFY(!ff_->g2().Cells(14, a).empty());
      for (int b = a + 1; b <= r; ++b) {
        int gleich = 0;
        for (int c = 1; c <= 13; ++c) gleich += ff_->g2().Cells(c, a) == ff_->g2().Cells(c, b) ? 1 : 0;
        QVERIFY(gleich <= 9);
      }
    }
    // The progress bar ends at 100 once the run is done.
    QCOMPARE(Kind<QWidget>("Bar1")->property("value").toInt(), 100);
    // The distribution of the result with its marks.
    const rw::tipping::Verteilung v = rw::tipping::VerteilungAusGrid(ff_->g2());
    rw::core::StringGrid g3(14, 4);
    rw::tipping::VerteilungSchreiben(v, g3);
    for (int c = 1; c <= 13; ++c) QCOMPARE(ff_->G3().Cells(c, 1), g3.Cells(c, 1));
    // The bankers of the window's unwanted-rows result match those computed from the result
    // distribution with the handed-over bankers and two-ways.
    const auto u = rw::filter::UngewolltBestimmen(v, St().tippen.Baenke[2], St().tippen.ZWe[2]);
    QCOMPARE(ff_->ungewM().bank, u.bank);
  }

  void fileRowsCompletionFilterSetsAndSaving() {
    // 20 rows over four three-ways: no match day, so the tendency and quota-factor filters report.
    QByteArray text;
    // Matches 10 to 12 take the base-3 digits of i over "102", so the 20 rows are distinct. Match
    // 13 takes only '0' or '2': i = 0 gives "1,1,1,0" and i = 5 gives "2,0,1,2". The first nine
    // matches are always 1.
    const char* z = "102";
    for (int i = 0; i < 20; ++i) {
      QByteArray zeile = "1,1,1,1,1,1,1,1,1,";
      zeile += QByteArray(1, z[i % 3]) + ',' + QByteArray(1, z[(i / 3) % 3]) + ',' + QByteArray(1, z[(i / 9) % 3]) +
               ',' + QByteArray(1, z[i % 2 + 1]) + "\r\n";
      text += zeile;
    }
    const QString datei = Schreiben("zwanzig.txt", text);
    t_->prompter.DateiAntwort({{datei}, 1});
    ff_->BOpen1Click();
    QCOMPARE(Wert("LDatei"), QStringLiteral("zwanzig.txt"));
    QCOMPARE(Wert("LReihen"), QStringLiteral("20"));
    // All 20 loaded rows become the unfiltered set. The constant nine 1s mark match 1 as a banker,
    // and match 13, with two signs, as a two-way.
    QCOMPARE(St().filter.ungefM.size(), std::size_t{20});
    QVERIFY(St().tippen.Baenke[2][1]);
    QVERIFY(St().tippen.ZWe[2][13]);

    // Only tendency and quota factor are switched on; without a match day both report instead of
    // filtering.
    Filter(false, true, true, false);
    t_->prompter.Leeren();
    ff_->BFilter2Click();
    // The two messages come in the order tendency, then quota factor.
    QCOMPARE(t_->prompter.Texte(), (QStringList{QString::fromUtf8(rw::filter::kTenOhneSpieltag),
                                                QString::fromUtf8(rw::filter::kQFOhneSpieltag)}));
    // 21 grid rows are the heading plus all 20 rows, and PRaus13 confirms nothing was removed.
    QCOMPARE(ff_->g2().RowCount(), 21);
    QCOMPARE(Wert("PRaus13"), QStringLiteral("0"));

    // 8 rows per slip: 20 -> 24, new rows only from the signs each match shows, no repeats.
    Kind<TippsProSpin>("spTipps")->setValue(1);
    // With 8 rows per slip, the 20 rows are completed to 24, the next multiple of 8, adding 4
    // rows.
    ff_->BHinzuClick();
    QCOMPARE(ff_->g2().RowCount(), 25);
    QCOMPARE(Wert("LReihen3"), QStringLiteral("24"));
    std::set<QString> zeilen;
    for (int r = 1; r <= 24; ++r) zeilen.insert(Zeile(ff_->g2(), r));
    QCOMPARE(zeilen.size(), std::size_t{24});
    // The four added rows keep the nine bankers and use only the signs 0 or 2 in match 13, the
    // signs that match shows in the loaded rows.
    for (int r = 21; r <= 24; ++r) {
      QCOMPARE(Zeile(ff_->g2(), r).left(9), QStringLiteral("111111111"));
      QVERIFY(QStringLiteral("02").contains(Zeile(ff_->g2(), r).at(12)));
    }

    // A filter set round trip: a span of 123 comes back as "12".
    const char* const spannen[6][2] = {{"123", "9"}, {"2", "6"}, {"2", "5"}, {"4", "8"}, {"1", "7"}, {"0", "3"}};
    Spannen(spannen);
    Filter(true, false, true, true);
    Kind<QSlider>("SliderKon")->setValue(7);
    Kind<QSlider>("sliderQF2")->setValue(40);
    const QString fil = t_->home.path() + QStringLiteral("/satz.fil");
    t_->prompter.DateiAntwort({{fil}, 1});
    ff_->BFiltersaveClick();
    // A saved filter set is 68 bytes long.
    QCOMPARE(QFileInfo(fil).size(), 68);
    QCOMPARE(Wert("LDatei2"), QStringLiteral("satz.fil"));
    const char* const anders[6][2] = {{"1", "1"}, {"1", "1"}, {"1", "1"}, {"1", "1"}, {"1", "1"}, {"1", "1"}};
    Spannen(anders);
    Filter(false, true, false, false);
    Kind<QSlider>("SliderKon")->setValue(12);
    // The removed count is kept, to show below that opening a filter set leaves the last run's
    // result alone.
    const QString vorher = Wert("PRaus13");
    t_->prompter.DateiAntwort({{fil}, 1});
    ff_->BFilterOpenClick();
    // The spans, checked filters and both sliders come back as saved, overwriting the differing
    // values set after saving.
    QCOMPARE(Kind<QLineEdit>("ed11")->text(), QStringLiteral("12"));
    QCOMPARE(Kind<QLineEdit>("ed62")->text(), QStringLiteral("3"));
    QVERIFY(Kind<QGroupBox>("GRTZ")->isChecked() && !Kind<QGroupBox>("GrTen")->isChecked());
    QCOMPARE(Kind<QSlider>("SliderKon")->value(), 7);
    QCOMPARE(Kind<QSlider>("sliderQF2")->value(), 40);
    QCOMPARE(Wert("PRaus13"), vorher);  // opening does not filter

    // A file shorter than one record is refused and nothing is applied.
    const QString kurz = Schreiben("kurz.fil", Lesen(fil).left(67));
    Kind<QSlider>("SliderKon")->setValue(5);
    t_->prompter.Leeren();
    t_->prompter.DateiAntwort({{kurz}, 1});
    ff_->BFilterOpenClick();
    // Two entries are logged, the last being the refusal. The congruence slider keeps 5 and
    // LDatei2 keeps the name of the set opened before.
    QCOMPARE(t_->prompter.Protokoll().size(), 2);
    QVERIFY(t_->prompter.LetzterText().contains(QStringLiteral("kein vollständiger Filtersatz")));
    QCOMPARE(Kind<QSlider>("SliderKon")->value(), 5);
    QCOMPARE(Wert("LDatei2"), QStringLiteral("satz.fil"));

    // Saving the result.
    const QString aus = t_->home.path() + QStringLiteral("/ergebnis.csv");
    t_->prompter.DateiAntwort({{aus}, 2});
    ff_->BSaveClick();
    // One CRLF-ended line per result row, 24 in all, with cells separated by semicolons.
    QCOMPARE(Lesen(aus).count("\r\n"), 24);
    QVERIFY(Lesen(aus).startsWith("1;1;1;1;1;1;1;1;1;"));
    QCOMPARE(Wert("LDatei3"), QStringLiteral("ergebnis.csv"));
  }

  void cameraPicturesTheSettingsTitledWithTheFilterSet() {
    // The window is shown so that Pbase can be grabbed and the picture window can become visible.
    ff_->show();
    const QString fil = t_->home.path() + QStringLiteral("/satz.fil");
    t_->prompter.DateiAntwort({{fil}, 1});
    ff_->BFiltersaveClick();
    QCOMPARE(Wert("LDatei2"), QStringLiteral("satz.fil"));
    auto* foto = Kind<QPushButton>("BFoto");
    QVERIFY(foto->isEnabled());
    QTest::mouseClick(foto, Qt::LeftButton);
    // The only logged prompt is the save dialog answered above; the picture itself asks nothing.
    QCOMPARE(t_->prompter.Protokoll().size(), 1);
    TFAbbild* bild = ff_->findChild<TFAbbild*>(QStringLiteral("FAbbild1"));
    QVERIFY(bild && bild->isVisible());
    QCOMPARE(bild->windowTitle(), QStringLiteral("satz.fil"));
    QWidget* Pbase = Kind<QWidget>("Pbase");
    const QImage& b = bild->Bild();
    QCOMPARE(b.size(), Pbase->size());
    // The watermark 105 pixels from the right and 577 above the bottom, in red.
    QVERIFY(b.height() > 577);
    int rot = 0;
    // Scans a 20-row band 105 pixels wide at the right edge, starting 577 pixels above the bottom,
    // counting strongly red pixels.
    for (int y = b.height() - 577; y < b.height() - 577 + 20; ++y)
      for (int x = b.width() - 105; x < b.width(); ++x) {
        const QColor c = b.pixelColor(x, y);
        rot += c.red() > 200 && c.green() < 80 && c.blue() < 80;
      }
    QVERIFY(rot > 0);
    // The camera is not in the picture and is back afterwards.
    const QRect knopf(foto->mapTo(Pbase, QPoint(0, 0)), foto->size());
    // The button's area in the picture differs from a live grab of Pbase, where the camera button
    // is drawn.
    QVERIFY(b.copy(knopf) != Pbase->grab().toImage().convertToFormat(b.format()).copy(knopf));
    QVERIFY(foto->isVisible());
  }
};

QTEST_MAIN(FilterFensterTest)
#include "filter_fenster_test.moc"
