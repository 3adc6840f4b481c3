#pragma once
// The main window: the match day for tipping on the left, the tip structure on the on-screen
// slip in the middle, the system choice above the tip-row grid on the right. The three panels
// are their own widgets; the window holds the grid G1 and the commands on its rows, and passes
// between the panels what one needs of another. Closing it ends the program.

#include <vector>

#include "core/encodings.h"
#include "core/string_grid.h"
#include "tipping/tippstruktur.h"
#include "ui/fenster_basis.h"
#include "ui/tipps_pro_spin.h"

class QFrame;
class QLabel;
class QRadioButton;

namespace rw::ui {

class GridView;
class KreuzPanel;
class SpieltagPanel;
class StrukturPanel;
class SystemAuswahl;
class TKreuz;
struct ZellStil;

class TFTippen final : public FensterBasis {
  Q_OBJECT

 public:
  explicit TFTippen(Kontext& k, QWidget* parent = nullptr);

  core::StringGrid& G1() { return g1_; }
  void BCloseClick() { close(); }
  void TaschenrechnerClick();

  // The three panels.
  SpieltagPanel* Spieltag() const { return spieltag_; }
  StrukturPanel* StrukturTafel() const { return struktur_; }
  SystemAuswahl* Systemwahl() const { return systemwahl_; }

  // --- Tip structure (the structure panel's) ---
  const tipping::Tippstruktur& Struktur() const;
  TKreuz* Kreuz(int spiel, int kasten) const;
  KreuzPanel* PKreuz() const;
  void KreuzVerwerten(int spiel, int kasten, bool toggle);
  void B13BClick();
  void B13ZWClick();
  void B13DWClick();
  void BKreuzeDelClick();
  // Reads a structure file into the slip; the structure stays as it was when the file cannot
  // be read.
  void StrukturLaden(const QString& datei);
  TippsProSpin* spTipps() const;
  // Rows per slip: tippsPro[value of "Tipps pro Schein"].
  int TippsProSchein() const;

  // --- Match day ---
  void BSpTagClick();
  // Reads a match day for tipping and shows it. Throws when the file cannot be read; then the
  // match day shown and held stays as it was.
  void TippSpieltagEinlesen(const QString& datei);
  QLabel* PZeit(int spiel) const;
  QLabel* PPaarung(int spiel) const;
  QLabel* PQuote(int spiel, int k) const;
  QLabel* LTag() const;
  // Font size of the match lines.
  int fontx() const;
  void BFontBiggerClick();
  void BFontSmallerClick();

  // --- System selection ---
  // The catalogue changed: the list is built again, filtered or not.
  void KatalogAnzeigen();
  // Catalogue positions of the list entries.
  const std::vector<int>& slWahl() const;
  void BAnwendenClick();

  // --- Tip rows ---
  // Per-match evaluation of G1 into Baenke[1]/ZWe[1] and the structure counters.
  void Mehrwege1();
  void BVollClick();
  void BHinzuClick();
  void BSaveClick();
  void BCopy2Click();
  void AnalyseClick();
  void BFilter2Click();
  void AusdruckClick();
  // The camera above the slip: a picture of the structure panel, titled with the file label.
  void BFotoClick();
  // Sorting: by quota factor, and back to row numbers.
  void SortQFClick();
  void SortNrClick();
  // How G1 colours its sign cells: "Bänke und Zweiwege" (false) or "Tendenzwerte A B C".
  bool TendenzMarkierung() const;
  // How G1 draws a data cell.
  ZellStil G1Zelle(int col, int row) const;

 signals:
  // After every evaluation of the structure: bankers, two-ways and three-ways (the system
  // filters follow it while "Filtern nach Tippstruktur links" is on).
  void StrukturBewertet(int baenke, int zw, int dw);
  // After a full system was generated: whether its rows are held in memory only (the filter
  // window shows its note "Pzuviel" the same way).
  void VollsystemImSpeicher(bool imSpeicher);
  // The rows to check in the analysis window: the grid's, or a full system held in memory.
  void ReihenZurAnalyse(const std::vector<rw::core::Reihe>& reihen);

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void MenueBauen();
  void PanelsVerbinden();
  QWidget* TippreihenSpalte();
  QWidget* ReihenKnoepfe();
  QWidget* Tabelle(QWidget* parent);
  void EinstellungenLesen();
  void StartSpieltagLesen();
  // LReihen as a plain number of rows, LDatei as given.
  void ReihenAnzeigen(long long n, bool tausender);
  void PzuvielZeigen(bool an);
  // Whether the grid's rows may be acted on: refuses an empty grid with leerMeldung (unless it is
  // empty) and rows held only in memory.
  bool ZeilenSichtbar(const QString& leerMeldung);
  // The grid's rows as sets, in row order; throws core::KonvertierungsFehler for a row that
  // does not hold 13 signs.
  std::vector<core::Reihe> GridReihen() const;

  SpieltagPanel* spieltag_ = nullptr;
  StrukturPanel* struktur_ = nullptr;
  SystemAuswahl* systemwahl_ = nullptr;

  core::StringGrid g1_{15, 18};
  GridView* g1View_ = nullptr;
  QLabel* LDatei_ = nullptr;
  QLabel* LReihen_ = nullptr;
  QFrame* Pzuviel_ = nullptr;
  QRadioButton* RGMarkBaenke_ = nullptr;
  QRadioButton* RGMarkTendenz_ = nullptr;
};

}  // namespace rw::ui
