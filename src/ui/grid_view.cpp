#include "ui/grid_view.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>

#include "core/routines.h"
#include "ui/grid_model.h"
#include "ui/qt_text.h"

namespace rw::ui {

QString ZellText(const QString& text, const QFontMetrics& fm, int breite) {
  return fm.horizontalAdvance(text) > breite ? fm.elidedText(text, Qt::ElideRight, breite) : text;
}

namespace {

class ZellDelegate final : public QStyledItemDelegate {
 public:
  explicit ZellDelegate(GridView* view) : QStyledItemDelegate(view), view_(view) {}

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const ZellStil stil =
        view_->Maler() ? view_->Maler()(view_->Modell()->GridSpalte(index.column()), index.row() + 1) : ZellStil{};
    const QRect r = option.rect;
    p->save();
    p->setClipRect(r);
    p->fillRect(r, AlsQColor(stil.hintergrund));
    const QString text = index.data().toString();
    if (!text.isEmpty()) {
      QFont f = option.font;
      f.setBold(stil.fett);
      p->setFont(f);
      p->setPen(AlsQColor(stil.schrift));
      const QRect textRect = r.adjusted(2, 2, -3, 0);
      int flags = Qt::AlignTop | Qt::TextSingleLine;
      switch (stil.ausrichtung) {
        case ZellStil::Ausrichtung::Links:
          flags |= Qt::AlignLeft;
          break;
        case ZellStil::Ausrichtung::Rechts:
          flags |= Qt::AlignRight;
          break;
        case ZellStil::Ausrichtung::Mitte:
          flags |= Qt::AlignHCenter;
          break;
      }
      const QRect ziel = stil.ausrichtung == ZellStil::Ausrichtung::Mitte ? r.adjusted(0, 2, 0, 0) : textRect;
      p->drawText(ziel, flags, ZellText(text, QFontMetrics(f), ziel.width()));
    }
    if (option.state & QStyle::State_Selected) {
      p->setPen(QPen(option.palette.highlight().color(), 1));
      p->drawRect(r.adjusted(0, 0, -1, -1));
    }
    p->restore();
  }

 private:
  GridView* view_;
};
}  // namespace

GridView::GridView(core::StringGrid& grid, QWidget* parent)
    : QTableView(parent), grid_(grid), model_(new GridModel(grid, this)) {
  setModel(model_);
  setItemDelegate(new ZellDelegate(this));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setWordWrap(false);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Headings are texts centred by leading blanks, so they are drawn left-aligned.
  for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
    h->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    h->setSectionResizeMode(QHeaderView::Fixed);
    h->setHighlightSections(false);
    h->setMinimumSectionSize(4);
  }
  // The grid's measure is this view's font from now on.
  MassUebernehmen();
  if (auto* ecke = findChild<QAbstractButton*>()) ecke->installEventFilter(this);
  connect(model_, &GridModel::FormGeaendert, this, &GridView::FormUebernehmen);
  FormUebernehmen();
}

void GridView::SetZellMaler(ZellMaler m) {
  maler_ = std::move(m);
  viewport()->update();
}

void GridView::FormUebernehmen() {
  const int h = grid_.DefaultRowHeight();
  verticalHeader()->setDefaultSectionSize(h);
  horizontalHeader()->setFixedHeight(h + 2);
  const int fest = grid_.FixedCols();
  verticalHeader()->setVisible(fest > 0);
  if (fest > 0) verticalHeader()->setFixedWidth(grid_.ColWidth(0));
  for (int c = fest; c < grid_.ColCount(); ++c) horizontalHeader()->resizeSection(c - fest, grid_.ColWidth(c));
}

namespace {
// Cell texts are drawn 2 pixels from the left and 3 from the right edge, and one pixel more
// keeps rounding of the font's advances from cutting the last digit.
constexpr int kZellRand = 6;

// A heading without the blanks that centre it.
std::string OhneEinzug(const std::string& t) {
  const std::size_t a = t.find_first_not_of(' ');
  return a == std::string::npos ? std::string() : t.substr(a);
}
}  // namespace

void GridView::MassUebernehmen() {
  const QFontMetrics fm(font());
  grid_.SetMeasure([fm](std::string_view t) {
    return fm.horizontalAdvance(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())));
  });
}

void GridView::ZeilenFuerSchrift() {
  QFont fett = font();
  fett.setBold(true);
  const int noetig = QFontMetrics(fett).height() + 4;  // text 2 pixels below the top, and air below
  if (grid_.DefaultRowHeight() < noetig) grid_.SetDefaultRowHeight(noetig);
  FormUebernehmen();
}

void GridView::SpalteFuer(int col, const QStringList& texte) {
  if (col < 0 || col >= grid_.ColCount()) return;
  // Data cells may be drawn bold, which is never narrower.
  QFont fett = font();
  fett.setBold(true);
  const QFontMetrics fm(fett);
  int breite = grid_.ColWidth(col);
  for (const QString& t : texte) breite = std::max(breite, fm.horizontalAdvance(t) + kZellRand);

  // Headings: row 0, and every row of a fixed column. They are centred by leading blanks in
  // 70 % of the width (ZelleposString), so the whole text ends at 0.35 × width + half its own
  // width, and the header draws it inside its margins.
  const bool festeSpalte = col < grid_.FixedCols();
  const int zeilen = festeSpalte ? grid_.RowCount() : std::min(grid_.RowCount(), grid_.FixedRows());
  const QFontMetrics kopf(horizontalHeader()->font());
  const int rand = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader()) + 2;
  for (int r = 0; r < zeilen; ++r) {
    const int t = kopf.horizontalAdvance(QString::fromStdString(OhneEinzug(grid_.Cells(col, r))));
    breite = std::max(breite, static_cast<int>(std::ceil((t / 2.0 + rand) / 0.65)));
  }
  if (breite == grid_.ColWidth(col)) return;
  grid_.SetColWidth(col, breite);
  for (int r = 0; r < zeilen; ++r)
    if (!grid_.Cells(col, r).empty())
      grid_.SetCell(col, r, core::ZelleposString(OhneEinzug(grid_.Cells(col, r)), breite, grid_));
  model_->Aktualisieren();
  FormUebernehmen();
}

int GridView::GesamtHoehe(int datenZeilen) const {
  return 2 * frameWidth() + horizontalHeader()->height() + datenZeilen * grid_.DefaultRowHeight();
}

int GridView::GesamtBreite() const {
  int w = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < grid_.ColCount(); ++c) w += grid_.ColWidth(c);
  return w;
}

bool GridView::eventFilter(QObject* o, QEvent* e) {
  // The corner cell [0, 0] holds a heading ("Tipp") like the other fixed cells.
  if (qobject_cast<QAbstractButton*>(o) &&
      (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease))
    return true;  // the corner is a heading, not a "select all" button
  if (e->type() == QEvent::Paint) {
    if (auto* ecke = qobject_cast<QAbstractButton*>(o)) {
      QPainter p(ecke);
      QStyleOptionHeader opt;
      opt.initFrom(ecke);
      opt.rect = ecke->rect();
      opt.text = QString::fromStdString(grid_.Cells(0, 0));
      opt.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
      opt.position = QStyleOptionHeader::OnlyOneSection;
      opt.orientation = Qt::Horizontal;
      style()->drawControl(QStyle::CE_Header, &opt, &p, ecke);
      return true;
    }
  }
  return QTableView::eventFilter(o, e);
}

}  // namespace rw::ui
