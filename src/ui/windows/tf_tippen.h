#pragma once
// The main window: tip structure, system choice and the tip rows. Closing it ends the program.

#include "core/string_grid.h"
#include "ui/fenster_basis.h"

namespace rw::ui {

class GridView;

class TFTippen final : public FensterBasis {
  Q_OBJECT

 public:
  explicit TFTippen(Kontext& k, QWidget* parent = nullptr);

  core::StringGrid& G1() { return g1_; }
  void BCloseClick() { close(); }
  void TaschenrechnerClick();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void MenueBauen();

  core::StringGrid g1_{15, 18};
  GridView* g1View_ = nullptr;
};

}  // namespace rw::ui
