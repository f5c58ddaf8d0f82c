#pragma once
// On-screen viewer of a report, one page at a time: paging, zoom, print.
// The vertical and horizontal scroll bars are the scroll area's own.

#include <QScrollArea>
#include <memory>

#include "ReportModel.h"
#include "ReportRenderer.h"

class QPrinter;

namespace kavri::report {

class ReportViewer : public QScrollArea {
    Q_OBJECT

public:
    enum class ZoomMode { PageWidth, WholePage, Percent };

    explicit ReportViewer(QWidget* parent = nullptr);
    ~ReportViewer() override;

    // Not owned; shows nothing until Generate.
    void SetReport(const Report* report);
    const Report* GetReport() const { return report_; }
    // Lays the report out again and shows its first page.
    void Generate();

    int PageCount() const;
    // From 1; 0 before Generate.
    int CurrentPage() const { return currentPage_; }
    void FirstPage();
    void PriorPage();
    void NextPage();
    void LastPage();
    // Numbers outside the report go to its first or last page.
    void GotoPage(int page);

    void SetZoomToPageWidth();
    void SetZoomToWholePage();
    void SetZoomPercent(int percent);
    ZoomMode GetZoomMode() const { return zoomMode_; }
    // Screen pixels per report unit.
    double ZoomFactor() const { return zoom_; }

    QString StatusText() const;
    // All pages; throws ReportError.
    void Print(QPrinter& printer) const;

signals:
    void PageChanged(int page);
    void StatusChanged(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class PageWidget;

    void ApplyZoom();
    void ShowPage(int page);

    const Report* report_ = nullptr;
    std::unique_ptr<ReportRenderer> renderer_;
    PageWidget* page_;
    int currentPage_ = 0;
    ZoomMode zoomMode_ = ZoomMode::PageWidth;
    int percent_ = 100;
    double zoom_ = 1.0;
};

}  // namespace kavri::report
