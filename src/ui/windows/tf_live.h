#pragma once
// The results window: scores, hits, chances and winnings while a match day is played.
#include "ui/fenster_basis.h"

namespace rw::ui {

class TFLive final : public FensterBasis {
  Q_OBJECT

 public:
  explicit TFLive(Kontext& k, QWidget* parent = nullptr);
};

}  // namespace rw::ui
