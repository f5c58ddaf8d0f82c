#pragma once
// Text helpers for the SQL of the windows: the splice markers, replacement
// without rescanning, and the named optional passages.
//
// A passage named N is active as   /*N(I)*/ sql /*N(F)*/
// and inactive as                  /*N(R) sql N(R)*/
// While inactive every colon inside it is doubled, so that its parameters are
// not taken for the query's; switching it on halves them again.
#include <string>
#include <string_view>
#include <vector>

#include "db/SqlLines.h"

namespace kavri::db {

inline constexpr std::string_view kClausulaWhere = "/* Clausula WHERE */";
inline constexpr std::string_view kClausulaOrderBy = "/* Clausula ORDER BY */";
inline constexpr std::string_view kOrderAsc = " ASC /* ORDER ASC */";
inline constexpr std::string_view kOrderDesc = " DESC /* ORDER DESC */";

// Each occurrence of find is replaced, left to right; scanning goes on after
// the replacement, which is never scanned again. Case-sensitive. An empty
// find leaves the text unchanged.
std::string ReplaceText(std::string_view text, std::string_view find, std::string_view replacement);

// ReplaceText on each line in turn (an occurrence spanning two lines is not found).
void ReplaceTextInLines(SqlLines& sql, std::string_view find, std::string_view replacement);

// Switches every passage of each name on (activate) or off. A passage already
// in the wanted state is left as it is.
std::string SwitchPassages(std::string_view sql, const std::vector<std::string>& names, bool activate);
void SwitchPassages(SqlLines& sql, const std::vector<std::string>& names, bool activate);

// An identifier in double quotes, inner double quotes doubled.
std::string QuoteIdentifier(std::string_view name);

// Deletes the last line holding marker and every line after it, unless the
// marker is missing or on the first line. True when lines were deleted.
bool CutAtLastMarker(SqlLines& sql, std::string_view marker);

// Inserts lines right after the last line holding marker. False (nothing
// inserted) when no line holds it.
bool InsertAfterMarker(SqlLines& sql, std::string_view marker, const std::vector<std::string>& lines);

// Replaces the lines from the last line holding marker up to, not including,
// the last line holding endMarker (to the end when endMarker is missing or
// comes before) with lines. False (nothing changed) when no line holds marker.
bool ReplaceFromLastMarker(SqlLines& sql, std::string_view marker, std::string_view endMarker,
                           const std::vector<std::string>& lines);

}  // namespace kavri::db
