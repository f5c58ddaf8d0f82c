/*
 * Rewrites SQL holding ":name" parameters into server text with positional $n placeholders in one
 * left-to-right pass. Quoted strings, quoted identifiers, dollar-quoted bodies and comments are
 * copied whole by the Skip helpers, so colons inside them are never read as parameters. Each name
 * is keyed by its lower-case fold, so every spelling of one name gets the same number, while the
 * list keeps the spelling seen first.
 */
#include "db/SqlParams.h"

#include <cctype>
#include <unordered_map>

namespace kavri::db {

namespace {

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
// IsIdentChar also takes '$' and every byte from 0x80 up, so a '$' or quote right after such a
// character is treated as part of the identifier before it.
bool IsIdentChar(char c) { return IsNameChar(c) || c == '$' || static_cast<unsigned char>(c) >= 0x80; }

// End of a quoted run starting at i (the opening quote); doubled quotes and,
// for E'' strings, backslashes escape.
std::size_t SkipQuoted(std::string_view s, std::size_t i, bool backslashEscapes) {
    // Example: for 'it''s' the doubled quote is stepped over and the result is the index just past
    // the closing quote. An unterminated quote returns s.size(), so the rest of the text is copied
    // verbatim.
    const char q = s[i];
    ++i;
    while (i < s.size()) {
        if (backslashEscapes && s[i] == '\\') {
            i += 2;
            continue;
        }
        if (s[i] == q) {
            if (i + 1 < s.size() && s[i + 1] == q) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return s.size();
}

std::size_t SkipBlockComment(std::string_view s, std::size_t i) {
    int depth = 0;
    while (i < s.size()) {
        if (s.compare(i, 2, "/*") == 0) {
            ++depth;
            i += 2;
        } else if (s.compare(i, 2, "*/") == 0) {
            i += 2;
            if (--depth == 0) return i;
        } else {
            ++i;
        }
    }
    return s.size();
}

// A dollar quote $tag$...$tag$ at i, or npos when i does not open one.
std::size_t SkipDollarQuoted(std::string_view s, std::size_t i) {
    // A digit right after '$' means a positional $1, not a tag, so npos. Example: "$fn$ body $fn$"
    // yields tag "$fn$" and returns past its second copy; "$$" is a tag too. With no closing tag
    // the rest of the text is swallowed.
    std::size_t j = i + 1;
    if (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) return std::string_view::npos;
    while (j < s.size() && IsNameChar(s[j])) ++j;
    if (j >= s.size() || s[j] != '$') return std::string_view::npos;
    const std::string_view tag = s.substr(i, j - i + 1);
    const auto close = s.find(tag, j + 1);
    return close == std::string_view::npos ? s.size() : close + tag.size();
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

std::string FoldName(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

ParsedSql ParseParams(std::string_view s) {
    ParsedSql out;
    // Maps a folded name to its 0-based index in out.names.
    std::unordered_map<std::string, std::size_t> seen;  // a long IN list has thousands of names
    out.serverSql.reserve(s.size());
    std::size_t i = 0;
    // copyTo appends s[i, end) unchanged and moves i to end; each branch below moves i forward by
    // at least one, so the loop ends.
    auto copyTo = [&](std::size_t end) {
        out.serverSql.append(s.substr(i, end - i));
        i = end;
    };
    while (i < s.size()) {
        const char c = s[i];
        const bool afterIdent = i > 0 && IsIdentChar(s[i - 1]);
        if (c == '\'') {
            // A quote after E or e opens an escape string only when that letter does not end a
            // longer identifier, so "name'x'" does not turn backslash escaping on.
            const bool escapes = i > 0 && (s[i - 1] == 'E' || s[i - 1] == 'e') && !(i > 1 && IsIdentChar(s[i - 2]));
            copyTo(SkipQuoted(s, i, escapes));
        } else if (c == '"') {
            copyTo(SkipQuoted(s, i, false));
        } else if (c == '-' && s.compare(i, 2, "--") == 0) {
            const auto eol = s.find('\n', i);
            copyTo(eol == std::string_view::npos ? s.size() : eol);
        } else if (c == '/' && s.compare(i, 2, "/*") == 0) {
            copyTo(SkipBlockComment(s, i));
        } else if (c == '$' && !afterIdent) {
            const auto end = SkipDollarQuoted(s, i);
            copyTo(end == std::string_view::npos ? i + 1 : end);
        } else if (c == ':' && i + 1 < s.size() && (s[i + 1] == ':' || s[i + 1] == '=')) {
            copyTo(i + 2);
        } else if (c == ':' && i + 1 < s.size() && IsNameChar(s[i + 1])) {
            std::size_t j = i + 1;
            while (j < s.size() && IsNameChar(s[j])) ++j;
            const std::string_view name = s.substr(i + 1, j - i - 1);
            // Example: "a = :Id or b = :ID or c = :x" gives names {"Id", "x"} and server text "a =
            // $1 or b = $1 or c = $2".
            const auto [at, added] = seen.try_emplace(FoldName(name), out.names.size());
            const std::size_t n = at->second;
            if (added) out.names.emplace_back(name);
            out.serverSql += '$';
            out.serverSql += std::to_string(n + 1);
            i = j;
        } else {
            copyTo(i + 1);
        }
    }
    return out;
}

}  // namespace kavri::db
