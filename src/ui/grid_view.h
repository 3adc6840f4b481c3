#pragma once
// The view of a row grid: fixed row heights and column widths from the grid, the headings of
// row 0 and column 0 drawn as fixed cells, and each data cell drawn by the window's rules.

#include <QFontMetrics>
#include <QTableView>
#include <functional>

#include "core/lookup_tables.h"
#include "core/string_grid.h"

namespace rw::ui {

class GridModel;

// How one data cell is drawn. Text sits 2 pixels below the cell's top; left-aligned text 2
// pixels from the left edge, right-aligned text 3 pixels from the right edge.
struct ZellStil {
  enum class Ausrichtung { Links, Mitte, Rechts };
  core::Farbe hintergrund = 0xFFFFFF;  // $00BBGGRR
  core::Farbe schrift = 0x000000;
  bool fett = false;
  Ausrichtung ausrichtung = Ausrichtung::Links;
};

// The window's drawing rules: (column, row) in grid coordinates of the data cells.
using ZellMaler = std::function<ZellStil(int col, int row)>;

// The text a cell shows in the given width: the whole text, or, when it does not fit, its
// start ending in "…", so that a cut number is never read as another one.
QString ZellText(const QString& text, const QFontMetrics& fm, int breite);

class GridView final : public QTableView {
  Q_OBJECT

 public:
  explicit GridView(core::StringGrid& grid, QWidget* parent = nullptr);

  GridModel* Modell() const { return model_; }
  void SetZellMaler(ZellMaler m);
  const ZellMaler& Maler() const { return maler_; }
  // Width of all columns plus frame and scroll bar, for windows that size the grid to fit.
  int GesamtBreite() const;
  // Height of the heading row and the given number of data rows plus frame.
  int GesamtHoehe(int datenZeilen) const;

  // The grid measures its texts in the view's font as it is now (after a change of the font).
  void MassUebernehmen();
  // Rows at least as high as a line of the view's font needs.
  void ZeilenFuerSchrift();
  // Widens a column, never narrows it, so that each of the texts and the column's headings
  // are shown in full in the view's font; the headings are centred again for the new width.
  void SpalteFuer(int col, const QStringList& texte);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void FormUebernehmen();

  core::StringGrid& grid_;
  GridModel* model_;
  ZellMaler maler_;
};

}  // namespace rw::ui
