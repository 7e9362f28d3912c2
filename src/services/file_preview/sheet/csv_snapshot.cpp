/*
 * Turns the bytes of a CSV file into a workbook with one sheet. Decoding picks the encoding, a
 * character-by-character pass splits the text into rows of fields, and the last step stores the
 * non-empty fields as cells, each with a typed value beside its original text. Numbers pass a
 * strict grammar check before Qt converts them, so that check decides what stays text. The steps
 * share no state beyond the values they hand on.
 */
#include "services/file_preview/sheet/csv_snapshot.h"

#include <QStringDecoder>

#include <cmath>
#include <limits>

namespace kestrum::sheet {

namespace {

QString decodeUtf8(QByteArrayView bytes)
{
    // A whole input: a sequence cut at its end shows as U+FFFD; a second mark
    // after a stripped one is kept.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    // The decoder returns a lazy proxy that refers back to it; the QString return type makes the
    // conversion run while the decoder is still alive.
    return decoder.decode(bytes);
}

QString decodeUtf16(QByteArrayView bytes, bool littleEndian)
{
    // A surrogate without its partner and an odd last byte are undecodable:
    // each shows as U+FFFD, as malformed UTF-8 does.
    const qsizetype units = bytes.size() / 2;
    // The casts to uchar stop a byte of 0x80 or more from being sign-extended into the other half.
    // Little-endian 3D D8 gives 0xD83D.
    auto unit = [&](qsizetype at) {
        const auto a = uchar(bytes[2 * at]);
        const auto b = uchar(bytes[2 * at + 1]);
        return littleEndian ? char16_t(a | (b << 8)) : char16_t((a << 8) | b);
    };
    QString text;
    text.reserve(units + 1);
    for (qsizetype i = 0; i < units; ++i) {
        const char16_t u = unit(i);
        if (QChar::isHighSurrogate(u) && i + 1 < units && QChar::isLowSurrogate(unit(i + 1))) {
            text.append(QChar(u));
            text.append(QChar(unit(++i)));
        } else if (QChar::isSurrogate(u)) {
            text.append(QChar::ReplacementCharacter);
        } else {
            text.append(QChar(u));
        }
    }
    if (bytes.size() % 2 != 0)
        text.append(QChar::ReplacementCharacter);
    return text;
}

} // namespace

namespace {

// ASCII only, unlike QChar::isDigit, which also takes the decimal digits of other scripts.
bool isDigit(QChar c, bool hex)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (hex && ((u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')));
}

// Optional sign, then decimal digits or "0x" and hexadecimal digits.
bool isIntegerLiteral(QStringView text)
{
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    bool hex = false;
    // At least one character must follow the prefix, so "0x" alone is no number: its "x" fails the
    // decimal check below.
    if (text.size() - i > 2 && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    if (i == text.size())
        return false;
    for (; i < text.size(); ++i)
        if (!isDigit(text[i], hex))
            return false;
    return true;
}

// Optional sign, then NaN, Infinity, or decimals with an optional exponent.
bool isFloatingLiteral(QStringView text)
{
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    const QStringView rest = text.sliced(i);
    if (rest == u"NaN" || rest == u"Infinity")
        return true;
    // Counted on both sides of the point: ".5" and "5." pass, "." does not.
    qsizetype digits = 0;
    while (i < text.size() && isDigit(text[i], false))
        ++i, ++digits;
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && isDigit(text[i], false))
            ++i, ++digits;
    }
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        qsizetype exponent = 0;
        while (i < text.size() && isDigit(text[i], false))
            ++i, ++exponent;
        if (exponent == 0)
            return false;
    }
    return i == text.size();
}

} // namespace

// Tries a 64-bit integer first, then a double; monostate means the text is not a number.
CellValue numberOrNone(const QString &text)
{
    const QStringView trimmed = QStringView(text).trimmed();
    if (isIntegerLiteral(trimmed)) {
        const bool negative = trimmed.startsWith(u'-');
        QStringView digits = trimmed;
        if (digits.startsWith(u'-') || digits.startsWith(u'+'))
            digits = digits.sliced(1);
        bool ok = false;
        const bool hex = digits.size() > 1 && (digits[1] == u'x' || digits[1] == u'X');
        const quint64 magnitude = hex ? digits.sliced(2).toULongLong(&ok, 16) : digits.toULongLong(&ok, 10);
        // The negative range reaches one further: -9223372036854775808 fits, +9223372036854775808
        // does not. Negating while still unsigned keeps that lowest value free of signed overflow.
        const quint64 limit = negative ? quint64(1) << 63 : (quint64(1) << 63) - 1;
        if (ok && magnitude <= limit)
            return negative ? qint64(0 - magnitude) : qint64(magnitude);
        // A decimal integer too large for 64 bits goes on to be read as a double, which may round
        // it; hexadecimal has no such second reading.
        if (hex)
            return std::monostate{};
    }
    if (!isFloatingLiteral(trimmed))
        return std::monostate{};
    if (trimmed.endsWith(u"Infinity"))
        return trimmed.startsWith(u'-') ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    if (trimmed.endsWith(u"NaN"))
        return std::numeric_limits<double>::quiet_NaN();
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (!ok) // past the range of a double
        return std::numeric_limits<double>::infinity();
    return value;
}

QString CsvSnapshot::decode(const QByteArray &bytes)
{
    const QByteArrayView view(bytes);
    if (view.size() >= 3 && view.startsWith("\xEF\xBB\xBF"))
        return decodeUtf8(view.sliced(3));
    if (view.size() >= 2 && uchar(view[0]) == 0xFF && uchar(view[1]) == 0xFE)
        return decodeUtf16(view.sliced(2), true);
    if (view.size() >= 2 && uchar(view[0]) == 0xFE && uchar(view[1]) == 0xFF)
        return decodeUtf16(view.sliced(2), false);
    // Without a mark, ASCII characters give UTF-16 away by their zero high bytes: "a,b" in
    // little-endian is 61 00 2C 00 62 00, zero in the second place of all three pairs. A share of
    // 30 percent is enough, which leaves room for other scripts. Little-endian is tested first and
    // wins when both shares qualify.
    const qsizetype sniffed = qMin<qsizetype>(view.size(), 1024);
    qsizetype pairs = 0;
    qsizetype zeroSecond = 0;
    qsizetype zeroFirst = 0;
    for (qsizetype i = 0; i + 1 < sniffed; i += 2) {
        ++pairs;
        zeroSecond += view[i + 1] == '\0';
        zeroFirst += view[i] == '\0';
    }
    if (pairs > 0) {
        if (double(zeroSecond) / double(pairs) >= 0.3)
            return decodeUtf16(view, true);
        if (double(zeroFirst) / double(pairs) >= 0.3)
            return decodeUtf16(view, false);
    }
    return decodeUtf8(view);
}

QList<QStringList> CsvSnapshot::parseRows(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        // Inside quotes, commas and line breaks are plain text. A quote may also open or close in
        // mid-field: a"b,c"d is the single field ab,cd. One left open runs to the end of the
        // input.
        if (quoted) {
            if (c == u'"') {
                // A doubled quote stands for one: "a""b" reads as a"b.
                if (i + 1 < n && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row.append(field);
            field.clear();
        } else if (c == u'\n') {
            row.append(field);
            field.clear();
            rows.append(row);
            row.clear();
        } else if (c != u'\r') {
            field += c;
        }
    }
    // Ends the last row when the text has no final line break. After a final break, or for empty
    // text, this adds a row of one empty field, which the filter below removes.
    row.append(field);
    rows.append(row);
    // A line of just "," has two empty fields and stays. Dropped lines move later rows up, so the
    // header is the first line kept.
    rows.removeIf([](const QStringList &r) { return r.size() == 1 && r.front().isEmpty(); });
    return rows;
}

SheetWorkbook CsvSnapshot::parse(const QByteArray &bytes, const QString &fileName)
{
    const QList<QStringList> rows = parseRows(decode(bytes));
    SheetData sheet;
    sheet.id = QStringLiteral("sheet-0");
    sheet.name = QStringLiteral("Sheet1");
    CellStyle header;
    header.bold = true;
    int largestCol = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList &fields = rows[i];
        for (int j = 0; j < fields.size(); ++j) {
            const QString &field = fields[j];
            if (field.isEmpty())
                continue;
            CellValue value = numberOrNone(field);
            // "NaN", "Infinity" and overflowing numbers such as "1e999" go back to none here, so
            // the next check stores them as text.
            if (const double *d = std::get_if<double>(&value); d && !std::isfinite(*d))
                value = std::monostate{};
            if (std::holds_alternative<std::monostate>(value))
                value = field;
            // Fields show as written: "007" stays "007", "1.50" stays "1.50".
            SheetCell cell{std::move(value), field, i == 0 ? std::optional<CellStyle>(header) : std::nullopt};
            sheet.cells.set(i, j, std::move(cell));
            largestCol = qMax(largestCol, j);
        }
    }
    // Small files still get a grid of 30 by 10. Trailing empty fields do not widen it, since only
    // stored cells raise largestCol.
    sheet.rowCount = qMax(int(rows.size()), 30);
    sheet.colCount = qMax(largestCol + 1, 10);
    SheetWorkbook workbook;
    workbook.fileName = fileName;
    // Copied first, because the sheet is moved from below while its id serves as the key.
    const QString id = sheet.id;
    workbook.sheetIds = {id};
    workbook.sheets.emplace(id, std::move(sheet));
    return workbook;
}

} // namespace kestrum::sheet
