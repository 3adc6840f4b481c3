// The main window's tip rows: choosing and applying a system, full systems, added rows, saving,
// copying, sorting, the colours of the grid and reading tip-row files.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>
#include <set>

#include "core/lookup_tables.h"
#include "core/routines.h"
#include "matchday/quotenfaktor.h"
#include "state/app_state.h"
#include "systems/sys_intern.h"
#include "systems/sys_katalog.h"
#include "test_anwendung.h"
#include "tipping/grid_routinen.h"
#include "ui/grid_view.h"
#include "ui/tippreihen_lesen.h"
#include "ui/windows/tf_main.h"
#include "ui/windows/tf_tippen.h"

using namespace rw::ui;

namespace {

// Tests the tip-row side of the main window. It covers the system list filtered by the ticked
// structure, applying a catalogue or user system into the grid, full systems in the grid or in
// memory, adding rows up to a full slip, saving, copying and sorting rows, handing them to the
// filter and analysis windows, grid colours and reading tip-row files. Structures are mostly set
// by calling the tick handler directly rather than by clicking. The expected refusal texts
// declared at the top are compared with the prompter's last message.
const QString kFilterLeer = QStringLiteral("Bitte überprüfen Sie Ihre System-Filter.\r\rIch breche erst einmal ab.");
const QString kPassend = QStringLiteral(
    "Bitte kreuzen Sie eine zum gewählten System passende Tippstruktur an.\r\rIch breche erst einmal ab.");
const QString kPassendOder = QStringLiteral(
    "Bitte kreuzen Sie eine zum gewählten System passende Tippstruktur an oder wählen Sie ein zur Tippstruktur "
    "passendes System.\r\rIch breche erst einmal ab.");
const QString kUnvollstaendig = QStringLiteral(
    "Bitte kreuzen Sie eine Tippstruktur mit maximal 10 Banken an und wählen Sie dann ein passendes System "
    "aus.\r\rIch breche erst einmal ab.");
const QString kNurImSpeicher = QStringLiteral(
    "Die Reihen des Voll-Systems sind nur intern gespeichert und können nur gefiltert werden.\r\rIch breche erst "
    "einmal ab.");

// The structure of the sample system 42 (5 bankers, 3 two-ways, 5 three-ways).
const char* const kStruktur42[] = {"10", "102", "1", "12", "0", "102", "2", "102", "02", "1", "102", "1", "102"};

}  // namespace

class TippreihenFensterTest : public QObject, MitHauptfenster {
  Q_OBJECT

 private:
  rw::AppState& St() { return t_->app->State(); }
  rw::core::StringGrid& G1() { return f_->G1(); }
  template <typename T>
  T* Kind(const char* name) const {
    T* w = f_->findChild<T*>(QString::fromLatin1(name));
    if (!w) qFatal("kein %s", name);
    return w;
  }
  void Druecken(const char* name) { QTest::mouseClick(Kind<QAbstractButton>(name), Qt::LeftButton); }
  void Ankreuzen(const char* const gruppen[13]) {
    // Clearing first makes each call set exactly the given structure, whatever was ticked before.
    f_->BKreuzeDelClick();
    for (int i = 1; i <= 13; ++i)
      for (const char* c = gruppen[i - 1]; *c; ++c) f_->KreuzVerwerten(i, *c == '1' ? 1 : *c == '0' ? 2 : 3, true);
  }
  // The list entry showing catalogue position k, chosen.
  void Waehlen(int k) {
    // slWahl maps each combo index to a catalogue position, so the combo index is found by
    // searching for k.
    const auto& wahl = f_->slWahl();
    const auto it = std::find(wahl.begin(), wahl.end(), k);
    QVERIFY(it != wahl.end());
    Kind<QComboBox>("ComboSys")->setCurrentIndex(static_cast<int>(it - wahl.begin()));
  }
  QString Zeile(int r) const {
    QString s;
    // Columns 1 to 13 hold the signs; column 0 holds the row number and column 14 the quota
    // factor.
    for (int a = 1; a <= 13; ++a) s += QString::fromStdString(f_->G1().Cells(a, r));
    return s;
  }
  // Row 0 is the heading.
  int Zeilen() { return G1().RowCount() - 1; }
  std::set<QString> Reihen() const {
    // Equal rows collapse in the set, so a set size equal to the row count also shows there are no
    // duplicates.
    std::set<QString> s;
    for (int r = 1; r < f_->G1().RowCount(); ++r) s.insert(Zeile(r));
    return s;
  }
  // A user system over zw two-ways then dw three-ways, saved into the catalogue; its position.
  int Benutzersystem(int zw, int dw, const std::vector<std::vector<std::uint8_t>>& reihen) {
    // The bankers are what remains of 13 matches after the two-ways and three-ways.
    const rw::systems::TSysAkte a = rw::systems::NeueAkte(
        {13 - zw - dw, zw, dw, static_cast<std::int32_t>(reihen.size())}, 9, false, "Eigenes System");
    const int pos = St().katalog.SystemSpeichern(a, reihen);
    // As the system window reports a saved system.
    emit static_cast<TFMain*>(t_->app->Fenster(FensterId::Main))->KatalogGeaendert();
    return pos;
  }

