#pragma once
// Calendar date (date columns) and date with time (timestamp columns), with
// no time zone. Text forms: "dd/mm/yyyy" for people, ISO for the server.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kavri::db {

class Date {
public:
    constexpr Date() = default;  // 01/01/2000
    // Throws DatabaseError for a day that does not exist.
    static Date FromYmd(int year, int month, int day);
    // Days since 01/01/1970 (negative before).
    static Date FromDayNumber(std::int64_t days);
    // "dd/mm/yyyy" or "yyyy-mm-dd"; nullopt when not a valid date.
    static std::optional<Date> Parse(std::string_view text);

    int Year() const { return year_; }
    int Month() const { return month_; }
    int Day() const { return day_; }
    std::int64_t DayNumber() const;
    // 1 Monday ... 7 Sunday.
    int DayOfWeek() const;
    Date AddDays(std::int64_t days) const { return FromDayNumber(DayNumber() + days); }

    std::string ToString() const;  // "dd/mm/yyyy"
    std::string ToIso() const;     // "yyyy-mm-dd"

    auto operator<=>(const Date&) const = default;

private:
    int year_ = 2000;
    int month_ = 1;
    int day_ = 1;
};

class DateTime {
public:
    static constexpr std::int64_t kMicrosPerSecond = 1'000'000;
    static constexpr std::int64_t kMicrosPerDay = 86'400 * kMicrosPerSecond;

    DateTime() = default;
    explicit DateTime(Date date, std::int64_t microsOfDay = 0);
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0, int microsecond = 0);
    // "dd/mm/yyyy[ hh:mm[:ss]]" or "yyyy-mm-dd[ hh:mm:ss[.ffffff]]" (also 'T');
    // a trailing time-zone offset is ignored. nullopt when not valid.
    static std::optional<DateTime> Parse(std::string_view text);

    Date DatePart() const { return date_; }
    std::int64_t MicrosOfDay() const { return micros_; }
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Microsecond() const;

    DateTime AddMicroseconds(std::int64_t micros) const;
    DateTime AddSeconds(std::int64_t seconds) const { return AddMicroseconds(seconds * kMicrosPerSecond); }
    // b - a in microseconds.
    static std::int64_t MicrosecondsBetween(const DateTime& a, const DateTime& b);

    // "dd/mm/yyyy hh:mm:ss"; only "dd/mm/yyyy" at midnight.
    std::string ToString() const;
    // "yyyy-mm-dd hh:mm:ss[.ffffff]".
    std::string ToIso() const;

    auto operator<=>(const DateTime&) const = default;

private:
    Date date_;
    std::int64_t micros_ = 0;
};

}  // namespace kavri::db
