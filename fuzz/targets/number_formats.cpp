#include "fuzz_targets.h"

#include "services/file_preview/office/office_error.h"
#include "services/file_preview/sheet/sheet_number_format.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kestrum::fuzz {

namespace {

// The format-code grammar read here on its own, as the oracle's reading:
// text (a quoted run, a character behind a backslash, and in a date the
// characters that always print as themselves), bracketed runs, the fields
// of a date (runs of y, m, d, h, s, and AM/PM and A/P) and the rest of the
// code, one piece a character or run.
struct Piece {
    enum class Kind { Text, Bracket, Field, Code } kind;
    QString text;
    bool escaped = false;
    QString written; // as the code writes it
};

bool isFieldLetter(QChar c)
{
    const QChar lower = c.toLower();
    return lower == u'y' || lower == u'm' || lower == u'd' || lower == u'h' || lower == u's';
}

// `date`: read as a date code, where the letters that are no field print
// as themselves; in a number code they are code (an exponent's E).
std::vector<Piece> read(QStringView code, bool date)
{
    static const QString printed = QStringLiteral("$-+/():!^&'~{}<>=, ");
    std::vector<Piece> pieces;
    for (qsizetype i = 0; i < code.size();) {
        const QChar c = code[i];
        const QStringView rest = code.sliced(i);
        if (c == u'"') {
            const qsizetype close = code.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? code.size() : close;
            pieces.push_back({Piece::Kind::Text, code.sliced(i + 1, end - i - 1).toString(), false,
                              code.sliced(i, qMin(end + 1, code.size()) - i).toString()});
            i = end + 1;
        } else if (c == u'\\') {
            pieces.push_back({Piece::Kind::Text, i + 1 < code.size() ? QString(code[i + 1]) : QString(), true,
                              code.sliced(i, qMin<qsizetype>(2, code.size() - i)).toString()});
            i += 2;
        } else if (c == u'[' && code.indexOf(u']', i) >= 0) {
            const qsizetype close = code.indexOf(u']', i);
            pieces.push_back({Piece::Kind::Bracket, code.sliced(i, close - i + 1).toString()});
            i = close + 1;
        } else if (date && rest.startsWith(u"am/pm", Qt::CaseInsensitive)) {
            pieces.push_back({Piece::Kind::Field, rest.first(5).toString()});
            i += 5;
        } else if (date && rest.startsWith(u"a/p", Qt::CaseInsensitive)) {
            pieces.push_back({Piece::Kind::Field, rest.first(3).toString()});
            i += 3;
        } else if (date && isFieldLetter(c)) {
            qsizetype end = i + 1;
            while (end < code.size() && code[end].toLower() == c.toLower())
                ++end;
            pieces.push_back({Piece::Kind::Field, code.sliced(i, end - i).toString()});
            i = end;
        } else {
            const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
            const bool text = date && (letter || printed.contains(c) || c.unicode() >= 0x80);
            pieces.push_back({text ? Piece::Kind::Text : Piece::Kind::Code, QString(c)});
            ++i;
        }
    }
    return pieces;
}

QString writtenOf(const Piece &piece)
{
    return piece.written.isNull() ? piece.text : piece.written;
}

// The characters that are neither text nor in brackets.
QString ownCharacters(const std::vector<Piece> &pieces)
{
    QString out;
    for (const Piece &piece : pieces)
        if (piece.kind == Piece::Kind::Field || piece.kind == Piece::Kind::Code)
            out += piece.text;
    return out;
}

// The sections of a code read by the grammar: split at the semicolons that
// are code.
std::vector<std::vector<Piece>> sectionsOf(const std::vector<Piece> &pieces)
{
    std::vector<std::vector<Piece>> sections(1);
    for (const Piece &piece : pieces) {
        if (piece.kind == Piece::Kind::Code && piece.text == u";")
            sections.emplace_back();
        else
            sections.back().push_back(piece);
    }
    return sections;
}

// The first section as the code writes it.
QString firstSection(const QString &code)
{
    const std::vector<std::vector<Piece>> sections = sectionsOf(read(code, false));
    QString out;
    for (const Piece &piece : sections.front())
        out += piece.kind == Piece::Kind::Bracket ? piece.text : writtenOf(piece);
    return out;
}

// A number is shown by the first section: whether that is a date.
bool readsAsDate(const QString &code)
{
    const QString own = ownCharacters(sectionsOf(read(code, false)).front());
    for (const QChar c : own)
        if (QStringLiteral("yYdDhHsS").contains(c))
            return true;
    return (own.contains(u'm') || own.contains(u'M')) && !own.contains(u'#') && !own.contains(u'0');
}

int decimals(const QString &own)
{
    const qsizetype dot = own.indexOf(u'.');
    int count = 0;
    for (qsizetype i = dot + 1; dot >= 0 && i < own.size() && (own[i] == u'0' || own[i] == u'#'); ++i)
        ++count;
    return count;
}

QString digits(double magnitude, int places, bool grouping)
{
    const QLocale locale;
    const QString plain = QString::number(magnitude, 'f', places);
    const qsizetype dot = plain.indexOf(u'.');
    const QString whole = dot < 0 ? plain : plain.left(dot);
    QString out;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (grouping && i > 0 && (whole.size() - i) % 3 == 0)
            out += locale.groupSeparator();
        out += whole[i];
    }
    return dot < 0 ? out : out + locale.decimalPoint() + plain.mid(dot + 1);
}

