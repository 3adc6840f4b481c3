#pragma once
// The tip picture: per match how many rows carry each sign.
#include "ui/fenster_basis.h"

namespace rw::ui {

class TFZeigen final : public FensterBasis {
  Q_OBJECT

 public:
  explicit TFZeigen(Kontext& k, QWidget* parent = nullptr);
};

}  // namespace rw::ui
