/*
 * Keeps SQL as a vector of lines and sends every change through Changed, which calls the owner's
 * callback only after the vector has been updated, so the owner always sees the new lines. Indexed
 * calls check the index first and throw DatabaseError, so a bad index leaves the lines and the
 * owner untouched. Text and SetText convert between the list and one string.
 */
#include "db/SqlLines.h"

#include "db/DatabaseError.h"

namespace kavri::db {

// Self-assignment is skipped so the owner gets no notice of a change that did not happen;
// onChange_ is not copied, so this object keeps its own owner's callback.
SqlLines& SqlLines::operator=(const SqlLines& other) {
    if (this != &other) {
        lines_ = other.lines_;
        Changed();
    }
    return *this;
}

const std::string& SqlLines::operator[](int index) const {
    CheckIndex(index, false);
    return lines_[static_cast<std::size_t>(index)];
}

std::string SqlLines::Text() const {
    std::string out;
    for (const auto& l : lines_) {
        out += l;
        out += '\n';
    }
    return out;
}

// Example: "a\r\nb\n" gives "a" and "b"; after the last break the view is empty and the loop
// stops, so there is no empty third line. "a\n\nb" keeps its empty middle line. An empty text
// leaves no lines but still notifies.
void SqlLines::SetText(std::string_view text) {
    lines_.clear();
    while (!text.empty()) {
        const auto eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines_.emplace_back(line);
        if (eol == std::string_view::npos) break;
        text.remove_prefix(eol + 1);
    }
    Changed();
}

void SqlLines::Clear() {
    lines_.clear();
    Changed();
}

void SqlLines::Add(std::string line) {
    lines_.push_back(std::move(line));
    Changed();
}

void SqlLines::Add(const std::vector<std::string>& lines) {
    lines_.insert(lines_.end(), lines.begin(), lines.end());
    Changed();
}

void SqlLines::Insert(int index, std::string line) {
    CheckIndex(index, true);
    lines_.insert(lines_.begin() + index, std::move(line));
    Changed();
}

void SqlLines::Set(int index, std::string line) {
    CheckIndex(index, false);
    lines_[static_cast<std::size_t>(index)] = std::move(line);
    Changed();
}

void SqlLines::Delete(int index) {
    CheckIndex(index, false);
    lines_.erase(lines_.begin() + index);
    Changed();
}

void SqlLines::DeleteFrom(int index) {
    CheckIndex(index, true);
    lines_.erase(lines_.begin() + index, lines_.end());
    Changed();
}

// An empty text is found in every line, so this returns Count()-1 whenever there are lines.
int SqlLines::IndexOfLastContaining(std::string_view text) const {
    for (int i = Count() - 1; i >= 0; --i)
        if (lines_[static_cast<std::size_t>(i)].find(text) != std::string::npos) return i;
    return -1;
}

int SqlLines::IndexOfFirstContaining(std::string_view text) const {
    for (int i = 0; i < Count(); ++i)
        if (lines_[static_cast<std::size_t>(i)].find(text) != std::string::npos) return i;
    return -1;
}

void SqlLines::Changed() {
    if (onChange_) onChange_();
}

// allowEnd admits index == Count(), the position just past the last line, where inserting appends
// and DeleteFrom deletes nothing but still notifies the owner.
void SqlLines::CheckIndex(int index, bool allowEnd) const {
    if (index < 0 || index > Count() || (index == Count() && !allowEnd))
        throw DatabaseError("Índice de linha do SQL fora dos limites (" + std::to_string(index) + ")");
}

}  // namespace kavri::db
