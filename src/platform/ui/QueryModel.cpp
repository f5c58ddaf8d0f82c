#include "QueryModel.h"

#include <QFont>

#include "EventGuard.h"
#include "FieldText.h"
#include "Formats.h"

namespace kavri::ui {

QueryModel::QueryModel(DataSource* source, QObject* parent) : QAbstractTableModel(parent), source_(source) {
    connect(source_, &DataSource::aboutToReset, this, &QueryModel::beginReset);
    connect(source_, &DataSource::reset, this, &QueryModel::endReset);
    connect(source_, &DataSource::dataSetChanged, this, [this] {
        beginReset();
        endReset();
    });
    connect(source_, &DataSource::rowAboutToBeInserted, this, [this](int row) {
        changingRows_ = true;
        beginInsertRows({}, row, row);
    });
    connect(source_, &DataSource::rowInserted, this, [this] {
        endInsertRows();
        changingRows_ = false;
        emit summariesChanged();
    });
    connect(source_, &DataSource::rowAboutToBeRemoved, this, [this](int row) {
        changingRows_ = true;
        beginRemoveRows({}, row, row);
    });
    connect(source_, &DataSource::rowRemoved, this, [this] {
        endRemoveRows();
        changingRows_ = false;
        emit summariesChanged();
    });
    connect(source_, &DataSource::fieldFormatChanged, this, [this](const QString& fieldName) {
        if (rowCount() == 0) return;
        for (const int c : columnsOfField(fieldName)) emit dataChanged(index(0, c), index(rowCount() - 1, c));
    });
    connect(source_, &DataSource::rowChanged, this, [this](int row) {
        if (row >= 0 && row < rowCount() && columnCount() > 0) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        emit summariesChanged();
    });
    autoColumns();
}

void QueryModel::beginReset() {
    if (resetting_) return;
    resetting_ = true;
    beginResetModel();
}

void QueryModel::endReset() {
    if (!resetting_) beginResetModel();
    resetting_ = false;
    paintFailureReported_ = false;
    autoColumns();
    endResetModel();
    emit summariesChanged();
}

void QueryModel::autoColumns() {
    if (!automatic_) return;
    columns_.clear();
    const db::Query* q = DataSet();
    if (!q || !q->Active()) return;
    for (int i = 0; i < q->FieldCount(); ++i) {
        const db::Field& f = q->FieldAt(i);
        GridColumn c;
        c.FieldName = toQ(f.FieldName());
        c.Visible = f.Visible;
        columns_ << c;
    }
}

int QueryModel::addColumn(GridColumn column) {
    beginResetModel();
    if (automatic_) columns_.clear();
    automatic_ = false;
    columns_ << std::move(column);
    endResetModel();
    return int(columns_.size()) - 1;
}

int QueryModel::columnByField(const QString& fieldName) const {
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].FieldName.compare(fieldName, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QList<int> QueryModel::columnsOfField(const QString& fieldName) const {
    QList<int> out;
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].FieldName.compare(fieldName, Qt::CaseInsensitive) == 0) out << i;
    return out;
}

db::Field* QueryModel::field(int column) const {
    db::Query* q = DataSet();
    if (!q || !q->Active() || column < 0 || column >= columns_.size()) return nullptr;
    return q->FindField(fromQ(columns_[column].FieldName));
}

QString QueryModel::caption(int column) const {
    const GridColumn& c = columns_[column];
    if (!c.Caption.isEmpty()) return c.Caption;
    if (const db::Field* f = field(column); f && !f->DisplayLabel.empty()) return toQ(f->DisplayLabel);
    return c.FieldName;
}

int QueryModel::rowCount(const QModelIndex& parent) const {
    const db::Query* q = DataSet();
    return (parent.isValid() || !q || !q->Active()) ? 0 : q->RecordCount();
}

int QueryModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(columns_.size()); }

void QueryModel::reportPaintFailure() const {
    if (paintFailureReported_) return;
    paintFailureReported_ = true;
    reportAfterPaint(const_cast<QueryModel*>(this), std::current_exception());
}

QVariant QueryModel::data(const QModelIndex& index, int role) const {
    QVariant out;
    PaintSafely([&] { out = cellData(index, role); });
    return out;
}

