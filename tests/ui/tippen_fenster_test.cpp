// The main window: match days beside the slip, ticking, structure files, font and settings.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include "core/lookup_tables.h"
#include "state/app_state.h"
#include "test_anwendung.h"
#include "ui/optionen.h"
#include "ui/qt_text.h"
#include "ui/spielschein.h"
#include "ui/windows/tf_tippen.h"

using namespace rw::ui;

namespace {

// Tests the main tipping window by driving it as a user would: reading match-day files, clicking
// on the slip panel, pressing the quick buttons, loading and saving structure files, and changing
// the font and slip size. Each slot gets a fresh TestAnwendung in init, and it is dropped again in
// cleanup. The scripted prompter records every dialog and returns answers that were queued before
// the button press. Each test therefore queues its file or yes/no answers first, then presses the
// button, then checks the prompter's protocol, the widgets and the application state.
void Schreiben(const QString& pfad, const QByteArray& b) {
  QFile f(pfad);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(b);
}

// The second field is 1 here; the save test in the tip-row file passes 2 where a .csv file
// results.
DateiWahl Wahl(const QString& datei) { return DateiWahl{{datei}, 1}; }

// Box of a match line on the slip, its centre.
QPoint Kasten(int spiel, int kasten) {
  // Both tables are indexed with the 1-based numbers as passed, box 1 to 5 and match 1 to 13.
  // Adding 8 to the table corner moves the click inside the box rather than onto its edge.
  return {rw::core::kaestenX[static_cast<std::size_t>(kasten)] + 8,
          rw::core::kaesteny[static_cast<std::size_t>(spiel)] + 8};
}

}  // namespace

class TippenFensterTest : public QObject, MitHauptfenster {
  Q_OBJECT

 private:
  // The text of the full-system button carries the row count, or "x" while the counters read 0.
  QString Voll() const { return f_->findChild<QToolButton*>(QStringLiteral("BVoll"))->text(); }
  void Druecken(const char* name) {
    // Widgets are found by object name, so renaming a button in the form breaks these lookups.
    // QVERIFY2 reports the missing name.
    QAbstractButton* b = f_->findChild<QAbstractButton*>(QString::fromLatin1(name));
    QVERIFY2(b, name);
    QTest::mouseClick(b, Qt::LeftButton);
  }
  // A click on the slip reaches whatever lies on top there: a shown mark or the panel.
  void Klick(QPoint p) {
    QWidget* panel = f_->PKreuz();
    // childAt returns the topmost child under the point, so a shown mark receives the click
    // instead of the panel beneath it.
    QWidget* ziel = panel->childAt(p);
    // An empty spot has no child, and the click then goes to the panel itself, in panel
    // coordinates.
    if (!ziel) ziel = panel;
    QTest::mouseClick(ziel, Qt::LeftButton, {}, ziel->mapFrom(panel, p));
  }
  // Boxes 1 to 3 are the signs; 4 and 5 are the marker columns that the window sets by itself.
  bool Sichtbar(int spiel, int kasten) const { return f_->Kreuz(spiel, kasten)->isVisible(); }
  QString Ini(const QString& schluessel) const {
    // A new QSettings on the ini file is opened for each call, so it reads what the application
    // wrote on close. A missing key gives an empty string.
    return QSettings(t_->Pfad(QStringLiteral("Einstellungen/optionen.ini")), QSettings::IniFormat)
        .value(schluessel)
        .toString();
  }

 private slots:
  void init() {
    t_ = std::make_unique<TestAnwendung>();
    // A home that is not valid fails the slot before any window is started.
    QVERIFY(t_->home.isValid());
  }
  // Resetting destroys the application object, so the next slot starts from its own TestAnwendung.
  void cleanup() { t_.reset(); }

