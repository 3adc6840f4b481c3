#pragma once
// The filter window: input rows, filter settings, result rows.
#include "ui/fenster_basis.h"

namespace rw::ui {

class TFFilter final : public FensterBasis {
  Q_OBJECT

 public:
  explicit TFFilter(Kontext& k, QWidget* parent = nullptr);
};

}  // namespace rw::ui
