#pragma once
// The match-day download window.
#include "ui/fenster_basis.h"

namespace rw::ui {

class TFspTag final : public FensterBasis {
  Q_OBJECT

 public:
  explicit TFspTag(Kontext& k, QWidget* parent = nullptr);
};

}  // namespace rw::ui