 private slots:
  void init() {
    t_ = std::make_unique<TestAnwendung>();
    QVERIFY(t_->home.isValid());
  }
  void cleanup() { t_.reset(); }

  void structureFiltersTheListAndTheSystemFillsTheGrid() {
    Starten();
    f_->TippSpieltagEinlesen(Beispiel("Beispiel-Spieltag.sptag"));
    QCOMPARE(Text("LComboTitel"), QStringLiteral("Sämtliche Systeme"));
    // Without filtering, the count shows every catalogue entry, and the first entry's note is
    // shown.
    QCOMPARE(Text("PAuswahl"), QString::number(St().katalog.sysAkte().size()));
    QCOMPARE(Kind<QComboBox>("ComboSys")->currentIndex(), 0);
    QCOMPARE(Text("LBewertung"), QString::fromStdString(St().katalog.sysAkte()[0].notiz));

    Ankreuzen(kStruktur42);
    // The filter check copies the ticked structure into the three combos and checks their boxes.
    Kind<QCheckBox>("cbAuswahl")->setChecked(true);
    QCOMPARE(Kind<QComboBox>("comboBank")->currentText(), QStringLiteral("5"));
    QCOMPARE(Kind<QComboBox>("ComboZW")->currentText(), QStringLiteral("3"));
    QCOMPARE(Kind<QComboBox>("ComboDW")->currentText(), QStringLiteral("5"));
    for (const char* cb : {"cbBank", "cbZW", "cbDW", "cbFiltern"}) QVERIFY(Kind<QCheckBox>(cb)->isChecked());
    QVERIFY(!Kind<QCheckBox>("cbReihen")->isChecked());
    QCOMPARE(Text("LComboTitel"), QStringLiteral("Gefilterte Systeme"));
    int passend = 0;
    // Only zw and dw are compared, because the bankers follow from 13 minus both.
    for (const auto& a : St().katalog.sysAkte()) passend += a.zw == 3 && a.dw == 5;
    QVERIFY(passend > 0);
    QCOMPARE(Text("PAuswahl"), QString::number(passend));
    for (int k : f_->slWahl()) QVERIFY(St().katalog.sysAkte()[static_cast<std::size_t>(k)].zw == 3);
    QCOMPARE(Kind<QComboBox>("ComboSys")->currentIndex(), 0);

    // A full system first, so that applying shows it is replaced.
    f_->BVollClick();
    QCOMPARE(Text("LDatei"), QStringLiteral("Voll-System"));
    QVERIFY(St().tippen.VSysGarantieNr > 0);

    Waehlen(41);  // "5 Bänke, 3 ZW, 5 DW in 92 Reihen"
    QCOMPARE(Text("LBewertung"), QString::fromStdString(St().katalog.sysAkte()[41].notiz));
    Druecken("BAnwenden");
    QVERIFY2(t_->prompter.Protokoll().isEmpty(), qPrintable(t_->prompter.LetzterText()));
    QCOMPARE(Zeilen(), 92);
    QCOMPARE(Text("LReihen"), QStringLiteral("92"));
    QCOMPARE(Text("LDatei"), QString());
    // Applying a system replaces the full system and resets its guarantee number to 0.
    QCOMPARE(St().tippen.VSysGarantieNr, 0);
    // Row r is system row r on the structure: the codes of the table, the signs of the ticks.
    const std::vector<rw::systems::SystemReihe> sys = rw::systems::SysInternReihen(42);
    // The loop checks rows 1, 14, …, 92. Matches 1, 4 and 9 are the two-ways, where a system value
    // of 4 picks the first ticked sign. Matches 2 and 13 are three-ways, and match 7 is the banker
    // with sign 2.
    for (int r = 1; r <= 92; r += 13) {
      const rw::systems::SystemReihe& s = sys[static_cast<std::size_t>(r - 1)];
      QCOMPARE(rw::core::StrToInt(G1().Cells(0, r)), r);
      QCOMPARE(G1().Cells(1, r), std::string(s[0] == 4 ? "1" : "0"));
      QCOMPARE(G1().Cells(4, r), std::string(s[1] == 4 ? "1" : "2"));
      QCOMPARE(G1().Cells(9, r), std::string(s[2] == 4 ? "0" : "2"));
      QCOMPARE(G1().Cells(2, r), std::string(rw::core::ResultTransStr1[s[3]]));
      QCOMPARE(G1().Cells(13, r), std::string(rw::core::ResultTransStr1[s[7]]));
      QCOMPARE(G1().Cells(7, r), std::string("2"));
      // The quota factor of the row with the match day read.
      const double qf = rw::matchday::QF(St().tippen.SpieltagTipp, *rw::tipping::ReiheAusGrid(G1(), r)).value();
      QCOMPARE(QString::fromStdString(G1().Cells(14, r)), QString::fromStdString(rw::matchday::QAnzeige(qf)));
    }
    // 2^3 · 3^5 = 8 · 243 = 1,944.
    QCOMPARE(Zaehler(), (QStringList{"5", "3", "5", "1.944"}));
    QVERIFY(St().tippen.Baenke[1][3] && St().tippen.ZWe[1][1] && !St().tippen.Baenke[1][2] && !St().tippen.ZWe[1][2]);
  }

