// Screenshots and the tip picture: the capture routines' geometry and watermark, the screenshot
// window's saving as progressive JPEG, the camera buttons, and the tip picture's counts.
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

#include "core/day_count.h"
#include "core/file_io.h"
#include "matchday/spieltag.h"
#include "state/app_state.h"
#include "test_anwendung.h"
#include "ui/grid_view.h"
#include "ui/optionen.h"
#include "ui/panel_foto.h"
#include "ui/windows/tf_abbild.h"
#include "ui/windows/tf_main.h"
#include "ui/windows/tf_tippen.h"
#include "ui/windows/tf_zeigen.h"

using namespace rw::ui;

namespace {

// The start-of-frame marker of a progressive JPEG, SOF2.
bool Progressiv(const QByteArray& b) { return b.contains(QByteArray("\xFF\xC2", 2)); }

// Reddish pixels of the watermark in a rectangle of the picture (JPEG blurs the thin red text).
int RotePixel(const QImage& bild, const QRect& r) {
  // Both loops use top()..bottom() and left()..right(), which are inclusive, so QRect(395, 70,
  // 105, 20) covers x 395..499 and y 70..89, reaching the last column of a 500-wide picture.
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QColor c = bild.pixelColor(x, y);
      // The bool adds 0 or 1. The red channel must beat both green and blue by more than 60: (220,
      // 100, 100) counts, while the panels' grey (200, 200, 200) and white count nothing.
      n += c.red() > c.green() + 60 && c.red() > c.blue() + 60;
    }
  return n;
}

// Only visible TFAbbild top-level windows are collected. The names are sorted so that a comparison
// does not depend on the order in which QApplication returns its windows.
QStringList Abbildfenster() {
  QStringList namen;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<TFAbbild*>(w) && w->isVisible()) namen << w->objectName();
  namen.sort();
  return namen;
}

}  // namespace

