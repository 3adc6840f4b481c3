#pragma once
// The tip picture: one line per match with pairing and kick-off of a match day, and for each
// sign how many rows of a tip-row file carry it, coloured banker, two-way or three-way. It
// reads its own copies of a match day and of rows; the camera button turns it into a picture.
#include <array>

#include "core/encodings.h"
#include "ui/fenster_basis.h"

class QFrame;
class QLabel;

namespace rw::ui {

class TFZeigen final : public FensterBasis {
  Q_OBJECT

 public:
  explicit TFZeigen(Kontext& k, QWidget* parent = nullptr);

  // "Spieltag einlesen...": shows the pairings and kick-offs of a match-day file.
  void BOpenSpTagClick();
  // Shows a match-day file; throws (nothing changed) when it cannot be read or is too short.
  void SpieltagZeigen(const QString& datei);
  // "Tippreihen einlesen...": counts the signs of a tip-row file.
  void TippreihenClick();
  // Counts the signs of a tip-row file; false when the reader refused it (nothing changed).
  bool TippreihenZaehlen(const QString& datei);
  // "Noch ohne Tippreihen".
  void ZaehlerLeeren();
  // "Tipp- Abbild": a picture of the panel P1, titled with the file name.
  void BCheckstartClick();

  QWidget* P1() const { return p1_; }
  QLabel* PReihen(int spiel, int zeichen) const { return PanTipps_[spiel][zeichen]; }
  QLabel* PZeit(int spiel) const { return Zeiten_[spiel]; }
  QLabel* PTeam(int spiel, int seite) const { return Teams_[spiel][seite]; }

 private:
  QFrame* Zeile(int spiel);
  void Summe(int baenke, int zw, int dw, int reihen, bool leer);

  QWidget* p1_ = nullptr;
  // [match 1..13][1..2] and [1..3]; index 0 unused.
  std::array<QLabel*, core::kSpiele + 1> Zeiten_{};
  std::array<std::array<QLabel*, 3>, core::kSpiele + 1> Teams_{};
  std::array<std::array<QLabel*, 4>, core::kSpiele + 1> PanTipps_{};
  QLabel* PSpieltag_ = nullptr;
  QLabel* PTipps_ = nullptr;
  QLabel* PBank_ = nullptr;
  QLabel* PZW_ = nullptr;
  QLabel* PDW_ = nullptr;
  QLabel* LDatei_ = nullptr;
  QToolButton* BCheckstart_ = nullptr;
};

}  // namespace rw::ui
