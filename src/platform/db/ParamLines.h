#pragma once
// The connection parameters of a database: lines "name=value". Names are
// looked up without regard to case; the first line of a name wins.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavri::db {

class ParamLines {
public:
    const std::vector<std::string>& Lines() const { return lines_; }
    int Count() const { return static_cast<int>(lines_.size()); }
    // Lines joined, each ended by "\n".
    std::string Text() const;
    // Replaces the whole list; "\r\n" and "\n" both end a line, empty lines are dropped.
    void SetText(std::string_view text);
    void Clear() { lines_.clear(); }
    void Add(std::string line) { lines_.push_back(std::move(line)); }

    // Value of the first line named name; nullopt when there is none.
    std::optional<std::string> Find(std::string_view name) const;
    // Value, or "" when missing.
    std::string Value(std::string_view name) const { return Find(name).value_or(std::string()); }
    // Replaces the value of the first line of that name, or adds a line.
    void SetValue(std::string_view name, std::string_view value);

private:
    std::vector<std::string> lines_;
};

}  // namespace kavri::db