  void readsTheSampleMatchDayIntoTheMatchLines() {
    Starten();
    // Two rows in the grid get their quota factor with the match day.
    rw::core::StringGrid& g = f_->G1();
    // Row 0 is the heading, so 3 rows give two tip rows. Their quota factors are computed while
    // the match day is read.
    g.SetRowCount(3);
    for (int a = 1; a <= 13; ++a) {
      g.SetCell(a, 1, "1");
      // Row 2 differs from row 1 only in match 4, which takes sign 2 there. This is why the two
      // factors checked at the end differ.
      g.SetCell(a, 2, a == 4 ? "2" : "1");
    }
    // The file answer must be queued before the press, because the open dialog asks the prompter
    // at once.
    t_->prompter.DateiAntwort(Wahl(Beispiel("Beispiel-Spieltag.sptag")));
    Druecken("BSpTag");
    QCOMPARE(t_->prompter.Protokoll().size(), 1);
    QCOMPARE(t_->prompter.Protokoll().first().art, SkriptPrompter::Art::Oeffnen);
    QCOMPARE(t_->prompter.Protokoll().first().text, QStringLiteral("Spieltag öffnen"));

    const struct {
      int spiel;
      const char* paarung;
      const char* zeit;
      const char* q1;
      const char* q0;
      const char* q2;
    } zeilen[] = {
        {1, "Dortmund - Frankfurt", "Fr 20:30", "51,80", "25,40", "22,80"},
        {2, "Bayern München - Mainz", "Sa 15:30", "78,60", "13,10", "8,30"},
        {7, "RB Leipzig - M'gladbach", "Sa 18:30", "63,40", "20,90", "15,70"},
        {12, "Hertha BSC - K'lautern", "So 13:30", "54,00", "25,10", "20,90"},
        {13, "Karlsruhe - Schalke 04", "So 13:30", "44,20", "26,60", "29,20"},
    };
    for (const auto& z : zeilen) {
      QCOMPARE(f_->PPaarung(z.spiel)->text(), QString::fromUtf8(z.paarung));
      QCOMPARE(f_->PZeit(z.spiel)->text(), QString::fromLatin1(z.zeit));
      // A coming match day shows its kick-off time on a pale yellow background; scores use another
      // colour.
      QCOMPARE(f_->PZeit(z.spiel)->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xEC));
      QCOMPARE(f_->PQuote(z.spiel, 1)->text(), QString::fromLatin1(z.q1));
      QCOMPARE(f_->PQuote(z.spiel, 2)->text(), QString::fromLatin1(z.q0));
      QCOMPARE(f_->PQuote(z.spiel, 3)->text(), QString::fromLatin1(z.q2));
    }
    for (int a = 1; a <= 13; ++a) QVERIFY(!f_->PPaarung(a)->text().isEmpty());
    QCOMPARE(f_->LTag()->text(), QStringLiteral("16.03.2024"));

    // Class colours: the favourite of match 1 in class 1, the 8,30 % of match 2 is class 4 in
    // the file and shown, counted and kept as class 3.
    QCOMPARE(f_->PQuote(1, 1)->palette().color(QPalette::Window), AlsQColor(rw::core::defABCCol[1]));
    QCOMPARE(f_->PQuote(1, 1)->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(f_->PQuote(1, 2)->palette().color(QPalette::Window), AlsQColor(rw::core::defABCCol[2]));
    QCOMPARE(f_->PQuote(2, 3)->palette().color(QPalette::Window), AlsQColor(rw::core::defABCCol[3]));
    QCOMPARE(f_->PQuote(2, 3)->palette().color(QPalette::WindowText), QColor(Qt::black));
    rw::TippZustand& st = t_->app->State().tippen;
    // The file's class 4 is stored as 3 in tendnum, and the class-3 bit mask holds the code of
    // match 2, sign 3.
    QCOMPARE(int{st.SpieltagTipp.tendnum[2][3]}, 3);
    QVERIFY(st.TendM[3] & rw::core::CodeBit(rw::core::Code(2, 3)));
    QVERIFY(st.mitSpieltag);
    QVERIFY(!st.amEinlesen);
    QCOMPARE(QString::fromStdString(st.eingelesenerSpTag), Beispiel("Beispiel-Spieltag.sptag"));
    // The path is kept in the ini so that the next start can read the same match day again.
    QCOMPARE(Ini(QStringLiteral("BeimStartEinlesen/Spieltag")), Beispiel("Beispiel-Spieltag.sptag"));

    QCOMPARE(QString::fromStdString(g.Cells(14, 1)), QStringLiteral("196,4"));
    QCOMPARE(QString::fromStdString(g.Cells(14, 2)), QStringLiteral("197,0"));  // 35,5 % instead of 35,4 % in match 4
    // One quota-factor entry is kept for each of the two grid rows.
    QCOMPARE(st.QF.QFarr.size(), std::size_t{2});

    // The 13 match lines: frame i at top 8 + (i - 1) * (height + 4), the panel 13 heights + 64.
    const auto* panel = f_->findChild<QFrame*>(QStringLiteral("PSpiele"));
    for (int i = 1; i <= 13; ++i) {
      auto* fr = panel->findChild<QFrame*>(QStringLiteral("frGame%1").arg(i));
      QVERIFY(fr);
      // For example, frame 3 of height h must start at top 8 + 2·(h + 4). The panel height is
      // compared on every pass, although it is the same each time.
      QCOMPARE(fr->geometry().topLeft(), QPoint(2, 8 + (i - 1) * (fr->height() + 4)));
      QCOMPARE(panel->height(), 13 * fr->height() + 64);
    }
    // Reading the match day opened no further dialog beyond the single file choice.
    QVERIFY(t_->prompter.Protokoll().size() == 1);
  }

