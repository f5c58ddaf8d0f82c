/*
 * Edits SQL either as one string or through SqlLines, whose mutating calls each notify the owner.
 * Line edits build the whole new line list first and then apply it with Clear and Add, so the
 * owner is notified twice per edit instead of once per line touched. Passage switching works on
 * the joined text, since a passage may span several lines, and writes the result back with one
 * SetText.
 */
#include "db/SqlText.h"

namespace kavri::db {

std::string ReplaceText(std::string_view text, std::string_view find, std::string_view replacement) {
    if (find.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    // Searching resumes at from, past the text just written, so a replacement holding find is not
    // replaced again: "a" by "aa" in "aa" gives "aaaa".
    for (auto at = text.find(find); at != std::string_view::npos; at = text.find(find, from)) {
        out.append(text.substr(from, at - from));
        out.append(replacement);
        from = at + find.size();
    }
    out.append(text.substr(from));
    return out;
}

void ReplaceTextInLines(SqlLines& sql, std::string_view find, std::string_view replacement) {
    std::vector<std::string> lines;
    lines.reserve(sql.Lines().size());
    for (const auto& line : sql.Lines()) lines.push_back(ReplaceText(line, find, replacement));
    sql.Clear();
    sql.Add(lines);
}

// For each name it repeatedly takes the first passage in the opposite state, rewrites both markers
// and its colons, and splices it back; the rewritten passage no longer holds open, and the loop
// stops when no open is left or one has no close after it.
std::string SwitchPassages(std::string_view sql, const std::vector<std::string>& names, bool activate) {
    std::string s(sql);
    for (const auto& n : names) {
        const std::string on = "/*" + n + "(I)*/";
        const std::string onEnd = "/*" + n + "(F)*/";
        const std::string off = "/*" + n + "(R)";
        const std::string offEnd = n + "(R)*/";
        const std::string& open = activate ? off : on;
        const std::string& close = activate ? offEnd : onEnd;
        const std::string& newOpen = activate ? on : off;
        const std::string& newClose = activate ? onEnd : offEnd;
        for (;;) {
            const auto start = s.find(open);
            if (start == std::string::npos) break;
            const auto closeAt = s.find(close, start + open.size());
            if (closeAt == std::string::npos) break;
            const auto end = closeAt + close.size();
            std::string passage = s.substr(start, end - start);
            passage = ReplaceText(passage, open, newOpen);
            passage = ReplaceText(passage, close, newClose);
            // Colons are doubled or halved across the whole passage: switching off turns ":id"
            // into "::id", which ParseParams copies as a cast, and a cast "::int" becomes
            // "::::int", which switching on turns back into "::int".
            passage = activate ? ReplaceText(passage, "::", ":") : ReplaceText(passage, ":", "::");
            s = s.substr(0, start) + passage + s.substr(end);
        }
    }
    return s;
}

void SwitchPassages(SqlLines& sql, const std::vector<std::string>& names, bool activate) {
    sql.SetText(SwitchPassages(sql.Text(), names, activate));
}

std::string QuoteIdentifier(std::string_view name) {
    return "\"" + ReplaceText(name, "\"", "\"\"") + "\"";
}

bool CutAtLastMarker(SqlLines& sql, std::string_view marker) {
    const int at = sql.IndexOfLastContaining(marker);
    if (at <= 0) return false;
    sql.DeleteFrom(at);
    return true;
}

bool InsertAfterMarker(SqlLines& sql, std::string_view marker, const std::vector<std::string>& lines) {
    const int at = sql.IndexOfLastContaining(marker);
    if (at < 0) return false;
    std::vector<std::string> all = sql.Lines();
    // at is a valid line index here, so at + 1 is at most the end of the list.
    all.insert(all.begin() + at + 1, lines.begin(), lines.end());
    sql.Clear();
    sql.Add(all);
    return true;
}

bool ReplaceFromLastMarker(SqlLines& sql, std::string_view marker, std::string_view endMarker,
                           const std::vector<std::string>& lines) {
    const int from = sql.IndexOfLastContaining(marker);
    if (from < 0) return false;
    const int end = sql.IndexOfLastContaining(endMarker);
    std::vector<std::string> all = sql.Lines();
    all.erase(all.begin() + from, end > from ? all.begin() + end : all.end());
    all.insert(all.begin() + from, lines.begin(), lines.end());
    sql.Clear();
    sql.Add(all);
    return true;
}

}  // namespace kavri::db
