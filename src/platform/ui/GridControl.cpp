#include "GridControl.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "EventGuard.h"
#include "TitleSort.h"

namespace kavri::ui {

// Paints a text per column (band captions or summaries) aligned with the
// sections of the view's header, following resizes, moves and scrolling.
class GridStrip : public QWidget {
public:
    GridStrip(QueryTableView* view, QWidget* parent) : QWidget(parent), view_(view) {
        QHeaderView* h = view_->horizontalHeader();
        connect(h, &QHeaderView::sectionResized, this, qOverload<>(&QWidget::update));
        connect(h, &QHeaderView::sectionMoved, this, qOverload<>(&QWidget::update));
        connect(h, &QHeaderView::geometriesChanged, this, qOverload<>(&QWidget::update));
        connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
        setFixedHeight(fontMetrics().height() + 6);
    }

protected:
    QRect sectionRect(int logical) const {
        QHeaderView* h = view_->horizontalHeader();
        const int x = view_->viewport()->x() + h->sectionViewportPosition(logical);
        return QRect(x, 0, h->sectionSize(logical), height());
    }
    QueryTableView* view_;
};

class GridBandHeader : public GridStrip {
public:
    using GridStrip::GridStrip;
    QList<GridBand> bands;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QueryModel* m = view_->Model();
        for (int b = 0; b < bands.size(); ++b) {
            QRect r;
            for (int c = 0; m && c < m->columnCount(); ++c)
                if (m->column(c).Band == b && !view_->isColumnHidden(c)) r = r.united(sectionRect(c));
            if (r.isEmpty()) continue;
            p.fillRect(r, bands[b].Colour.isValid() ? bands[b].Colour : palette().button().color());
            p.setPen(palette().mid().color());
            p.drawRect(r.adjusted(0, 0, -1, -1));
            p.setPen(palette().buttonText().color());
            p.drawText(r, Qt::AlignCenter, bands[b].Caption);
        }
    }
};

// A total is never cut: a column narrower than its total widens to hold it.
class GridFooter : public GridStrip {
public:
    GridFooter(QueryTableView* view, QWidget* parent) : GridStrip(view, parent) {
        connect(view_->horizontalHeader(), &QHeaderView::sectionResized, this, &GridFooter::scheduleFit);
    }

    // Fits after the current event: summaries change row by row while a query loads.
    void scheduleFit() {
        if (fitPending_ || isHidden()) return;
        fitPending_ = true;
        QTimer::singleShot(0, this, [this] {
            fitPending_ = false;
            fit();
        });
    }

protected:
    void showEvent(QShowEvent* e) override {
        GridStrip::showEvent(e);
        scheduleFit();
    }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().button());
        QueryModel* m = view_->Model();
        for (int c = 0; m && c < m->columnCount(); ++c) {
            if (view_->isColumnHidden(c) || m->column(c).Summary == SummaryKind::None) continue;
            QString text;
            if (m->PaintSafely([&] { text = m->SummaryText(c); }))
                p.drawText(sectionRect(c).adjusted(kMargin, 0, -kMargin, 0), Qt::AlignRight | Qt::AlignVCenter, text);
        }
    }

private:
    static constexpr int kMargin = 2;

    void fit() {
        QueryModel* m = view_->Model();
        QHeaderView* h = view_->horizontalHeader();
        for (int c = 0; m && c < m->columnCount(); ++c) {
            if (view_->isColumnHidden(c) || m->column(c).Summary == SummaryKind::None) continue;
            if (h->sectionResizeMode(c) != QHeaderView::Interactive && h->sectionResizeMode(c) != QHeaderView::Fixed)
                continue;
            QString text;
            if (!m->PaintSafely([&] { text = m->SummaryText(c); })) continue;
            const int needed = fontMetrics().horizontalAdvance(text) + 2 * kMargin + 1;
            if (h->sectionSize(c) < needed) h->resizeSection(c, needed);
        }
    }

    bool fitPending_ = false;
};

GridControl::GridControl(QWidget* parent)
    : QWidget(parent), view_(new QueryTableView(this)), bands_(new GridBandHeader(view_, this)), footer_(new GridFooter(view_, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bands_);
    layout->addWidget(view_);
    layout->addWidget(footer_);
    bands_->hide();
    footer_->hide();
    setFocusProxy(view_);
    connectGuarded(view_, &QueryTableView::TitleClick, this, [this](int column) { titleClicked(column); });
}

void GridControl::SetDataSource(DataSource* source) {
    view_->SetDataSource(source);
    connect(Model(), &QueryModel::summariesChanged, footer_, qOverload<>(&QWidget::update));
    connect(Model(), &QueryModel::summariesChanged, footer_, &GridFooter::scheduleFit);
    Model()->Bands = bands_->bands;
}

db::Query* GridControl::DataSet() const { return GetDataSource() ? GetDataSource()->DataSet() : nullptr; }

int GridControl::AddBand(const GridBand& band) {
    bands_->bands << band;
    if (Model()) Model()->Bands = bands_->bands;
    bands_->show();
    return int(bands_->bands.size()) - 1;
}

int GridControl::AddColumn(GridColumn column) {
    const int index = Model()->addColumn(std::move(column));
    Model()->Bands = bands_->bands;
    return index;
}

void GridControl::SetFooterVisible(bool visible) { footer_->setVisible(visible); }
bool GridControl::FooterVisible() const { return !footer_->isHidden(); }

void GridControl::SetRowColour(std::function<std::optional<QColor>(int row)> colour) {
    Model()->RowColour = std::move(colour);
    view_->viewport()->update();
}

void GridControl::SetRowTextColour(std::function<std::optional<QColor>(int row)> colour) {
    Model()->RowTextColour = std::move(colour);
    view_->viewport()->update();
}

void GridControl::SetCellStyle(std::function<void(int row, int column, CellStyle& style)> style) {
    Model()->OnCellStyle = std::move(style);
    view_->viewport()->update();
}

void GridControl::ApplyBestFit() { view_->BestFit(); }

QList<int> GridControl::VisibleColumns() const {
    QList<int> out;
    QHeaderView* h = view_->horizontalHeader();
    for (int visual = 0; visual < h->count(); ++visual) {
        const int logical = h->logicalIndex(visual);
        if (!view_->isColumnHidden(logical)) out << logical;
    }
    return out;
}

void GridControl::titleClicked(int column) {
    if (sortByTitleClick_) SortByColumn(column);
}

void GridControl::SortByColumn(int column, WhereMarker whereMarker) {
    db::Query* q = DataSet();
    db::Field* f = Model()->field(column);
    if (!q || !f) return;
    const bool descending = view_->SortColumn() == column && view_->SortOrder() == Qt::AscendingOrder;
    SortByTitleClick(*q, f->FieldName(), descending, {}, whereMarker);
    view_->SetSortIndicator(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

}  // namespace kavri::ui
