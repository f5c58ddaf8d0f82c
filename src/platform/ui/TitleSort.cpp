/*
 * Rebuilds a query's SQL for a sort by title click and reopens the query under the wait cursor,
 * using the marker helpers of the SQL text module.
 */
#include "TitleSort.h"

#include "WaitCursor.h"
#include "db/SqlText.h"

namespace kavri::ui {

namespace {
bool HoldsMarker(const db::SqlLines& sql, std::string_view marker) {
    for (const std::string& line : sql.Lines())
        if (line.find(marker) != std::string::npos) return true;
    return false;
}
}  // namespace

void SortByTitleClick(db::Query& query, const std::string& fieldName, bool descending, const std::string& keptLine,
                      WhereMarker whereMarker) {
    WaitCursor wait;
    db::SqlLines sql = query.SQL();
    const bool cut = db::CutAtLastMarker(sql, db::kClausulaOrderBy);
    // WhenNoOrderBy adds the WHERE marker only when the cut found no ORDER BY marker; WhenMissing
    // adds it only when no remaining line holds it.
    const bool addWhere = whereMarker == WhereMarker::WhenMissing ? !HoldsMarker(sql, db::kClausulaWhere) : !cut;
    if (addWhere) sql.Add(std::string(db::kClausulaWhere));
    sql.Add(std::string(db::kClausulaOrderBy));
    if (!keptLine.empty()) sql.Add(keptLine);
    sql.Add("ORDER BY " + db::QuoteIdentifier(fieldName) + (descending ? " DESC" : ""));
    query.Close();
    query.SQL() = sql;
    query.Open();
}

}  // namespace kavri::ui
