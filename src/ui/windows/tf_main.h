#pragma once
// The system window: raw system entry and the guarantee proof.
#include "ui/fenster_basis.h"

namespace rw::ui {

class TFMain final : public FensterBasis {
  Q_OBJECT

 public:
  explicit TFMain(Kontext& k, QWidget* parent = nullptr);
};

}  // namespace rw::ui
