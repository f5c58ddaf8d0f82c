#include "QueryTableView.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>

#include "EventGuard.h"
#include "FieldText.h"
#include "GridButtonEdit.h"

namespace kavri::ui {

namespace {
// Gives the columns with a button hook their editor (the others keep the
// view's own) and the cells drawn cut their whole text as a tool tip.
class GridDelegate : public QStyledItemDelegate {
public:
    GridDelegate(std::function<void(const QModelIndex&)> pressed, QObject* parent)
        : QStyledItemDelegate(parent), pressed_(std::move(pressed)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const auto* model = qobject_cast<const QueryModel*>(index.model());
        if (!model || !model->column(index.column()).OnButtonClick) return QStyledItemDelegate::createEditor(parent, option, index);
        auto* editor = new GridButtonEdit(parent);
        editor->setFrame(false);
        QObject::connect(editor, &GridButtonEdit::ButtonClick, editor,
                         [pressed = pressed_, at = QPersistentModelIndex(index)] { pressed(at); });
        return editor;
    }

    // A text drawn cut shows whole in the tool tip; a whole one needs none.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() != QEvent::ToolTip || !index.isValid() || index.data(Qt::ToolTipRole).isValid())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QString tip = drawnCut(cell, view) ? index.data(Qt::DisplayRole).toString() : QString();
        QToolTip::showText(event->globalPos(), tip, view, option.rect);
        event->setAccepted(!tip.isEmpty());
        return !tip.isEmpty();
    }

private:
    // As the style draws it: in the item's text rectangle less its margins, each line elided alone.
    static bool drawnCut(const QStyleOptionViewItem& cell, const QWidget* view) {
        if (!(cell.features & QStyleOptionViewItem::HasDisplay)) return false;
        const QStyle* style = view->style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const int width = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, view).width() - 2 * margin;
        const QStringList lines = cell.text.split(QChar::LineSeparator);
        return std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
            return cell.fontMetrics.elidedText(line, cell.textElideMode, width) != line;
        });
    }

    std::function<void(const QModelIndex&)> pressed_;
};
}  // namespace

QueryTableView::QueryTableView(QWidget* parent) : QTableView(parent) {
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    verticalHeader()->setDefaultSectionSize(20);
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &QueryTableView::TitleClick);
    // A width dragged with the mouse is the user's: later fits leave it.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int logical) {
        if (!fitting_ && model_ && logical < model_->columnCount() && (QGuiApplication::mouseButtons() & Qt::LeftButton))
            userSized_.insert(model_->column(logical).FieldName.toUpper());
    });
    QAbstractItemDelegate* own = itemDelegate();
    setItemDelegate(new GridDelegate([this](const QModelIndex& index) { pressButton(index); }, this));
    delete own;
}

void QueryTableView::SetDataSource(DataSource* source) {
    source_ = source;
    auto* old = model_;
    model_ = new QueryModel(source, this);
    model_->ReadOnly = readOnly_;
    setModel(model_);
    delete old;
    connect(source_, &DataSource::scrolled, this, &QueryTableView::followQuery);
    connect(source_, &DataSource::reset, this, &QueryTableView::followQuery);
    connect(source_, &DataSource::rowInserted, this, &QueryTableView::followQuery);
    connect(source_, &DataSource::rowRemoved, this, &QueryTableView::followQuery);
    connect(source_, &DataSource::aboutToReset, this, &QueryTableView::rememberKeys);
    connect(source_, &DataSource::fieldFormatChanged, this, [this](const QString& fieldName) {
        if (const int c = model_->columnByField(fieldName); c >= 0) {
            fitColumn(c);
            shareFreeWidth();
        }
    });
    // The columns follow what the rows show: a row inserted widens them to
    // its own values, a value written (also while its row is being edited,
    // behind its editor) or refreshed widens its own column alone (a loop of
    // writes stays cheap), a row removed gives back the room it took. A post
    // or a cancel shows no value the columns have not met.
    connect(source_, &DataSource::rowInserted, this, &QueryTableView::widenForRow);
    connect(source_, &DataSource::fieldChanged, this, &QueryTableView::widenForValue);
    connect(source_, &DataSource::rowRemoved, this, &QueryTableView::fitColumns);
    connect(source_, &DataSource::reset, this, &QueryTableView::findKeys);
    connect(source_, &DataSource::rowInserted, this, &QueryTableView::showSelection);
    connect(source_, &DataSource::rowRemoved, this, &QueryTableView::showSelection);
    connect(model_, &QAbstractItemModel::modelReset, this, &QueryTableView::applyColumns);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &QueryTableView::takeSelection);
    selected_.clear();
    applyColumns();
    followQuery();
}

