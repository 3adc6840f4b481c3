#include "ui/grid_view.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "ui/grid_model.h"
#include "ui/qt_text.h"

namespace rw::ui {

namespace {

class ZellDelegate final : public QStyledItemDelegate {
 public:
  explicit ZellDelegate(GridView* view) : QStyledItemDelegate(view), view_(view) {}

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const ZellStil stil = view_->Maler() ? view_->Maler()(view_->Modell()->GridSpalte(index.column()), index.row() + 1) : ZellStil{};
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
        case ZellStil::Ausrichtung::Links: flags |= Qt::AlignLeft; break;
        case ZellStil::Ausrichtung::Rechts: flags |= Qt::AlignRight; break;
        case ZellStil::Ausrichtung::Mitte: flags |= Qt::AlignHCenter; break;
      }
      const QRect ziel = stil.ausrichtung == ZellStil::Ausrichtung::Mitte ? r.adjusted(0, 2, 0, 0) : textRect;
      p->drawText(ziel, flags, text);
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
  const QFontMetrics fm(font());
  grid_.SetMeasure([fm](std::string_view t) {
    return fm.horizontalAdvance(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())));
  });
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
