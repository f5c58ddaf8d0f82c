#include "ReportRenderer.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace kavri::report {

namespace {

struct ItemPainter {
    QPainter& painter;
    const Report& report;
    int row;
    int page;
    int pageCount;

    void operator()(const TextItem& item) const {
        QString text = item.column >= 0 && row >= 0 && report.data != nullptr
                           ? report.data->Text(row, item.column)
                           : item.text;
        text.replace(kPageCountPlaceholder, QString::number(pageCount))
            .replace(kPagePlaceholder, QString::number(page + 1));
        // Point sizes resolve against the device's resolution, and the
        // painter already scales report units to it.
        QFont font = item.font;
        if (font.pointSizeF() > 0) {
            font.setPointSizeF(font.pointSizeF() * kUnitsPerInch / painter.device()->logicalDpiY());
        }
        painter.setFont(font);
        painter.setPen(item.color);
        const int flags = static_cast<int>(item.alignment) | (item.wordWrap ? Qt::TextWordWrap : 0);
        painter.drawText(item.rect, flags, text);
    }
    void operator()(const LineItem& item) const {
        painter.setPen(item.pen);
        painter.drawLine(item.line);
    }
    void operator()(const RectItem& item) const {
        painter.setPen(item.pen);
        painter.setBrush(item.brush);
        painter.drawRect(item.rect);
    }
    void operator()(const ImageItem& item) const {
        if (item.image.isNull()) {
            return;
        }
        QRectF target = item.rect;
        if (!item.stretch) {
            const QSizeF fitted =
                QSizeF(item.image.size()).scaled(item.rect.size(), Qt::KeepAspectRatio);
            target = QRectF(QPointF(), fitted);
            target.moveCenter(item.rect.center());
        }
        painter.drawImage(target, item.image);
    }
};

std::vector<PageLayout> Prepare(const Report& report) {
    if (report.BeforePrint) report.BeforePrint();
    return LayOut(report);
}

}  // namespace

ReportRenderer::ReportRenderer(const Report& report) : report_(report), pages_(Prepare(report)) {}

void ReportRenderer::PaintPage(QPainter& painter, int index) const {
    if (index < 0 || index >= PageCount()) {
        return;
    }
    for (const PlacedBand& placed : pages_[static_cast<std::size_t>(index)].bands) {
        painter.save();
        painter.translate(report_.page.margins.left(), placed.top);
        painter.setClipRect(
            QRectF(0, 0, report_.page.BandWidth(), report_.BandOf(placed.kind).height));
        const ItemPainter paint{painter, report_, placed.row, index, PageCount()};
        for (const ReportItem& item : report_.BandOf(placed.kind).items) {
            std::visit(paint, item);
        }
        painter.restore();
    }
}

void ReportRenderer::PaintAll(QPagedPaintDevice& device) const {
    device.setPageLayout(
        QPageLayout(QPageSize(report_.page.size), report_.page.orientation, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&device)) {
        throw ReportError("Não foi possível iniciar a impressão do relatório.");
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(device.logicalDpiX() / kUnitsPerInch, device.logicalDpiY() / kUnitsPerInch);
    for (int page = 0; page < PageCount(); ++page) {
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
    try {
        ReportRenderer(report).PaintAll(writer);
    } catch (const ReportError&) {
        throw ReportError(
            QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(path).toStdString());
    }
}

}  // namespace kavri::report
