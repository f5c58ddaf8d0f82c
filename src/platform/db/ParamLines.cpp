/*
 * Keeps connection settings as a list of "name=value" lines, which can be split from one text and
 * joined back into one.
 */
#include "db/ParamLines.h"

#include "db/SqlParams.h"

namespace kavri::db {

std::string ParamLines::Text() const {
    std::string out;
    for (const auto& l : lines_) out += l + "\n";
    return out;
}

void ParamLines::SetText(std::string_view text) {
    lines_.clear();
    while (!text.empty()) {
        const auto eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        // The '\r' is cut before the empty check, so a blank "\r\n" line is dropped as well.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) lines_.emplace_back(line);
        if (eol == std::string_view::npos) break;
        text.remove_prefix(eol + 1);
    }
}

std::optional<std::string> ParamLines::Find(std::string_view name) const {
    for (const auto& l : lines_) {
        const auto eq = l.find('=');
        // The name ends at the first '=', so a value may itself contain '='. Lines with no '=' are
        // skipped.
        if (eq != std::string::npos && SameName(std::string_view(l).substr(0, eq), name)) return l.substr(eq + 1);
    }
    return std::nullopt;
}

void ParamLines::SetValue(std::string_view name, std::string_view value) {
    for (auto& l : lines_) {
        const auto eq = l.find('=');
        if (eq != std::string::npos && SameName(std::string_view(l).substr(0, eq), name)) {
            // Only the value is replaced; the line keeps its own spelling of the name, so "Port"
            // stays "Port" when set as "port".
            l = l.substr(0, eq + 1) + std::string(value);
            return;
        }
    }
    lines_.push_back(std::string(name) + "=" + std::string(value));
}

}  // namespace kavri::db
