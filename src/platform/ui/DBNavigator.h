#pragma once
// The record navigator, with the buttons that insert a record before the
// current one and delete the current one (without asking). Each button is
// enabled when its action is possible on the data source's query (none
// while the query is read-only).
#include <QToolButton>
#include <QWidget>
#include <QPointer>

#include "DataSource.h"

namespace kavri::ui {

class DBNavigator : public QWidget {
    Q_OBJECT
public:
    explicit DBNavigator(QWidget* parent = nullptr);

    void SetDataSource(DataSource* source);
    DataSource* GetDataSource() const { return source_; }

    QToolButton* Insert;
    QToolButton* Delete;

private:
    void follow();

    QPointer<DataSource> source_;
    QList<QMetaObject::Connection> connections_;
};

}  // namespace kavri::ui