  void playedMatchDayShowsScores() {
    Starten();
    // A played match day is read without a dialog. Its time labels show scores in bold at 9 points
    // on a pale cyan background.
    f_->TippSpieltagEinlesen(Beispiel("Beispiel-Spieltag-Ergebnisse.sptag"));
    QCOMPARE(f_->PZeit(1)->text(), QStringLiteral("3 : 1"));
    QVERIFY(f_->PZeit(1)->font().bold());
    QCOMPARE(f_->PZeit(1)->font().pointSize(), 9);
    QCOMPARE(f_->PZeit(1)->palette().color(QPalette::Window), QColor(0xEC, 0xFF, 0xFF));
    QCOMPARE(f_->PZeit(12)->text(), QStringLiteral("- : -"));  // not played, sign drawn by lot

    // Reading the coming match day again gives the kick-off look back.
    f_->TippSpieltagEinlesen(Beispiel("Beispiel-Spieltag.sptag"));
    QCOMPARE(f_->PZeit(1)->text(), QStringLiteral("Fr 20:30"));
    QVERIFY(!f_->PZeit(1)->font().bold());
    QCOMPARE(f_->PZeit(1)->font().pointSize(), 8);
  }

  void unreadableMatchDayChangesNothing() {
    Starten();
    f_->TippSpieltagEinlesen(Beispiel("Beispiel-Spieltag.sptag"));
    const rw::matchday::TSpieltag vorher = t_->app->State().tippen.SpieltagTipp;
    const QString kurz = t_->Pfad(QStringLiteral("Spieltage/kurz.sptag"));
    // The file holds the first 1647 bytes of the sample, one byte fewer than the reader expects
    // according to the message.
    Schreiben(kurz, Lesen(Beispiel("Beispiel-Spieltag.sptag")).left(1647));

    t_->prompter.DateiAntwort(Wahl(kurz));
    Druecken("BSpTag");
    QCOMPARE(t_->prompter.Protokoll().size(), 2);
    QCOMPARE(t_->prompter.Protokoll().last().art, SkriptPrompter::Art::Fehler);
    QCOMPARE(t_->prompter.LetzterText(),
             QStringLiteral("Der Spieltag \"%1\" kann nicht gelesen werden. Die Datei ist zu kurz für einen Spieltag "
                            "(1648 Bytes erwartet, 1647 gefunden).")
                 .arg(kurz));
    // A failed read leaves the match-day state, the labels and the remembered path in the ini
    // exactly as they were.
    QVERIFY(t_->app->State().tippen.SpieltagTipp == vorher);
    QCOMPARE(f_->PPaarung(1)->text(), QStringLiteral("Dortmund - Frankfurt"));
    QCOMPARE(f_->LTag()->text(), QStringLiteral("16.03.2024"));
    QCOMPARE(Ini(QStringLiteral("BeimStartEinlesen/Spieltag")), Beispiel("Beispiel-Spieltag.sptag"));
  }

