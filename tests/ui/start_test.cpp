// Start-up on a fresh profile, the tool bars of every window, positions and help.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "test_anwendung.h"
#include "ui/fenster_basis.h"
#include "ui/hilfe_fenster.h"
#include "ui/optionen.h"
#include "ui/seite_oeffnen.h"
#include "ui/windows/tf_start.h"
#include "ui/windows/tf_tippen.h"

using namespace rw::ui;

namespace {
// The windows made at start-up with their component names and help contexts.
struct FensterErwartung {
  FensterId id;
  const char* name;
  int hilfe;
};
const FensterErwartung kFenster[] = {
    {FensterId::Tippen, "FTippen", 1010},   {FensterId::Main, "FMain", 1180},
    {FensterId::Abbild, "FAbbild", 1100},   {FensterId::SpTag, "FspTag", 1020},
    {FensterId::SysVerw, "FSysVerw", 1200}, {FensterId::Filter, "FFilter", 1050},
    {FensterId::Analyse, "FAnalyse", 1210}, {FensterId::Tippverw, "FTippverw", 1190},
    {FensterId::Zeigen, "FZeigen", 1100},   {FensterId::Live, "FLive", 1080},
};

QToolButton* Knopf(QWidget* fenster, const char* name) {
  return fenster->findChild<QToolButton*>(QString::fromLatin1(name));
}

QString IniText(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
}  // namespace

class StartTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TestAnwendung> t_;

  QString Pfad(const QString& rel) const { return t_->Pfad(rel); }

 private slots:
  void init() {
    // A fresh working folder for every case.
    t_ = std::make_unique<TestAnwendung>();
    QVERIFY(t_->home.isValid());
  }
  void cleanup() { t_.reset(); }

  void freshProfileCreatesTreeAndStartWindowLeadsToMainWindow() {
    t_->Starten();
    for (const char* ordner : {"SysPool", "shots", "Spielscheine", "Spieltage", "Tippstrukturen", "Einstellungen"})
      QVERIFY2(QDir(Pfad(QString::fromLatin1(ordner))).exists(), ordner);

    TFStart* start = t_->app->Start();
    QVERIFY(start && start->isVisible());
    QCOMPARE(start->windowTitle(), QStringLiteral("Reihenwerk 1.4.1.0"));
    QVERIFY(start->BWeiter()->isEnabled());
    QCOMPARE(start->findChild<QLabel*>(QStringLiteral("LSysAnz"))->text(), QStringLiteral("297 Systeme inside"));
    for (const auto& f : kFenster) QVERIFY2(t_->app->ExistiertFenster(QString::fromLatin1(f.name)), f.name);
    QVERIFY(!t_->app->ExistiertFenster(QStringLiteral("FDruck")));  // made on first use

    QTest::mouseClick(start->BWeiter(), Qt::LeftButton);
    QTRY_VERIFY(t_->app->Start() == nullptr);  // freed after the fade
    QVERIFY(t_->app->Hauptfenster()->isVisible());
    QCOMPARE(t_->app->Hauptfenster()->windowOpacity(), 1.0);
    QVERIFY(t_->prompter.Protokoll().isEmpty());
  }

  void everyWindowHasCaptionPinAndHelp() {
    t_->Starten();
    for (const auto& f : kFenster) {
      auto* w = qobject_cast<FensterBasis*>(t_->app->Fenster(f.id));
      QVERIFY2(w, f.name);
      QCOMPARE(w->objectName(), QString::fromLatin1(f.name));
      QCOMPARE(w->HilfeKontext(), f.hilfe);
      // The download window carries the program's name alone.
      QCOMPARE(w->windowTitle(),
               f.id == FensterId::SpTag ? QStringLiteral("Reihenwerk") : QStringLiteral("Reihenwerk 1.4.1.0"));
      int mitBild = 0;
      for (auto* b : w->Werkzeugleiste()->findChildren<QToolButton*>()) mitBild += !b->icon().isNull();
      QVERIFY2(mitBild >= 2, f.name);  // at least pin and help
    }
  }