bool isPlaceholder(const Piece &piece)
{
    return piece.kind == Piece::Kind::Code && (piece.text == u"0" || piece.text == u"#" || piece.text == u"?");
}

// The written literals of the section a number is shown by, put into the
// number's text: in front of it where no digit placeholder comes before
// them, at its end where none comes after; between the whole-number
// placeholders with as many digits after them as placeholders follow
// there (in front of the digits when the number has no more digits than
// that); between decimal places after as many decimals as placeholders
// come before them. A dollar sign behind a backslash is the currency; a
// negative number's minus sign and its parentheses are shown by the number.
QString withLiterals(const std::vector<Piece> &section, bool negative, bool parentheses, const QString &lead,
                     const QString &whole, const QString &fraction, const QString &trail)
{
    qsizetype dot = -1;
    for (qsizetype i = 0; i < qsizetype(section.size()); ++i)
        if (dot < 0 && section[size_t(i)].kind == Piece::Kind::Code && section[size_t(i)].text == u".")
            dot = i;
    const auto placeholders = [&](qsizetype from, qsizetype to) {
        int count = 0;
        for (qsizetype i = from; i < to; ++i)
            count += isPlaceholder(section[size_t(i)]) ? 1 : 0;
        return count;
    };
    const qsizetype end = qsizetype(section.size());
    const qsizetype wholeEnd = dot < 0 ? end : dot;
    QString front;
    QString back;
    QString unreached;
    // (offset in the text, literal): where each inside literal goes.
    std::vector<std::pair<qsizetype, QString>> inWhole;
    std::vector<std::pair<qsizetype, QString>> inFraction;
    std::vector<qsizetype> digitPlaces; // offsets of the whole digits
    for (qsizetype i = 0; i < whole.size(); ++i)
        if (whole[i].isDigit())
            digitPlaces.push_back(i);
    for (qsizetype i = 0; i < end; ++i) {
        const Piece &piece = section[size_t(i)];
        if (piece.kind != Piece::Kind::Text || (piece.escaped && piece.text == u"$"))
            continue;
        QString text = piece.text;
        if (negative) {
            text.remove(u'-');
            if (parentheses)
                text.remove(u'(').remove(u')');
        }
        if (placeholders(0, i) == 0) {
            front += text;
        } else if (placeholders(i, end) == 0) {
            back += text;
        } else if (dot < 0 || i < dot) {
            const int after = placeholders(i, wholeEnd);
            if (after >= qsizetype(digitPlaces.size()))
                unreached += text;
            else
                inWhole.emplace_back(digitPlaces[digitPlaces.size() - size_t(after) - 1] + 1, text);
        } else {
            inFraction.emplace_back(qMin<qsizetype>(fraction.size(), fraction.isEmpty() ? 0 : 1 + placeholders(dot, i)), text);
        }
    }
    // Insert from the back, those at one offset in their written order.
    const auto insertAll = [](QString out, std::vector<std::pair<qsizetype, QString>> places) {
        std::stable_sort(places.begin(), places.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        for (size_t i = 0; i < places.size();) {
            size_t j = i;
            QString text;
            while (j < places.size() && places[j].first == places[i].first)
                text += places[j++].second;
            out.insert(places[i].first, text);
            i = j;
        }
        return out;
    };
    return front + lead + unreached + insertAll(whole, inWhole) + insertAll(fraction, inFraction) + trail + back;
}

// A number under a code that is no date, as the simplified rules show it:
// the first section's decimals and grouping, the currency the code names
// (a tag's symbol, else a dollar sign outside quotes), parentheses where
// the negative section writes one, or the percentage; and the literal text
// written around and between the digit placeholders.
QString numberAsShown(double value, const QString &code)
{
    const std::vector<Piece> pieces = read(code, false);
    const QString own = ownCharacters(pieces);
    const std::vector<std::vector<Piece>> sections = sectionsOf(pieces);
    const std::vector<Piece> &shownBy = value < 0 && sections.size() >= 2 ? sections[1] : sections.front();
    const auto split = [](const QString &digits) {
        const qsizetype dot = digits.indexOf(QLocale().decimalPoint());
        return std::make_pair(dot < 0 ? digits : digits.left(dot), dot < 0 ? QString() : digits.mid(dot));
    };
    if (own.contains(u'%')) {
        const auto [whole, fraction] = split(digits(std::fabs(value * 100), decimals(own), false));
        return withLiterals(shownBy, value * 100 < 0, false, value * 100 < 0 ? QStringLiteral("-") : QString(), whole,
                            fraction, QStringLiteral("%"));
    }
    const QString first = ownCharacters(sections.front());
    QString currency;
    for (const Piece &piece : pieces) {
        if (piece.kind == Piece::Kind::Bracket && piece.text.startsWith(u"[$")) {
            const QString inside = piece.text.mid(2, piece.text.size() - 3);
            currency = inside.left(inside.indexOf(u'-')).trimmed();
            if (!currency.isEmpty())
                break;
        }
    }
    if (currency.isEmpty()) {
        for (const Piece &piece : pieces)
            if (piece.text == u"$" && (piece.kind == Piece::Kind::Code || piece.escaped))
                currency = QStringLiteral("$");
    }
    if (currency.isEmpty() && own.contains(QChar(0x00A4)))
        currency = QLocale().currencySymbol();
    bool parentheses = false;
    for (const Piece &piece : sections.size() >= 2 ? sections[1] : sections.front())
        parentheses = parentheses || piece.text.contains(u'(');
    const auto [whole, fraction] = split(digits(std::fabs(value), decimals(first), first.contains(u',')));
    if (value < 0)
        return withLiterals(shownBy, true, parentheses, parentheses ? currency + u'(' : u'-' + currency, whole, fraction,
                            parentheses ? QStringLiteral(")") : QString());
    return withLiterals(shownBy, false, false, currency, whole, fraction, QString());
}

// A date code shows its text as written: the same code with each run of
// text put as one mark shows the same fields around the marks, and with the
// runs in place of the marks that is what the code shows.
void checkDateText(const sheet::CellValue &value, const QString &code)
{
    const QChar mark(0x0001);
    if (code.contains(mark))
        return;
    // Bracketed runs go first: what stands on either side of one reads as
    // one run ("h[Red]h" is one hour field).
    QString unbracketed;
    for (const Piece &piece : read(code, false))
        if (piece.kind != Piece::Kind::Bracket)
            unbracketed += writtenOf(piece);
    QString marked;
    QStringList texts;
    bool inText = false;
    for (const Piece &piece : read(unbracketed, true)) {
        if (piece.kind != Piece::Kind::Text) {
            inText = false;
            marked += piece.text;
            continue;
        }
        if (!inText) {
            texts.append(QString());
            marked += mark;
        }
        texts.back() += piece.text;
        inText = true;
    }
    // A code is read trimmed: white space that the brackets stood before
    // would go from the marked code alone.
    if (marked.trimmed() != marked)
        return;
    const QStringList around = sheet::SheetNumberFormat::format(value, marked).split(mark);
    check(around.size() == texts.size() + 1, "the fields of " + marked.toStdString() + " show marks of their own");
    QString expected = around.front();
    for (qsizetype i = 0; i < texts.size(); ++i)
        expected += texts[i] + around[i + 1];
    const QString shown = sheet::SheetNumberFormat::format(value, code);
    check(shown == expected, "the date code " + code.toStdString() + " shows " + shown.toStdString() + ", not "
                                 + expected.toStdString());
}

} // namespace

