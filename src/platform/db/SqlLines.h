#pragma once
// SQL text kept as a list of lines, as the windows edit it: find the last
// line holding a marker, cut from there, insert, add, or set the whole text.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kavri::db {

class SqlLines {
public:
    SqlLines() = default;
    SqlLines(const SqlLines& other) : lines_(other.lines_) {}
    SqlLines& operator=(const SqlLines& other);  // replaces the lines, keeps the owner

    int Count() const { return static_cast<int>(lines_.size()); }
    const std::string& operator[](int index) const;
    const std::vector<std::string>& Lines() const { return lines_; }

    // Lines joined, each ended by "\n".
    std::string Text() const;
    // Splits at "\n" (a "\r" before it is dropped); a final line break adds no line.
    void SetText(std::string_view text);

    void Clear();
    void Add(std::string line);
    void Add(const std::vector<std::string>& lines);
    void Insert(int index, std::string line);
    void Set(int index, std::string line);
    void Delete(int index);
    // Deletes the line at index and every line after it.
    void DeleteFrom(int index);

    // Index of the last / first line that contains text, or -1.
    int IndexOfLastContaining(std::string_view text) const;
    int IndexOfFirstContaining(std::string_view text) const;
    bool Contains(std::string_view text) const { return Text().find(text) != std::string::npos; }

    // Called after every change (the owning query closes and rescans parameters).
    void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

private:
    void Changed();
    void CheckIndex(int index, bool allowEnd) const;

    std::vector<std::string> lines_;
    std::function<void()> onChange_;
};

}  // namespace kavri::db
