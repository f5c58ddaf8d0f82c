#pragma once
// Dates and timestamps as the server writes them in the session's DateStyle.
// The host's connection keeps the settings the host gave it, so results are
// read in whichever output style the session has (ISO, SQL, Postgres,
// German; day or month first), never by changing it.
#include <optional>
#include <string_view>

#include <libpq-fe.h>

#include "db/DateTime.h"

namespace kavri::db::pg {

struct DateStyle {
    enum class Form { Iso, Sql, Postgres, German };
    Form form = Form::Iso;
    bool dayFirst = false;  // "DMY" ordering (SQL and Postgres forms)
};

// The session's style as the server last reported it.
DateStyle DateStyleOf(PGconn* conn);

// nullopt for a text that is no date (also infinity and dates BC).
std::optional<Date> ReadServerDate(std::string_view text, DateStyle style);
// A time-zone suffix (offset or abbreviation) is dropped: the time is the
// session's local time, as shown.
std::optional<DateTime> ReadServerDateTime(std::string_view text, DateStyle style);

}  // namespace kavri::db::pg
