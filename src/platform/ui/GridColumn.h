#pragma once
// One column of a grid: the field it shows and how.
#include <QColor>
#include <QString>
#include <functional>

namespace kavri::ui {

enum class SummaryKind { None, Count, Sum };

struct GridColumn {
    QString FieldName;
    QString Caption;  // empty: the field's display label, else its name
    bool Visible = true;
    bool ReadOnly = false;
    // A check box column: ticked when the field's text is ValueChecked.
    bool Check = false;
    QString ValueChecked = QStringLiteral("1");
    QString ValueUnchecked = QStringLiteral("0");
    QString DisplayFormat;  // empty: the field's own
    int Width = 0;          // 0: the view's default
    int Band = -1;          // banded views: index of the band
    Qt::Alignment Alignment{};  // of the cells; none given: numbers right, the rest left
    Qt::Alignment HeaderAlignment = Qt::AlignCenter;
    SummaryKind Summary = SummaryKind::None;
    QString SummaryFormat;  // e.g. "Total:,0" or "##,###,##0.00"
    // After the user changed the cell (the query stands on that row).
    std::function<void(int row)> OnChange;
};

inline GridColumn ColumnOf(const QString& fieldName, const QString& caption) {
    GridColumn c;
    c.FieldName = fieldName;
    c.Caption = caption;
    return c;
}

struct GridBand {
    QString Caption;
    QColor Colour;
};

}  // namespace kavri::ui
