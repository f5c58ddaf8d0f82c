/*
 * Converts between civil dates and TDateTime day counts, formats them, and supplies a clock that
 * tests can replace. EncodeDate goes through TryEncodeDate, which counts days from 0001-01-01 and
 * then shifts the count by the offset to 1899-12-30. DecodeDate reverses this with a days-to-civil
 * calculation anchored at 1970-01-01. FormatarDataHora decodes the date and time once, then scans
 * the pattern for tokens. Agora calls the function held by Relogio when one is set, and otherwise
 * reads the system's local time; Hoje drops the time part.
 */
#include "cbData.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

namespace {

// Days from 0001-01-01 (proleptic Gregorian) to 1899-12-30, the day a TDateTime counts from.
constexpr long kDiasAte30Dez1899 = 693594;

bool Bissexto(int ano)
{
    // Gregorian rule: 1900 is not leap because it is divisible by 100, while 2000 is leap because
    // it is divisible by 400.
    return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
}

int DiasNoMes(int ano, int mes)
{
    static constexpr int dias[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    // Expects mes in 1..12; TryEncodeDate checks that before it indexes the table.
    return mes == 2 && Bissexto(ano) ? 29 : dias[mes - 1];
}

std::function<TDateTime()>& Relogio()
{
    // A function-local static, so it is built on first use and shared by every caller; while it is
    // empty, Agora uses the system clock.
    static std::function<TDateTime()> relogio;
    return relogio;
}

TDateTime RelogioDoSistema()
{
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm {};
    // Local time, not UTC, so Hoje follows the machine's time zone.
    localtime_r(&t, &tm);
    return EncodeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday) + EncodeTime(tm.tm_hour, tm.tm_min, tm.tm_sec);
}

std::string DoisDigitos(int v)
{
    // Keeps the last two digits, so 2024 gives "24"; expects v not to be negative.
    v %= 100;
    return std::string { static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10) };
}

} // namespace

bool TryEncodeDate(int ano, int mes, int dia, TDateTime& data)
{
    // Rejects 2023-02-29 because DiasNoMes gives 28 for a non-leap February.
    if (ano < 1 || ano > 9999 || mes < 1 || mes > 12 || dia < 1 || dia > DiasNoMes(ano, mes))
        return false;
    long dias = dia;
    for (int m = 1; m < mes; ++m)
        dias += DiasNoMes(ano, m);
    const long a = ano - 1;
    // Leap days of the full years before ano; for 1899-12-30: 30 + 334 + 1898*365 + 474 - 18 + 4 =
    // 693594, which minus the offset gives day 0.
    dias += a * 365 + a / 4 - a / 100 + a / 400;
    data = static_cast<TDateTime>(dias - kDiasAte30Dez1899);
    return true;
}

TDateTime EncodeDate(int ano, int mes, int dia)
{
    TDateTime data = 0;
    if (!TryEncodeDate(ano, mes, dia, data))
        throw EConversao(
            "Data inválida: " + std::to_string(dia) + "/" + std::to_string(mes) + "/" + std::to_string(ano));
    return data;
}

TDateTime EncodeTime(int hora, int minuto, int segundo)
{
    // Seconds divided by a day's seconds in floating point: 12:00:00 gives 43200 / 86400 = 0.5.
    return (hora * 3600 + minuto * 60 + segundo) / 86400.0;
}

void DecodeDate(TDateTime data, int& ano, int& mes, int& dia)
{
    // Civil-from-days on days since 1970-01-01 (1899-12-30 is day -25569).
    long z = static_cast<long>(std::trunc(data)) - 25569 + 719468;
    // Splits into 400-year eras of 146097 days; subtracting 146096 first makes the division round
    // down for negative z.
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    // Year within the era, 0..399; the correction terms undo the leap days of 4-, 100- and
    // 400-year cycles.
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month counted from March (0..11), because the shifted year ends in February so the leap day
    // comes last.
    const long mp = (5 * doy + 2) / 153;
    dia = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    mes = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the next civil year; for data 0: z = 693899, era 4, doe
    // 109511, yoe 299, doy 304, mp 9, giving 1899-12-30.
    ano = static_cast<int>(yoe + era * 400 + (mes <= 2 ? 1 : 0));
}

void DecodeTime(TDateTime data, int& hora, int& minuto, int& segundo)
{
    // fabs keeps the time positive for days before 1899-12-30, where the fractional part is
    // negative.
    const double fracao = std::fabs(data - std::trunc(data));
    long s = std::lround(fracao * 86400.0);
    // Rounding a fraction just below 1 can give 86400 seconds; it is held at 23:59:59 instead of
    // rolling into the next day.
    if (s >= 86400)
        s = 86399;
    hora = static_cast<int>(s / 3600);
    minuto = static_cast<int>(s / 60 % 60);
    segundo = static_cast<int>(s % 60);
}

std::string FormatarDataHora(std::string_view formato, TDateTime data)
{
    int ano, mes, dia, hora, minuto, segundo;
    DecodeDate(data, ano, mes, dia);
    DecodeTime(data, hora, minuto, segundo);
    std::string out;
    for (std::size_t i = 0; i < formato.size();) {
        const std::string_view resto = formato.substr(i);
        if (resto.starts_with("yyyy")) {
            const std::string a = std::to_string(ano);
            // Pads years below 1000 to four digits, so year 99 prints as "0099".
            out += std::string(a.size() < 4 ? 4 - a.size() : 0, '0') + a;
            i += 4;
        } else if (resto.starts_with("yy")) {
            out += DoisDigitos(ano);
            i += 2;
        } else if (resto.starts_with("dd")) {
            out += DoisDigitos(dia);
            i += 2;
        } else if (resto.starts_with("mm")) {
            out += DoisDigitos(mes);
            i += 2;
        } else if (resto.starts_with("hh")) {
            out += DoisDigitos(hora);
            i += 2;
        } else if (resto.starts_with("nn")) {
            out += DoisDigitos(minuto);
            i += 2;
        } else if (resto.starts_with("ss")) {
            out += DoisDigitos(segundo);
            i += 2;
        } else {
            out += formato[i];
            ++i;
        }
    }
    return out;
}

TDateTime Agora()
{
    // An empty std::function tests false, which falls back to the system clock.
    return Relogio() ? Relogio()() : RelogioDoSistema();
}

TDateTime Hoje()
{
    // Truncation drops the time of day, giving midnight for any date after 1899-12-30.
    return std::trunc(Agora());
}

void DefinirRelogio(std::function<TDateTime()> relogio)
{
    Relogio() = std::move(relogio);
}
