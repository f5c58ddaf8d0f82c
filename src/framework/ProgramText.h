#pragma once
// SQL pieces (table, column and condition texts) that only the program
// writes: built from string literals, so no typed value can reach SQL text.
#include <cstddef>
#include <string>
#include <string_view>

namespace kavri {

class ProgramText {
public:
    template <std::size_t N>
    consteval ProgramText(const char (&text)[N]) : text_(text, N - 1) {}  // NOLINT: implicit by design

    std::string_view view() const { return text_; }
    std::string str() const { return std::string(text_); }
    bool empty() const { return text_.empty(); }

private:
    std::string_view text_;
};

}  // namespace kavri