  void mainToolBarShowsEveryWindow() {
    t_->Starten();
    TFTippen* haupt = t_->app->Hauptfenster();
    haupt->show();
    const struct {
      const char* knopf;
      FensterId ziel;
    } faelle[] = {
        {"BFSpTagVerw", FensterId::SpTag}, {"BLive", FensterId::Live},
        {"BAngeln", FensterId::Main},      {"BAnalyse", FensterId::Analyse},
        {"BFilter1", FensterId::Filter},   {"bsSkinSpeedButton5", FensterId::Tippverw},
        {"BDruck", FensterId::Druck},      {"bsSkinSpeedButton3", FensterId::SysVerw},
        {"BZeigen", FensterId::Zeigen},    {"bsSkinSpeedButton2", FensterId::Update},
    };
    for (const auto& f : faelle) {
      QToolButton* b = Knopf(haupt, f.knopf);
      QVERIFY2(b, f.knopf);
      QTest::mouseClick(b, Qt::LeftButton);
      QWidget* ziel = t_->app->Fenster(f.ziel);
      QVERIFY2(ziel && ziel->isVisible(), f.knopf);
      ziel->close();
      QVERIFY2(!ziel->isVisible(), f.knopf);
    }
    QCOMPARE(Knopf(haupt, "BLive")->text(), QStringLiteral("Ergebnisse && Auswertung"));
    QVERIFY(t_->app->ExistiertFenster(QStringLiteral("FDruck")));

    // From the system window back to the main window and on to the catalogue browser.
    QWidget* system = t_->app->Fenster(FensterId::Main);
    haupt->hide();
    QTest::mouseClick(Knopf(system, "BTippen"), Qt::LeftButton);
    QVERIFY(haupt->isVisible());
    QTest::mouseClick(Knopf(system, "BSysVerw"), Qt::LeftButton);
    QVERIFY(t_->app->Fenster(FensterId::SysVerw)->isVisible());
    QVERIFY(t_->prompter.Protokoll().isEmpty());
  }

  void menuItemsShowTheirWindows() {
    t_->Starten();
    TFTippen* haupt = t_->app->Hauptfenster();
    QStringList menues;
    for (QAction* m : haupt->menuBar()->actions()) menues << m->text();
    QCOMPARE(menues, (QStringList{"Datei", "Systeme", "Tipp", "E&xtras", "Tools", "&Hilfe"}));

    auto aktion = [&](const QString& text) -> QAction* {
      for (QAction* m : haupt->menuBar()->actions())
        for (QAction* a : m->menu()->actions())
          if (a->text() == text) return a;
      return nullptr;
    };
    // The tip menu's windows, each hidden before its item shows it.
    const struct {
      const char* text;
      FensterId ziel;
    } tippMenue[] = {{"Tippreihen f&usionieren", FensterId::Tippverw},
                     {"Tipp in Spielscheine &drucken", FensterId::Druck},
                     {"Tipp-Ab&bild erstellen", FensterId::Zeigen}};
    for (const auto& m : tippMenue) {
      QWidget* ziel = t_->app->Fenster(m.ziel);
      if (ziel) ziel->close();
      QAction* a = aktion(QString::fromUtf8(m.text));
      QVERIFY2(a, m.text);
      a->trigger();
      ziel = t_->app->Fenster(m.ziel);
      QVERIFY2(ziel && ziel->isVisible(), m.text);
    }
    aktion(QStringLiteral("&Kalender"))->trigger();
    QVERIFY(t_->app->Fenster(FensterId::Kalender)->isVisible());
    QCOMPARE(t_->app->Fenster(FensterId::Kalender)->pos(), QPoint(200, 120));
    aktion(QStringLiteral("Taschen&rechner"))->trigger();
    QCOMPARE(t_->prompter.LetzterText(), QStringLiteral("Auf diesem Rechner ist kein Taschenrechner installiert."));
    aktion(QStringLiteral("In&fo..."))->trigger();
    QVERIFY(t_->app->Fenster(FensterId::Info)->isVisible());
    t_->app->Fenster(FensterId::Info)->close();

    aktion(QStringLiteral("&Inhalt"))->trigger();
    QVERIFY(t_->app->Hilfe()->isVisible());
    QVERIFY(t_->app->Hilfe()->Browser()->source().toString().endsWith(QStringLiteral("1010.html")));
  }