  void rememberedMatchDayIsReadAtStartOrReportedOnce() {
    // There are three runs. The first reads the file and remembers it. The second start reads it
    // again without any dialog. The third start, after the file has been removed, reports the loss
    // once and goes on.
    QVERIFY(QDir().mkpath(t_->Pfad(QStringLiteral("Spieltage"))));
    const QString datei = t_->Pfad(QStringLiteral("Spieltage/16.03.2024.sptag"));
    QVERIFY(QFile::copy(Beispiel("Beispiel-Spieltag.sptag"), datei));
    Starten();
    f_->TippSpieltagEinlesen(datei);
    t_->Beenden();

    Starten();
    QCOMPARE(f_->LTag()->text(), QStringLiteral("16.03.2024"));
    QCOMPARE(f_->PPaarung(13)->text(), QStringLiteral("Karlsruhe - Schalke 04"));
    QVERIFY(t_->app->State().tippen.mitSpieltag);
    QVERIFY(t_->prompter.Protokoll().isEmpty());
    t_->Beenden();

    QVERIFY(QFile::remove(datei));
    Starten();
    QCOMPARE(t_->prompter.Protokoll().size(), 1);
    QCOMPARE(t_->prompter.Protokoll().first().art, SkriptPrompter::Art::Fehler);
    QCOMPARE(t_->prompter.LetzterText(),
             QStringLiteral("Der zuletzt eingelesene Spieltag kann nicht wieder eingelesen werden.\r\r"
                            "Die Datei \"%1\" gibt es nicht.")
                 .arg(datei));
    // After the failure no match day counts as read, and the date label is empty.
    QVERIFY(!t_->app->State().tippen.mitSpieltag);
    QCOMPARE(f_->LTag()->text(), QString());
    QVERIFY(t_->app->ExistiertFenster(QStringLiteral("FLive")));  // start-up went on
  }

  void tickingOnTheSlip() {
    Starten();
    // The counters read bankers, two-ways, three-ways and rows. A fresh slip shows 0 everywhere.
    QCOMPARE(Zaehler(), (QStringList{"0", "0", "0", "0"}));
    QCOMPARE(Voll(), QStringLiteral("x Tippreihen als Voll-System generieren"));
    QSignalSpy bewertet(f_, &TFTippen::StrukturBewertet);

    Klick(Kasten(1, 1));
    QVERIFY(Sichtbar(1, 1));
    // Once anything is ticked, the unticked matches count as bankers: 13 bankers give 1 row.
    QCOMPARE(Zaehler(), (QStringList{"13", "0", "0", "1"}));
    Klick(Kasten(1, 2));
    // A second sign in match 1 makes a two-way, shown by marker 4: 12 bankers and 1 two-way give 2
    // rows.
    QVERIFY(Sichtbar(1, 4) && !Sichtbar(1, 5));
    QCOMPARE(Zaehler(), (QStringList{"12", "1", "0", "2"}));
    Klick(Kasten(1, 3));
    // A third sign makes a three-way: marker 5 replaces marker 4, and 3 rows result.
    QVERIFY(!Sichtbar(1, 4) && Sichtbar(1, 5));
    QCOMPARE(Zaehler(), (QStringList{"12", "0", "1", "3"}));
    QCOMPARE(Voll(), QStringLiteral("3 Tippreihen als Voll-System generieren"));
    QCOMPARE(bewertet.size(), 3);
    // The signal carries the counts of bankers, two-ways and three-ways, once per changing click.
    QCOMPARE(bewertet.last(), (QList<QVariant>{12, 0, 1}));

    // A click on a shown mark unticks it.
    Klick(Kasten(1, 2));
    QVERIFY(!Sichtbar(1, 2) && Sichtbar(1, 4));
    QCOMPARE(Zaehler(), (QStringList{"12", "1", "0", "2"}));

    // Marker columns: a shown marker takes the click silently, an empty one explains itself.
    Klick(Kasten(1, 4));
    // The click on a shown marker hits the marker widget, which neither unticks nor asks anything.
    QVERIFY(t_->prompter.Protokoll().isEmpty());
    QVERIFY(Sichtbar(1, 4));
    Klick(Kasten(6, 5));
    QCOMPARE(t_->prompter.Protokoll().size(), 1);
    QCOMPARE(t_->prompter.Protokoll().first().art, SkriptPrompter::Art::Info);
    QCOMPARE(t_->prompter.LetzterText(), QStringLiteral("Diese \"X\" werden automatisch gesetzt und gelöscht"));

    // Between the signs and the markers, and below the last match: nothing.
    Klick(QPoint(100, Kasten(3, 1).y()));
    Klick(QPoint(Kasten(13, 1).x(), 340));
    QCOMPARE(t_->prompter.Protokoll().size(), 1);
    QCOMPARE(bewertet.size(), 4);

    // Everything unticked again: 13 bankers of a full system of one row.
    Klick(Kasten(1, 1));
    Klick(Kasten(1, 3));
    for (int j = 1; j <= 5; ++j) QVERIFY(!Sichtbar(1, j));
    // Unticking everything returns to 13 bankers and 1 row; only the clear button brings the
    // counters back to 0.
    QCOMPARE(Zaehler(), (QStringList{"13", "0", "0", "1"}));
    QVERIFY(!f_->Struktur().allesGekr());
  }

