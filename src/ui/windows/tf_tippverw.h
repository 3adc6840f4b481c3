#pragma once
// Tip-row management: merging sets of rows, listing and removing repeats.
#include "ui/fenster_basis.h"

namespace rw::ui {

class TFTippverw final : public FensterBasis {
  Q_OBJECT

 public:
  explicit TFTippverw(Kontext& k, QWidget* parent = nullptr);
};

}  // namespace rw::ui
