#pragma once
// The online update window.
#include "ui/fenster_basis.h"

namespace rw::ui {

class TFUpdate final : public FensterBasis {
  Q_OBJECT

 public:
  explicit TFUpdate(Kontext& k, QWidget* parent = nullptr);
};

}  // namespace rw::ui