void QueryTableView::applyColumns() {
    for (int c = 0; c < model_->columnCount(); ++c) {
        setColumnHidden(c, !model_->column(c).Visible);
        if (model_->column(c).Width > 0) setColumnWidth(c, model_->column(c).Width);
    }
    fitColumns();
}

// A column the view fits: no width of the window's own, shown, not resized by the user.
bool QueryTableView::fitted(int column) const {
    const GridColumn& c = model_->column(column);
    return c.Width <= 0 && !isColumnHidden(column) && !userSized_.contains(c.FieldName.toUpper());
}

void QueryTableView::fitColumns() {
    fits_.clear();
    for (int c = 0; c < model_->columnCount(); ++c) fitColumn(c);
    shareFreeWidth();
}

void QueryTableView::fitColumn(int column) {
    if (!fitted(column)) {
        fits_.remove(column);
        return;
    }
    fitting_ = true;
    resizeColumnToContents(column);
    const int need = columnWidth(column);
    const int width = fitWidth(column, need);
    setColumnWidth(column, width);
    fitting_ = false;
    fits_.insert(column, {width, need});
}

bool QueryTableView::numeric(int column) const {
    const db::Field* f = model_->field(column);
    return f && db::IsNumber(f->DataType());
}

// A number takes what it needs, since cut it would read as another number; any other text stops at the limit.
int QueryTableView::fitWidth(int column, int need) const {
    return numeric(column) ? need : std::min(need, kMaxFitWidth);
}

void QueryTableView::widenForRow(int row) {
    if (row < 0 || row >= model_->rowCount()) return;
    bool grew = false;
    for (int column = 0; column < model_->columnCount(); ++column) grew = widenFor(row, column) || grew;
    if (grew) shareFreeWidth();
}

void QueryTableView::widenForValue(int row, const QString& fieldName) {
    if (row < 0 || row >= model_->rowCount()) return;
    bool grew = false;
    for (const int column : model_->columnsOfField(fieldName)) grew = widenFor(row, column) || grew;
    if (grew) shareFreeWidth();
}

// A fitted column's need grows to what the cell needs, when that is more;
// its width follows up to its fit's limit. False when the cell fits.
bool QueryTableView::widenFor(int row, int column) {
    if (!fitted(column)) return false;
    auto fit = fits_.find(column);
    if (fit == fits_.end()) fit = fits_.insert(column, {columnWidth(column), columnWidth(column)});
    const int need = sizeHintForIndex(model_->index(row, column)).width() + (showGrid() ? 1 : 0);
    if (need <= fit->need) return false;
    fit->need = need;
    if (const int width = fitWidth(column, need); width > fit->width) {
        fit->width = width;
        fitting_ = true;
        setColumnWidth(column, width);
        fitting_ = false;
    }
    return true;
}

// The room the viewport has beyond the columns goes to the columns cut at
// the limit: shared evenly, none given more than it needs.
void QueryTableView::shareFreeWidth() {
    if (!model_) return;
    int taken = 0;
    QList<std::pair<int, int>> cut;  // what a cut column still needs, and the column
    for (int column = 0; column < model_->columnCount(); ++column) {
        if (isColumnHidden(column)) continue;
        const auto fit = fits_.constFind(column);
        if (fit == fits_.cend() || !fitted(column)) {
            taken += columnWidth(column);
            continue;
        }
        taken += fit->width;
        if (fit->need > fit->width) cut.append({fit->need - fit->width, column});
    }
    if (cut.isEmpty()) return;
    std::sort(cut.begin(), cut.end());
    int free = std::max(0, viewport()->width() - taken);
    fitting_ = true;
    for (qsizetype i = 0; i < cut.size(); ++i) {
        const auto [wants, column] = cut[i];
        const int extra = std::min(wants, free / int(cut.size() - i));
        free -= extra;
        setColumnWidth(column, fits_.value(column).width + extra);
    }
    fitting_ = false;
}