  void quickButtonsAndClearing() {
    Starten();
    Druecken("B13DW");
    // 13 three-ways give 3^13 = 1,594,323 rows, shown with dots as thousands separators.
    QCOMPARE(Zaehler(), (QStringList{"0", "0", "13", "1.594.323"}));
    QCOMPARE(Voll(), QStringLiteral("1.594.323 Tippreihen als Voll-System generieren"));
    for (int i = 1; i <= 13; ++i) QVERIFY(Sichtbar(i, 1) && Sichtbar(i, 2) && Sichtbar(i, 3) && Sichtbar(i, 5));
    QVERIFY(f_->Struktur().allesGekr());
    Druecken("B13ZW");
    // 13 two-ways give 2^13 = 8,192 rows. Match 13 then shows marker 4 instead of marker 5.
    QCOMPARE(Zaehler(), (QStringList{"0", "13", "0", "8.192"}));
    QVERIFY(!Sichtbar(13, 3) && Sichtbar(13, 4) && !Sichtbar(13, 5));
    Druecken("B13B");
    QCOMPARE(Zaehler(), (QStringList{"13", "0", "0", "1"}));

    Druecken("BKreuzeDel");
    for (int i = 1; i <= 13; ++i)
      for (int j = 1; j <= 5; ++j) QVERIFY(!Sichtbar(i, j));
    // Clearing hides every sign and marker and resets the counters to 0 and the full-system label
    // to "x".
    QCOMPARE(Zaehler(), (QStringList{"0", "0", "0", "0"}));
    QCOMPARE(Voll(), QStringLiteral("x Tippreihen als Voll-System generieren"));
    QVERIFY(!f_->Struktur().allesGekr());
  }

  void loadingAsksOnlyWhenTheCountersShowAStructure() {
    Starten();
    const QString frage =
        QStringLiteral("Die vorhandene Tippstruktur wird überschrieben.\r\rSoll trotzdem fortgefahren werden?");
    // Fresh: the counters read 0, no question.
    t_->prompter.DateiAntwort(Wahl(Beispiel("Beispiel-Struktur.strk")));
    Druecken("BOpen2");
    QCOMPARE(t_->prompter.Protokoll().size(), 1);
    QCOMPARE(t_->prompter.Protokoll().first().text, QStringLiteral("Tippstruktur öffnen"));
    QCOMPARE(Text("LDatei2"), QStringLiteral("Beispiel-Struktur.strk"));
    // The sample structure has 6 bankers, 4 two-ways and 3 three-ways: 2^4 · 3^3 = 16 · 27 = 432
    // rows.
    QCOMPARE(Zaehler(), (QStringList{"6", "4", "3", "432"}));
    QVERIFY(Sichtbar(3, 1) && Sichtbar(3, 2) && Sichtbar(3, 3) && Sichtbar(3, 5) && !Sichtbar(2, 2));
    QVERIFY(f_->Struktur().allesGekr());

    // "Nein": no dialog, nothing changed.
    t_->prompter.Leeren();
    // With "Nein" the question is the only dialog; no file dialog follows.
    t_->prompter.FrageAntwort(false);
    Druecken("BOpen2");
    QCOMPARE(t_->prompter.Texte(), QStringList{frage});
    QCOMPARE(Zaehler(), (QStringList{"6", "4", "3", "432"}));

    // After clearing no question; after a tick and its untick (PAnz reads 1) the question again.
    Druecken("BKreuzeDel");
    t_->prompter.Leeren();
    // After clearing, the counters read 0, so the open dialog comes straight away.
    Druecken("BOpen2");
    QCOMPARE(t_->prompter.Protokoll().size(), 1);
    QCOMPARE(t_->prompter.Protokoll().first().art, SkriptPrompter::Art::Oeffnen);
    Klick(Kasten(5, 2));
    Klick(Kasten(5, 2));
    // A tick and its untick leave 13 bankers of one row. Because PAnz reads 1 rather than 0, the
    // overwrite question is asked again.
    QCOMPARE(Text("PAnz"), QStringLiteral("1"));
    t_->prompter.Leeren();
    Druecken("BOpen2");
    QCOMPARE(t_->prompter.Texte(), QStringList{frage});
  }

