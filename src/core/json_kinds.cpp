/*
 * Turns parsed JSON values into field types and reports what does not fit. The strict readers
 * check the kind of a value and throw a DecodeError that names its place; the flexible number
 * readers accept numeric text as well and return nothing or zero instead of throwing. Dates take
 * two steps: a fast reader handles the common form and declines the rest, which then goes to the
 * general parser. Only when that one declines too is the date an error.
 */
#include "core/json_kinds.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace kestrum::json {

// Walks from the failing value up to the root, then writes the steps in reverse. The root has no
// parent and is left out, so a path of the root alone gives "top level". A key takes a dot unless
// it comes first, an index never does: "items", 3, "name" gives "items[3].name".
std::string Path::toString() const
{
    std::vector<const Path *> chain;
    for (const Path *step = this; step != nullptr && step->m_parent != nullptr; step = step->m_parent)
        chain.push_back(step);
    if (chain.empty())
        return "top level";
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Path *step = *it;
        if (step->m_index >= 0) {
            out += '[';
            out += std::to_string(step->m_index);
            out += ']';
        } else {
            if (!out.empty())
                out += '.';
            out += step->m_key;
        }
    }
    return out;
}

// Always throws. The readers below depend on that: they go on to use the value straight after the
// check, with no return in between.
void fail(const Path &at, std::string_view what)
{
    std::string message = at.toString();
    message += ": ";
    message += what;
    throw DecodeError(message);
}

void failKind(const Path &at, std::string_view expected, const Value &found)
{
    std::string what = "expected ";
    what += expected;
    what += ", found ";
    what += kindName(found);
    fail(at, what);
}

const char *kindName(const Value &value)
{
    switch (value.type()) {
    case Value::Type::Text:
        return "text";
    // How an integer is stored is no concern of whoever reads the message, so both forms have one
    // name.
    case Value::Type::Integer:
    case Value::Type::Unsigned:
        return "integer";
    case Value::Type::Real:
        return "real number";
    case Value::Type::Boolean:
        return "boolean";
    case Value::Type::Object:
        return "object";
    case Value::Type::Array:
        return "array";
    case Value::Type::Null:
        return "null";
    }
    return "unsupported value";
}

// Compares the keys one after another, in the order of the object, and builds no string for the
// lookup. The result points into `object` and is good only while that is neither changed nor
// destroyed. Null means either no such key or not an object.
const Json *find(const Json &object, std::string_view key)
{
    if (!object.is_object())
        return nullptr;
    for (const auto &[name, value] : object.get_ref<const Json::object_t &>()) {
        if (name == key)
            return &value;
    }
    return nullptr;
}

std::optional<Value> find(const Value &object, std::string_view key)
{
    return object.find(key);
}

const Json &emptyObject()
{
    static const Json empty = Json::object();
    return empty;
}

QString textFormOf(const Value &value)
{
    switch (value.type()) {
    case Value::Type::Null:
        // A null QString, which isNull() tells apart from the empty text of "".
        return QString();
    case Value::Type::Text:
        return value.toQString();
    case Value::Type::Boolean:
        return value.boolean() ? QStringLiteral("true") : QStringLiteral("false");
    case Value::Type::Integer:
        return QString::number(value.integer());
    case Value::Type::Unsigned:
        return QString::number(value.unsignedInteger());
    case Value::Type::Real:
        // nlohmann's shortest form: 12.0, 0.1, 1e+20.
        return toQString(Json(value.number()).dump());
    default:
        // Arrays and objects come out as compact JSON text.
        return toQString(value.toJson().dump());
    }
}

namespace {

// Optional sign, digits with an optional fraction (or a fraction alone), optional exponent.
bool isDecimalNumber(QStringView text)
{
    // Stricter than from_chars, which would also take "inf" and "nan".
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto isDigit = [&](qsizetype at) { return at < n && text[at] >= u'0' && text[at] <= u'9'; };
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype mantissaDigits = 0;
    while (isDigit(i)) {
        ++i;
        ++mantissaDigits;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        while (isDigit(i)) {
            ++i;
            ++mantissaDigits;
        }
    }
    // "5." and ".5" pass; ".", "-" and the empty text have no digit and do not.
    if (mantissaDigits == 0)
        return false;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        if (!isDigit(i))
            return false;
        while (isDigit(i))
            ++i;
    }
    // Anything left over refuses the text: "12px" stops at 2 of 4.
    return i == n;
}

} // namespace