// Number format codes: the first line is a number, the rest the code. Only a
// date code fails, and only for a number outside the range of dates; the
// same value formats the same every time; a text value is never formatted.
// The code is read again here by the grammar: whether its first section is
// a date; a date shows that section alone, the text of it as written between
// its fields; a number shows as the simplified rules read from that reading,
// with the literal text of its section where the code writes it.
void numberFormats(QByteArrayView input)
{
    const QString text = QString::fromUtf8(input);
    const qsizetype newline = text.indexOf(u'\n');
    const QString number = newline < 0 ? text : text.left(newline);
    const QString code = newline < 0 ? QString() : text.mid(newline + 1);
    bool ok = false;
    const double value = number.toDouble(&ok);
    const sheet::CellValue values[] = {ok ? sheet::CellValue(value) : sheet::CellValue(number),
                                       ok && std::fabs(value) < 9e18 ? sheet::CellValue(qint64(value)) : sheet::CellValue()};
    const QString trimmed = code.trimmed();
    const bool general = trimmed.isEmpty() || trimmed.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0;
    check(general || sheet::SheetNumberFormat::isDatePattern(trimmed) == readsAsDate(trimmed),
          "the code " + trimmed.toStdString() + " is read as a date by one reading only");
    for (const sheet::CellValue &cell : values) {
        try {
            const QString shown = sheet::SheetNumberFormat::format(cell, code);
            check(sheet::SheetNumberFormat::format(cell, code) == shown, "the same value formats differently");
            if (const QString *plain = std::get_if<QString>(&cell))
                check(shown == *plain, "a text was formatted");
            const double *fraction = std::get_if<double>(&cell);
            const qint64 *whole = std::get_if<qint64>(&cell);
            if (general || (!fraction && !whole))
                continue;
            if (readsAsDate(trimmed)) {
                // A date is shown by the code's first section alone.
                const QString first = firstSection(trimmed);
                if (first.trimmed() == first) {
                    check(shown == sheet::SheetNumberFormat::format(cell, first),
                          "the date code " + trimmed.toStdString() + " shows more than its first section");
                    checkDateText(cell, first);
                }
            } else if (whole || std::isfinite(*fraction)) {
                const QString expected = numberAsShown(whole ? double(*whole) : *fraction, trimmed);
                check(shown == expected, "the code " + trimmed.toStdString() + " shows " + shown.toStdString() + ", not "
                                             + expected.toStdString());
            }
        } catch (const office::OfficeError &) {
            check(sheet::SheetNumberFormat::isDatePattern(code.trimmed()), "a failure outside a date code");
        }
    }
    sheet::SheetNumberFormat::formatDateLdml(0, code);
}

} // namespace kestrum::fuzz