// init builds a fresh TestAnwendung for every test and cleanup destroys it, and the tests expect
// the window names FAbbild1, FAbbild2, … to start again from 1 in each test.
class AbbildFensterTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TestAnwendung> t_;

  Kontext& K() { return t_->app->K(); }
  template <typename T>
  static T* Kind(QWidget* w, const char* name) {
    // findChild searches the whole subtree by object name. A missing name stops the whole run with
    // qFatal instead of handing a null pointer to the next call.
    T* k = w->findChild<T*>(QString::fromLatin1(name));
    if (!k) qFatal("kein %s", name);
    return k;
  }
  // A grey panel of the given size inside a shown window.
  QWidget* Panel(int b, int h) {
    // The outer window is 20 pixels larger each way than the panel at its origin and deletes
    // itself when closed. Only the inner panel is returned, and the window is kept in panels_ for
    // PanelsWeg.
    auto* fenster = new QWidget;
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    auto* p = new QWidget(fenster);
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    // This grey is read back inside the pictures, for example (10, 100) in
    // narrowPanelsCutsAndGrids. It has no reddish pixel, so RotePixel counts only the watermark.
    pal.setColor(QPalette::Window, QColor(200, 200, 200));
    p->setPalette(pal);
    p->setGeometry(0, 0, b, h);
    fenster->resize(b + 20, h + 20);
    fenster->show();
    panels_.push_back(fenster);
    return p;
  }
  // QPointer turns null when a window has already been deleted, so PanelsWeg deletes a null
  // pointer for it, which does nothing.
  std::vector<QPointer<QWidget>> panels_;

  // The test's panels go first: the screenshot windows belong to them and to the program.
  void PanelsWeg() {
    for (auto& p : panels_) delete p.data();
    panels_.clear();
  }

 private slots:
  // Each test starts the application here, and the temporary home must exist before it does.
  // savingAsProgressiveJpeg stops and starts the application again in the middle of the test.
  void init() {
    t_ = std::make_unique<TestAnwendung>();
    QVERIFY(t_->home.isValid());
    t_->Starten();
  }
  void cleanup() {
    PanelsWeg();
    // The application is destroyed only after PanelsWeg has removed the test's panels.
    t_.reset();
  }

  // The window is 80 pixels taller than the 500×300 picture (380 against 300), while Image1 keeps
  // the panel size. At this width the close button is 95 wide and PQual and LScreen are shown.
  void panelPictureSizeWatermarkAndWindows() {
    QWidget* p = Panel(500, 300);
    TFAbbild* f = PanelFoto(K(), p, QStringLiteral("Gewinne"), 0, 230);
    QCOMPARE(f->objectName(), QStringLiteral("FAbbild1"));
    QCOMPARE(f->windowTitle(), QStringLiteral("Gewinne"));
    QCOMPARE(f->Bild().size(), QSize(500, 300));
    QCOMPARE(f->size(), QSize(500, 380));
    QCOMPARE(Kind<QWidget>(f, "Image1")->size(), QSize(500, 300));
    QCOMPARE(Kind<QToolButton>(f, "BClose")->width(), 95);
    QVERIFY(Kind<QWidget>(f, "PQual")->isVisible());
    QVERIFY(Kind<QWidget>(f, "LScreen")->isVisible());
    // The watermark: red text from (395, 70), nothing red elsewhere.
    QVERIFY(RotePixel(f->Bild(), QRect(395, 70, 105, 20)) > 20);
    // The two zero checks cover everything left of column 390 and the strip above row 68 in the
    // watermark columns, so only the watermark's rectangle may hold red.
    QCOMPARE(RotePixel(f->Bild(), QRect(0, 0, 390, 300)), 0);
    QCOMPARE(RotePixel(f->Bild(), QRect(395, 0, 105, 68)), 0);

    // A second click: a second window, both at the remembered position.
    TFAbbild* g = PanelFoto(K(), p, {}, 0, 230);
    QCOMPARE(Abbildfenster(), (QStringList{QStringLiteral("FAbbild1"), QStringLiteral("FAbbild2")}));
    QCOMPARE(g->windowTitle(), Programmtitel());
    QCOMPARE(g->pos(), f->pos());
    // Closing destroys one; the other stays.
    QPointer<TFAbbild> weg = f;
    f->close();
    QTRY_VERIFY(weg.isNull());
    QCOMPARE(Abbildfenster(), QStringList{QStringLiteral("FAbbild2")});
  }

  void narrowPanelsCutsAndGrids() {
    // At a width of 200 the window is as wide as the picture, the close button shrinks to 42, and
    // PQual and LScreen are hidden.
    TFAbbild* s = PanelFoto(K(), Panel(200, 100), {}, 0, 16);
    QCOMPARE(s->width(), 200);
    QCOMPARE(Kind<QToolButton>(s, "BClose")->width(), 42);
    QVERIFY(!Kind<QWidget>(s, "PQual")->isVisible());
    QVERIFY(!Kind<QWidget>(s, "LScreen")->isVisible());

    // A negative cut: a white strip below the panel holds the watermark.
    TFAbbild* n = PanelFoto(K(), Panel(300, 200), {}, -14, 13);
    // A cut of -14 adds 14 white rows: 200 + 14 = 214. Row 210 lies in the added strip and row 100
    // in the panel's grey.
    QCOMPARE(n->Bild().size(), QSize(300, 214));
    QCOMPARE(n->Bild().pixelColor(10, 210), QColor(Qt::white));
    QCOMPARE(n->Bild().pixelColor(10, 100), QColor(200, 200, 200));

    // The -1 widens the picture by one column, 260 + 1 = 261. The window adds the same 80 pixels
    // of height as in the first test: 60 + 80 = 140.
    TFAbbild* z = PanelFoto2(K(), Panel(260, 60), QStringLiteral("Quotenfaktor-Spanne"), -1, 100, 35);
    QCOMPARE(z->Bild().size(), QSize(261, 60));
    QCOMPARE(z->size(), QSize(261, 140));
    QVERIFY(!Kind<QWidget>(z, "PQual")->isVisible());
    QVERIFY(!Kind<QWidget>(z, "PQual2")->isVisible());

    // The system window's prize table without its note: a grid picture of 10 rows.
    auto* sys = static_cast<TFMain*>(t_->app->Fenster(FensterId::Main));
    sys->show();
    // The expected picture height depends on the view. With a vertical scroll bar visible the
    // picture is as tall as the view, otherwise it is 203 for these ten rows.
    sys->g3().SetRowCount(10);
    QVERIFY(sys->PHinweis()->isHidden());
    Kind<QToolButton>(sys, "bsSkinSpeedButton7")->click();
    QVERIFY2(t_->prompter.Protokoll().isEmpty(), qPrintable(t_->prompter.LetzterText()));
    TFAbbild* g = nullptr;
    // s, n and z took the names FAbbild1 to FAbbild3, so the grid picture is FAbbild4.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QStringLiteral("FAbbild4")) g = qobject_cast<TFAbbild*>(w);
    QVERIFY(g);
    const bool ganz = sys->g3View()->verticalScrollBar()->isVisible();
    QCOMPARE(g->Bild().height(), ganz ? sys->g3View()->height() : 203);
    QCOMPARE(g->Bild().width(), sys->g3View()->width());
    QCOMPARE(g->windowTitle(), Programmtitel());
    QVERIFY(!Kind<QWidget>(g, "PQual")->isVisible());
    // The capture button is still visible after the picture has been taken.
    QVERIFY(Kind<QToolButton>(sys, "bsSkinSpeedButton7")->isVisible());
  }

  void savingAsProgressiveJpeg() {
    // The window made at start-up holds no picture.
    auto* leer = static_cast<TFAbbild*>(t_->app->Fenster(FensterId::Abbild));
    Kind<QToolButton>(leer, "BSave")->click();
    QCOMPARE(t_->prompter.LetzterText(), QStringLiteral("Kein Bild im Speicher"));

    TFAbbild* f = PanelFoto(K(), Panel(320, 120), QStringLiteral("bild"), 0, 30);
    // Before anything is saved, fn0 is the ShotPfad folder from the state, and that folder must
    // already exist.
    QCOMPARE(f->fn0(), QString::fromStdString(t_->app->State().ordner.ShotPfad));
    QVERIFY(QDir(f->fn0()).exists());
    const QString ordner = t_->home.path() + QStringLiteral("/bilder");
    QVERIFY(QDir().mkpath(ordner));
    f->Slider1()->setValue(60);
    // The scripted answer picks a .png name. The checks below expect no .png file, only a .jpg
    // with the same base name, and two entries in the prompter's log.
    t_->prompter.DateiAntwort({{ordner + QStringLiteral("/bild.png")}, 1});
    Kind<QToolButton>(f, "BSave")->click();
    QVERIFY2(t_->prompter.Protokoll().size() == 2, qPrintable(t_->prompter.LetzterText()));
    QCOMPARE(t_->prompter.LetzterDialog().titel, QStringLiteral("Abbildung speichern"));
    QCOMPARE(t_->prompter.LetzterDialog().vorschlag, QStringLiteral("bild"));
    QVERIFY(!QFile::exists(ordner + QStringLiteral("/bild.png")));
    const QByteArray jpg = Lesen(ordner + QStringLiteral("/bild.jpg"));
    QVERIFY(Progressiv(jpg));
    const QImage zurueck = QImage::fromData(jpg, "JPG");
    QCOMPARE(zurueck.size(), QSize(320, 120));
    // In both pictures the rectangle starts 105 pixels from the right edge, and its top row is the
    // panel height minus the last PanelFoto argument: 500 − 105 = 395 and 300 − 230 = 70; 320 −
    // 105 = 215 and 120 − 30 = 90.
    QVERIFY(RotePixel(zurueck, QRect(215, 90, 105, 20)) > 10);

    // The folder is proposed next time, also after a restart.
    const QString gemerkt = QDir::toNativeSeparators(ordner + QLatin1Char('/'));
    QCOMPARE(f->fn0(), gemerkt);
    TFAbbild* g = PanelFoto(K(), Panel(320, 120), {}, 0, 30);
    QCOMPARE(g->fn0(), gemerkt);
    // The panels are removed before Beenden. After Starten the folder must still be offered, so it
    // has to survive the restart.
    PanelsWeg();
    t_->Beenden();
    t_->Starten();
    TFAbbild* h = PanelFoto(K(), Panel(320, 120), {}, 0, 30);
    QCOMPARE(h->fn0(), gemerkt);

    // A file that cannot be written: the error, no file, the folder not remembered.
    t_->prompter.Leeren();
    // The folder fehlt does not exist. Saving must report an error and must not create the folder.
    t_->prompter.DateiAntwort({{t_->home.path() + QStringLiteral("/fehlt/bild.jpg")}, 1});
    Kind<QToolButton>(h, "BSave")->click();
    QCOMPARE(t_->prompter.Protokoll().last().art, SkriptPrompter::Art::Fehler);
    QVERIFY(!QFileInfo::exists(t_->home.path() + QStringLiteral("/fehlt")));
    QCOMPARE(h->fn0(), gemerkt);
  }

  void tipPictureCountsColoursAndCamera() {
    t_->app->Zeigen(FensterId::Zeigen);
    auto* z = static_cast<TFZeigen*>(t_->app->Fenster(FensterId::Zeigen));
    QCOMPARE(z->PReihen(5, 1)->text(), QStringLiteral("???"));

    // A match day of 30 April.
    rw::matchday::TSpieltag s;
    // 30 April 2024 is a Tuesday, so the kick-off at 18:30 is shown as "Di 18:30".
    s.datum = rw::core::DayCountFromDate(2024, 4, 30);
    // Teams are indexed by match 1..13, with side 1 for home and side 2 for away.
    for (int i = 1; i <= 13; ++i) {
      s.team[i][1] = "Heim " + std::to_string(i);
      s.team[i][2] = "Gast " + std::to_string(i);
      s.anpfiff[i] = rw::core::DayCountFromDateTime(2024, 4, 30, 18, 30, 0);
    }
    const QString sptag = t_->Pfad(QStringLiteral("Spieltage/mai.sptag"));
    rw::core::DateiAtomarSchreiben(sptag.toStdString(), s.Schreiben());
    z->SpieltagZeigen(sptag);
    QCOMPARE(Kind<QLabel>(z, "PSpieltag")->text(), QStringLiteral("Spieltag: 30.4./1.5.2024"));
    QCOMPARE(z->PTeam(3, 2)->text(), QStringLiteral("Gast 3"));
    QCOMPARE(z->PZeit(1)->text(), QStringLiteral("Di 18:30"));

    // A match-day file shorter than one record: a message, nothing changed.
    const QString kurz = t_->Pfad(QStringLiteral("Spieltage/kurz.sptag"));
    QFile k(kurz);
    QVERIFY(k.open(QIODevice::WriteOnly));
    // The first 1000 bytes of a valid file must be refused with an error, and the header showing
    // the earlier match day must stay as it was.
    k.write(Lesen(sptag).left(1000));
    k.close();
    t_->prompter.DateiAntwort({{kurz}, 1});
    Kind<QToolButton>(z, "BOpenSpTag")->click();
    QCOMPARE(t_->prompter.Protokoll().last().art, SkriptPrompter::Art::Fehler);
    QCOMPARE(Kind<QLabel>(z, "PSpieltag")->text(), QStringLiteral("Spieltag: 30.4./1.5.2024"));

    // 12 rows: match 5 always "1" (banker), every other match all three signs.
    QStringList zeilen;
    for (int r = 0; r < 12; ++r) {
      QStringList z13;
      // Except at match 5, the sign (r + m) % 3 runs through 0, 1 and 2 as r counts up, so over 12
      // rows each sign occurs 4 times in every match. This gives PReihen(1,2) = "4", one banker,
      // no two-ways and 12 three-ways ("DW: 12").
      for (int m = 1; m <= 13; ++m) z13 << (m == 5 ? QStringLiteral("1") : QString::number((r + m) % 3));
      zeilen << z13.join(QLatin1Char(','));
    }
    const QString datei = t_->Pfad(QStringLiteral("Spielscheine/Tipp1.txt"));
    QFile f(datei);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write((zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    f.close();
    t_->prompter.Leeren();
    t_->prompter.DateiAntwort({{datei}, 1});
    Kind<QToolButton>(z, "bsSkinSpeedButton1")->click();
    QVERIFY2(t_->prompter.Protokoll().size() == 1, qPrintable(t_->prompter.LetzterText()));
    QCOMPARE(z->PReihen(5, 1)->text(), QStringLiteral("12"));
    QCOMPARE(z->PReihen(5, 2)->text(), QStringLiteral("0"));
    QCOMPARE(z->PReihen(5, 3)->text(), QStringLiteral("0"));
    QCOMPARE(z->PReihen(1, 2)->text(), QStringLiteral("4"));
    // Every sign label of match 5, the banker, must have the green background, and every sign
    // label of match 6 the yellow one.
    const QColor gruen(147, 255, 147), gelb(253, 243, 204);
    for (int zeichen = 1; zeichen <= 3; ++zeichen) {
      QCOMPARE(z->PReihen(5, zeichen)->palette().color(QPalette::Window), gruen);
      QCOMPARE(z->PReihen(6, zeichen)->palette().color(QPalette::Window), gelb);
    }
    QCOMPARE(Kind<QLabel>(z, "PBank")->text(), QStringLiteral("Bänke: 1"));
    QCOMPARE(Kind<QLabel>(z, "PZW")->text(), QStringLiteral("ZW: "));
    QCOMPARE(Kind<QLabel>(z, "PDW")->text(), QStringLiteral("DW: 12"));
    QCOMPARE(Kind<QLabel>(z, "LDatei")->text(), QStringLiteral("Tipp1.txt"));
    // The banker flag for match 5 is set in row 4 of Baenke.
    QVERIFY(t_->app->State().tippen.Baenke[4][5]);

    // The camera: a picture of P1 titled with the file.
    Kind<QToolButton>(z, "BCheckstart")->click();
    TFAbbild* bild = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QStringLiteral("FAbbild1")) bild = qobject_cast<TFAbbild*>(w);
    QVERIFY(bild);
    QCOMPARE(bild->windowTitle(), QStringLiteral("Tipp1.txt"));
    QCOMPARE(bild->Bild().size(), z->P1()->size());

    Kind<QToolButton>(z, "bsSkinSpeedButton2")->click();
    QCOMPARE(z->PReihen(5, 1)->text(), QStringLiteral("???"));
    QCOMPARE(Kind<QLabel>(z, "PBank")->text(), QStringLiteral("Bänke:"));
  }

  void tipWindowCameraLeavesItsButtonsOut() {
    TFTippen* haupt = t_->app->Hauptfenster();
    // The main window is made fully opaque and shown before the capture.
    haupt->setWindowOpacity(1.0);
    haupt->show();
    QWidget* panel = Kind<QWidget>(haupt, "PStruktur");
    Kind<QToolButton>(haupt, "BFoto")->click();
    QVERIFY2(t_->prompter.Protokoll().isEmpty(), qPrintable(t_->prompter.LetzterText()));
    TFAbbild* bild = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QStringLiteral("FAbbild1")) bild = qobject_cast<TFAbbild*>(w);
    QVERIFY(bild);
    // The picture has exactly the size of PStruktur. Afterwards PSchnell and BFoto, which the
    // picture leaves out, must be visible again.
    QCOMPARE(bild->Bild().size(), panel->size());
    QCOMPARE(bild->windowTitle(), Programmtitel());
    QVERIFY(Kind<QWidget>(haupt, "PSchnell")->isVisible());
    QVERIFY(Kind<QWidget>(haupt, "BFoto")->isVisible());
  }
};

QTEST_MAIN(AbbildFensterTest)
#include "abbild_fenster_test.moc"