void QueryTableView::BestFit() {
    fitting_ = true;
    resizeColumnsToContents();
    fitting_ = false;
    fits_.clear();  // every column whole: nothing is cut, nothing to share
}

void QueryTableView::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    if (model_) model_->ReadOnly = readOnly;
}

void QueryTableView::SetMultiSelect(bool on) {
    multiSelect_ = on;
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    takeSelection();
}

void QueryTableView::SetSelectionKey(const QString& fieldNames) {
    selectionKey_ = fieldNames.split(u';', Qt::SkipEmptyParts);
}

QList<db::Bookmark> QueryTableView::SelectedBookmarks() const {
    const db::Query* q = source_ ? source_->DataSet() : nullptr;
    QList<std::pair<int, db::Bookmark>> rows;
    for (const db::Bookmark& b : selected_)
        if (const int row = q ? q->RowOf(b) : -1; row >= 0) rows << std::pair{row, b};
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<db::Bookmark> out;
    for (const auto& r : rows) out << r.second;
    return out;
}

void QueryTableView::SelectBookmarks(const QList<db::Bookmark>& bookmarks) {
    selected_ = bookmarks;
    showSelection();
}

// The user's selection, taken from the view into bookmarks.
void QueryTableView::takeSelection() {
    if (showingSelection_) return;
    const db::Query* q = source_ ? source_->DataSet() : nullptr;
    selected_.clear();
    if (!multiSelect_ || !q || !q->Active() || !selectionModel()) return;
    for (const QModelIndex& i : selectionModel()->selectedRows()) selected_ << q->BookmarkAt(i.row());
}

// The bookmarks, shown as the view's selection.
void QueryTableView::showSelection() {
    const db::Query* q = source_ ? source_->DataSet() : nullptr;
    if (!multiSelect_ || !q || !selectionModel()) return;
    QItemSelection selection;
    for (const db::Bookmark& b : selected_)
        if (const int row = q->RowOf(b); row >= 0)
            selection.select(model_->index(row, 0), model_->index(row, model_->columnCount() - 1));
    showingSelection_ = true;
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    showingSelection_ = false;
}

QString QueryTableView::keyOf(int row) const {
    const db::Query& q = *source_->DataSet();
    QStringList parts;
    for (const QString& name : selectionKey_) parts << toQ(db::ToText(q.ValueAt(row, q.FieldByName(fromQ(name)).Index())));
    return parts.join(QChar(0x1f));
}

// A reopen gives the rows new bookmarks; the keys of the selected rows find
// them again. The current column is kept for the rows that come.
void QueryTableView::rememberKeys() {
    // Closed and opened again: the column the clerk had before the close.
    if (SelectedIndex() >= 0) keptColumn_ = SelectedIndex();
    const db::Query* q = source_ ? source_->DataSet() : nullptr;
    if (selectionKey_.isEmpty() || !q || !q->Active() || q->IsEmpty()) return;
    keptKeys_.clear();
    for (const db::Bookmark& b : SelectedBookmarks()) keptKeys_ << keyOf(q->RowOf(b));
}

void QueryTableView::findKeys() {
    const db::Query* q = source_ ? source_->DataSet() : nullptr;
    if (!q || !q->Active()) return;
    if (!selectionKey_.isEmpty() && !keptKeys_.isEmpty()) {
        selected_.clear();
        for (int row = 0; row < q->RecordCount(); ++row)
            if (keptKeys_.contains(keyOf(row))) selected_ << q->BookmarkAt(row);
        keptKeys_.clear();
    }
    showSelection();
}

void QueryTableView::SetSortIndicator(int column, Qt::SortOrder order) {
    sortColumn_ = column;
    sortOrder_ = order;
    horizontalHeader()->setSortIndicatorShown(column >= 0);
    horizontalHeader()->setSortIndicator(column, order);
}

