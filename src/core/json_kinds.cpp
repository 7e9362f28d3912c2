#include "core/json_kinds.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace kestrum::json {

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

void fail(const Path &at, std::string_view what)
{
    std::string message = at.toString();
    message += ": ";
    message += what;
    throw DecodeError(message);
}

void failKind(const Path &at, std::string_view expected, const Json &found)
{
    std::string what = "expected ";
    what += expected;
    what += ", found ";
    what += kindName(found);
    fail(at, what);
}

const char *kindName(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::string:
        return "text";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "integer";
    case Json::value_t::number_float:
        return "real number";
    case Json::value_t::boolean:
        return "boolean";
    case Json::value_t::object:
        return "object";
    case Json::value_t::array:
        return "array";
    case Json::value_t::null:
        return "null";
    default:
        return "unsupported value";
    }
}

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

QString textFormOf(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::null:
        return QString();
    case Json::value_t::string:
        return toQString(value.get_ref<const std::string &>());
    case Json::value_t::boolean:
        return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    case Json::value_t::number_integer:
        return QString::number(value.get<qint64>());
    case Json::value_t::number_unsigned:
        return QString::number(value.get<quint64>());
    default:
        return toQString(value.dump());
    }
}

namespace {

// Optional sign, digits with an optional fraction (or a fraction alone), optional exponent.
bool isDecimalNumber(QStringView text)
{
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
    return i == n;
}

} // namespace

std::optional<double> parseFlexibleDoubleOrNull(const Json &value)
{
    if (value.is_number())
        return value.get<double>();
    if (!value.is_string())
        return std::nullopt;
    const QString text = toQString(value.get_ref<const std::string &>()).trimmed();
    if (!isDecimalNumber(text))
        return std::nullopt;
    // Only ASCII is left; from_chars takes no leading plus.
    const QByteArray latin = text.toLatin1();
    const char *begin = latin.constData() + (latin.startsWith('+') ? 1 : 0);
    const char *end = latin.constData() + latin.size();
    double number = 0;
    const auto [stop, error] = std::from_chars(begin, end, number);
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

double parseFlexibleDouble(const Json &value)
{
    return parseFlexibleDoubleOrNull(value).value_or(0.0);
}

QString Kind<QString>::read(const Json &value, const Path &at)
{
    if (!value.is_string())
        failKind(at, "text", value);
    return toQString(value.get_ref<const std::string &>());
}

qint64 Kind<qint64>::read(const Json &value, const Path &at)
{
    // Non-negative integers arrive as unsigned; above the signed range they
    // would silently wrap, so they fail instead.
    if (value.is_number_unsigned()) {
        const quint64 number = value.get<quint64>();
        if (number > quint64(std::numeric_limits<qint64>::max()))
            fail(at, "integer out of range");
        return qint64(number);
    }
    if (!value.is_number_integer())
        failKind(at, "integer", value);
    return value.get<qint64>();
}

int Kind<int>::read(const Json &value, const Path &at)
{
    const qint64 number = Kind<qint64>::read(value, at);
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        fail(at, "integer out of range");
    return int(number);
}

double Kind<double>::read(const Json &value, const Path &at)
{
    if (!value.is_number())
        failKind(at, "number", value);
    return value.get<double>();
}

bool Kind<bool>::read(const Json &value, const Path &at)
{
    if (!value.is_boolean())
        failKind(at, "boolean", value);
    return value.get<bool>();
}

DateTime Kind<DateTime>::read(const Json &value, const Path &at)
{
    if (!value.is_string())
        failKind(at, "date-time text", value);
    const std::string &text = value.get_ref<const std::string &>();
    const std::optional<DateTime> parsed = DateTime::parse(toQString(text));
    if (!parsed) {
        const QString given = toQString(text);
        fail(at, QStringLiteral("not an ISO 8601 date-time: \"%1%2\"")
                     .arg(given.left(40), given.size() > 40 ? QStringLiteral("...") : QString())
                     .toStdString());
    }
    return *parsed;
}

Json Kind<DateTime>::write(const DateTime &value)
{
    if (value.isNull())
        return nullptr;
    return value.toIsoString().toStdString();
}

} // namespace kestrum::json
