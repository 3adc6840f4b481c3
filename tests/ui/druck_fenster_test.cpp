// The print window: the slip-format editor (auto-fill, undo, saving and reading formats) and
// printing tip rows onto slips, one job per slip, with the confirmation after each.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "print/ausdruck.h"
#include "state/app_state.h"
#include "test_anwendung.h"
#include "ui/optionen.h"
#include "ui/windows/tf_druck.h"

using namespace rw::ui;

class DruckFensterTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TestAnwendung> t_;
  TFDruck* f_ = nullptr;

  // spiel is 1-based and becomes table row spiel − 1, while spalte is used as given. This reads
  // the Gxy table inside the frame xyFeld<feld>.
  QString Zelle(int feld, int spiel, int spalte) const {
    auto* rahmen = f_->findChild<QWidget*>(QStringLiteral("xyFeld%1").arg(feld));
    auto* g = rahmen->findChild<QTableWidget*>(QStringLiteral("Gxy"));
    return g->item(spiel - 1, spalte)->text();
  }
  QLineEdit* Edit(const char* name) const { return f_->findChild<QLineEdit*>(QString::fromLatin1(name)); }
  QPushButton* Knopf(const char* name) const {
    // Buttons that sit directly in an xyFeld frame are skipped, so a name used there too resolves
    // to the window's own button. Returns null if none is left.
    const auto alle = f_->findChildren<QPushButton*>(QString::fromLatin1(name));
    for (QPushButton* b : alle)
      if (b->parentWidget()->objectName().startsWith(QStringLiteral("xyFeld")) == false) return b;
    return nullptr;
  }
  QString Label(const char* name) const { return f_->findChild<QLabel*>(QString::fromLatin1(name))->text(); }

  void ReihenDatei(const QString& pfad, int n) {
    QFile d(pfad);
    QVERIFY(d.open(QIODevice::WriteOnly));
    for (int i = 0; i < n; ++i) {
      QStringList z;
      // Row i gives match m the sign (i + m) % 3, written as a Latin-1 line ending in CRLF.
      for (int m = 0; m < 13; ++m) z << QString::number((i + m) % 3);
      d.write((z.join(QLatin1Char(',')) + QStringLiteral("\r\n")).toLatin1());
    }
  }

 private slots:
  void init() {
    t_ = std::make_unique<TestAnwendung>();
    t_->Starten();
    t_->app->Zeigen(FensterId::Druck);
    f_ = qobject_cast<TFDruck*>(t_->app->Fenster(FensterId::Druck));
    QVERIFY(f_);
  }
  void cleanup() {
    f_ = nullptr;
    t_.reset();
  }

  void AutoFillAndUndo() {
    QCOMPARE(Zelle(3, 1, 1), QStringLiteral("600"));
    // Undo stays disabled until a fill or a delete happens, and its text names the action it
    // undoes.
    QVERIFY(!Knopf("BUndo")->isEnabled());
    Knopf("BAutoFill")->click();
    QVERIFY(t_->prompter.Protokoll().isEmpty());
    QCOMPARE(Zelle(3, 13, 1), QStringLiteral("600"));
    QCOMPARE(Zelle(3, 13, 2), QStringLiteral("680"));  // 200 + 12 · 480/12
    QCOMPARE(t_->app->State().druck.Ausdruck.Kreuz[3][13][3][rw::print::kX], 600 + 76);
    QVERIFY(Knopf("BUndo")->isEnabled());
    QCOMPARE(Knopf("BUndo")->text(), QStringLiteral("Ausfüllen rückgängig"));

    Knopf("BDel")->click();
    QCOMPARE(Zelle(3, 1, 1), QString());
    QCOMPARE(Knopf("BUndo")->text(), QStringLiteral("Löschen rückgängig"));
    Knopf("BUndo")->click();
    QCOMPARE(Zelle(3, 13, 2), QStringLiteral("680"));
    QVERIFY(!Knopf("BUndo")->isEnabled());

    // A vertical spacing of 300 makes the auto-fill ask about the C value. Answering No must end
    // with that message.
    Edit("eAbstandv")->setText(QStringLiteral("300"));
    t_->prompter.FrageAntwort(Antwort::Nein);
    Knopf("BAutoFill")->click();
    QVERIFY(t_->prompter.LetzterText().startsWith(QStringLiteral("Der C-Wert")));
  }

  void SaveReadAndPrint() {
    const QString format = t_->Pfad(QStringLiteral("schein.ttadr"));
    // With the horizontal spacing emptied, the save still writes a 3840-byte format, and Abstandh
    // reads back as 76.
    Edit("eAbstandh")->setText(QString());
    Edit("ENrx")->setText(QStringLiteral("1800"));
    Edit("ENry")->setText(QStringLiteral("100"));
    t_->prompter.DateiAntwort({{format}, 1});
    Knopf("Bsave")->click();
    QVERIFY(t_->prompter.LetzterText().startsWith(QStringLiteral("Bitte geben Sie als B-Wert")));
    const QByteArray bytes = Lesen(format);
    QCOMPARE(bytes.size(), 3840);
    const auto a = rw::print::TAusdruck::Lesen(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())));
    QCOMPARE(a.Abstandh, 76);
    QCOMPARE(a.ScheinNr[rw::print::kX], 1800);
    QCOMPARE(Label("LDatei"), QStringLiteral("Gespeichert: schein.ttadr"));
    // The saved path is stored in the options under Druck/Formatdatei.
    QCOMPARE(t_->app->K().optionen.LeseText(QStringLiteral("Druck"), QStringLiteral("Formatdatei")), format);

    const QString reihen = t_->Pfad(QStringLiteral("reihen.txt"));
    ReihenDatei(reihen, 25);
    t_->prompter.DateiAntwort({{reihen}, 1});
    Knopf("BOpen1")->click();
    // Loading 25 rows sets EEnde to 25 and shows 3 in LAnzTs.
    QCOMPARE(Edit("EEnde")->text(), QStringLiteral("25"));
    QCOMPARE(Label("LAnzTs"), QStringLiteral("3"));
    QCOMPARE(Knopf("BAusdruck")->text(), QStringLiteral("Scheine ausdrucken"));

    // Saving alone is not reading: printing needs a format file read.
    t_->prompter.Leeren();
    int jobs = 0;
    // The lambda sends output to a PDF file instead of a printer dialog and counts how often a
    // printer is chosen.
    f_->DruckerWaehlen = [&](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(t_->Pfad(QStringLiteral("druck.pdf")));
      ++jobs;
      return true;
    };
    Knopf("BAusdruck")->click();
    QVERIFY(t_->prompter.LetzterText().startsWith(QStringLiteral("Es wurde keine Datei mit den Scheinformaten")));
    QCOMPARE(jobs, 0);

    // Printing needs a format that has been read. Saving it earlier did not count, as the refusal
    // above shows.
    QVERIFY(f_->FormatEinlesen(format));
    QCOMPARE(Label("LDatei"), QStringLiteral("Geöffnet: schein.ttadr"));
    // A start beyond the end is refused before any printing begins.
    Edit("EStart")->setText(QStringLiteral("9"));
    Edit("EEnde")->setText(QStringLiteral("8"));
    t_->prompter.Leeren();
    Knopf("BAusdruck")->click();
    QCOMPARE(t_->prompter.LetzterText(),
             QStringLiteral("Bitte prüfen Sie Start und Ende des Tippreihen-Ausdrucks.\r\rIch breche ab."));

    Edit("EStart")->setText(QStringLiteral("0"));
    Edit("EEnde")->setText(QStringLiteral("25"));
    t_->prompter.Leeren();
    // The answers are used in order, one per question after a slip: Yes, Yes, No, then Yes for the
    // repeated slip, which makes four questions. A start of 0 is shown as 1 afterwards.
    for (Antwort a : {Antwort::Ja, Antwort::Ja, Antwort::Nein, Antwort::Ja}) t_->prompter.FrageAntwort(a);
    Knopf("BAusdruck")->click();
    QCOMPARE(Edit("EStart")->text(), QStringLiteral("1"));
    QCOMPARE(jobs, 1);                             // one printer chosen for the run
    QCOMPARE(t_->prompter.Protokoll().size(), 4);  // the last slip printed twice
    QVERIFY(t_->prompter.LetzterText().startsWith(QStringLiteral("War der Ausdruck in Ordnung?")));
    QVERIFY(QFileInfo(t_->Pfad(QStringLiteral("druck.pdf"))).size() > 0);
    QVERIFY(!Knopf("BStop")->isEnabled());

    // Without the confirmation nothing is asked.
    f_->findChild<QCheckBox*>(QStringLiteral("cbFragen"))->setChecked(false);
    t_->prompter.Leeren();
    Knopf("BAusdruck")->click();
    QVERIFY(t_->prompter.Protokoll().isEmpty());
  }

  void NothingToPrint() {
    // No rows have been loaded in this test, so the print is refused at once.
    Knopf("BAusdruck")->click();
    QCOMPARE(t_->prompter.LetzterText(), QStringLiteral("Es gibt nichts zu drucken, ich breche ab."));
  }
};

QTEST_MAIN(DruckFensterTest)
#include "druck_fenster_test.moc"
