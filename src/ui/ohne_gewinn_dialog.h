#pragma once
// The outcomes of a tip that win nothing: their number, then the outcomes as 13 signs in
// outcome-list order, to be saved as a tip-row file or copied, so the player can add rows
// that cover them.

#include <QDialog>
#include <vector>

#include "core/encodings.h"
#include "ui/kontext.h"

class QLabel;
class QListView;
class QPushButton;

namespace rw::ui {

class OhneGewinnDialog final : public QDialog {
  Q_OBJECT

 public:
  OhneGewinnDialog(Kontext& k, std::vector<core::Reihe> ausgaenge, QWidget* parent = nullptr);

  // The lines as a tip-row file holds them ("," or ";" for csv), each ended by CR LF.
  std::string Text(bool csv) const;
  void SpeichernClick();
  void KopierenClick();

 private:
  Kontext& k_;
  std::vector<core::Reihe> ausgaenge_;
};

}  // namespace rw::ui
