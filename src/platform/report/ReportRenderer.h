#pragma once
// Paints a laid-out report page by page onto any paint device, and prints
// it to a printer or a PDF file.

#include <stdexcept>

#include "ReportLayout.h"
#include "ReportModel.h"

class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace kavri::report {

class ReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ReportRenderer {
public:
    // Runs the report's BeforePrint and lays it out; the report and its
    // data must outlive the renderer.
    explicit ReportRenderer(const Report& report);
    explicit ReportRenderer(Report&&) = delete;

    int PageCount() const { return static_cast<int>(pages_.size()); }
    QSizeF PaperSize() const { return report_.page.PaperSize(); }

    // Page `index` (from 0) with the painter in report units, its origin
    // at the paper's top-left corner.
    void PaintPage(QPainter& painter, int index) const;

    // All pages onto a paged device set to the report's paper; throws
    // ReportError when the device cannot be painted on.
    void PaintAll(QPagedPaintDevice& device) const;

private:
    const Report& report_;
    std::vector<PageLayout> pages_;
};

// Throws ReportError.
void PrintReport(const Report& report, QPrinter& printer);
void ExportReportPdf(const Report& report, const QString& path);

}  // namespace kavri::report