  void countersShowTheSignsTheRowsUseAndUserSystemsApply() {
    Starten();
    // A user system over three three-ways whose third position always holds "1".
    const int pos = Benutzersystem(0, 3, {{1, 1, 1}, {2, 3, 1}, {3, 2, 1}});
    QCOMPARE(Text("PAuswahl"), QString::number(St().katalog.sysAkte().size()));
    QCOMPARE(Kind<QComboBox>("ComboSys")->itemText(pos), QStringLiteral("10 Bänke, 0 ZW, 3 DW in 3 Reihen"));
    const char* gruppen[] = {"102", "1", "1", "102", "1", "1", "1", "1", "1", "1", "102", "1", "1"};
    Ankreuzen(gruppen);
    Waehlen(pos);
    f_->BAnwendenClick();
    QVERIFY2(t_->prompter.Protokoll().isEmpty(), qPrintable(t_->prompter.LetzterText()));
    QCOMPARE(Zeilen(), 3);
    // Row 2, {2, 3, 1}, puts 0 at match 1, 2 at match 4 and 1 at match 11.
    QCOMPARE(Zeile(2), QStringLiteral("0112111111111"));
    // The counters follow the rows: match 11 is fixed, so 11 bankers and 2 three-ways give 3^2 = 9
    // rows, although three three-ways stay ticked.
    QCOMPARE(Zaehler(), (QStringList{"11", "0", "2", "9"}));
    QVERIFY(St().tippen.Baenke[1][11]);
    // The ticks stay as they were.
    QCOMPARE(f_->Struktur().dw(), 3);
    QVERIFY(G1().Cells(14, 1).empty());  // no match day: no quota factor

    // Its row file gone: the error is shown and the rows stay.
    const QString datei =
        QString::fromStdString(St().ordner.SysPfad + St().katalog.sysAkte()[static_cast<std::size_t>(pos)].fn);
    QVERIFY(QFile::remove(datei));
    // Setting 13 bankers first makes the grid change visible if applying went wrong.
    f_->B13BClick();
    Ankreuzen(gruppen);
    Druecken("BAnwenden");
    QCOMPARE(t_->prompter.Protokoll().size(), 1);
    QCOMPARE(t_->prompter.Protokoll().last().art, SkriptPrompter::Art::Fehler);
    QCOMPARE(Zeilen(), 3);
    QCOMPARE(Zeile(2), QStringLiteral("0112111111111"));
  }

