#include "core/json_date_time.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace kestrum::json {

namespace {

constexpr qint64 kMicrosPerSecond = 1'000'000;
constexpr qint64 kMicrosPerDay = 86'400 * kMicrosPerSecond;
// The largest year of six digits, the most the text form has.
constexpr int kMaxYear = 999'999;

// ISO years count a year 0 (1 BC); QDate has none and calls 1 BC year -1.
int qtYear(int isoYear) { return isoYear <= 0 ? isoYear - 1 : isoYear; }
int isoYear(int qtYear) { return qtYear < 0 ? qtYear + 1 : qtYear; }

int digits(QStringView text) { return text.isEmpty() ? 0 : text.toInt(); }

void appendPadded(QString &out, qint64 value, int width)
{
    out += QString::number(value).rightJustified(width, QLatin1Char('0'));
}

} // namespace

DateTime DateTime::fromQDateTime(const QDateTime &value)
{
    if (!value.isValid())
        return {};
    if (value.timeSpec() == Qt::LocalTime)
        return local(value.date(), qint64(value.time().msecsSinceStartOfDay()) * 1000);
    const QDateTime inUtc = value.toUTC();
    return utc(inUtc.date(), qint64(inUtc.time().msecsSinceStartOfDay()) * 1000);
}

std::optional<DateTime> DateTime::parse(QStringView text)
{
    // year, month, day, hour, minute, second, fraction, zone, offset sign, offset hours, offset minutes.
    // Digits are ASCII: "\d" would take the digits of every script, which toInt() then reads as 0.
    // "\z", not "$": the text ends there, no line end may follow.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^([+-]?[0-9]{4,6})-?([0-9]{2})-?([0-9]{2}))"
                       R"((?:[Tt ]([0-9]{2})(?::?([0-9]{2})(?::?([0-9]{2})(?:[.,]([0-9]+))?)?)?)"
                       R"(( ?[zZ]| ?([-+])([0-9]{2})(?::?([0-9]{2}))?)?)?\z)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;

    const QDate date(qtYear(match.capturedView(1).toInt()), digits(match.capturedView(2)),
                     digits(match.capturedView(3)));
    const int hour = digits(match.capturedView(4));
    const int minute = digits(match.capturedView(5));
    const int second = digits(match.capturedView(6));
    if (!date.isValid() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;

    qint64 fraction = 0;
    const QStringView fractionText = match.capturedView(7);
    for (int i = 0; i < 6; ++i)
        fraction = fraction * 10 + (i < fractionText.size() ? fractionText[i].digitValue() : 0);

    qint64 micros = ((qint64(hour) * 60 + minute) * 60 + second) * kMicrosPerSecond + fraction;
    if (match.capturedView(8).isEmpty())
        return local(date, micros);

    if (!match.capturedView(9).isEmpty()) {
        const int offsetHours = digits(match.capturedView(10));
        const int offsetMinutes = digits(match.capturedView(11));
        if (offsetHours > 23 || offsetMinutes > 59)
            return std::nullopt;
        const qint64 offset = (qint64(offsetHours) * 60 + offsetMinutes) * 60 * kMicrosPerSecond;
        // "+09:00" is nine hours ahead of UTC: the instant is the wall time minus the offset.
        micros += match.capturedView(9) == u"-" ? offset : -offset;
    }
    QDate day = date;
    if (micros < 0) {
        day = day.addDays(-1);
        micros += kMicrosPerDay;
    } else if (micros >= kMicrosPerDay) {
        day = day.addDays(1);
        micros -= kMicrosPerDay;
    }
    // An offset can carry the day past the years the text form holds
    // (+999999 or -999999): such a date could not be written back.
    const int year = isoYear(day.year());
    if (year > kMaxYear || year < -kMaxYear)
        return std::nullopt;
    const DateTime value = utc(day, micros);
    if (value.isNull())
        return std::nullopt;
    return value;
}

QString DateTime::toIsoString() const
{
    if (isNull())
        return {};
    QString out;
    out.reserve(32);
    const int year = isoYear(m_date.year());
    if (year >= 0 && year <= 9999) {
        appendPadded(out, year, 4);
    } else {
        out += year < 0 ? QLatin1Char('-') : QLatin1Char('+');
        appendPadded(out, year < 0 ? -qint64(year) : year, 6);
    }
    out += QLatin1Char('-');
    appendPadded(out, m_date.month(), 2);
    out += QLatin1Char('-');
    appendPadded(out, m_date.day(), 2);
    out += QLatin1Char('T');
    const qint64 seconds = m_microsecondOfDay / kMicrosPerSecond;
    appendPadded(out, seconds / 3600, 2);
    out += QLatin1Char(':');
    appendPadded(out, seconds / 60 % 60, 2);
    out += QLatin1Char(':');
    appendPadded(out, seconds % 60, 2);
    out += QLatin1Char('.');
    const qint64 subsecond = m_microsecondOfDay % kMicrosPerSecond;
    appendPadded(out, subsecond / 1000, 3);
    if (subsecond % 1000 != 0)
        appendPadded(out, subsecond % 1000, 3);
    if (m_utc)
        out += QLatin1Char('Z');
    return out;
}

QDateTime DateTime::toQDateTime() const
{
    if (isNull())
        return {};
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(m_microsecondOfDay / 1000));
    return QDateTime(m_date, time, m_utc ? Qt::UTC : Qt::LocalTime);
}

} // namespace kestrum::json
