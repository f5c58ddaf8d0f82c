#pragma once
// How controls and grids follow a query. Register with Query::AddListener;
// every method has an empty default. Rows are 0-based positions among the
// query's visible rows (Query::RecNo() - 1 is the current one), readable at
// any time with Query::ValueAt without moving the cursor.
//
// "AboutTo" calls come before the change, the others after it, so that a Qt
// model can wrap them in begin/end pairs. Between DisableControls and
// EnableControls nothing is sent; EnableControls then sends one reset.
#include "db/Value.h"

namespace kavri::db {

class Query;
class Field;

enum class DataSetState { Inactive, Browse, Edit, Insert };

class QueryListener {
public:
    virtual ~QueryListener() = default;

    // Open, Close, CancelUpdates, EnableControls: fields, rows and values may all differ.
    virtual void QueryAboutToReset(Query&) {}
    virtual void QueryReset(Query&) {}
    // Insert, Append, and a Cancel or Delete that takes a row out.
    virtual void RowAboutToBeInserted(Query&, int /*row*/) {}
    virtual void RowInserted(Query&, int /*row*/) {}
    virtual void RowAboutToBeRemoved(Query&, int /*row*/) {}
    virtual void RowRemoved(Query&, int /*row*/) {}
    // Values of a row changed: a field set, Post, Cancel of an edit,
    // calculated fields, a refresh of the row.
    virtual void RowChanged(Query&, int /*row*/) {}
    // A value was put into a field of the row: the field written (also while
    // the row is being edited), each field a refresh of the row copies, and
    // the calculated fields computed again after a write, a refresh or a
    // post; RowChanged follows. A Cancel gives the row back the values it had
    // before the edit and sends RowChanged alone.
    virtual void FieldChanged(Query&, int /*row*/, Field&) {}
    // The current row moved (row is -1 when the query is empty).
    virtual void Scrolled(Query&, int /*row*/) {}
    virtual void StateChanged(Query&, DataSetState) {}
    // A display or edit format or an edit mask of the field was assigned.
    virtual void FieldFormatChanged(Query&, Field&) {}
    // Query::SetReadOnly switched: controls stop or start taking input.
    virtual void ReadOnlyChanged(Query&, bool /*readOnly*/) {}
    // The query is being destroyed: drop every pointer to it.
    virtual void QueryDestroyed(Query&) {}
};

}  // namespace kavri::db
