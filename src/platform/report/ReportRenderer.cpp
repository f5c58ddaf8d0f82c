/*
 * Turns a report into painted pages. Constructing a ReportRenderer runs the report's BeforePrint
 * hook and lays the report out into pages once. PaintPage then draws one page's placed bands, and
 * PaintAll drives a paged device through every page in order. Each band is drawn with its own
 * translation and clip, and ItemPainter is visited once per band item to draw text, lines,
 * rectangles or images. PrintReport and ExportReportPdf build a fresh renderer, and so a fresh
 * layout, on each call.
 */
#include "ReportRenderer.h"

#include "BandSize.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace kavri::report {

namespace {

// Carries what one band's items need; std::visit picks the operator() matching each item's
// alternative, all sharing the painter state PaintPage set up.
struct ItemPainter {
    QPainter& painter;
    const Report& report;
    const BandPrint& print;
    int page;
    int pageCount;
    BandSize size;
    double offset;  // the band's part on this page
    // With offset, the half-open slice [offset, offset + height) of the band, in band units, that
    // this page shows.
    double height;

    void operator()(const TextItem& item) const {
        QString text = TextOf(report, item, print);
        // The count is filled in before the page number, which is shown counting from 1: index 0
        // of 3 pages gives 1 and 3.
        text.replace(kPageCountPlaceholder, QString::number(pageCount))
            .replace(kPagePlaceholder, QString::number(page + 1));
        // Point sizes resolve against the device's resolution, and the
        // painter already scales report units to it.
        painter.setFont(FontInUnits(item.font, painter.device()->logicalDpiY()));
        painter.setPen(item.color);
        if (item.autoHeight) {
            // Line by line, each on the page whose part of the band holds its top.
            const int flags = static_cast<int>(item.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
            for (const MemoLine& line : MemoLines(item, text)) {
                const double top = item.rect.top() + line.top;
                // Half-open test, so a line never lands on two pages: with offset 0 and height
                // 100, a line whose top is 100 is skipped here and drawn on the next page's slice.
                if (top < offset || top >= offset + height) continue;
                painter.drawText(QRectF(item.rect.left(), top, item.rect.width(), line.height), flags, line.text);
            }
            return;
        }
        // Plain text is drawn whole; the clip PaintPage set cuts whatever falls outside this
        // page's slice.
        const int flags = static_cast<int>(item.alignment) | (item.wordWrap ? Qt::TextWordWrap : 0);
        painter.drawText(Shifted(item.rect, size), flags, text);
    }
    void operator()(const LineItem& item) const {
        painter.setPen(item.pen);
        // Only the line's upper end decides: one starting at or below shiftFrom moves down by
        // shift as a whole, one starting above stays put even if it reaches below.
        const double dy = std::min(item.line.y1(), item.line.y2()) >= size.shiftFrom ? size.shift : 0;
        painter.drawLine(item.line.translated(0, dy));
    }
    void operator()(const RectItem& item) const {
        painter.setPen(item.pen);
        painter.setBrush(item.brush);
        painter.drawRect(Shifted(item.rect, size));
    }
    void operator()(const ImageItem& item) const {
        if (item.image.isNull()) {
            return;
        }
        QRectF target = Shifted(item.rect, size);
        // Without stretch the image keeps its aspect ratio within the item's size and is centred
        // on the shifted rect: a 200×100 image in a 100×100 rect is drawn 100×50.
        if (!item.stretch) {
            const QSizeF fitted =
                QSizeF(item.image.size()).scaled(item.rect.size(), Qt::KeepAspectRatio);
            target = QRectF(QPointF(), fitted);
            target.moveCenter(Shifted(item.rect, size).center());
        }
        painter.drawImage(target, item.image);
    }
};

// BeforePrint runs before layout so that anything it changes in the report is laid out; called
// from the constructor's initializer, so pages_ is complete once construction ends.
std::vector<PageLayout> Prepare(const Report& report) {
    if (report.BeforePrint) report.BeforePrint();
    return LayOut(report);
}

}  // namespace

ReportRenderer::ReportRenderer(const Report& report) : report_(report), pages_(Prepare(report)) {}

void ReportRenderer::PaintPage(QPainter& painter, int index) const {
    // An index outside the laid-out pages paints nothing.
    if (index < 0 || index >= PageCount()) {
        return;
    }
    for (const PlacedBand& placed : pages_[static_cast<std::size_t>(index)].bands) {
        // Saved and restored per band, so one band's translation and clip never add to the next
        // band's.
        painter.save();
        // Moving the origin by top minus offset puts band coordinate offset at placed.top, so the
        // slice of the band for this page lands where the layout placed it.
        painter.translate(report_.page.margins.left(), placed.top - placed.offset);
        painter.setClipRect(QRectF(0, placed.offset, report_.page.BandWidth(), placed.height));
        const ItemPainter paint{painter, report_, placed.print, index, PageCount(),
                                SizeOf(report_, placed.print), placed.offset, placed.height};
        for (const ReportItem& item : report_.BandOf(placed.print.kind, placed.print.group).items) {
            std::visit(paint, item);
        }
        painter.restore();
    }
}

void ReportRenderer::PaintAll(QPagedPaintDevice& device) const {
    // Zero device margins: the report's own margins are applied by PaintPage's translation.
    device.setPageLayout(
        QPageLayout(QPageSize(report_.page.size), report_.page.orientation, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&device)) {
        throw ReportError("Não foi possível iniciar a impressão do relatório.");
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // After this scale one report unit is 1/kUnitsPerInch inch on any device, the unit PaintPage
    // expects.
    painter.scale(device.logicalDpiX() / kUnitsPerInch, device.logicalDpiY() / kUnitsPerInch);
    for (int page = 0; page < PageCount(); ++page) {
        // The device starts on its first page, so a new page is asked for only between pages.
        if (page > 0) {
            device.newPage();
        }
        PaintPage(painter, page);
    }
    painter.end();
}

void PrintReport(const Report& report, QPrinter& printer) {
    // The report's own margins place everything from the paper's corner.
    printer.setFullPage(true);
    ReportRenderer(report).PaintAll(printer);
}

void ExportReportPdf(const Report& report, const QString& path) {
    QPdfWriter writer(path);
    writer.setCreator(QStringLiteral("KAVRI - Sistemas Corporativos"));
    // Only ReportError is replaced, by a message naming the file; any other exception passes
    // through unchanged.
    try {
        ReportRenderer(report).PaintAll(writer);
    } catch (const ReportError&) {
        throw ReportError(
            QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(path).toStdString());
    }
}

}  // namespace kavri::report
