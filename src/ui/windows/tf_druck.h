#pragma once
// The printing window: slip formats and printing rows onto slips.
#include "ui/fenster_basis.h"

namespace rw::ui {

class TFDruck final : public FensterBasis {
  Q_OBJECT

 public:
  explicit TFDruck(Kontext& k, QWidget* parent = nullptr);
};

}  // namespace rw::ui
