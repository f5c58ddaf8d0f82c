#include "db/DateTime.h"

#include <chrono>
#include <cstdio>

#include "db/DatabaseError.h"

namespace kavri::db {

namespace {

namespace chr = std::chrono;

bool ReadNumber(std::string_view& text, int digitsMin, int digitsMax, int& out) {
    int n = 0;
    int value = 0;
    while (n < static_cast<int>(text.size()) && n < digitsMax && text[n] >= '0' && text[n] <= '9') {
        value = value * 10 + (text[n] - '0');
        ++n;
    }
    if (n < digitsMin) return false;
    text.remove_prefix(n);
    out = value;
    return true;
}

bool Expect(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

bool ValidYmd(int y, int m, int d) {
    return chr::year_month_day(chr::year(y), chr::month(static_cast<unsigned>(m)), chr::day(static_cast<unsigned>(d))).ok();
}

// Reads a date at the front of text, in either form.
std::optional<Date> ReadDate(std::string_view& text) {
    int a = 0, b = 0, c = 0;
    std::string_view t = text;
    if (ReadNumber(t, 4, 4, a) && Expect(t, '-') && ReadNumber(t, 1, 2, b) && Expect(t, '-') && ReadNumber(t, 1, 2, c)) {
        if (!ValidYmd(a, b, c)) return std::nullopt;
        text = t;
        return Date::FromYmd(a, b, c);
    }
    t = text;
    if (ReadNumber(t, 1, 2, a) && Expect(t, '/') && ReadNumber(t, 1, 2, b) && Expect(t, '/') && ReadNumber(t, 4, 4, c)) {
        if (!ValidYmd(c, b, a)) return std::nullopt;
        text = t;
        return Date::FromYmd(c, b, a);
    }
    return std::nullopt;
}

std::string TwoDigits(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

}  // namespace

Date Date::FromYmd(int year, int month, int day) {
    if (month < 1 || month > 12 || day < 1 || day > 31 || !ValidYmd(year, month, day))
        throw DatabaseError("Data inválida: " + std::to_string(day) + "/" + std::to_string(month) + "/" + std::to_string(year));
    Date d;
    d.year_ = year;
    d.month_ = month;
    d.day_ = day;
    return d;
}

Date Date::FromDayNumber(std::int64_t days) {
    const chr::year_month_day ymd{chr::sys_days{chr::days{days}}};
    return FromYmd(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                   static_cast<int>(static_cast<unsigned>(ymd.day())));
}

std::optional<Date> Date::Parse(std::string_view text) {
    auto d = ReadDate(text);
    if (!d || !text.empty()) return std::nullopt;
    return d;
}

std::int64_t Date::DayNumber() const {
    const chr::sys_days days{chr::year(year_) / chr::month(static_cast<unsigned>(month_)) / chr::day(static_cast<unsigned>(day_))};
    return days.time_since_epoch().count();
}

int Date::DayOfWeek() const {
    const chr::weekday wd{chr::sys_days{chr::days{DayNumber()}}};
    return static_cast<int>(wd.iso_encoding());
}

std::string Date::ToString() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", day_, month_, year_);
    return buf;
}

std::string Date::ToIso() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year_, month_, day_);
    return buf;
}

DateTime::DateTime(Date date, std::int64_t microsOfDay) : date_(date), micros_(0) {
    *this = AddMicroseconds(microsOfDay);
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int microsecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || microsecond < 0 ||
        microsecond >= kMicrosPerSecond)
        throw DatabaseError("Hora inválida: " + TwoDigits(hour) + ":" + TwoDigits(minute) + ":" + TwoDigits(second));
    return DateTime(Date::FromYmd(year, month, day),
                    ((hour * 60LL + minute) * 60 + second) * kMicrosPerSecond + microsecond);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    auto d = ReadDate(text);
    if (!d) return std::nullopt;
    if (text.empty()) return DateTime(*d);
    if (text.front() != ' ' && text.front() != 'T') return std::nullopt;
    text.remove_prefix(1);
    int h = 0, mi = 0, s = 0, us = 0;
    if (!ReadNumber(text, 1, 2, h) || !Expect(text, ':') || !ReadNumber(text, 2, 2, mi)) return std::nullopt;
    if (Expect(text, ':') && !ReadNumber(text, 2, 2, s)) return std::nullopt;
    if (Expect(text, '.')) {
        int digits = 0;
        while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
            if (digits < 6) {
                us = us * 10 + (text.front() - '0');
                ++digits;
            }
            text.remove_prefix(1);
        }
        if (digits == 0) return std::nullopt;
        for (; digits < 6; ++digits) us *= 10;
    }
    if (!text.empty() && text.front() != '+' && text.front() != '-' && text.front() != 'Z') return std::nullopt;
    if (h > 23 || mi > 59 || s > 59) return std::nullopt;
    return FromParts(d->Year(), d->Month(), d->Day(), h, mi, s, us);
}

int DateTime::Hour() const { return static_cast<int>(micros_ / (3600 * kMicrosPerSecond)); }
int DateTime::Minute() const { return static_cast<int>(micros_ / (60 * kMicrosPerSecond) % 60); }
int DateTime::Second() const { return static_cast<int>(micros_ / kMicrosPerSecond % 60); }
int DateTime::Microsecond() const { return static_cast<int>(micros_ % kMicrosPerSecond); }

DateTime DateTime::AddMicroseconds(std::int64_t micros) const {
    std::int64_t total = micros_ + micros;
    std::int64_t days = total / kMicrosPerDay;
    total %= kMicrosPerDay;
    if (total < 0) {
        total += kMicrosPerDay;
        --days;
    }
    DateTime out;
    out.date_ = days == 0 ? date_ : date_.AddDays(days);
    out.micros_ = total;
    return out;
}

std::int64_t DateTime::MicrosecondsBetween(const DateTime& a, const DateTime& b) {
    return (b.date_.DayNumber() - a.date_.DayNumber()) * kMicrosPerDay + (b.micros_ - a.micros_);
}

std::string DateTime::ToString() const {
    if (micros_ == 0) return date_.ToString();
    return date_.ToString() + " " + TwoDigits(Hour()) + ":" + TwoDigits(Minute()) + ":" + TwoDigits(Second());
}

std::string DateTime::ToIso() const {
    std::string out = date_.ToIso() + " " + TwoDigits(Hour()) + ":" + TwoDigits(Minute()) + ":" + TwoDigits(Second());
    if (const int us = Microsecond(); us != 0) {
        char buf[16];
        std::snprintf(buf, sizeof buf, ".%06d", us);
        out += buf;
    }
    return out;
}

}  // namespace kavri::db