  void refusalsLeaveTheGridAlone() {
    Starten();
    // The lambda is called at once, so the row count and first row are captured before any
    // refusal.
    const auto vorher = [this] { return std::make_pair(G1().RowCount(), Zeile(1)); }();
    const auto pruefen = [&](const QString& meldung) {
      QCOMPARE(t_->prompter.LetzterText(), meldung);
      QCOMPARE(t_->prompter.Protokoll().last().art, SkriptPrompter::Art::Info);
      // Every refusal must leave the row count and the first row unchanged.
      QCOMPARE(std::make_pair(G1().RowCount(), Zeile(1)), vorher);
    };
    // Nothing ticked, system 1 chosen: its counts differ.
    f_->BAnwendenClick();
    pruefen(kPassend);
    // A complete structure that does not fit it.
    f_->B13DWClick();
    f_->BAnwendenClick();
    pruefen(kPassendOder);
    // Counts as the system's (5 two-ways), but match 1 without a sign.
    const char* halb[] = {"1", "1", "1", "1", "1", "1", "1", "1", "10", "10", "10", "10", "10"};
    Ankreuzen(halb);
    QVERIFY(f_->Struktur().allesGekr());
    f_->KreuzVerwerten(1, 1, true);  // match 1 without a sign: incomplete, still 5 two-ways
    QCOMPARE(f_->Struktur().zw(), 5);
    f_->BAnwendenClick();
    pruefen(kUnvollstaendig);

    // "Filtern nach Tippstruktur links" needs a complete structure.
    Kind<QCheckBox>("cbAuswahl")->setChecked(true);
    QCOMPARE(t_->prompter.LetzterText(),
             QStringLiteral("Für diese Auswahl bedarf es einer in der Mitte des Fenster bestimmten Tippstruktur mit "
                            "maximal 10 Banken, die alle Begegnungen umfasst."));
    // The refused filter choice is taken back, so the list is not filtered by an incomplete
    // structure.
    QVERIFY(!Kind<QCheckBox>("cbAuswahl")->isChecked());

    // No system passes: the list is empty, nothing to apply.
    Kind<QComboBox>("ComboDW")->setCurrentIndex(13);
    QVERIFY(Kind<QCheckBox>("cbDW")->isChecked());
    // Choosing a count checks its box, but the list changes only once filtering is switched on.
    QCOMPARE(Text("PAuswahl"), QString::number(St().katalog.sysAkte().size()));  // not filtering yet
    Kind<QComboBox>("ComboZW")->setCurrentIndex(13);
    Kind<QCheckBox>("cbFiltern")->setChecked(true);
    // With 13 two-ways and 13 three-ways no system passes, so the list is empty and no note is
    // shown.
    QCOMPARE(Text("PAuswahl"), QStringLiteral("0"));
    QCOMPARE(Text("LBewertung"), QString());
    QCOMPARE(Kind<QComboBox>("ComboSys")->count(), 0);
    f_->BAnwendenClick();
    pruefen(kFilterLeer);

    // A complete structure with no system chosen.
    Kind<QComboBox>("ComboZW")->setCurrentIndex(0);
    QVERIFY(Kind<QComboBox>("ComboSys")->count() > 0);
    // Index -1 leaves the combo without a current system.
    Kind<QComboBox>("ComboSys")->setCurrentIndex(-1);
    f_->B13DWClick();
    f_->BAnwendenClick();
    pruefen(QStringLiteral("Bitte wählen Sie ein zur Tippstruktur passendes System."));
    // Switching filtering off lists everything again.
    Kind<QCheckBox>("cbFiltern")->setChecked(false);
    QCOMPARE(Text("LComboTitel"), QStringLiteral("Sämtliche Systeme"));
    QCOMPARE(Text("PAuswahl"), QString::number(St().katalog.sysAkte().size()));
  }

