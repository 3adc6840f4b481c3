#pragma once
// Shows a core StringGrid in a QTableView: the grid's row 0 and column 0 become the view's
// fixed headings, its other cells the model's data. Changes of the grid are gathered and
// passed on once per turn of the event loop, so filling 99 999 rows costs one reset.

#include <QAbstractTableModel>

#include "core/string_grid.h"

namespace rw::ui {

class GridModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit GridModel(core::StringGrid& grid, QObject* parent = nullptr);
  ~GridModel() override;

  core::StringGrid& Grid() { return grid_; }
  // Grid column of a model column.
  int GridSpalte(int modelSpalte) const { return modelSpalte + fest_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;

  // Passes pending changes of the grid on at once.
  void Aktualisieren();

 signals:
  // The grid's shape or column widths changed (after the model was reset).
  void FormGeaendert();

 private:
  void Vormerken(core::StringGrid::Change c);

  core::StringGrid& grid_;
  int rows_ = 0;  // data rows and columns as the views know them
  int cols_ = 0;
  int fest_ = 1;  // fixed columns of the grid: 1, or 0 for grids without a row-number column
  bool formOffen_ = false;
  bool zellenOffen_ = false;
  bool geplant_ = false;
};

}  // namespace rw::ui
