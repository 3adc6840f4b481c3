#pragma once
// The tip structure, in the middle of the main window: the on-screen slip with its 65 marks,
// the quick buttons, the counters of bankers, two-ways, three-ways and full-system rows,
// structure files, and the rows per slip.

#include <QWidget>
#include <array>
#include <cstdint>

#include "tipping/tippstruktur.h"
#include "ui/kontext.h"

class QHBoxLayout;
class QLabel;
class QToolButton;

namespace rw::ui {

class KreuzPanel;
class TKreuz;
class TippsProSpin;

class StrukturPanel final : public QWidget {
  Q_OBJECT

 public:
  explicit StrukturPanel(Kontext& k, QWidget* parent = nullptr);

  const tipping::Tippstruktur& Struktur() const { return struktur_; }
  TKreuz* Kreuz(int spiel, int kasten) const { return Kreuze_[spiel][kasten]; }
  KreuzPanel* PKreuz() const { return PKreuz_; }
  TippsProSpin* spTipps() const { return spTipps_; }
  // Rows per slip: tippsPro[value of "Tipps pro Schein"].
  int TippsProSchein() const;

  void KreuzVerwerten(int spiel, int kasten, bool toggle);
  void KreuzKlickClick(int tag);
  void ScheinKlick(int x, int y);
  void B13BClick();
  void B13ZWClick();
  void B13DWClick();
  void BKreuzeDelClick();
  void BOpen2Click();
  void BSave2Click();
  // Reads a structure file into the slip; the structure stays as it was when the file cannot
  // be read (then it throws).
  void StrukturLaden(const QString& datei);

  // Hides or shows the quick buttons and the camera, which a picture of the panel leaves out.
  void FotoKnoepfeZeigen(bool an);

  // The counters as the evaluation of the tip rows found them.
  void ZaehlerZeigen(int baenke, int zw, int dw, std::int64_t vollsystemreihen);

 signals:
  // After every evaluation of the structure: bankers, two-ways and three-ways.
  void StrukturBewertet(int baenke, int zw, int dw);
  // "… Tippreihen als Voll-System generieren" was clicked.
  void VollGeklickt();
  // The camera above the slip was clicked.
  void FotoGeklickt();

 private:
  void KopfBauen(QWidget* kopf);
  void KreuzeBauen();
  void ZaehlerBauen();
  // Shows the marks of the structure and writes the counters.
  void MarkenZeigen();
  void Auswerten();

  Kontext& k_;
  tipping::Tippstruktur struktur_;
  std::array<std::array<TKreuz*, 6>, 14> Kreuze_{};
  KreuzPanel* PKreuz_ = nullptr;
  QLabel* PB_ = nullptr;
  QLabel* PZW_ = nullptr;
  QLabel* PDW_ = nullptr;
  QLabel* PAnz_ = nullptr;
  QLabel* LDatei2_ = nullptr;
  QToolButton* BVoll_ = nullptr;
  QToolButton* foto_ = nullptr;
  QWidget* schnell_ = nullptr;
  QHBoxLayout* vollZeile_ = nullptr;  // caption and counter of the full-system rows
  TippsProSpin* spTipps_ = nullptr;
};

}  // namespace rw::ui
