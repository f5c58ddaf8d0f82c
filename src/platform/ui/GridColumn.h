#pragma once
// One column of a grid: the field it shows and how.
#include <QColor>
#include <QIcon>
#include <QString>
#include <functional>
#include <optional>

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
    // The cell shows its style's icon without the field's text.
    bool IconOnly = false;
    QString DisplayFormat;  // empty: the field's own
    int Width = 0;          // 0: the view's default
    int Band = -1;          // banded views: index of the band
    Qt::Alignment HeaderAlignment = Qt::AlignCenter;
    SummaryKind Summary = SummaryKind::None;
    QString SummaryFormat;  // e.g. "Total:,0" or "##,###,##0.00"
    // Sees the text the user typed before it reaches the field, the query in
    // editing on that row; may rewrite the text, false refuses it (the field
    // keeps its value). A handler that raises refuses it too.
    std::function<bool(int row, QString& text)> OnValidate;
    // After the user changed the cell (the query stands on that row).
    std::function<void(int row)> OnChange;
    // Set: the cell's editor has a button, pressed also by F3 in the cell
    // while it can be edited. The query stands on that row; text typed into
    // the open editor is dropped.
    std::function<void(int row)> OnButtonClick;
};

inline GridColumn ColumnOf(const QString& fieldName, const QString& caption) {
    GridColumn c;
    c.FieldName = fieldName;
    c.Caption = caption;
    return c;
}

// How one cell is drawn; what is left unset keeps the grid's own.
struct CellStyle {
    std::optional<QColor> TextColour;
    std::optional<QColor> Colour;  // background
    std::optional<Qt::Alignment> Alignment;
    QIcon Icon;  // before the text
    bool Bold = false;
};

struct GridBand {
    QString Caption;
    QColor Colour;
};

}  // namespace kavri::ui
