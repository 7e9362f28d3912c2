#include "services/file_preview/sheet/sheet_number_format.h"

#include "services/file_preview/office/office_error.h"

#include <QDate>
#include <QLocale>

#include <charconv>
#include <cmath>
#include <map>
#include <vector>

namespace kestrum::sheet {

using office::OfficeError;

namespace {

constexpr qint64 kMsPerDay = 86'400'000;
// 1899-12-30, the date of serial 0, in milliseconds since 1970.
constexpr qint64 kEpochMs = -25'569 * kMsPerDay;
// 1904-01-01, the date of serial 0 in the 1904 date system.
constexpr qint64 kEpoch1904Ms = kEpochMs + 1'462 * kMsPerDay;
constexpr double kMaxInstantMs = 100'000'000.0 * double(kMsPerDay);

// A format code read into its pieces, in order: literal text (a quoted
// run's text, or the one character behind a backslash), a bracketed run
// (a colour, a locale or currency tag, an elapsed-time mark) or code (a run
// of everything else). A quote left open runs to the end; a backslash at
// the end stands for nothing.
struct CodePiece {
    enum class Kind { Code, Literal, Bracket } kind;
    QString text;
    bool escaped = false; // a literal written behind a backslash
};

std::vector<CodePiece> piecesOf(QStringView code)
{
    std::vector<CodePiece> pieces;
    auto addCode = [&](QChar c) {
        if (pieces.empty() || pieces.back().kind != CodePiece::Kind::Code)
            pieces.push_back({CodePiece::Kind::Code, {}});
        pieces.back().text += c;
    };
    for (qsizetype i = 0; i < code.size();) {
        const QChar c = code[i];
        if (c == u'"') {
            qsizetype close = code.indexOf(u'"', i + 1);
            if (close < 0)
                close = code.size();
            pieces.push_back({CodePiece::Kind::Literal, code.sliced(i + 1, close - i - 1).toString()});
            i = close + 1;
        } else if (c == u'\\') {
            pieces.push_back({CodePiece::Kind::Literal, i + 1 < code.size() ? QString(code[i + 1]) : QString(), true});
            i += 2;
        } else if (c == u'[' && code.indexOf(u']', i + 1) >= 0) {
            const qsizetype close = code.indexOf(u']', i + 1);
            pieces.push_back({CodePiece::Kind::Bracket, code.sliced(i, close - i + 1).toString()});
            i = close + 1;
        } else {
            addCode(c);
            ++i;
        }
    }
    return pieces;
}

// The code's own characters: no literal text, no bracketed run.
QString codeText(const std::vector<CodePiece> &pieces)
{
    QString out;
    for (const CodePiece &piece : pieces)
        if (piece.kind == CodePiece::Kind::Code)
            out += piece.text;
    return out;
}

// The sections of a code, split at the semicolons of its code pieces.
std::vector<std::vector<CodePiece>> sectionsOf(const std::vector<CodePiece> &pieces)
{
    std::vector<std::vector<CodePiece>> sections(1);
    for (const CodePiece &piece : pieces) {
        if (piece.kind != CodePiece::Kind::Code) {
            sections.back().push_back(piece);
            continue;
        }
        const QStringList parts = piece.text.split(u';');
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0)
                sections.emplace_back();
            if (!parts[i].isEmpty())
                sections.back().push_back({CodePiece::Kind::Code, parts[i]});
        }
    }
    return sections;
}

// Whether a section holds the character anywhere, literal text included.
bool writesAnywhere(const std::vector<CodePiece> &section, QChar c)
{
    for (const CodePiece &piece : section)
        if (piece.text.contains(c))
            return true;
    return false;
}

bool containsAny(const QString &text, QLatin1String chars)
{
    for (const char c : chars)
        if (text.contains(QLatin1Char(c)))
            return true;
    return false;
}

// The digits after the first decimal point of the code's own characters,
// while they are "0" or "#".
int decimalsOf(const QString &codeCharacters)
{
    const qsizetype dot = codeCharacters.indexOf(u'.');
    if (dot < 0)
        return 0;
    int count = 0;
    for (qsizetype i = dot + 1; i < codeCharacters.size() && (codeCharacters[i] == u'0' || codeCharacters[i] == u'#'); ++i)
        ++count;
    return count;
}

