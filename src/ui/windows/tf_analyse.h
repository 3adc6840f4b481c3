#pragma once
// The analysis window: what a set of tip rows guarantees.
#include "ui/fenster_basis.h"

namespace rw::ui {

class TFAnalyse final : public FensterBasis {
  Q_OBJECT

 public:
  explicit TFAnalyse(Kontext& k, QWidget* parent = nullptr);
};

}  // namespace rw::ui