  void fullSystemsIntoTheGridOrIntoMemory() {
    Starten();
    f_->BVollClick();
    QCOMPARE(
        t_->prompter.LetzterText(),
        QStringLiteral("Bitte kreuzen Sie eine Tippstruktur mit maximal 10 Banken an.\r\rIch breche erst einmal ab."));

    QSignalSpy imSpeicher(f_, &TFTippen::VollsystemImSpeicher);
    f_->StrukturLaden(Beispiel("Beispiel-Struktur.strk"));
    Druecken("BVoll");
    QCOMPARE(imSpeicher.size(), 1);
    // False means the 432 rows went into the grid rather than into memory.
    QCOMPARE(imSpeicher.last().first().toBool(), false);
    QCOMPARE(Zeilen(), 432);
    QCOMPARE(Text("LReihen"), QStringLiteral("432"));
    QCOMPARE(Text("LDatei"), QStringLiteral("Voll-System"));
    QCOMPARE(St().tippen.VSysGarantieNr, rw::systems::VSysGarantieNummer(4, 3));
    QCOMPARE(Zaehler(), (QStringList{"6", "4", "3", "432"}));
    // The set size equals the row count, so the full system has no duplicate rows.
    QCOMPARE(Reihen().size(), std::size_t{432});
    QVERIFY(!Kind<QFrame>("Pzuviel")->isVisible());
    // A full system cannot be topped up.
    f_->BHinzuClick();
    QCOMPARE(t_->prompter.LetzterText(),
             QStringLiteral("Ein Vollsystem lässt sich im Rahmen der Tippstruktur nicht sinnvoll aufstocken.\r\rEs "
                            "würde zwangsläufig zu doppelten Reihen führen."));
    QCOMPARE(Zeilen(), 432);

    // 11 three-ways: held in memory, the grid behind the note as it was.
    const char* elf[] = {"1", "102", "102", "102", "102", "102", "102", "102", "102", "102", "102", "102", "0"};
    // Two bankers and 11 three-ways give 3^11 = 177,147 rows, which are kept in memory instead of
    // the grid.
    Ankreuzen(elf);
    f_->BVollClick();
    QVERIFY(Kind<QFrame>("Pzuviel")->isVisible());
    QCOMPARE(imSpeicher.last().first().toBool(), true);
    QCOMPARE(Text("LReihen"), QStringLiteral("177147"));
    QCOMPARE(St().tippen.Alle13er.size(), std::size_t{177147});
    QCOMPARE(St().tippen.VSysGarantieNr, rw::systems::VSysGarantieNummer(0, 11));
    QCOMPARE(Zeilen(), 432);
    // The rows behind the note are not the full system: they are not saved or copied.
    t_->prompter.Leeren();
    f_->BSaveClick();
    f_->BCopy2Click();
    QCOMPARE(t_->prompter.Texte(), (QStringList{kNurImSpeicher, kNurImSpeicher}));
    // The analysis window checks the full system in memory.
    f_->AnalyseClick();
    QVERIFY(t_->app->Fenster(FensterId::Analyse)->isVisible());
    // Slot 3 of the bankers holds the structure in memory: bankers at matches 1 and 13, none at 2.
    QVERIFY(St().tippen.Baenke[3][1] && St().tippen.Baenke[3][13] && !St().tippen.Baenke[3][2]);
    // The filter window takes them from memory.
    f_->BFilter2Click();
    QVERIFY(t_->app->Fenster(FensterId::Filter)->isVisible());
    // Opening the analysis and filter windows added no dialog to the two refusals.
    QCOMPARE(t_->prompter.Protokoll().size(), 2);

    // Applying a system hides the note again.
    const char* passend[] = {"1", "1", "1", "1", "1", "1", "1", "1", "10", "10", "10", "10", "10"};
    Ankreuzen(passend);
    f_->BAnwendenClick();
    QVERIFY(!Kind<QFrame>("Pzuviel")->isVisible());
    QCOMPARE(Text("LDatei"), QString());
    // The eight-banker, five-two-way structure gets the eight rows of the chosen system.
    QCOMPARE(Zeilen(), 8);
  }

