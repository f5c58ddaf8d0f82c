#include "DBNavigator.h"

#include <QHBoxLayout>

#include "EventGuard.h"

namespace kavri::ui {

DBNavigator::DBNavigator(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Insert = new QToolButton(this);
    Insert->setObjectName(QStringLiteral("Insert"));
    Insert->setText(QStringLiteral("+"));
    Insert->setToolTip(QStringLiteral("Inserir registro"));
    Delete = new QToolButton(this);
    Delete->setObjectName(QStringLiteral("Delete"));
    Delete->setText(QStringLiteral("−"));
    Delete->setToolTip(QStringLiteral("Excluir registro"));
    layout->addWidget(Insert);
    layout->addWidget(Delete);
    connectGuarded(Insert, &QAbstractButton::clicked, this, [this] {
                if (db::Query* q = source_ ? source_->DataSet() : nullptr) q->Insert();
            });
    connectGuarded(Delete, &QAbstractButton::clicked, this, [this] {
                if (db::Query* q = source_ ? source_->DataSet() : nullptr) q->Delete();
            });
    follow();
}

void DBNavigator::SetDataSource(DataSource* source) {
    for (const auto& c : connections_) disconnect(c);
    connections_.clear();
    source_ = source;
    if (source) connections_ = FollowEveryChange(source, this, [this] { follow(); });
    follow();
}

void DBNavigator::follow() {
    const db::Query* q = source_ ? source_->DataSet() : nullptr;
    const bool active = q && q->Active() && !q->ReadOnly();
    Insert->setEnabled(active);
    Delete->setEnabled(active && (!q->IsEmpty() || q->State() == db::DataSetState::Insert));
}

}  // namespace kavri::ui
