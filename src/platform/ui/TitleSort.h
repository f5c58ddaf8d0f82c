#pragma once
// Sort by a title click: the query's SQL loses its last ORDER BY marker line
// and everything after it (or, when there is none, gets the WHERE marker;
// with WhereMarker::WhenMissing it gets it only when no line holds it),
// then ends with the ORDER BY marker and "ORDER BY" the quoted field name,
// ascending unless asked otherwise, and is opened again, under the SQL-wait
// cursor. A kept line (a condition spliced after the marker) is put back
// between the marker and the new ORDER BY.
#include <string>

#include "db/Query.h"

namespace kavri::ui {

enum class WhereMarker { WhenNoOrderBy, WhenMissing };

void SortByTitleClick(db::Query& query, const std::string& fieldName, bool descending = false,
                      const std::string& keptLine = {}, WhereMarker whereMarker = WhereMarker::WhenNoOrderBy);

}  // namespace kavri::ui
