/*
 * Reads date and timestamp text sent in the server's DateStyle. DateStyleOf turns the connection's
 * DateStyle parameter into a form plus day-first flag; ReadServerDate and ReadServerDateTime parse
 * ISO text directly and pass other forms through AsIso, which rewrites them as ISO before Date or
 * DateTime parses them. For example, German "05.03.2024 14:07:09" becomes "2024-03-05 14:07:09".
 * BC dates and malformed text yield nullopt.
 */
#include "db/ServerDates.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

namespace kavri::db::pg {

namespace {

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const auto space = text.find(' ');
        // A space at the front yields no word, so runs of spaces, as in "Mar  5", do not produce
        // empty words.
        if (space != 0) out.push_back(text.substr(0, space));
        if (space == std::string_view::npos) break;
        text.remove_prefix(space + 1);
    }
    return out;
}

std::optional<int> Number(std::string_view text) {
    int v = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be a number: "05" gives 5, while "", "5a" or an out-of-range value give
    // nullopt.
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<int> MonthNamed(std::string_view text) {
    static constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (std::size_t i = 0; i < kMonths.size(); ++i)
        if (text == kMonths[i]) return static_cast<int>(i + 1);
    return std::nullopt;
}

std::optional<std::string> Iso(std::optional<int> y, std::optional<int> m, std::optional<int> d) {
    if (!y || !m || !d) return std::nullopt;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", *y, *m, *d);
    return std::string(buf);
}

// "a<sep>b<sep>yyyy", day or month first.
std::optional<std::string> NumericDate(std::string_view text, char sep, bool dayFirst) {
    // SQL month first, "03/05/2024": a 3, b 5, giving 2024-03-05; day first swaps a and b. Fewer
    // than two separators, or any part not a number, gives nullopt.
    const auto one = text.find(sep);
    const auto two = one == std::string_view::npos ? one : text.find(sep, one + 1);
    if (two == std::string_view::npos) return std::nullopt;
    const auto a = Number(text.substr(0, one));
    const auto b = Number(text.substr(one + 1, two - one - 1));
    const auto year = Number(text.substr(two + 1));
    return dayFirst ? Iso(year, b, a) : Iso(year, a, b);
}

// The text rewritten in ISO form ("yyyy-mm-dd[ hh:mm:ss[.f]]"), zone dropped.
std::optional<std::string> AsIso(std::string_view text, DateStyle style) {
    const auto words = Words(text);
    // A trailing BC rejects the text in every form, ISO included.
    if (words.empty() || words.back() == "BC") return std::nullopt;
    std::optional<std::string> date;
    std::string_view time;
    switch (style.form) {
        case DateStyle::Form::Iso: return std::string(text);
        case DateStyle::Form::German:
            date = NumericDate(words[0], '.', true);
            if (words.size() > 1) time = words[1];
            break;
        case DateStyle::Form::Sql:
            date = NumericDate(words[0], '/', style.dayFirst);
            if (words.size() > 1) time = words[1];
            break;
        case DateStyle::Form::Postgres:
            // A lone word is a date without time, as "03-05-2024".
            if (words.size() == 1) {
                date = NumericDate(words[0], '-', style.dayFirst);
                break;
            }
            // "Tue Mar 05 14:07:09 2024 -03" or, day first, "Tue 05 Mar 14:07:09 2024 -03"
            if (words.size() < 5) return std::nullopt;
            // words[1] names a month in month-first order; otherwise the day comes first and
            // words[2] must be the month. The zone in words[5] is ignored.
            if (const auto month = MonthNamed(words[1]))
                date = Iso(Number(words[4]), month, Number(words[2]));
            else
                date = Iso(Number(words[4]), MonthNamed(words[2]), Number(words[1]));
            time = words[3];
            break;
    }
    if (!date || time.empty()) return date;
    return *date + " " + std::string(time);
}

}  // namespace

DateStyle DateStyleOf(PGconn* conn) {
    const char* status = PQparameterStatus(conn, "DateStyle");
    // A connection reporting no DateStyle is read as ISO.
    const std::string_view text = status ? status : "ISO";
    DateStyle style;
    if (text.starts_with("SQL"))
        style.form = DateStyle::Form::Sql;
    else if (text.starts_with("Postgres"))
        style.form = DateStyle::Form::Postgres;
    else if (text.starts_with("German"))
        style.form = DateStyle::Form::German;
    // Day first only when the setting mentions DMY, as in "SQL, DMY"; a value starting with none
    // of the three names keeps DateStyle's default form.
    style.dayFirst = text.find("DMY") != std::string_view::npos;
    return style;
}

std::optional<Date> ReadServerDate(std::string_view text, DateStyle style) {
    if (style.form == DateStyle::Form::Iso) return Date::Parse(text);
    const auto iso = AsIso(text, style);
    return iso ? Date::Parse(*iso) : std::nullopt;
}

std::optional<DateTime> ReadServerDateTime(std::string_view text, DateStyle style) {
    if (style.form == DateStyle::Form::Iso) return DateTime::Parse(text);
    const auto iso = AsIso(text, style);
    return iso ? DateTime::Parse(*iso) : std::nullopt;
}

}  // namespace kavri::db::pg
