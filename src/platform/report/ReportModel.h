#pragma once
// A band report: a page setup, the bands and their items. Positions and
// sizes are report units, pixels at 96 dots per inch (an A4 portrait page
// is 794 x 1123), each item placed relative to its band.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPen>
#include <QRectF>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "db/Money.h"

namespace kavri::report {

inline constexpr double kUnitsPerInch = 96.0;

struct PageSetup {
    QPageSize::PageSizeId size = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{38, 38, 38, 38};

    // The paper as placed, in report units.
    QSizeF PaperSize() const;
    double BandWidth() const;
};

// "{PAGE}" and "{PAGES}" in a text stand for the page number and count.
inline constexpr QLatin1String kPagePlaceholder("{PAGE}");
inline constexpr QLatin1String kPageCountPlaceholder("{PAGES}");

struct TextItem {
    QRectF rect;
    QString text;
    // In the detail band, the data's column this text shows; -1 for `text`.
    int column = -1;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // Point sizes are the printed sizes.
    QFont font;
    QColor color = Qt::black;
    bool wordWrap = false;
    // A memo: wraps and grows the band downward until its whole text shows;
    // the band's items below it move down with it.
    bool autoHeight = false;
    // With `column`, in a group footer or the summary: the sum of the
    // column's amounts over the group's or the report's records, "1.234,50".
    bool total = false;
};

struct LineItem {
    QLineF line;
    QPen pen{Qt::black, 1};
};

struct RectItem {
    QRectF rect;
    QPen pen{Qt::black, 1};
    QBrush brush = Qt::NoBrush;
};

struct ImageItem {
    QRectF rect;
    QImage image;
    // Stretched to the box, or scaled to fit it keeping its proportions.
    bool stretch = true;
};

using ReportItem = std::variant<TextItem, LineItem, RectItem, ImageItem>;

struct Band {
    double height = 0;
    bool enabled = true;
    // A deque, so items added at either end leave the others where they are:
    // the report frames keep pointers to theirs.
    std::deque<ReportItem> items;

    bool Prints() const { return enabled && height > 0; }
};

enum class BandKind { PageHeader, Title, ColumnHeader, GroupHeader, Detail, GroupFooter, Summary, PageFooter };

// The records the detail band prints, one band per row.
class ReportData {
public:
    virtual ~ReportData() = default;
    virtual int RowCount() const = 0;
    virtual QString Text(int row, int column) const = 0;
    // The amount a total adds for the record; none adds nothing.
    virtual std::optional<db::Money> Amount(int row, int column) const;
};

// Consecutive records with the same text in `keyColumn` print between one
// header and one footer. The header's data texts show the group's first
// record, the footer's its last one.
struct Group {
    int keyColumn = 0;
    Band header;
    Band footer;
};

struct Report {
    PageSetup page;
    // The page header and column header print on every page, the title on
    // the first, the summary after the last record (its data texts show
    // that record), the page footer at the foot of every page.
    Band pageHeader;
    Band title;
    Band columnHeader;
    // Outermost first: a change of an outer key closes the inner groups too.
    std::vector<Group> groups;
    Band detail;
    Band summary;
    Band pageFooter;
    bool pageHeaderOnFirstPage = true;
    bool pageFooterOnLastPage = true;
    // The print dialog offers printing to a file.
    bool printToFileAllowed = true;
    // Not owned; without data the detail band does not print.
    const ReportData* data = nullptr;
    // Runs before each print or preview lays the report out: the place to
    // fill texts and pictures from the current data.
    std::function<void()> BeforePrint;

    // `group` picks the group of a group header or footer.
    const Band& BandOf(BandKind kind, int group = -1) const;
};

}  // namespace kavri::report
