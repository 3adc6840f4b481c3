#pragma once
// The catalogue browser: the user's own systems, filtered, read and deleted.
#include "ui/fenster_basis.h"

namespace rw::ui {

class TFSysVerw final : public FensterBasis {
  Q_OBJECT

 public:
  explicit TFSysVerw(Kontext& k, QWidget* parent = nullptr);
};

}  // namespace rw::ui
