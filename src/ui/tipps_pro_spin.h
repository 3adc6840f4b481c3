#pragma once
// "Tipps pro Schein": a spin box whose value 1..6 shows as the rows per slip tippsPro[value].

#include <QSpinBox>

namespace rw::ui {

class TippsProSpin final : public QSpinBox {
  Q_OBJECT

 public:
  explicit TippsProSpin(QWidget* parent = nullptr);
  // Rows per slip of the value shown.
  int Reihen() const;

 protected:
  QString textFromValue(int value) const override;
  int valueFromText(const QString& text) const override;
  QValidator::State validate(QString& text, int& pos) const override;
};

}  // namespace rw::ui