  void helpButtonsOpenTheirTopicAndSearchFindsPages() {
    t_->Starten();
    for (const auto& f : kFenster) {
      QWidget* w = t_->app->Fenster(f.id);
      QToolButton* hilfe = nullptr;
      for (auto* b : w->findChildren<QToolButton*>())
        if (b->toolTip() == QStringLiteral("Hilfe")) hilfe = b;
      QVERIFY2(hilfe, f.name);
      QTest::mouseClick(hilfe, Qt::LeftButton);
      const QString quelle = t_->app->Hilfe()->Browser()->source().toString();
      QVERIFY2(quelle.endsWith(QStringLiteral("%1.html").arg(f.hilfe)), qPrintable(quelle));
      QVERIFY2(!t_->app->Hilfe()->Browser()->toPlainText().trimmed().isEmpty(), f.name);
    }
    // Every topic is listed; a search narrows the list to the pages holding every word.
    HilfeFenster* hilfe = t_->app->Hilfe();
    hilfe->Suchen({});
    QCOMPARE(hilfe->Themen()->count(), HilfeKontexte().size() + 1);
    hilfe->Suchen(QStringLiteral("JPEG"));
    QVERIFY(hilfe->Themen()->count() >= 1);
    QVERIFY(hilfe->Themen()->count() < HilfeKontexte().size());
    hilfe->Suchen(QStringLiteral("Wortdasesnichtgibt"));
    QCOMPARE(hilfe->Themen()->count(), 0);
  }

  void helpMarksTheTopicItShowsAndClosesOnEsc() {
    t_->Starten();
    const auto markiert = [this]() -> QString {
      QListWidgetItem* item = t_->app->Hilfe()->Themen()->currentItem();
      return item && item->isSelected() ? item->data(Qt::UserRole).toString() : QString();
    };
    t_->app->HilfeZeigen(1200);
    HilfeFenster* hilfe = t_->app->Hilfe();
    QCOMPARE(markiert(), HilfeSeite(1200));
    t_->app->HilfeZeigen(1010);
    QCOMPARE(markiert(), HilfeSeite(1010));
    // A search keeps the mark on the page shown while the list holds it.
    hilfe->Suchen(QStringLiteral("Wortdasesnichtgibt"));
    QCOMPARE(markiert(), QString());
    hilfe->Suchen({});
    QCOMPARE(markiert(), HilfeSeite(1010));
    // Choosing a topic in the list shows it and keeps it marked.
    hilfe->Themen()->setCurrentRow(0);
    QCOMPARE(hilfe->Browser()->source().toString(), markiert());

    // Esc closes the help, also while the search field has the focus.
    QTest::keyClick(hilfe->findChild<QLineEdit*>(QStringLiteral("EdSuche")), Qt::Key_Escape);
    QVERIFY(!hilfe->isVisible());
    t_->app->HilfeZeigen(1180);
    QVERIFY(hilfe->isVisible());
    QTest::keyClick(hilfe->Browser(), Qt::Key_Escape);
    QVERIFY(!hilfe->isVisible());
  }

  void pinStoresPositionAndWindowsRestoreIt() {
    t_->Starten();
    QWidget* system = t_->app->Fenster(FensterId::Main);
    system->show();
    system->move(120, 80);
    QTRY_COMPARE(system->pos(), QPoint(120, 80));
    QTest::mouseClick(Knopf(system, "bsSkinSpeedButton13"), Qt::LeftButton);
    const QString ini = IniText(Pfad(QStringLiteral("Einstellungen/optionen.ini")));
    QVERIFY2(ini.contains(QStringLiteral("[Position]")), qPrintable(ini));
    QVERIFY2(ini.contains(QStringLiteral("FMain-left=120")), qPrintable(ini));
    QVERIFY2(ini.contains(QStringLiteral("FMain-top=80")), qPrintable(ini));

    // A new run puts the system window there; windows without keys take left 0, top 70.
    t_->Beenden();
    t_->Starten();
    QCOMPARE(t_->app->Fenster(FensterId::Main)->pos(), QPoint(120, 80));
    QCOMPARE(t_->app->Fenster(FensterId::Filter)->pos(), QPoint(0, 70));
    t_->app->Zeigen(FensterId::Druck);
    QCOMPARE(t_->app->Fenster(FensterId::Druck)->pos(), QPoint(100, 70));
  }