  void savedStructuresKeepReservedFieldsAndShortFilesAreRefused() {
    Starten();
    const QString ordner = t_->Pfad(QStringLiteral("Tippstrukturen/"));
    // A structure of an earlier version: match 13 without a tick, reserved fields in use.
    QByteArray alt(92, '\0');
    for (int i = 0; i < 12; ++i) alt[5 * i] = 1;
    alt[1] = 1;            // x[1][2]
    alt[5 * 2 + 3] = 1;    // x[3][4], a stored marker
    alt[68] = 5;           // b
    alt[72] = char(0xFF);  // z = -1
    alt[73] = char(0xFF);
    alt[74] = char(0xFF);
    alt[75] = char(0xFF);
    alt[76] = 3;  // d
    alt[80] = 3;  // t = "Köl", followed by a leftover byte
    alt[81] = 'K';
    alt[82] = char(0xF6);
    alt[83] = 'l';
    alt[84] = 'n';
    Schreiben(ordner + QStringLiteral("alt.strk"), alt);
    f_->StrukturLaden(ordner + QStringLiteral("alt.strk"));
    QVERIFY(!f_->Struktur().allesGekr());
    // The loaded structure shows match 1 as a two-way and match 13 without a sign: 12 bankers, 1
    // two-way and 2 rows, incomplete.
    QCOMPARE(Zaehler(), (QStringList{"12", "1", "0", "2"}));

    // Incomplete: saved only after "Ja"; the dialog does not ask again before replacing.
    const QString frage =
        QStringLiteral("Die Tippstruktur ist unvollständig.\r\rSoll sie trotzdem gespeichert werden?");
    t_->prompter.FrageAntwort(false);
    Druecken("BSave2");
    QCOMPARE(t_->prompter.Texte(), QStringList{frage});
    t_->prompter.Leeren();
    t_->prompter.FrageAntwort(true);
    // The chosen name has no extension; saving adds .strk, as LDatei2 and the read-back show.
    t_->prompter.DateiAntwort(Wahl(ordner + QStringLiteral("kopie")));
    Druecken("BSave2");
    QCOMPARE(t_->prompter.Texte(), (QStringList{frage, QStringLiteral("Tippstruktur speichern")}));
    QCOMPARE(Lesen(ordner + QStringLiteral("kopie.strk")), alt);  // written back unchanged
    QCOMPARE(Text("LDatei2"), QStringLiteral("kopie.strk"));
    // Only alt.strk and kopie.strk are in the folder, so saving leaves no extra file behind.
    QCOMPARE(QDir(ordner).entryList(QDir::Files).size(), 2);  // no temporary left behind

    // A tick more, saved over the copy: only that byte changes.
    Klick(Kasten(13, 3));
    // Ticking match 13 completes the structure, so saving over the copy asks nothing.
    QVERIFY(f_->Struktur().allesGekr());
    t_->prompter.Leeren();
    t_->prompter.DateiAntwort(Wahl(ordner + QStringLiteral("kopie.strk")));
    Druecken("BSave2");
    QCOMPARE(t_->prompter.Protokoll().size(), 1);  // complete: no question
    QByteArray erwartet = alt;
    // Match 13, box 3 sits at offset 5·12 + 2 = 62, since each match takes five bytes.
    erwartet[5 * 12 + 2] = 1;
    QCOMPARE(Lesen(ordner + QStringLiteral("kopie.strk")), erwartet);

    // An incomplete structure loads as incomplete.
    f_->StrukturLaden(ordner + QStringLiteral("alt.strk"));
    QVERIFY(!f_->Struktur().allesGekr());

    // Too short: an error, the slip and its file name as they were.
    Schreiben(ordner + QStringLiteral("kurz.strk"), alt.left(91));
    t_->prompter.Leeren();
    t_->prompter.FrageAntwort(true);
    t_->prompter.DateiAntwort(Wahl(ordner + QStringLiteral("kurz.strk")));
    Druecken("BOpen2");
    // There are three entries: the overwrite question (the slip shows a structure), the open
    // dialog and the error.
    QCOMPARE(t_->prompter.Protokoll().size(), 3);
    QCOMPARE(t_->prompter.Protokoll().last().art, SkriptPrompter::Art::Fehler);
    QCOMPARE(t_->prompter.LetzterText(),
             QStringLiteral("Die Tippstruktur \"%1kurz.strk\" kann nicht gelesen werden. Die Datei ist zu kurz für "
                            "eine Tippstruktur (92 Bytes erwartet, 91 gefunden).")
                 .arg(ordner));
    // The failed load keeps alt.strk, the last file that loaded, as the shown name.
    QCOMPARE(Text("LDatei2"), QStringLiteral("alt.strk"));
    QCOMPARE(Zaehler(), (QStringList{"12", "1", "0", "2"}));
    QVERIFY(Sichtbar(1, 1) && Sichtbar(1, 2) && Sichtbar(1, 4));
  }

