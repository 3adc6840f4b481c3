/*
 * Adapts a core StringGrid to a Qt table model. The grid's row 0 and its fixed columns act as
 * offsets, so model cell (r, c) reads grid cell (c + fest_, r + 1). Grid changes reported through
 * the listener are only noted. A single queued Aktualisieren per event-loop turn then either
 * resets the model after a shape change or signals that all cells and headings changed. rows_,
 * cols_ and fest_ are cached, so the views see stable counts between resets.
 */
#include "ui/grid_model.h"

#include <QTimer>

namespace rw::ui {

GridModel::GridModel(core::StringGrid& grid, QObject* parent)
    : QAbstractTableModel(parent),
      grid_(grid),
      rows_(grid.RowCount() - 1),
      cols_(grid.ColCount() - grid.FixedCols()),
      fest_(grid.FixedCols()) {
  // The listener captures this, and the destructor clears it so the grid never calls into a
  // destroyed model.
  grid_.SetListener([this](core::StringGrid::Change c) { Vormerken(c); });
}

GridModel::~GridModel() { grid_.SetListener({}); }

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }
int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  return QString::fromStdString(grid_.Cells(index.column() + fest_, index.row() + 1));
}

QVariant GridModel::headerData(int section, Qt::Orientation o, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (o == Qt::Vertical && fest_ == 0) return {};
  // Example: with fest_ 1, horizontal section 0 reads grid cell (1, 0) and vertical section 0
  // reads cell (0, 1).
  const std::string& t = o == Qt::Horizontal ? grid_.Cells(section + fest_, 0) : grid_.Cells(0, section + 1);
  return QString::fromStdString(t);
}

void GridModel::Vormerken(core::StringGrid::Change c) {
  (c == core::StringGrid::Change::Shape ? formOffen_ : zellenOffen_) = true;
  if (geplant_) return;
  geplant_ = true;
  // A zero delay queues the call until control returns to the event loop; geplant_ keeps many
  // changes in one turn down to one call.
  QTimer::singleShot(0, this, [this] { Aktualisieren(); });
}

void GridModel::Aktualisieren() {
  geplant_ = false;
  if (formOffen_) {
    formOffen_ = zellenOffen_ = false;
    beginResetModel();
    rows_ = grid_.RowCount() - 1;
    fest_ = grid_.FixedCols();
    cols_ = grid_.ColCount() - fest_;
    endResetModel();
    emit FormGeaendert();
  } else if (zellenOffen_) {
    zellenOffen_ = false;
    // With no rows or columns there is no valid index range, so only the headers are signalled;
    // std::max keeps their range from going negative.
    if (rows_ > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1), {Qt::DisplayRole});
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, cols_ - 1));
    emit headerDataChanged(Qt::Vertical, 0, std::max(0, rows_ - 1));
  }
}

}  // namespace rw::ui
