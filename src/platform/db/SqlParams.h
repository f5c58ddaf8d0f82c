#pragma once
// Scanner of ":name" parameters in SQL text. Names are matched without regard
// to case; a repeated name is one parameter. Not parameters: a cast "::type",
// ":=", anything inside '...', E'...', "...", $tag$...$tag$, -- and /* */ comments.
#include <string>
#include <string_view>
#include <vector>

namespace kavri::db {

struct ParsedSql {
    // The text with each parameter replaced by $1..$n.
    std::string serverSql;
    // Distinct parameter names in order of first appearance, as first written.
    std::vector<std::string> names;
};

ParsedSql ParseParams(std::string_view sql);

// ASCII case-insensitive comparison, as names of parameters, fields and aliases use.
bool SameName(std::string_view a, std::string_view b);
// The name in ASCII lower case: equal for names SameName finds equal (a key for lookups).
std::string FoldName(std::string_view name);

}  // namespace kavri::db