  void addedRowsFillTheLastSlip() {
    Starten();
    f_->TippSpieltagEinlesen(Beispiel("Beispiel-Spieltag.sptag"));
    f_->spTipps()->setValue(3);  // 12 rows per slip
    // Spin value 3 means 12 rows per slip.
    QCOMPARE(f_->TippsProSchein(), 12);
    Ankreuzen(kStruktur42);
    Waehlen(41);
    f_->BAnwendenClick();
    const std::set<QString> vorher = Reihen();
    f_->BHinzuClick();
    QVERIFY2(t_->prompter.Protokoll().isEmpty(), qPrintable(t_->prompter.LetzterText()));
    // 92 rows fill 7 slips of 12 and 8 rows of an eighth; 4 rows complete it to 96.
    QCOMPARE(Zeilen(), 96);
    QCOMPARE(Text("LReihen"), QStringLiteral("96"));
    const std::set<QString> nachher = Reihen();
    QCOMPARE(nachher.size(), std::size_t{96});
    QVERIFY(std::includes(nachher.begin(), nachher.end(), vorher.begin(), vorher.end()));
    for (int r = 93; r <= 96; ++r) {
      QCOMPARE(rw::core::StrToInt(G1().Cells(0, r)), r);
      // Added rows get their number and, with a match day read, a quota factor.
      QVERIFY(!G1().Cells(14, r).empty());
    }
    // A full last slip gets a whole new one.
    f_->BHinzuClick();
    // With the last slip full, a whole slip of 12 is added: 96 + 12 = 108.
    QCOMPARE(Zeilen(), 108);

    // A system of 2 rows over two two-ways: 2 more possible, 6 missing to a slip of 8.
    const int pos = Benutzersystem(2, 0, {{4, 4}, {5, 5}});
    const char* zwei[] = {"10", "02", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"};
    Ankreuzen(zwei);
    Waehlen(pos);
    f_->BAnwendenClick();
    f_->spTipps()->setValue(1);
    t_->prompter.Leeren();
    f_->BHinzuClick();  // answered "Nein"
    QCOMPARE(t_->prompter.LetzterText(),
             QStringLiteral("Die Tippstruktur lässt keine ausreichende Anzahl weiterer Tippreihen zu.\r\rSollen die "
                            "möglichen 2 Reihen hinzugefügt werden?"));
    QCOMPARE(Zeilen(), 2);
    t_->prompter.FrageAntwort(true);
    f_->BHinzuClick();
    QCOMPARE(Zeilen(), 4);
    // The two added rows are the two sign pairs the system had not used.
    QCOMPARE(Reihen(), (std::set<QString>{"1011111111111", "1211111111111", "0011111111111", "0211111111111"}));
    f_->BHinzuClick();
    QCOMPARE(t_->prompter.LetzterText(),
             QStringLiteral("Die Tippstruktur lässt keine einzige weitere Tippreihe zu.\r\rIch muss die Aktion daher "
                            "abbrechen"));
    // With all 4 rows present, nothing more can be added, and an error ends the action.
    QCOMPARE(t_->prompter.Protokoll().last().art, SkriptPrompter::Art::Fehler);
  }

  void savingCopyingSortingAndHandingOver() {
    Starten();
    t_->prompter.Leeren();
    f_->BSaveClick();
    f_->BCopy2Click();
    f_->AnalyseClick();
    f_->BFilter2Click();
    // On an empty grid, each of the four actions only reports; none opens a dialog or window.
    QCOMPARE(t_->prompter.Texte(),
             (QStringList{QStringLiteral("Es gibt nichts zu speichern.\r\rIch breche erst einmal ab."),
                          QStringLiteral("Es gibt nichts zu kopieren."),
                          QStringLiteral("Es gibt nichts zu analysieren.\r\rIch breche erst einmal ab."),
                          QStringLiteral("Es gibt nichts zu filtern.\r\rIch breche erst einmal ab.")}));
    QVERIFY(!t_->app->Fenster(FensterId::Filter)->isVisible());

    f_->TippSpieltagEinlesen(Beispiel("Beispiel-Spieltag.sptag"));
    Ankreuzen(kStruktur42);
    Waehlen(41);
    f_->BAnwendenClick();
    t_->prompter.Leeren();

    // Saving in both forms; the file name shows beside the grid.
    const QString csv = t_->Pfad(QStringLiteral("Spielscheine/tipp"));
    // Choice 2 gives the .csv form; the extension is added to the bare name.
    t_->prompter.DateiAntwort(DateiWahl{{csv}, 2});
    Druecken("BSave");
    QCOMPARE(t_->prompter.Protokoll().first().text, QStringLiteral("Tippreihendatei speichern"));
    QCOMPARE(Text("LDatei"), QStringLiteral("tipp.csv"));
    const QByteArray csvText = Lesen(csv + QStringLiteral(".csv"));
    // There is one CRLF-ended line per row, 92 in all, and the signs are separated by ';'.
    QCOMPARE(csvText.count("\r\n"), 92);
    QStringList erste;
    for (const QChar c : Zeile(1)) erste << QString(c);
    QVERIFY(csvText.startsWith((erste.join(QLatin1Char(';')) + QStringLiteral("\r\n")).toLatin1()));
    const QString txt = t_->Pfad(QStringLiteral("Spielscheine/tipp.txt"));
    t_->prompter.DateiAntwort(DateiWahl{{txt}, 1});
    f_->BSaveClick();
    const QByteArray txtText = Lesen(txt);
    // The text form differs from the CSV only in using ',' as separator.
    QCOMPARE(QString::fromLatin1(txtText).replace(QLatin1Char(','), QLatin1Char(';')), QString::fromLatin1(csvText));
    // The clipboard holds the lines of the text file.
    f_->BCopy2Click();
    QCOMPARE(QApplication::clipboard()->text(), QString::fromLatin1(txtText));

    // Sorting by quota factor, then back by row number.
    const std::set<QString> vorher = Reihen();
    Druecken("bsSkinSpeedButton1");
    for (int r = 2; r <= 92; ++r)
      QVERIFY(rw::core::ParseNumber(G1().Cells(14, r - 1)).value() <= rw::core::ParseNumber(G1().Cells(14, r)).value());
    // After sorting by quota factor, at least one of the first two rows is out of number order.
    QVERIFY(rw::core::StrToInt(G1().Cells(0, 1)) != 1 || rw::core::StrToInt(G1().Cells(0, 2)) != 2);
    Druecken("bsSkinSpeedButton7");
    for (int r = 1; r <= 92; ++r) QCOMPARE(rw::core::StrToInt(G1().Cells(0, r)), r);
    QCOMPARE(Reihen(), vorher);
    // Sorting neither changes the set of rows nor rewrites the saved file.
    QCOMPARE(Lesen(txt), txtText);

    // The filter window gets the rows as sets and the evaluation of the columns.
    f_->BFilter2Click();
    QVERIFY(t_->app->Fenster(FensterId::Filter)->isVisible());
    QCOMPARE(St().filter.ungefM.size(), std::size_t{92});
    // The rows are handed over in grid order, and the first filter buffer starts as a copy of
    // them.
    QCOMPARE(St().filter.ungefM[0], *rw::tipping::ReiheAusGrid(G1(), 1));
    QCOMPARE(St().filter.PufGefM.at(1), St().filter.ungefM);
    // Bankers and two-ways of slot 1 are copied into slot 2 for the filter window.
    QVERIFY(St().tippen.Baenke[2] == St().tippen.Baenke[1]);
    QVERIFY(St().tippen.ZWe[2] == St().tippen.ZWe[1]);
    f_->AnalyseClick();
    QVERIFY(t_->app->Fenster(FensterId::Analyse)->isVisible());
    // Since the prompter was cleared, the only entries are the two save dialogs.
    QCOMPARE(t_->prompter.Protokoll().size(), 2);  // the two save dialogs
  }

  void gridColoursFollowTheMarkingAndTheQuotaFactor() {
    Starten();
    f_->TippSpieltagEinlesen(Beispiel("Beispiel-Spieltag.sptag"));
    Ankreuzen(kStruktur42);
    Waehlen(41);
    f_->BAnwendenClick();
    QVERIFY(!f_->TendenzMarkierung());
    // Banker match 3, two-way match 1, three-way match 2; the heading row and empty cells plain.
    QCOMPARE(f_->G1Zelle(3, 1).hintergrund, rw::core::RGB(206, 255, 157));
    QCOMPARE(f_->G1Zelle(1, 1).hintergrund, rw::core::RGB(210, 240, 255));
    QCOMPARE(f_->G1Zelle(2, 1).hintergrund, rw::core::Farbe{0xFFFFFF});
    QCOMPARE(f_->G1Zelle(2, 1).schrift, rw::core::Farbe{0});
    QVERIFY(f_->G1Zelle(2, 1).ausrichtung == ZellStil::Ausrichtung::Mitte);

    Kind<QRadioButton>("RGMarkTendenz")->setChecked(true);
    QVERIFY(f_->TendenzMarkierung());
    for (int a = 1; a <= 13; ++a) {
      const std::string& z = G1().Cells(a, 1);
      const int code = rw::core::Code(a, rw::core::SignIndexOfDigit(z[0] - '0'));
      int klasse = 4;
      // Counting down from 3 leaves the lowest class whose bit mask holds the code; a code in none
      // counts as class 4.
      for (int k = 3; k >= 1; --k)
        if (St().tippen.TendM[static_cast<std::size_t>(k)] & rw::core::CodeBit(code)) klasse = k;
      QCOMPARE(f_->G1Zelle(a, 1).hintergrund, rw::core::defABCCol[static_cast<std::size_t>(klasse)]);
      QCOMPARE(f_->G1Zelle(a, 1).schrift, klasse == 1 ? rw::core::Farbe{0xFFFFFF} : rw::core::Farbe{0});
    }
    // Quota factors: the colour of the class, white on the dark classes 1, 2, 6, 7.
    const struct {
      const char* qf;
      int klasse;
      bool weiss;
    } qf[] = {{"0,500", 1, true},  {"1,000", 2, true}, {"7,500", 3, false}, {"12,35", 4, false},
              {"30,00", 5, false}, {"99,99", 6, true}, {"1.234,5", 7, true}};
    for (const auto& q : qf) {
      // Setting the cell directly makes the colour query reflect the new value.
      G1().SetCell(14, 1, q.qf);
      QCOMPARE(f_->G1Zelle(14, 1).hintergrund, rw::core::QFarben[static_cast<std::size_t>(q.klasse)]);
      QCOMPARE(f_->G1Zelle(14, 1).schrift, q.weiss ? rw::core::Farbe{0xFFFFFF} : rw::core::Farbe{0});
      QVERIFY(f_->G1Zelle(14, 1).ausrichtung == ZellStil::Ausrichtung::Rechts);
    }
  }

  void tipRowFilesIntoAGrid() {
    Starten();
    rw::core::StringGrid g(15, 3);
    g.SetCell(1, 1, "1");
    const QString kaputt = t_->Pfad(QStringLiteral("Spielscheine/kaputt.txt"));
    QFile f(kaputt);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("1,0,2,1,0,2,1,0,2,1,0,2,1\r\n1,0,2\r\n");
    f.close();
    // The second line has 3 signs against 13 in the first, so reading fails.
    QVERIFY(!SpielscheinToGrid(t_->app->K(), g, kaputt, 14, true));
    QCOMPARE(t_->prompter.Protokoll().last().art, SkriptPrompter::Art::Fehler);
    QVERIFY(t_->prompter.LetzterText().startsWith(
        QStringLiteral("Die Reihen in der Datei weisen eine unterschiedliche Anzahl an Zeichen auf.")));
    // The faulty file is handed to the platform's editor, and the grid keeps its rows and cells.
    QCOMPARE(t_->plattform.editiert, QStringList{kaputt});
    QCOMPARE(g.RowCount(), 3);
    QCOMPARE(g.Cells(1, 1), std::string("1"));

    QVERIFY(SpielscheinToGrid(t_->app->K(), g, Beispiel("Beispiel-Reihen.txt"), 14, true));
    QCOMPARE(g.RowCount(), 6);
    // A successful read opens no editor, so the list still holds one entry.
    QCOMPARE(t_->plattform.editiert.size(), 1);
  }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TippreihenFensterTest)
#include "tippreihen_fenster_test.moc"
