#include "app/utils/flexible_number.h"

#include <QLocale>
#include <QString>

#include <charconv>
#include <cmath>
#include <string>

namespace kestrum {

namespace {

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A decimal number and nothing else: [+-] digits [. digits] [(e|E) [+-] digits],
// with digits on at least one side of the point. Hexadecimal forms, "inf" and
// "nan" are not numbers here.
bool isDecimalNumber(const std::string &text)
{
    size_t i = 0;
    const size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < n && isAsciiDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && isAsciiDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        size_t exponentDigits = 0;
        while (i < n && isAsciiDigit(text[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return false;
    }
    return i == n;
}

std::optional<double> parseDecimal(const std::string &raw)
{
    const std::string text = QString::fromUtf8(raw.data(), qsizetype(raw.size())).trimmed().toStdString();
    if (!isDecimalNumber(text))
        return std::nullopt;
    // from_chars takes no leading plus.
    const char *begin = text.data() + (text.front() == '+' ? 1 : 0);
    const char *end = text.data() + text.size();
    double value = 0;
    const auto [ptr, error] = std::from_chars(begin, end, value);
    if (ptr != end)
        return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Below the smallest double it is zero; beyond the largest it is no
        // amount anyone means.
        const double rounded = QLocale::c().toDouble(QString::fromStdString(text));
        if (!std::isfinite(rounded))
            return std::nullopt;
        return rounded;
    }
    if (error != std::errc())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> parseFlexibleDoubleOrNull(const json::Json &value)
{
    if (value.is_number())
        return value.get<double>();
    if (value.is_string())
        return parseDecimal(value.get_ref<const std::string &>());
    return std::nullopt;
}

double parseFlexibleDouble(const json::Json &value)
{
    return parseFlexibleDoubleOrNull(value).value_or(0.0);
}

} // namespace kestrum