int QueryTableView::SelectedIndex() const { return currentIndex().isValid() ? currentIndex().column() : -1; }

void QueryTableView::SetSelectedIndex(int column) {
    const int row = currentIndex().isValid() ? currentIndex().row() : 0;
    setCurrentIndex(model()->index(row, column));
}

db::Field* QueryTableView::SelectedField() const { return model_ ? model_->field(SelectedIndex()) : nullptr; }

void QueryTableView::SelectNextColumn() {
    QHeaderView* h = horizontalHeader();
    const int count = h->count();
    if (count == 0) return;
    const int current = SelectedIndex();
    const int startVisual = current < 0 ? -1 : h->visualIndex(current);
    for (int step = 1; step <= count; ++step) {
        const int logical = h->logicalIndex((startVisual + step) % count);
        if (!isColumnHidden(logical)) {
            SetSelectedIndex(logical);
            return;
        }
    }
}

void QueryTableView::followQuery() {
    db::Query* q = source_ ? source_->DataSet() : nullptr;
    if (!q || !q->Active() || following_) return;
    const int row = q->RecNo() - 1;
    if (row < 0 || row >= model_->rowCount()) return;
    int column = SelectedIndex() >= 0 ? SelectedIndex() : keptColumn_;
    if (column < 0 || column >= model_->columnCount() || isColumnHidden(column)) {
        column = 0;
        while (column < model_->columnCount() && isColumnHidden(column)) ++column;
    }
    if (currentIndex().row() == row && currentIndex().column() == column) return;
    following_ = true;
    // Moving the query moves the current row, not the user's selection, nor
    // the columns he scrolled to: only the row is brought into view.
    const int horizontal = horizontalScrollBar()->value();
    if (multiSelect_)
        selectionModel()->setCurrentIndex(model_->index(row, column), QItemSelectionModel::NoUpdate);
    else
        setCurrentIndex(model_->index(row, column));
    horizontalScrollBar()->setValue(horizontal);
    following_ = false;
}

bool QueryTableView::hasButton(const QModelIndex& index) const {
    return index.isValid() && model_ && model_->column(index.column()).OnButtonClick &&
           (model_->flags(index) & Qt::ItemIsEditable);
}

// The typed text of an open editor is dropped: the hook sets the cell itself.
void QueryTableView::pressButton(const QModelIndex& index) {
    if (!hasButton(index)) return;
    if (QWidget* editor = indexWidget(index)) closeEditor(editor, QAbstractItemDelegate::NoHint);
    guarded(this, [&] {
        db::Query& q = *model_->DataSet();
        if (q.RecNo() != index.row() + 1) q.SetRecNo(index.row() + 1);
        // A copy: the hook may reset the model and its columns.
        const auto hook = model_->column(index.column()).OnButtonClick;
        hook(index.row());
    });
}

bool QueryTableView::viewportEvent(QEvent* e) {
    const bool handled = QTableView::viewportEvent(e);
    if (e->type() == QEvent::Resize) {
        const auto* resize = static_cast<QResizeEvent*>(e);
        if (resize->size().width() != resize->oldSize().width()) shareFreeWidth();
    }
    return handled;
}

bool QueryTableView::event(QEvent* e) {
    if (e->type() == QEvent::ShortcutOverride && IsButtonKey(static_cast<QKeyEvent*>(e)) && hasButton(currentIndex())) {
        e->accept();
        return true;
    }
    return QTableView::event(e);
}

void QueryTableView::keyPressEvent(QKeyEvent* e) {
    if (!IsButtonKey(e) || !hasButton(currentIndex())) return QTableView::keyPressEvent(e);
    e->accept();
    pressButton(currentIndex());
}

void QueryTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // A row inserted or removed moves the view's current row by itself; the query keeps its own.
    if (following_ || model_->ChangingRows() || !current.isValid() || current.row() == previous.row()) return;
    db::Query* q = source_ ? source_->DataSet() : nullptr;
    if (!q || !q->Active() || q->RecNo() == current.row() + 1) return;
    following_ = true;
    guarded(this, [&] { q->SetRecNo(current.row() + 1); });
    following_ = false;
    followQuery();
}

}  // namespace kavri::ui
