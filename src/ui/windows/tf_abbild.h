#pragma once
// A screenshot window: one picture of a window area, to save as JPEG or copy.
#include "ui/fenster_basis.h"

namespace rw::ui {

class TFAbbild final : public FensterBasis {
  Q_OBJECT

 public:
  explicit TFAbbild(Kontext& k, QWidget* parent = nullptr);
};

}  // namespace rw::ui