  void failedSettingsWriteIsReportedAndProgramGoesOn() {
    // A folder where the settings file should be: writing it must fail.
    QVERIFY(QDir().mkpath(Pfad(QStringLiteral("Einstellungen/optionen.ini"))));
    t_->Starten();
    QCOMPARE(t_->app->Fenster(FensterId::Filter)->pos(), QPoint(0, 70));
    QTest::mouseClick(Knopf(t_->app->Fenster(FensterId::Filter), "bsSkinSpeedButton13"), Qt::LeftButton);
    QCOMPARE(t_->prompter.Protokoll().size(), 1);
    QCOMPARE(t_->prompter.Protokoll().first().art, SkriptPrompter::Art::Fehler);
    QVERIFY(t_->prompter.LetzterText().contains(QStringLiteral("optionen.ini")));
    QVERIFY(t_->app->Hauptfenster() != nullptr);
  }

  void offlineLinksSayWhatIsMissing() {
    t_->Starten();
    QTest::mouseClick(t_->app->Start()->findChild<QPushButton*>(QStringLiteral("BVideo")), Qt::LeftButton);
    QCOMPARE(t_->prompter.LetzterText(),
             QStringLiteral("Für den Aufruf des Videos muss eine Verbindung zum Internet bestehen."));
    QTest::mouseClick(Knopf(t_->app->Fenster(FensterId::Main), "ImageBanner"), Qt::LeftButton);
    QCOMPARE(t_->prompter.LetzterText(),
             QStringLiteral("Für den Aufruf der Seite muss eine Verbindung zum Internet bestehen."));
    QVERIFY(t_->plattform.geoeffnet.isEmpty());
  }

  void onlineWithoutBrowserSaysSoAndWithOneShowsThePage() {
    t_->Starten();
    t_->plattform.internet = true;
    auto* video = t_->app->Start()->findChild<QPushButton*>(QStringLiteral("BVideo"));
    QCOMPARE(video->text(), QStringLiteral("Einführungsvideo"));
    QTest::mouseClick(video, Qt::LeftButton);
    QCOMPARE(t_->prompter.Texte(), QStringList{KeinBrowserText()});
    QTest::mouseClick(Knopf(t_->app->Fenster(FensterId::Main), "ImageBanner"), Qt::LeftButton);
    QCOMPARE(t_->prompter.Texte(), (QStringList{KeinBrowserText(), KeinBrowserText()}));
    QCOMPARE(t_->plattform.geoeffnet.size(), 2);

    t_->prompter.Leeren();
    t_->plattform.browser = true;
    QTest::mouseClick(video, Qt::LeftButton);
    QVERIFY(t_->prompter.Protokoll().isEmpty());
    QCOMPARE(t_->plattform.geoeffnet.last(), QStringLiteral("https://reihenwerk.de/einfuehrung"));
  }

  void startButtonsShowTheirCaptionsInFull() {
    // A larger font, as a desktop may set it: the captions still fit, inside the window.
    const QFont vorher = QApplication::font();
    QFont gross = vorher;
    gross.setPointSize(16);
    QApplication::setFont(gross);
    t_->Starten();
    TFStart* start = t_->app->Start();
    for (const char* name : {"BVideo", "BWeiter"}) {
      auto* b = start->findChild<QPushButton*>(QString::fromLatin1(name));
      QVERIFY2(b->width() >= b->sizeHint().width(), name);
      QVERIFY2(start->rect().contains(b->geometry()), name);
    }
    QApplication::setFont(vorher);
  }

  void catalogueLabelTexts() {
    QCOMPARE(SysAnzText(297, 297), QStringLiteral("297 Systeme inside"));
    QCOMPARE(SysAnzText(297, 300), QStringLiteral("297 + 3 Systeme"));
    QCOMPARE(SysAnzText(297, 1297), QStringLiteral("297 + 1.000 Systeme"));
    QCOMPARE(SysAnzText(0, 0), QString());
  }
};

QTEST_MAIN(StartTest)
#include "start_test.moc"