// The currency symbol a code names: the symbol of a "[$€-407]" tag, else a
// "$" outside quotes (bare or behind a backslash, the way office suites
// write it), else for "¤" the display language's own; empty for none.
QString currencyOf(const std::vector<CodePiece> &pieces)
{
    for (const CodePiece &piece : pieces) {
        if (piece.kind != CodePiece::Kind::Bracket || !piece.text.startsWith(QLatin1String("[$")))
            continue;
        const QString inside = piece.text.mid(2, piece.text.size() - 3);
        const QString symbol = inside.left(inside.indexOf(u'-')).trimmed();
        if (!symbol.isEmpty())
            return symbol;
    }
    bool generic = false;
    for (const CodePiece &piece : pieces) {
        if ((piece.kind == CodePiece::Kind::Code || piece.escaped) && piece.text.contains(u'$'))
            return QStringLiteral("$");
        generic = generic || (piece.kind == CodePiece::Kind::Code && piece.text.contains(QChar(0x00A4)));
    }
    return generic ? QLocale().currencySymbol() : QString();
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

bool isPlaceholder(QChar c)
{
    return c == u'0' || c == u'#' || c == u'?';
}

// A number's text in its parts, for the literal text of its code to go
// between them: what leads (the sign, the currency, an opening parenthesis),
// the whole digits (grouped), the decimal mark and decimals, and what trails
// (a closing parenthesis or the percent sign).
struct NumberText {
    QString lead;
    QString whole;
    QString decimals;
    QString trail;
};

// The number with the literal text of the section it is shown by, each
// piece where the code writes it: before the first digit placeholder in
// front, after the last at the end, between whole-number placeholders with
// as many digits after it as placeholders follow it there (in front of the
// digits when the number has no more digits than that), between decimal
// places after as many decimals as placeholders precede it. A dollar sign behind a backslash is the
// currency, already shown; the marks a negative shows by itself (its minus
// sign, and its parentheses where it takes them) are not written twice.
QString withLiterals(const NumberText &number, const std::vector<CodePiece> &section, bool negative, bool parentheses)
{
    int wholePlaceholders = 0;
    bool dot = false;
    int total = 0;
    for (const CodePiece &piece : section) {
        if (piece.kind != CodePiece::Kind::Code)
            continue;
        for (const QChar c : piece.text) {
            dot = dot || c == u'.';
            if (isPlaceholder(c)) {
                ++total;
                if (!dot)
                    ++wholePlaceholders;
            }
        }
    }
    QString before;
    QString after;
    // Literals inside the digits, by the digits after them in the whole
    // number or the decimals before them (in the order written).
    std::map<int, QString> inWhole;
    std::map<int, QString> inDecimals;
    int seen = 0;
    int seenWhole = 0;
    int seenDecimals = 0;
    dot = false;
    for (const CodePiece &piece : section) {
        if (piece.kind == CodePiece::Kind::Code) {
            for (const QChar c : piece.text) {
                dot = dot || c == u'.';
                if (!isPlaceholder(c))
                    continue;
                ++seen;
                if (dot)
                    ++seenDecimals;
                else
                    ++seenWhole;
            }
            continue;
        }
        if (piece.kind != CodePiece::Kind::Literal || (piece.escaped && piece.text == u"$"))
            continue;
        QString text = piece.text;
        if (negative)
            text.remove(u'-');
        if (negative && parentheses) {
            text.remove(u'(');
            text.remove(u')');
        }
        if (seen == 0)
            before += text;
        else if (seen == total)
            after += text;
        else if (!dot)
            inWhole[wholePlaceholders - seenWhole] += text;
        else
            inDecimals[seenDecimals] += text;
    }
    // The whole digits from the right, each literal before the digit that
    // would be one too many after it.
    QString whole;
    int digits = 0;
    auto next = inWhole.begin();
    for (qsizetype i = number.whole.size() - 1; i >= 0; --i) {
        const QChar c = number.whole[i];
        if (c.isDigit()) {
            if (next != inWhole.end() && next->first == digits)
                whole.prepend((next++)->second);
            ++digits;
        }
        whole.prepend(c);
    }
    // The ones the digits do not reach stand in front, in their order.
    QString unreached;
    for (; next != inWhole.end(); ++next)
        unreached.prepend(next->second);
    QString decimals;
    auto place = inDecimals.begin();
    for (qsizetype i = 0; i < number.decimals.size(); ++i) {
        // The decimal mark comes first: n decimals stand after it.
        decimals += number.decimals[i];
        if (place != inDecimals.end() && place->first == i)
            decimals += (place++)->second;
    }
    for (; place != inDecimals.end(); ++place)
        decimals += place->second;
    return before + number.lead + unreached + whole + decimals + number.trail + after;
}

// The whole digits and the decimals of a fixed-point text.
NumberText splitDigits(const QString &digits)
{
    const QString mark = QLocale().decimalPoint();
    const qsizetype dot = digits.indexOf(mark);
    NumberText text;
    text.whole = dot < 0 ? digits : digits.left(dot);
    text.decimals = dot < 0 ? QString() : digits.mid(dot);
    return text;
}

// The section a number is shown by: a negative one's own where the code has
// one, else the first.
const std::vector<CodePiece> &sectionFor(const std::vector<std::vector<CodePiece>> &sections, double value)
{
    return value < 0 && sections.size() >= 2 ? sections[1] : sections.front();
}

QString formatNumber(double value, const std::vector<CodePiece> &pieces)
{
    const std::vector<std::vector<CodePiece>> sections = sectionsOf(pieces);
    const QString first = codeText(sections.front());
    const std::vector<CodePiece> &negative = sections.size() >= 2 ? sections[1] : sections.front();
    const int decimals = decimalsOf(first);
    const bool grouping = first.contains(u',');
    const QString prefix = currencyOf(pieces);
    const bool parentheses = writesAnywhere(negative, u'(');
    NumberText text = splitDigits(fixedDigits(std::fabs(value), decimals, grouping));
    if (value < 0) {
        text.lead = parentheses ? prefix + u'(' : u'-' + prefix;
        text.trail = parentheses ? QStringLiteral(")") : QString();
    } else {
        text.lead = prefix;
    }
    return withLiterals(text, sectionFor(sections, value), value < 0, parentheses);
}

QString formatPercent(double value, const std::vector<CodePiece> &pieces)
{
    const double scaled = value * 100;
    NumberText text = splitDigits(fixedDigits(std::fabs(scaled), decimalsOf(codeText(pieces)), false));
    text.lead = scaled < 0 ? QStringLiteral("-") : QString();
    text.trail = QStringLiteral("%");
    return withLiterals(text, sectionFor(sectionsOf(pieces), value), scaled < 0, false);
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

// Literal text in a date pattern: quoted, an apostrophe in it doubled. Only
// apostrophes are written doubled alone: quoted, "''''" would read as two.
QString quotedLiteral(const QString &text)
{
    if (!text.isEmpty() && text.count(u'\'') == text.size())
        return text + text;
    return u'\'' + QString(text).replace(u'\'', QLatin1String("''")) + u'\'';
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
    // A number is shown by the first section: it alone decides.
    const QString own = codeText(sectionsOf(piecesOf(code)).front());
    if (containsAny(own, QLatin1String("yYdD")) || containsAny(own, QLatin1String("hHsS")))
        return true;
    return containsAny(own, QLatin1String("mM")) && !own.contains(u'#') && !own.contains(u'0');
}

QStringList SheetNumberFormat::excelDateToIcu(const QString &code)
{
    // The first section's pieces (the one a number is shown by; a text
    // section "@" and the others are not) without the bracketed runs: what
    // stands on either side of one reads as one run.
    std::vector<std::vector<CodePiece>> sections = sectionsOf(piecesOf(code));
    std::vector<CodePiece> pieces;
    for (CodePiece &piece : sections.front()) {
        if (piece.kind == CodePiece::Kind::Bracket)
            continue;
        if (piece.kind == CodePiece::Kind::Code && !pieces.empty() && pieces.back().kind == CodePiece::Kind::Code)
            pieces.back().text += piece.text;
        else
            pieces.push_back(std::move(piece));
    }
    // A marker split by a literal (a"x"/p) is text, not a marker.
    bool twelveHour = false;
    for (const CodePiece &piece : pieces) {
        const QString own = piece.kind == CodePiece::Kind::Code ? piece.text.toLower() : QString();
        twelveHour = twelveHour || own.contains(QLatin1String("am/pm")) || own.contains(QLatin1String("a/p"));
    }
    QStringList patterns{QString()};
    // Text between two fields is gathered and quoted as one run: two quoted
    // runs side by side would read as an apostrophe between them.
    QString literal;
    QChar lastField;
    auto field = [&](const QString &token) {
        if (!literal.isEmpty()) {
            patterns.back() += quotedLiteral(literal);
            literal.clear();
            lastField = QChar();
        }
        // Two fields of one letter side by side would read as one field.
        if (token.front() == lastField)
            patterns.append(QString());
        patterns.back() += token;
        lastField = token.front();
    };
    bool afterHour = false;
    for (const CodePiece &piece : pieces) {
        if (piece.kind == CodePiece::Kind::Literal) {
            literal += piece.text;
            continue;
        }
        const QString &text = piece.text;
        for (qsizetype i = 0; i < text.size();) {
            const QChar c = text[i];
            const char16_t letter = c.toLower().unicode();
            if (letter == 'a' && QStringView(text).sliced(i).startsWith(u"am/pm", Qt::CaseInsensitive)) {
                field(QStringLiteral("a"));
                i += 5;
            } else if (letter == 'y' || letter == 'm' || letter == 'd' || letter == 'h' || letter == 's') {
                qsizetype end = i + 1;
                while (end < text.size() && text[end].toLower() == letter)
                    ++end;
                field(mapDateToken(letter, int(qMin<qsizetype>(end - i, 1000)), afterHour, twelveHour));
                if (letter == 'h')
                    afterHour = true;
                else if (letter == 'y' || letter == 'd')
                    afterHour = false;
                i = end;
            } else {
                // Other letters (the A and P of "A/P" among them), digits,
                // blanks and punctuation print as written.
                literal += c;
                ++i;
            }
        }
    }
    if (!literal.isEmpty())
        patterns.back() += quotedLiteral(literal);
    return patterns;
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
        QString text;
        for (const QString &pattern : excelDateToIcu(trimmed)) {
            const std::optional<QString> piece = formatDateLdml(instant, pattern);
            if (!piece)
                return *formatDateLdml(instant, QStringLiteral("yyyy-MM-dd"));
            text += *piece;
        }
        return text;
    }
    if (!std::isfinite(number))
        return {};
    const std::vector<CodePiece> pieces = piecesOf(trimmed);
    if (codeText(pieces).contains(u'%'))
        return formatPercent(number, pieces);
    return formatNumber(number, pieces);
}

} // namespace kestrum::sheet
