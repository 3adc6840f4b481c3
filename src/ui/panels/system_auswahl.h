#pragma once
// The choice of a system from the catalogue: the list of systems (all, or those passing the
// checked filters), the guarantee statement of the chosen one, the five filters, and
// "System anwenden". It knows the catalogue only; what the chosen system is applied to is the
// window's business.

#include <QWidget>
#include <functional>
#include <vector>

#include "ui/kontext.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace rw::ui {

class SystemAuswahl final : public QWidget {
  Q_OBJECT

 public:
  explicit SystemAuswahl(Kontext& k, QWidget* parent = nullptr);

  // The tip structure the filters can follow ("Filtern nach Tippstruktur links"): whether every
  // match has a sign, and its two-ways and three-ways. Without one that check box is hidden.
  struct Tippstand {
    bool vollstaendig = false;
    int zw = 0;
    int dw = 0;
  };
  void SetStrukturQuelle(std::function<Tippstand()> quelle);

  // Fills the five filter lists (once, at creation).
  void FilterCombos();
  // The unfiltered list of every catalogue entry; entry 0 chosen. Returns the catalogue size.
  int ComboSysFuellen();
  // The list of the entries that pass the checked filters.
  void SystemeFiltern();
  // The catalogue changed: the list is built again, filtered or not.
  void KatalogAnzeigen();
  void ComboSysChange();
  // A filter list changed: its check box goes on, and the list follows while filtering is on.
  void comboBankChange(QComboBox* auswahl);
  void cbBankClick();
  void cbFilternClick();
  void cbAuswahlClick();

  // Catalogue positions of the list entries.
  const std::vector<int>& slWahl() const { return slWahl_; }
  // Catalogue position of the chosen entry; -1 when none is chosen.
  int GewaehlterEintrag() const;

 public slots:
  // The structure was evaluated: while "Filtern nach Tippstruktur links" is on, the filters
  // follow its bankers, two-ways and three-ways.
  void StrukturBewertet(int baenke, int zw, int dw);

 signals:
  // "System anwenden" was clicked.
  void AnwendenGeklickt();

 private:
  QWidget* FilterBauen();
  // The catalogue positions that pass the checked filters, in catalogue order.
  std::vector<int> GefilterteSysteme() const;

  Kontext& k_;
  std::function<Tippstand()> strukturQuelle_;
  std::vector<int> slWahl_;
  QLabel* LComboTitel_ = nullptr;
  QComboBox* ComboSys_ = nullptr;
  QLabel* PAuswahl_ = nullptr;
  QLabel* LBewertung_ = nullptr;
  QCheckBox* cbReihen_ = nullptr;
  QCheckBox* cbDW_ = nullptr;
  QCheckBox* cbZW_ = nullptr;
  QCheckBox* cbBank_ = nullptr;
  QCheckBox* cbGarantie_ = nullptr;
  QComboBox* ComboReihen_ = nullptr;
  QComboBox* ComboDW_ = nullptr;
  QComboBox* ComboZW_ = nullptr;
  QComboBox* comboBank_ = nullptr;
  QComboBox* ComboGar_ = nullptr;
  QCheckBox* cbAuswahl_ = nullptr;
  QCheckBox* cbFiltern_ = nullptr;
  QPushButton* BAnwenden_ = nullptr;
};

}  // namespace rw::ui