  void fontButtonsAndSettingsAcrossRuns() {
    Starten();
    // No settings file yet: font size 8, slip size as the form has it (2: 10 rows).
    QCOMPARE(f_->fontx(), 8);
    // The spin value and the row count shown differ: here 1→8, 2→10, 3→12 and 4→14 rows, that is 6
    // + 2·value.
    QCOMPARE(f_->spTipps()->value(), 2);
    QCOMPARE(f_->spTipps()->text(), QStringLiteral("10"));
    auto* groesser = f_->findChild<QToolButton*>(QStringLiteral("BFontBigger"));
    auto* kleiner = f_->findChild<QToolButton*>(QStringLiteral("BFontSmaller"));
    // Six clicks end at 12, the upper end; there the bigger button disables itself.
    for (int i = 0; i < 6; ++i) QTest::mouseClick(groesser, Qt::LeftButton);
    QCOMPARE(f_->fontx(), 12);
    QVERIFY(!groesser->isEnabled() && kleiner->isEnabled());
    // Calling the slot directly bypasses the disabled button, yet the size stays at 12.
    f_->BFontBiggerClick();  // beyond the end: nothing
    QCOMPARE(f_->fontx(), 12);
    QCOMPARE(f_->PPaarung(1)->font().pointSize(), 12);
    QCOMPARE(f_->PQuote(13, 3)->font().pointSize(), 12);
    QCOMPARE(f_->PZeit(7)->font().pointSize(), 12);
    // Eight calls end at 6, the lower end, where the smaller button disables itself.
    for (int i = 0; i < 8; ++i) f_->BFontSmallerClick();
    QCOMPARE(f_->fontx(), 6);
    QVERIFY(groesser->isEnabled() && !kleiner->isEnabled());
    QCOMPARE(f_->PPaarung(1)->font().pointSize(), 6);

    f_->spTipps()->setValue(4);
    QCOMPARE(f_->spTipps()->text(), QStringLiteral("14"));
    // Closing the window writes the font size and slip size to the ini.
    f_->close();
    QCOMPARE(Ini(QStringLiteral("Tippen/Fontsize")), QStringLiteral("6"));
    QCOMPARE(Ini(QStringLiteral("TippsPro/Anzahl")), QStringLiteral("4"));
    t_->Beenden();

    Starten();
    QCOMPARE(f_->fontx(), 6);
    QCOMPARE(f_->PQuote(1, 1)->font().pointSize(), 6);
    QCOMPARE(f_->spTipps()->text(), QStringLiteral("14"));
    // The restored size of 6 is the lower end, so the smaller button starts disabled.
    QVERIFY(!f_->findChild<QToolButton*>(QStringLiteral("BFontSmaller"))->isEnabled());
    t_->Beenden();

    // A settings file without the keys: 3 rows steps (12 rows); a size out of range is clamped.
    {
      // The block scope makes QSettings write to disk before the next start reads the file.
      QSettings ini(t_->Pfad(QStringLiteral("Einstellungen/optionen.ini")), QSettings::IniFormat);
      ini.remove(QStringLiteral("TippsPro"));
      ini.setValue(QStringLiteral("Tippen/Fontsize"), 40);
    }
    Starten();
    QCOMPARE(f_->spTipps()->value(), 3);
    QCOMPARE(f_->spTipps()->text(), QStringLiteral("12"));
    // A stored size of 40 is clamped to the upper end, 12.
    QCOMPARE(f_->fontx(), 12);
  }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TippenFensterTest)
#include "tippen_fenster_test.moc"
