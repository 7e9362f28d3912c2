#include "services/file_preview/sheet/sheet_number_format.h"

#include "services/file_preview/office/office_error.h"

#include <QDate>
#include <QLocale>

#include <charconv>
#include <cmath>

namespace kestrum::sheet {

using office::OfficeError;

namespace {

constexpr qint64 kMsPerDay = 86'400'000;
// 1899-12-30, the date of serial 0, in milliseconds since 1970.
constexpr qint64 kEpochMs = -25'569 * kMsPerDay;
// 1904-01-01, the date of serial 0 in the 1904 date system.
constexpr qint64 kEpoch1904Ms = kEpochMs + 1'462 * kMsPerDay;
constexpr double kMaxInstantMs = 100'000'000.0 * double(kMsPerDay);

// Removes double-quoted runs, then every backslash with the character after it.
QString stripLiterals(const QString &code)
{
    QString unquoted;
    unquoted.reserve(code.size());
    for (qsizetype i = 0; i < code.size(); ++i) {
        if (code[i] == u'"') {
            const qsizetype close = code.indexOf(u'"', i + 1);
            if (close >= 0) {
                i = close;
                continue;
            }
        }
        unquoted += code[i];
    }
    QString out;
    out.reserve(unquoted.size());
    for (qsizetype i = 0; i < unquoted.size(); ++i) {
        if (unquoted[i] == u'\\' && i + 1 < unquoted.size() && unquoted[i + 1] != u'\n' && unquoted[i + 1] != u'\r') {
            ++i;
            continue;
        }
        out += unquoted[i];
    }
    return out;
}

// Removes bracketed runs: colours, locale and currency tags, elapsed-time marks.
QString stripBrackets(const QString &code)
{
    QString out;
    out.reserve(code.size());
    for (qsizetype i = 0; i < code.size(); ++i) {
        if (code[i] == u'[') {
            const qsizetype close = code.indexOf(u']', i + 1);
            if (close >= 0) {
                i = close;
                continue;
            }
        }
        out += code[i];
    }
    return out;
}

bool containsAny(const QString &text, QLatin1String chars)
{
    for (const char c : chars)
        if (text.contains(QLatin1Char(c)))
            return true;
    return false;
}

int decimalsOf(const QString &section)
{
    const QString stripped = stripLiterals(section);
    const qsizetype dot = stripped.indexOf(u'.');
    if (dot < 0)
        return 0;
    int count = 0;
    for (qsizetype i = dot + 1; i < stripped.size() && (stripped[i] == u'0' || stripped[i] == u'#'); ++i)
        ++count;
    return count;
}

// The currency symbol a code names: the symbol of a "[$€-407]" tag, else a
// "$" outside quotes, else for "¤" the display language's own; empty for none.
QString currencyOf(const QString &code)
{
    const qsizetype tag = code.indexOf(QLatin1String("[$"));
    if (tag >= 0) {
        const qsizetype close = code.indexOf(u']', tag);
        const QString inside = code.mid(tag + 2, close < 0 ? -1 : close - tag - 2);
        const QString symbol = inside.left(inside.indexOf(u'-')).trimmed();
        if (!symbol.isEmpty())
            return symbol;
    }
    const QString stripped = stripBrackets(stripLiterals(code));
    if (stripped.contains(u'$'))
        return QStringLiteral("$");
    if (stripped.contains(QChar(0x00A4)))
        return QLocale().currencySymbol();
    return {};
}

// The magnitude with that many decimals (halves away from zero), grouped in
// threes when asked, in the current display language's marks.
QString fixedDigits(double magnitude, int decimals, bool grouping)
{
    // 'f' rounds the exact binary value; a tie (x.5 exactly) rounds up.
    const QString plain = QString::number(magnitude, 'f', decimals);
    const QLocale locale;
    const qsizetype dot = plain.indexOf(u'.');
    const QString whole = dot < 0 ? plain : plain.left(dot);
    QString out;
    if (grouping) {
        const QString separator = locale.groupSeparator();
        for (qsizetype i = 0; i < whole.size(); ++i) {
            if (i > 0 && (whole.size() - i) % 3 == 0)
                out += separator;
            out += whole[i];
        }
    } else {
        out = whole;
    }
    if (dot >= 0)
        out += locale.decimalPoint() + plain.mid(dot + 1);
    return out;
}

QString formatNumber(double value, const QString &code)
{
    const QStringList sections = code.split(u';');
    const QString &first = sections.front();
    const QString &negative = sections.size() >= 2 ? sections[1] : first;
    const int decimals = decimalsOf(first);
    const bool grouping = stripLiterals(first).contains(u',');
    const QString prefix = currencyOf(code);
    const bool parentheses = negative.contains(u'(');
    const QString digits = fixedDigits(std::fabs(value), decimals, grouping);
    if (value < 0)
        return parentheses ? prefix + u'(' + digits + u')' : u'-' + prefix + digits;
    return prefix + digits;
}

QString formatPercent(double value, const QString &code)
{
    const double scaled = value * 100;
    const QString digits = fixedDigits(std::fabs(scaled), decimalsOf(code), false);
    return (scaled < 0 ? QStringLiteral("-") : QString()) + digits + u'%';
}

QString mapDateToken(char16_t letter, int run, bool afterHour, bool twelveHour)
{
    switch (letter) {
    case 'y':
        return run <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
    case 'd':
        return run == 1 ? QStringLiteral("d") : run == 2 ? QStringLiteral("dd") : run == 3 ? QStringLiteral("EEE") : QStringLiteral("EEEE");
    case 'h':
        return QString(run == 1 ? 1 : 2, twelveHour ? u'h' : u'H');
    case 's':
        return run == 1 ? QStringLiteral("s") : QStringLiteral("ss");
    default: // m
        if (afterHour)
            return run == 1 ? QStringLiteral("m") : QStringLiteral("mm");
        return QString(qMin(run, 5), u'M');
    }
}

QString padded(qint64 number, int width)
{
    return QString::number(number).rightJustified(width, u'0');
}

} // namespace

QString shortestDouble(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    if (value == 0)
        return QStringLiteral("0.0");
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, size_t(result.ptr - buffer));
    const bool negative = text.front() == '-';
    const size_t e = text.find('e');
    std::string digits;
    for (const char c : text.substr(negative ? 1 : 0, e - (negative ? 1 : 0)))
        if (c != '.')
            digits += c;
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    const double magnitude = std::fabs(value);
    std::string out = negative ? "-" : "";
    if (magnitude >= 1e-6 && magnitude < 1e21) {
        if (exponent >= 0) {
            std::string whole = digits.substr(0, std::min(digits.size(), size_t(exponent) + 1));
            whole.resize(size_t(exponent) + 1, '0');
            const std::string fraction = digits.size() > size_t(exponent) + 1 ? digits.substr(size_t(exponent) + 1) : "0";
            out += whole + '.' + fraction;
        } else {
            out += "0." + std::string(size_t(-exponent - 1), '0') + digits;
        }
    } else {
        out += digits.substr(0, 1);
        if (digits.size() > 1)
            out += '.' + digits.substr(1);
        out += exponent < 0 ? "e-" : "e+";
        out += std::to_string(std::abs(exponent));
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

QString SheetNumberFormat::plainNumber(const CellValue &number)
{
    if (const qint64 *whole = std::get_if<qint64>(&number))
        return QString::number(*whole);
    const double *value = std::get_if<double>(&number);
    if (!value || !std::isfinite(*value))
        return {};
    if (std::trunc(*value) == *value && std::fabs(*value) < 1e15)
        return QString::number(qint64(*value));
    return shortestDouble(*value);
}

DateSystem dateSystemOf(const QString &date1904Attribute)
{
    const QString value = date1904Attribute.trimmed();
    return value == u"1" || value == u"true" ? DateSystem::from1904 : DateSystem::from1900;
}

qint64 SheetNumberFormat::serialToDateUtc(double serial, DateSystem system)
{
    if (!std::isfinite(serial))
        throw OfficeError(OfficeError::Kind::Format, QStringLiteral("a date serial that is not a finite number"));
    const qint64 epoch = system == DateSystem::from1904 ? kEpoch1904Ms : kEpochMs;
    const double ms = std::round(serial * double(kMsPerDay)) + double(epoch);
    if (!(std::fabs(ms) <= kMaxInstantMs))
        throw OfficeError(OfficeError::Kind::Format, QStringLiteral("a date serial outside the range of dates"));
    return qint64(ms);
}

bool SheetNumberFormat::isDatePattern(const QString &code)
{
    const QString stripped = stripBrackets(stripLiterals(code));
    if (containsAny(stripped, QLatin1String("yYdD")) || containsAny(stripped, QLatin1String("hHsS")))
        return true;
    return containsAny(stripped, QLatin1String("mM")) && !stripped.contains(u'#') && !stripped.contains(u'0');
}

QString SheetNumberFormat::excelDateToIcu(const QString &code)
{
    const QString text = stripBrackets(code);
    const QString lower = text.toLower();
    const bool twelveHour = lower.contains(QLatin1String("am/pm")) || lower.contains(QLatin1String("a/p"));
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        const char16_t letter = c.toLower().unicode();
        if (letter == 'a' && QStringView(lower).sliced(i).startsWith(u"am/pm")) {
            out += u'a';
            i += 5;
        } else if (letter == 'y' || letter == 'm' || letter == 'd' || letter == 'h' || letter == 's') {
            qsizetype end = i + 1;
            while (end < text.size() && text[end].toLower() == letter)
                ++end;
            out += mapDateToken(letter, int(qMin<qsizetype>(end - i, 1000)), afterHour, twelveHour);
            if (letter == 'h')
                afterHour = true;
            else if (letter == 'y' || letter == 'd')
                afterHour = false;
            i = end;
        } else if (c == u'"') {
            qsizetype close = text.indexOf(u'"', i + 1);
            if (close < 0)
                close = text.size();
            out += u'\'' + text.mid(i + 1, close - i - 1).replace(u'\'', QLatin1String("''")) + u'\'';
            i = close + 1;
        } else if ((letter >= 'a' && letter <= 'z')) {
            out += u'\'' + QString(c) + u'\'';
            ++i;
        } else if (c == u'\'') {
            out += QLatin1String("''");
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

std::optional<QString> SheetNumberFormat::formatDateLdml(qint64 msecsUtc, const QString &pattern)
{
    const qint64 day = msecsUtc >= 0 ? msecsUtc / kMsPerDay : -((-msecsUtc + kMsPerDay - 1) / kMsPerDay);
    const qint64 msOfDay = msecsUtc - day * kMsPerDay;
    const QDate date = QDate::fromJulianDay(2'440'588 + day);
    const int hour = int(msOfDay / 3'600'000);
    const int minute = int(msOfDay / 60'000 % 60);
    const int second = int(msOfDay / 1000 % 60);
    const QLocale locale;
    QString out;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == u'\'') {
            if (i + 1 < pattern.size() && pattern[i + 1] == u'\'') {
                out += u'\'';
                i += 2;
                continue;
            }
            ++i;
            while (i < pattern.size()) {
                if (pattern[i] == u'\'') {
                    if (i + 1 < pattern.size() && pattern[i + 1] == u'\'') {
                        out += u'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                out += pattern[i++];
            }
            continue;
        }
        const char16_t letter = c.unicode();
        if (!((letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z'))) {
            out += c;
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < pattern.size() && pattern[end] == c)
            ++end;
        const int run = int(qMin<qsizetype>(end - i, 10));
        i = end;
        switch (letter) {
        case 'y':
            out += run == 2 ? padded(((date.year() % 100) + 100) % 100, 2) : padded(date.year(), run);
            break;
        case 'M':
            if (run <= 2)
                out += padded(date.month(), run);
            else
                out += locale.monthName(date.month(), run == 3 ? QLocale::ShortFormat
                                                        : run == 4 ? QLocale::LongFormat : QLocale::NarrowFormat);
            break;
        case 'd':
            out += padded(date.day(), run);
            break;
        case 'E':
            out += locale.dayName(date.dayOfWeek(), run <= 3 ? QLocale::ShortFormat
                                                     : run == 4 ? QLocale::LongFormat : QLocale::NarrowFormat);
            break;
        case 'h':
            out += padded(hour % 12 == 0 ? 12 : hour % 12, run);
            break;
        case 'H':
            out += padded(hour, run);
            break;
        case 'm':
            out += padded(minute, run);
            break;
        case 's':
            out += padded(second, run);
            break;
        case 'a':
            out += hour < 12 ? locale.amText() : locale.pmText();
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

QString SheetNumberFormat::format(const CellValue &value, const std::optional<QString> &code, DateSystem system)
{
    if (std::holds_alternative<std::monostate>(value))
        return {};
    if (const bool *flag = std::get_if<bool>(&value))
        return *flag ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    if (const QString *text = std::get_if<QString>(&value))
        return *text;
    const QString trimmed = code ? code->trimmed() : QString();
    if (trimmed.isEmpty() || trimmed.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0)
        return plainNumber(value);
    const double number = std::holds_alternative<qint64>(value) ? double(std::get<qint64>(value)) : std::get<double>(value);
    if (isDatePattern(trimmed)) {
        const qint64 instant = serialToDateUtc(number, system);
        if (std::optional<QString> text = formatDateLdml(instant, excelDateToIcu(trimmed)))
            return *text;
        return *formatDateLdml(instant, QStringLiteral("yyyy-MM-dd"));
    }
    if (!std::isfinite(number))
        return {};
    if (stripLiterals(trimmed).contains(u'%'))
        return formatPercent(number, trimmed);
    return formatNumber(number, trimmed);
}

} // namespace kestrum::sheet
