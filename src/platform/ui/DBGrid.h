#pragma once
// The plain data grid: the rows of a query, one column per field or per
// column given.
#include "QueryTableView.h"

namespace kavri::ui {

class DBGrid : public QueryTableView {
    Q_OBJECT
public:
    using QueryTableView::QueryTableView;
};

}  // namespace kavri::ui
