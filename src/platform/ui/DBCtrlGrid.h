#pragma once
// A grid of row panels: one panel per record, RowCount of them at a time.
// The window puts its data-aware controls on Panel(); that panel stands in
// the current record's slot and edits it, while every other slot shows the
// same controls with its own record's values. A click on another slot makes
// its record current and gives the control under the click the focus.
#include <QFrame>
#include <QPointer>

#include "DataSource.h"

class QScrollBar;

namespace kavri::ui {

class DBCtrlGrid : public QFrame {
    Q_OBJECT
public:
    explicit DBCtrlGrid(QWidget* parent = nullptr);

    void SetDataSource(DataSource* source);
    DataSource* GetDataSource() const { return source_; }
    // The current record's panel; place the controls here, within PanelHeight.
    QWidget* Panel() const { return panel_; }

    int RowCount() const { return rowCount_; }
    void SetRowCount(int rows);
    int PanelHeight() const { return panelHeight_; }
    void SetPanelHeight(int height);
    // 0-based record shown in the first slot.
    int TopRow() const { return top_; }
    // Slot of the current record, -1 when there is none.
    int CurrentSlot() const;
    // The text a control shows in a slot (the live control's own text in the current one).
    QString SlotText(int slot, const QWidget* control) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    db::Query* dataSet() const { return source_ ? source_->DataSet() : nullptr; }
    int records() const;
    void follow();
    void scrolled(int value);
    void paintSlot(QPainter& painter, int slot);

    QPointer<DataSource> source_;
    QWidget* panel_;
    QScrollBar* scroll_;
    QList<QMetaObject::Connection> connections_;
    int rowCount_ = 3;
    int panelHeight_ = 28;
    int top_ = 0;
    bool following_ = false;
};

}  // namespace kavri::ui