QVariant QueryModel::cellData(const QModelIndex& index, int role) const {
    const db::Field* f = field(index.column());
    if (!f || index.row() >= rowCount()) return {};
    const GridColumn& c = columns_[index.column()];
    const db::Value& v = DataSet()->ValueAt(index.row(), f->Index());
    switch (role) {
    case Qt::DisplayRole:
        if (c.Check || c.IconOnly) return {};
        return DisplayText(v, c.DisplayFormat.isEmpty() ? toQ(f->DisplayFormat) : c.DisplayFormat);
    case Qt::EditRole: return c.Check ? QVariant() : QVariant(DisplayText(v, EditPicture(*f)));
    case Qt::CheckStateRole:
        if (!c.Check) return {};
        return DisplayText(v) == c.ValueChecked ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole: {
        if (const auto a = styleOf(index.row(), index.column()).Alignment) return int(*a);
        return int((db::IsNumber(f->DataType()) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    case Qt::BackgroundRole:
        if (const auto colour = styleOf(index.row(), index.column()).Colour) return *colour;
        return {};
    case Qt::ForegroundRole:
        if (const auto colour = styleOf(index.row(), index.column()).TextColour) return *colour;
        return {};
    case Qt::FontRole: {
        if (!styleOf(index.row(), index.column()).Bold) return {};
        QFont negrito;
        negrito.setBold(true);
        return negrito;
    }
    case Qt::DecorationRole: {
        const QIcon icon = styleOf(index.row(), index.column()).Icon;
        return icon.isNull() ? QVariant() : QVariant(icon);
    }
    default: return {};
    }
}

CellStyle QueryModel::styleOf(int row, int column) const {
    CellStyle style;
    if (RowColour) style.Colour = RowColour(row);
    if (RowTextColour) style.TextColour = RowTextColour(row);
    if (OnCellStyle) OnCellStyle(row, column, style);
    return style;
}

QVariant QueryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columns_.size()) return {};
    const GridColumn& c = columns_[section];
    switch (role) {
    case Qt::DisplayRole: return caption(section);
    case Qt::TextAlignmentRole: return int(c.HeaderAlignment);
    case Qt::BackgroundRole:
        if (c.Band >= 0 && c.Band < Bands.size()) return Bands[c.Band].Colour;
        return {};
    default: return {};
    }
}

Qt::ItemFlags QueryModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const db::Field* f = field(index.column());
    const GridColumn& c = columns_[index.column()];
    if (ReadOnly || !f || c.ReadOnly || f->ReadOnly) return fl;
    return fl | (c.Check ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

bool QueryModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable))) return false;
    bool written = false;
    guarded(this, [&] { written = writeCell(index.row(), index.column(), value, role); });
    return written;
}

bool QueryModel::writeCell(int row, int column, const QVariant& value, int role) {
    db::Query& q = *DataSet();
    const GridColumn& c = columns_[column];
    if (q.RecNo() != row + 1) q.SetRecNo(row + 1);
    db::Field& f = *field(column);
    if (c.Check && role == Qt::CheckStateRole) {
        q.Edit();
        f.SetAsString(fromQ(value.toInt() == Qt::Checked ? c.ValueChecked : c.ValueUnchecked));
    } else if (!c.Check && role == Qt::EditRole) {
        q.Edit();
        QString text = value.toString();
        if (c.OnValidate && !c.OnValidate(row, text)) return false;
        // The hook may have copied and posted the row itself.
        if (EditText(f) != text) {
            q.Edit();
            SetFieldText(f, text);
        }
    } else {
        return false;
    }
    if (c.OnChange) c.OnChange(row);
    return true;
}

QString QueryModel::SummaryText(int column) const {
    const GridColumn& c = columns_[column];
    const db::Field* f = field(column);
    if (c.Summary == SummaryKind::None || !f) return {};
    const db::Query& q = *DataSet();
    if (c.Summary == SummaryKind::Count) {
        int n = 0;
        for (int r = 0; r < q.RecordCount(); ++r) n += db::IsNull(q.ValueAt(r, f->Index())) ? 0 : 1;
        return FormatFloat(c.SummaryFormat.isEmpty() ? QStringLiteral("0") : c.SummaryFormat, n);
    }
    db::Money sum;
    for (int r = 0; r < q.RecordCount(); ++r) {
        const db::Value& v = q.ValueAt(r, f->Index());
        if (!db::IsNull(v)) sum += db::ToMoney(v);
    }
    return DisplayText(db::Value(sum), c.SummaryFormat);
}

}  // namespace kavri::ui