std::optional<double> parseFlexibleDoubleOrNull(const Value &value)
{
    if (value.is_number())
        return value.number();
    if (!value.is_string())
        return std::nullopt;
    const QString text = toQString(value.text()).trimmed();
    if (!isDecimalNumber(text))
        return std::nullopt;
    // Only ASCII is left; from_chars takes no leading plus.
    const QByteArray latin = text.toLatin1();
    // At most one sign got through the check above, so no second one can follow the plus skipped
    // here.
    const char *begin = latin.constData() + (latin.startsWith('+') ? 1 : 0);
    const char *end = latin.constData() + latin.size();
    double number = 0;
    const auto [stop, error] = std::from_chars(begin, end, number);
    // An out-of-range number is still consumed to its end, so "1e-400" passes this test and is
    // settled by the next one.
    if (stop != end)
        return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Below the smallest double it is 0 (rounded as the C locale reads
        // it); beyond the largest it is no amount anyone means.
        const double rounded = QLocale::c().toDouble(text);
        if (!std::isfinite(rounded))
            return std::nullopt;
        return rounded;
    }
    if (error != std::errc() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// Zero also stands for text that is no number and for other kinds; a caller that must tell these
// apart uses parseFlexibleDoubleOrNull().
double parseFlexibleDouble(const Value &value)
{
    return parseFlexibleDoubleOrNull(value).value_or(0.0);
}

QString Kind<QString>::read(const Value &value, const Path &at)
{
    if (!value.is_string())
        failKind(at, "text", value);
    return value.toQString();
}

qint64 Kind<qint64>::read(const Value &value, const Path &at)
{
    // Non-negative integers arrive as unsigned; above the signed range they
    // would silently wrap, so they fail instead.
    if (value.is_number_unsigned()) {
        const quint64 number = value.unsignedInteger();
        // 9223372036854775807 is the last value taken; one more fails.
        if (number > quint64(std::numeric_limits<qint64>::max()))
            fail(at, "integer out of range");
        return qint64(number);
    }
    if (!value.is_number_integer())
        failKind(at, "integer", value);
    return value.integer();
}

int Kind<int>::read(const Value &value, const Path &at)
{
    // The wrong kind and numbers beyond 64 bits fail in this call, which leaves only the narrowing
    // to check: 2147483648 is refused here.
    const qint64 number = Kind<qint64>::read(value, at);
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        fail(at, "integer out of range");
    return int(number);
}

double Kind<double>::read(const Value &value, const Path &at)
{
    // Integers are numbers too, so 3 reads as 3.0. The text "3" fails here, unlike in
    // parseFlexibleDouble().
    if (!value.is_number())
        failKind(at, "number", value);
    return value.number();
}

bool Kind<bool>::read(const Value &value, const Path &at)
{
    if (!value.is_boolean())
        failKind(at, "boolean", value);
    return value.boolean();
}

namespace {

// Needs eight readable bytes at `at`, which may have any alignment; hence the copy. The masks used
// on the result count lanes from the lowest byte, so they rely on a little-endian load, where the
// first character is lane 0.
std::uint64_t wordAt(const char *at)
{
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// The bytes of `word` in the lanes of `digits` as numbers 0 to 9, when they
// are all digits and the lanes of `fixed` hold `expected`. A lane is tested
// on both sides at once: below '0', subtracting sets its top bit; above '9',
// adding does. The fixed lanes are set to '0' first, so that no borrow or
// carry crosses into a digit's lane.
[[gnu::always_inline]] inline bool digitLanes(std::uint64_t word, std::uint64_t digits, std::uint64_t fixed,
                                              std::uint64_t expected, std::uint64_t &values)
{
    constexpr std::uint64_t kZeros = 0x3030'3030'3030'3030ull;
    if ((word & fixed) != expected)
        return false;
    const std::uint64_t lanes = (word & digits) | (kZeros & ~digits);
    // '5' is 0x35: minus 0x30 gives 0x05, plus 0x46 gives 0x7B, and both top bits are clear. ':'
    // is 0x3A and reaches 0x80; '/' is 0x2F and borrows. A borrow or carry out of a bad lane may
    // spoil its neighbour, but the word is refused by then.
    if (((lanes - kZeros) | (lanes + 0x4646'4646'4646'4646ull)) & 0x8080'8080'8080'8080ull)
        return false;
    values = (lanes - kZeros) & digits;
    return true;
}

// Gives -1 when either character is no digit, which the caller's range test on offsets catches.
[[gnu::always_inline]] inline int twoDigits(const char *at)
{
    if (at[0] < '0' || at[0] > '9' || at[1] < '0' || at[1] > '9')
        return -1;
    return (at[0] - '0') * 10 + (at[1] - '0');
}

// The form nearly every date of an answer takes, read without the general
// parser: "2024-03-05T07:08:09", optionally a fraction of one to nine digits,
// then "Z", "+09:00"/"-05:00" or nothing. Years 1000 to 9998 only, so that a
// zone's shift of a day never leaves four-digit years. Anything else, and
// anything out of range, is left to DateTime::parse.
[[gnu::always_inline]] inline bool parseCommonDateTime(std::string_view text, DateTime &out)
{
    // The reads below cover bytes 0 to 7, 8 to 15 and 11 to 18, so 19 characters keep them all
    // inside the text.
    if (text.size() < 19)
        return false;
    const char *c = text.data();
    // "2024-03-", "05T07:08" and "07:08:09" (the last overlapping the second),
    // read eight bytes at a time.
    std::uint64_t first, second8, third;
    // The first mask of each call marks the digit lanes, the second the separators, and the third
    // holds the separators themselves. The last read checks only the second colon and the seconds,
    // as the read before it has covered the rest.
    if (!digitLanes(wordAt(c), 0x00FF'FF00'FFFF'FFFFull, 0xFF00'00FF'0000'0000ull, 0x2D00'002D'0000'0000ull, first)
        || !digitLanes(wordAt(c + 8), 0xFFFF'00FF'FF00'FFFFull, 0x0000'FF00'00FF'0000ull, 0x0000'3A00'0054'0000ull,
                       second8)
        || !digitLanes(wordAt(c + 11), 0xFFFF'0000'0000'0000ull, 0x0000'FF00'0000'0000ull, 0x0000'3A00'0000'0000ull,
                       third))
        return false;
    // Joins the digits in lanes `at` and `at` + 1: for "2024-03-", pair(first, 5) takes 0 and 3
    // and gives 3.
    const auto pair = [](std::uint64_t lanes, int at) {
        return int((lanes >> (8 * at)) & 0xFF) * 10 + int((lanes >> (8 * at + 8)) & 0xFF);
    };
    const int century = pair(first, 0), yy = pair(first, 2), month = pair(first, 5), day = pair(second8, 0);
    const int hour = pair(second8, 3), minute = pair(second8, 6), second = pair(third, 6);
    if (century < 10 || hour > 23 || minute > 59 || second > 59)
        return false;
    const int year = century * 100 + yy;
    if (year > 9998 || month < 1 || month > 12 || day < 1)
        return false;
    // The day's number counted here (Gregorian years only), where QDate's
    // constructor asks its calendar: whole 400-year eras, then the years
    // and days since the era's first 1 March.
    const unsigned y = unsigned(year);
    const bool leap = y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
    static constexpr unsigned char kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 29 February passes in 2024 (28 + 1) and not in 2023. The month was checked before, so the
    // table index is in range.
    if (unsigned(day) > kMonthDays[month - 1] + unsigned(month == 2 && leap))
        return false;
    // Years start in March here, which puts the leap day last; January and February belong to the
    // year before.
    const unsigned marchYear = y - unsigned(month <= 2);
    const unsigned era = marchYear / 400, yearOfEra = marchYear % 400;
    // Adding -3u wraps around to the intended result: March gives 0, December 9, January 10 and
    // February 11.
    const unsigned marchMonth = unsigned(month) + (month > 2 ? -3u : 9u);
    // (153 * m + 2) / 5 is the number of days before month m: 0 for March, 31 for April, 61 for
    // May. For 2024-03-05 the era is 5 and its year 24, so the day is 8760 + 6 - 0 + 0 + 5 - 1 =
    // 8770, and the Julian day 730485 + 8770 + 1721120 = 2460375.
    const unsigned dayOfEra =
        yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + (153 * marchMonth + 2) / 5 + unsigned(day) - 1;
    // 1 March of the year 0 is Julian day 1721120.
    const qint64 julianDay = qint64(era) * 146097 + dayOfEra + 1721120;
    const QDate date = QDate::fromJulianDay(julianDay);
    std::size_t i = 19;
    qint64 fraction = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        int count = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            // Digits past the sixth are counted but dropped, not rounded: ".1234567" gives 123456.
            if (count < 6)
                fraction = fraction * 10 + (text[i] - '0');
            ++count;
            ++i;
        }
        if (count == 0 || count > 9)
            return false;
        // Scales a short fraction to microseconds: ".5" becomes 500000.
        for (; count < 6; ++count)
            fraction *= 10;
    }
    constexpr qint64 kMicrosPerSecond = 1'000'000;
    constexpr qint64 kMicrosPerDay = 86'400 * kMicrosPerSecond;
    qint64 micros = ((qint64(hour) * 60 + minute) * 60 + second) * kMicrosPerSecond + fraction;
    if (i == text.size()) {
        out = DateTime::local(date, micros);
        return true;
    }
    if (text[i] == 'Z' && i + 1 == text.size()) {
        out = DateTime::utc(date, micros);
        return true;
    }
    // The length is tested before text[i + 3] is read, and it also keeps both twoDigits() calls
    // inside the text. "+0900" and "+09" are left to the general parser.
    if ((text[i] != '+' && text[i] != '-') || i + 6 != text.size() || text[i + 3] != ':')
        return false;
    const int offsetHours = twoDigits(c + i + 1), offsetMinutes = twoDigits(c + i + 4);
    if (offsetHours < 0 || offsetHours > 23 || offsetMinutes < 0 || offsetMinutes > 59)
        return false;
    const qint64 offset = (qint64(offsetHours) * 60 + offsetMinutes) * 60 * kMicrosPerSecond;
    micros += text[i] == '-' ? offset : -offset;
    // An offset is less than a day, so one step either way is enough. 07:08:09+09:00 gives minus
    // 1:51:51, which becomes 22:08:09 of the day before.
    qint64 utcDay = julianDay;
    if (micros < 0) {
        --utcDay;
        micros += kMicrosPerDay;
    } else if (micros >= kMicrosPerDay) {
        ++utcDay;
        micros -= kMicrosPerDay;
    }
    out = DateTime::utc(QDate::fromJulianDay(utcDay), micros);
    return true;
}

} // namespace

DateTime Kind<DateTime>::read(const Value &value, const Path &at)
{
    DateTime out;
    readInto(value, at, out);
    return out;
}

// `out` is written only on success: the fast reader assigns it just before it returns true, and
// the general one after its parse has succeeded. A JSON null is not text and fails here.
void Kind<DateTime>::readInto(const Value &value, const Path &at, DateTime &out)
{
    if (!value.is_string())
        failKind(at, "date-time text", value);
    const std::string_view text = value.text();
    if (parseCommonDateTime(text, out))
        return;
    readUncommon(text, at, out);
}

void Kind<DateTime>::readUncommon(std::string_view text, const Path &at, DateTime &out)
{
    const QString given = toQString(text);
    const std::optional<DateTime> parsed = DateTime::parse(given);
    if (!parsed) {
        // Long text is cut to 40 characters to keep the message short. Both places are filled by
        // one arg() call, so a "%2" inside the given text is not taken for a placeholder.
        fail(at, QStringLiteral("not an ISO 8601 date-time: \"%1%2\"")
                     .arg(given.left(40), given.size() > 40 ? QStringLiteral("...") : QString())
                     .toStdString());
    }
    out = *parsed;
}

Json Kind<DateTime>::write(const DateTime &value)
{
    // The null date-time is written as JSON null, not as empty text.
    if (value.isNull())
        return nullptr;
    return value.toIsoString().toStdString();
}

JsonList Kind<JsonList>::read(const Value &value, const Path &at)
{
    // Both directions hand over to the QList<Json> rules, so the two field types read and write
    // alike.
    return Kind<QList<Json>>::read(value, at);
}

Json Kind<JsonList>::write(const JsonList &values)
{
    return Kind<QList<Json>>::write(values.get());
}

} // namespace kestrum::json
