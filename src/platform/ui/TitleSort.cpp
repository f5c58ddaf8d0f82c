#include "TitleSort.h"

#include "WaitCursor.h"
#include "db/SqlText.h"

namespace kavri::ui {

void SortByTitleClick(db::Query& query, const std::string& fieldName, bool descending, const std::string& keptLine) {
    WaitCursor wait;
    db::SqlLines sql = query.SQL();
    if (!db::CutAtLastMarker(sql, db::kClausulaOrderBy)) sql.Add(std::string(db::kClausulaWhere));
    sql.Add(std::string(db::kClausulaOrderBy));
    if (!keptLine.empty()) sql.Add(keptLine);
    sql.Add("ORDER BY " + db::QuoteIdentifier(fieldName) + (descending ? " DESC" : ""));
    query.Close();
    query.SQL() = sql;
    query.Open();
}

}  // namespace kavri::ui
