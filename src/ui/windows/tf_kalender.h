#pragma once
// A small month view, opened from the main window's menu.

#include <QWidget>

#include "ui/kontext.h"

namespace rw::ui {

class TFKalender final : public QWidget {
  Q_OBJECT

 public:
  explicit TFKalender(Kontext& k, QWidget* parent = nullptr);

 protected:
  void hideEvent(QHideEvent* e) override;

 private:
  Kontext& k_;
};

}  // namespace rw::ui
