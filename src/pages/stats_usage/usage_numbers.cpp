#include "pages/stats_usage/usage_numbers.h"

#include <cmath>

namespace kestrum::stats_usage {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Rounds to `decimals` places as fixed-decimal writing does.
double rounded(double value, int decimals)
{
    return QString::number(value, 'f', decimals).toDouble();
}

} // namespace

std::optional<double> parseCreditFigure(QStringView text)
{
    text = text.trimmed();
    QString plain;
    plain.reserve(text.size());
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        plain.append(text[i++]);
    // The whole part: digits, with commas only between groups of three.
    qsizetype digits = 0;
    qsizetype sinceComma = -1; // digits since the last comma; -1 before any
    for (; i < text.size() && (isDigit(text[i]) || text[i] == u','); ++i) {
        if (text[i] == u',') {
            // A comma needs one to three digits before the first group and exactly three between
            // commas, so "1000,000" and "1,00,000" fail here.
            if (digits == 0 || (sinceComma >= 0 && sinceComma != 3) || (sinceComma < 0 && digits > 3))
                return std::nullopt;
            sinceComma = 0;
            continue;
        }
        plain.append(text[i]);
        ++digits;
        if (sinceComma >= 0)
            ++sinceComma;
    }
    // The last group has no comma after it to trigger the check above; this rejects "1,00".
    if (sinceComma >= 0 && sinceComma != 3)
        return std::nullopt;
    qsizetype fraction = 0;
    if (i < text.size() && text[i] == u'.') {
        plain.append(text[i++]);
        for (; i < text.size() && isDigit(text[i]); ++i, ++fraction)
            plain.append(text[i]);
    }
    // Digits on one side of the point are enough, so ".5" and "5." pass, but "." and "12a" do not.
    if (i != text.size() || digits + fraction == 0)
        return std::nullopt;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString compactCredits(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0.00");
    if (value >= 1e6 || rounded(value / 1e3, 1) >= 1000.0)
        return QString::number(value / 1e6, 'f', 1) + u'M';
    if (value >= 1e3 || rounded(value, 2) >= 1000.0)
        return QString::number(value / 1e3, 'f', 1) + u'K';
    return QString::number(value, 'f', 2);
}

QString axisLabel(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0.0");
    if (value >= 1e6 || std::round(value / 1e3) >= 1000.0)
        return QString::number(std::round(value / 1e6)) + u'M';
    if (value >= 1e3 || std::round(value) >= 1000.0)
        return QString::number(std::round(value / 1e3)) + u'K';
    // 9.96 would round to "10.0", so it is written "10" like other values from ten up.
    if (value >= 10 || rounded(value, 1) >= 10.0)
        return QString::number(std::round(value));
    return QString::number(value, 'f', 1);
}

QString groupedCount(qint64 value)
{
    const bool negative = value < 0;
    // Adding 1 before negating keeps the smallest qint64 from overflowing, as its magnitude fits
    // only in the unsigned type.
    QString digits = QString::number(negative ? -(value + 1) + 1ULL : quint64(value));
    // Commas go in from the right so that earlier positions stay valid. The sign comes last, or
    // -123 would become "-,123".
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u',');
    if (negative)
        digits.prepend(u'-');
    return digits;
}

} // namespace kestrum::stats_usage
