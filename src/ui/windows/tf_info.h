#pragma once
// The about box.

#include <QDialog>

namespace rw::ui {

class TFInfo final : public QDialog {
  Q_OBJECT

 public:
  explicit TFInfo(QWidget* parent = nullptr);
};

}  // namespace rw::ui
