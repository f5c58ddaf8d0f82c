#include "DBCtrlGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>

#include "EventGuard.h"
#include "FieldDataLink.h"
#include "FieldText.h"

namespace kavri::ui {
namespace {

const FieldDataLink* linkOf(const QWidget* control) {
    return control->findChild<FieldDataLink*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

DBCtrlGrid::DBCtrlGrid(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::StyledPanel);
    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("Panel"));
    panel_->setAutoFillBackground(true);
    panel_->setBackgroundRole(QPalette::AlternateBase);  // the current record stands out
    scroll_ = new QScrollBar(Qt::Vertical, this);
    connectGuarded(scroll_, &QScrollBar::valueChanged, this, [this](int v) { scrolled(v); });
    follow();
}

void DBCtrlGrid::SetDataSource(DataSource* source) {
    for (const auto& c : connections_) disconnect(c);
    connections_.clear();
    source_ = source;
    if (source) connections_ = FollowEveryChange(source, this, [this] { follow(); });
    follow();
}

void DBCtrlGrid::SetRowCount(int rows) {
    rowCount_ = std::max(1, rows);
    updateGeometry();
    follow();
}

void DBCtrlGrid::SetPanelHeight(int height) {
    panelHeight_ = std::max(1, height);
    updateGeometry();
    follow();
}

QSize DBCtrlGrid::sizeHint() const {
    const int f = 2 * frameWidth();
    return {panel_->childrenRect().right() + scroll_->sizeHint().width() + f + 4, rowCount_ * panelHeight_ + f};
}

int DBCtrlGrid::records() const {
    const db::Query* q = dataSet();
    return q && q->Active() ? q->RecordCount() : 0;
}

int DBCtrlGrid::CurrentSlot() const {
    const db::Query* q = dataSet();
    if (!q || !q->Active() || q->RecNo() == 0) return -1;
    return q->RecNo() - 1 - top_;
}

void DBCtrlGrid::follow() {
    const db::Query* q = dataSet();
    const int count = records();
    const int current = q && q->Active() ? q->RecNo() - 1 : -1;
    if (current >= 0) {
        if (current < top_) top_ = current;
        if (current >= top_ + rowCount_) top_ = current - rowCount_ + 1;
    }
    top_ = std::clamp(top_, 0, std::max(0, count - rowCount_));
    following_ = true;
    scroll_->setRange(0, std::max(0, count - rowCount_));
    scroll_->setPageStep(rowCount_);
    scroll_->setValue(top_);
    following_ = false;

    const QRect area = contentsRect();
    const int width = area.width() - scroll_->sizeHint().width();
    scroll_->setGeometry(area.left() + width, area.top(), scroll_->sizeHint().width(), area.height());
    const int slot = current >= 0 ? current - top_ : 0;
    panel_->setGeometry(area.left(), area.top() + slot * panelHeight_, width, panelHeight_);
    panel_->setEnabled(current >= 0);
    update();
}

void DBCtrlGrid::scrolled(int value) {
    if (following_) return;
    db::Query* q = dataSet();
    if (!q || !q->Active()) return;
    top_ = value;
    const int current = q->RecNo() - 1;
    if (current < top_) q->SetRecNo(top_ + 1);
    else if (current >= top_ + rowCount_) q->SetRecNo(top_ + rowCount_);
    follow();
}

QString DBCtrlGrid::SlotText(int slot, const QWidget* control) const {
    if (slot == CurrentSlot()) {
        if (auto* e = qobject_cast<const QLineEdit*>(control)) return e->text();
        if (auto* c = qobject_cast<const QComboBox*>(control)) return c->currentText();
    }
    const FieldDataLink* link = linkOf(control);
    // A plain label reads the same in every slot; a data-aware one shows its slot's record.
    if (auto* l = qobject_cast<const QLabel*>(control); l && !link) return l->text();
    const db::Query* q = dataSet();
    const db::Field* f = link ? link->field() : nullptr;
    const int record = top_ + slot;
    if (!q || !f || record < 0 || record >= records()) return {};
    return DisplayText(q->ValueAt(record, f->Index()), toQ(f->DisplayFormat));
}

void DBCtrlGrid::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const int current = CurrentSlot();
    for (int slot = 0; slot < rowCount_; ++slot) {
        if (top_ + slot >= records()) break;
        if (slot != current) paintSlot(painter, slot);
    }
    painter.setPen(palette().color(QPalette::Mid));
    const QRect area = contentsRect();
    for (int slot = 1; slot < rowCount_; ++slot) {
        const int y = area.top() + slot * panelHeight_ - 1;
        painter.drawLine(area.left(), y, area.left() + panel_->width(), y);
    }
}

void DBCtrlGrid::paintSlot(QPainter& painter, int slot) {
    const QPoint origin(contentsRect().left(), contentsRect().top() + slot * panelHeight_);
    for (QWidget* control : panel_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control->isHidden()) continue;
        const QRect r = control->geometry().translated(origin);
        const QString text = SlotText(slot, control);
        if (qobject_cast<QLabel*>(control)) {
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, text);
            continue;
        }
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.rect = r;
            option.currentText = text;
            option.editable = combo->isEditable();
            style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
            style()->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, this);
            continue;
        }
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            QStyleOptionFrame option;
            option.initFrom(edit);
            option.rect = r;
            option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
            style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
            painter.setPen(palette().color(QPalette::Text));
            painter.drawText(r.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        }
    }
}

void DBCtrlGrid::mousePressEvent(QMouseEvent* event) {
    guarded(this, [&] {
        db::Query* q = dataSet();
        const int slot = (event->position().toPoint().y() - contentsRect().top()) / panelHeight_;
        if (!q || !q->Active() || slot < 0 || slot >= rowCount_ || top_ + slot >= records()) return;
        q->SetRecNo(top_ + slot + 1);
        const QPoint inPanel = event->position().toPoint() - panel_->pos();
        if (QWidget* target = panel_->childAt(inPanel)) target->setFocus(Qt::MouseFocusReason);
    });
}

void DBCtrlGrid::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    follow();
}

void DBCtrlGrid::wheelEvent(QWheelEvent* event) {
    scroll_->event(event);
}

}  // namespace kavri::ui
