#include "services/canvas_doc/canvas_preprocess.h"

#include "services/markup/answer_text.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <deque>

namespace kestrum::canvas {

using markup::isSpace;

namespace {

constexpr char16_t kCodeStart = u'\uFDD2';
constexpr char16_t kCodeEnd = u'\uFDD3';

QStringView trimmedView(QStringView s)
{
    return markup::trimmedView(s);
}

bool isBlankLine(QStringView s)
{
    return trimmedView(s).isEmpty();
}

// The run of `c` at `at`.
qsizetype runOf(QStringView s, qsizetype at, QChar c)
{
    qsizetype n = 0;
    while (at + n < s.size() && s[at + n] == c)
        ++n;
    return n;
}

qsizetype leadingBlanks(QStringView s)
{
    qsizetype i = 0;
    while (i < s.size() && (s[i] == u' ' || s[i] == u'\t'))
        ++i;
    return i;
}

// A fence line: optional indentation, then three or more backticks or
// tildes. The fence character and length, or 0.
qsizetype fenceOf(QStringView line, QChar *fence)
{
    const qsizetype i = leadingBlanks(line);
    if (i >= line.size() || (line[i] != u'`' && line[i] != u'~'))
        return 0;
    const qsizetype n = runOf(line, i, line[i]);
    if (n < 3)
        return 0;
    // A backtick fence's info has no backtick.
    if (line[i] == u'`' && line.sliced(i + n).contains(u'`'))
        return 0;
    *fence = line[i];
    return n;
}

bool closesFence(QStringView line, QChar fence, qsizetype length)
{
    const qsizetype i = leadingBlanks(line);
    const qsizetype n = runOf(line, i, fence);
    return n >= length && isBlankLine(line.sliced(i + n));
}

bool isTableRowLine(QStringView line)
{
    return trimmedView(line).startsWith(u'|');
}

// "^\|[\s\-:|]+\|[\s\-:|]*$" on the trimmed line.
bool isSeparatorRow(QStringView line)
{
    const QStringView t = trimmedView(line);
    if (t.size() < 3 || t.front() != u'|')
        return false;
    for (const QChar c : t) {
        if (!(isSpace(c) || c == u'-' || c == u':' || c == u'|'))
            return false;
    }
    // "[…]+" needs one character between the outer bars, then a bar.
    return t.sliced(1).indexOf(u'|', 1) >= 1;
}

QString joinLines(const QList<QString> &lines)
{
    return lines.join(u'\n');
}

} // namespace

ProtectedText ProtectedText::of(const QString &text, bool longSpans)
{
    ProtectedText out;
    QString result;
    result.reserve(text.size());
    auto placeholder = [&](QStringView piece) {
        const QString mark = QChar(kCodeStart) + QString::number(out.pieces.size()) + QChar(kCodeEnd);
        out.pieces.append(piece.toString());
        return mark;
    };
    const QStringView all(text);
    qsizetype at = 0;
    while (at <= all.size()) {
        qsizetype lineEnd = all.indexOf(u'\n', at);
        if (lineEnd < 0)
            lineEnd = all.size();
        const QStringView line = all.sliced(at, lineEnd - at);
        QChar fence;
        if (const qsizetype length = fenceOf(line, &fence)) {
            // The block runs to its closing line, or to the end.
            qsizetype end = lineEnd;
            qsizetype next = lineEnd;
            while (next < all.size()) {
                const qsizetype start = next + 1;
                qsizetype e = all.indexOf(u'\n', start);
                if (e < 0)
                    e = all.size();
                end = e;
                next = e;
                if (closesFence(all.sliced(start, e - start), fence, length))
                    break;
            }
            result += placeholder(all.sliced(at, end - at));
            if (end < all.size())
                result += u'\n';
            at = end + 1;
            continue;
        }
        // Inline code spans: a backtick run closed by the next run of the
        // same length on the line.
        struct Run {
            qsizetype at, length;
        };
        std::vector<Run> runs;
        for (qsizetype i = 0; i < line.size();) {
            if (line[i] == u'`') {
                const qsizetype n = runOf(line, i, u'`');
                runs.push_back({i, n});
                i += n;
            } else {
                ++i;
            }
        }
        QHash<qsizetype, std::deque<size_t>> byLength;
        for (size_t r = 0; r < runs.size(); ++r)
            byLength[runs[r].length].push_back(r);
        qsizetype copied = 0;
        for (size_t r = 0; r < runs.size(); ++r) {
            std::deque<size_t> &same = byLength[runs[r].length];
            while (!same.empty() && same.front() <= r)
                same.pop_front();
            if (runs[r].at < copied || same.empty())
                continue;
            if (!longSpans && runs[r].length >= 3)
                continue;
            const size_t close = same.front();
            same.pop_front();
            result += line.sliced(copied, runs[r].at - copied);
            const qsizetype end = runs[close].at + runs[close].length;
            result += placeholder(line.sliced(runs[r].at, end - runs[r].at));
            copied = end;
            // Runs inside the span are not openers.
            while (r + 1 < runs.size() && runs[r + 1].at < end)
                ++r;
        }
        result += line.sliced(copied);
        if (lineEnd < all.size())
            result += u'\n';
        at = lineEnd + 1;
    }
    out.text = result;
    return out;
}

QString ProtectedText::restored(const QString &text) const
{
    if (pieces.isEmpty())
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == kCodeStart) {
            qsizetype j = i + 1;
            qsizetype index = 0;
            while (j < text.size() && text[j] >= u'0' && text[j] <= u'9' && j - i < 9)
                index = index * 10 + (text[j++].unicode() - u'0');
            if (j > i + 1 && j < text.size() && text[j] == kCodeEnd && index < pieces.size()) {
                out += pieces[index];
                i = j;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

namespace canvas_passes {

QString lineBreaks(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\') {
            const qsizetype n = runOf(text, i, u'\\');
            const bool breaks = (n % 2 == 1) && i + n < text.size() && text[i + n] == u'n';
            out += QString(breaks ? n - 1 : n, u'\\');
            if (breaks) {
                out += u'\n';
                i += n; // the "n"
            } else {
                i += n - 1;
            }
            continue;
        }
        if (c == u'\r') {
            out += u'\n';
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            continue;
        }
        out += c;
    }
    return out;
}

QString dividerSeparation(const QString &text)
{
    const QStringList lines = text.split(u'\n');
    QStringList out;
    out.reserve(lines.size());
    auto isDashes = [](QStringView line) {
        const qsizetype n = runOf(line, 0, u'-');
        return n >= 3 && isBlankLine(line.sliced(n));
    };
    auto isText = [](QStringView line) {
        if (line.size() < 2)
            return false;
        const QChar c = line[0];
        return !(c == u'-' || c == u'*' || c == u'_' || isSpace(c) || c == u'>' || c == u'|' || c == u'#'
                 || c == u'`');
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        out.append(lines[i]);
        if (i + 1 < lines.size() && isText(lines[i]) && isDashes(lines[i + 1]))
            out.append(QString());
    }
    return joinLines(out);
}

QString quoteSeparation(const QString &text)
{
    const QStringList lines = text.split(u'\n');
    QStringList out;
    out.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        out.append(lines[i]);
        if (i + 1 < lines.size() && lines[i].startsWith(u'>') && !lines[i + 1].isEmpty()
            && !lines[i + 1].startsWith(u'>'))
            out.append(QString());
    }
    return joinLines(out);
}

QString headingSpacing(const QString &text)
{
    const QStringList lines = text.split(u'\n');
    QStringList out;
    out.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        const qsizetype n = runOf(line, 0, u'#');
        if (n >= 1 && n <= 6 && n < line.size() && line[n] != u'\n' && isSpace(line[n])) {
            qsizetype rest = n;
            while (rest < line.size() && isSpace(line[rest]))
                ++rest;
            out.append(line.first(n) + QLatin1Char(' ') + line.sliced(rest));
            if (i + 1 < lines.size() && !isBlankLine(lines[i + 1]))
                out.append(QString());
        } else {
            out.append(line);
        }
    }
    // Two or more empty lines in a row count as one.
    const QString joined = joinLines(out);
    QString collapsed;
    collapsed.reserve(joined.size());
    qsizetype feeds = 0;
    for (const QChar c : joined) {
        feeds = c == u'\n' ? feeds + 1 : 0;
        if (feeds <= 2)
            collapsed += c;
    }
    return collapsed;
}

QString tableCellHeadings(const QString &text)
{
    QStringList lines = text.split(u'\n');
    for (QString &line : lines) {
        if (!isTableRowLine(line) || isSeparatorRow(line))
            continue;
        QStringList pieces = line.split(u'|');
        for (QString &piece : pieces) {
            // "^(\s*)(#{1,6})\s+(.+?)(\s*)$"
            const qsizetype lead = [&] {
                qsizetype i = 0;
                while (i < piece.size() && isSpace(piece[i]))
                    ++i;
                return i;
            }();
            const qsizetype hashes = runOf(piece, lead, u'#');
            if (hashes >= 1 && hashes <= 6 && lead + hashes < piece.size() && isSpace(piece[lead + hashes])) {
                const QStringView body = trimmedView(QStringView(piece).sliced(lead + hashes));
                if (!body.isEmpty()) {
                    qsizetype end = piece.size();
                    while (end > 0 && isSpace(piece[end - 1]))
                        --end;
                    QString c = body.toString();
                    if (c.size() > 4 && c.startsWith(u"**") && c.endsWith(u"**"))
                        c = c.sliced(2, c.size() - 4);
                    piece = piece.first(lead) + QStringLiteral("**") + c + QStringLiteral("**") + piece.sliced(end);
                }
            }
            // "**  x **" loses the blanks inside its markers.
            QString rebuilt;
            qsizetype at = 0;
            while (true) {
                const qsizetype open = piece.indexOf(u"**", at);
                if (open < 0)
                    break;
                const qsizetype close = piece.indexOf(u"**", open + 2);
                if (close < 0)
                    break;
                const QStringView inner = QStringView(piece).sliced(open + 2, close - open - 2);
                const bool spaced = !inner.isEmpty() && !inner.contains(u'*')
                    && (inner.front() == u' ' || inner.front() == u'\t' || inner.back() == u' '
                        || inner.back() == u'\t')
                    && !trimmedView(inner).isEmpty();
                rebuilt += QStringView(piece).sliced(at, open - at);
                if (spaced)
                    rebuilt += QStringLiteral("**") + trimmedView(inner).toString() + QStringLiteral("**");
                else
                    rebuilt += QStringView(piece).sliced(open, close + 2 - open);
                at = close + 2;
            }
            rebuilt += QStringView(piece).sliced(at);
            piece = rebuilt;
        }
        line = pieces.join(u'|');
    }
    return joinLines(lines);
}

QString multiLineTableCells(const QString &text)
{
    const QStringList lines = text.split(u'\n');
    QStringList out;
    out.reserve(lines.size());
    auto continues = [](QStringView line) {
        const QStringView t = trimmedView(line);
        if (t.isEmpty() || t.startsWith(u'|') || t.startsWith(u'#') || t.startsWith(u"```"))
            return false;
        const QChar c = t[0];
        if (c.unicode() < 128 && c.isLetter())
            return true;
        if ((c == u'-' || c == u'*') && t.size() > 1 && isSpace(t[1]))
            return true;
        qsizetype i = 0;
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9')
            ++i;
        return i > 0 && i + 1 < t.size() && t[i] == u'.' && isSpace(t[i + 1]);
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (isTableRowLine(line) && !isSeparatorRow(line)) {
            while (i + 1 < lines.size() && continues(lines[i + 1]))
                line += QStringLiteral("<br>") + trimmedView(lines[++i]).toString();
        }
        out.append(line);
    }
    return joinLines(out);
}

QString blankLineAfterTable(const QString &text)
{
    const QStringList lines = text.split(u'\n');
    QStringList out;
    out.reserve(lines.size());
    auto isRow = [](QStringView line) {
        const qsizetype i = leadingBlanks(line);
        return i < line.size() && line[i] == u'|';
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        out.append(lines[i]);
        if (i + 1 < lines.size() && isRow(lines[i]) && !lines[i + 1].isEmpty() && !isRow(lines[i + 1]))
            out.append(QString());
    }
    return joinLines(out);
}

QString preserveEmptyLines(const QString &text)
{
    const QStringList lines = text.split(u'\n');
    enum Kind : char { Other, Divider, Row, Quote };
    auto kindOf = [](QStringView line) {
        const QStringView t = trimmedView(line);
        if (t.startsWith(u'|'))
            return Row;
        if (t.startsWith(u'>'))
            return Quote;
        // "^([-*_])\s*\1\s*\1+\s*$"
        if (!t.isEmpty() && (t[0] == u'-' || t[0] == u'*' || t[0] == u'_')) {
            qsizetype count = 0;
            bool only = true;
            for (const QChar c : t) {
                if (c == t[0])
                    ++count;
                else if (!isSpace(c))
                    only = false;
            }
            if (only && count >= 3)
                return Divider;
        }
        return Other;
    };
    QList<Kind> kinds;
    kinds.reserve(lines.size());
    for (const QString &line : lines)
        kinds.append(kindOf(line));
    QStringList out;
    out.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!isBlankLine(lines[i])) {
            out.append(lines[i]);
            continue;
        }
        const bool afterBlock = i > 0 && kinds[i - 1] != Other;
        const bool beforeBlock = i + 1 < lines.size() && (kinds[i + 1] == Divider || kinds[i + 1] == Row);
        // The indentation stays: an empty line among nested blocks is an
        // empty paragraph among them.
        const QString &line = lines[i];
        out.append(afterBlock || beforeBlock ? line
                                             : line.first(leadingBlanks(line)) + QStringLiteral("\u200B"));
    }
    return joinLines(out);
}

QString tableLayout(const QString &text)
{
    const QStringList lines = text.split(u'\n');
    QStringList out;
    out.reserve(lines.size() + 4);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A delimiter row has a dash; "| | |" is a row of empty cells.
        auto isDelimiter = [](QStringView line) { return isSeparatorRow(line) && line.contains(u'-'); };
        const bool header = isTableRowLine(lines[i]) && !isDelimiter(lines[i]) && i + 1 < lines.size()
            && isDelimiter(lines[i + 1]);
        if (header && i > 0 && !lines[i - 1].isEmpty() && !isTableRowLine(lines[i - 1]))
            out.append(QString());
        if (isDelimiter(lines[i]) && i > 0 && isTableRowLine(lines[i - 1])) {
            QString row;
            qsizetype dashes = 0;
            for (const QChar c : lines[i]) {
                if (c == u'-') {
                    if (++dashes == 1)
                        row += QStringLiteral("---");
                    continue;
                }
                dashes = 0;
                row += c;
            }
            out.append(row);
            continue;
        }
        out.append(lines[i]);
    }
    return joinLines(out);
}

QString preprocess(const QString &text)
{
    // Inline spans of three or more backticks are taken for fences written
    // on one line with "\n" between their lines.
    const ProtectedText first = ProtectedText::of(text, false);
    const ProtectedText code = ProtectedText::of(first.restored(lineBreaks(first.text)));
    QString t = code.text;
    t = strikeTags(t);
    t = citations(t);
    t = structure(t);
    t = dividerSeparation(t);
    t = quoteSeparation(t);
    t = headingSpacing(t);
    // Rows are joined before their cells are rewritten, so that a heading
    // in a joined line is rewritten now and not by the next reading.
    t = multiLineTableCells(t);
    t = tableCellHeadings(t);
    t = blankLineAfterTable(t);
    return code.restored(t);
}

} // namespace canvas_passes

} // namespace kestrum::canvas

namespace kestrum::canvas::canvas_passes {

namespace {

bool isHex(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// The first `needle` at or after a position, remembered while positions rise.
class Forward {
public:
    Forward(const QString &text, QStringView needle) : m_text(text), m_needle(needle) {}
    qsizetype from(qsizetype at)
    {
        if (m_found == -2 || (m_found >= 0 && m_found < at)) {
            m_found = m_text.indexOf(m_needle, at);
        }
        return m_found;
    }

private:
    const QString &m_text;
    QStringView m_needle;
    qsizetype m_found = -2;
};

QString wrapLines(QStringView inner, const QString &open, const QString &close)
{
    QString out;
    qsizetype at = 0;
    while (true) {
        qsizetype lf = inner.indexOf(u'\n', at);
        const QStringView piece = inner.sliced(at, (lf < 0 ? inner.size() : lf) - at);
        QString bare = piece.toString();
        bare.remove(QChar(0x200B));
        if (trimmedView(bare).isEmpty())
            out += piece;
        else
            out += open + piece.toString() + close;
        if (lf < 0)
            break;
        out += u'\n';
        at = lf + 1;
    }
    return out;
}

} // namespace

QString splitMultiLineColours(const QString &input)
{
    // Font spans: "#" and three to six hexadecimal digits, or rgb()/rgba().
    QString text = input;
    {
        static const QString openTag = QStringLiteral("{{color:");
        static const QString closeTag = QStringLiteral("{{/color}}");
        Forward opens(text, openTag), closes(text, closeTag), rgbEnds(text, u")}}"), feeds(text, u"\n");
        QString out;
        qsizetype copied = 0;
        qsizetype at = 0;
        while (true) {
            const qsizetype o = opens.from(at);
            if (o < 0)
                break;
            const qsizetype v = o + openTag.size();
            qsizetype valueEnd = -1; // where "}}" begins
            if (v < text.size() && text[v] == u'#') {
                qsizetype n = 0;
                while (v + 1 + n < text.size() && isHex(text[v + 1 + n]))
                    ++n;
                if (n >= 3 && n <= 6 && QStringView(text).sliced(v + 1 + n).startsWith(u"}}"))
                    valueEnd = v + 1 + n;
            } else if (QStringView(text).sliced(v).startsWith(u"rgb(") || QStringView(text).sliced(v).startsWith(u"rgba(")) {
                const qsizetype e = rgbEnds.from(v);
                const qsizetype lf = feeds.from(v);
                if (e >= 0 && (lf < 0 || e < lf))
                    valueEnd = e + 1;
            }
            if (valueEnd < 0) {
                at = o + 1;
                continue;
            }
            const qsizetype c = closes.from(valueEnd + 2);
            if (c < 0)
                break;
            QString value = text.sliced(v, valueEnd - v);
            if (value.startsWith(u"rgb"))
                value = ColorValues::rgbToHex(value);
            out += QStringView(text).sliced(copied, o - copied);
            out += wrapLines(QStringView(text).sliced(valueEnd + 2, c - valueEnd - 2),
                             openTag + value + QStringLiteral("}}"), closeTag);
            copied = at = c + closeTag.size();
        }
        if (copied > 0) {
            out += QStringView(text).sliced(copied);
            text = out;
        }
    }
    // Background spans over several lines.
    {
        static const QString openTag = QStringLiteral("{{bgcolor:");
        static const QString closeTag = QStringLiteral("{{/bgcolor}}");
        Forward opens(text, openTag), closes(text, closeTag), braces(text, u"}");
        QString out;
        qsizetype copied = 0;
        qsizetype at = 0;
        while (true) {
            const qsizetype o = opens.from(at);
            if (o < 0)
                break;
            const qsizetype v = o + openTag.size();
            const qsizetype b = braces.from(v);
            if (b < 0)
                break;
            if (b == v || b + 1 >= text.size() || text[b + 1] != u'}') {
                at = o + 1;
                continue;
            }
            const qsizetype c = closes.from(b + 2);
            if (c < 0)
                break;
            const QStringView inner = QStringView(text).sliced(b + 2, c - b - 2);
            if (inner.contains(u'\n')) {
                out += QStringView(text).sliced(copied, o - copied);
                out += wrapLines(inner, openTag + text.sliced(v, b - v) + QStringLiteral("}}"), closeTag);
                copied = c + closeTag.size();
            }
            at = c + closeTag.size();
        }
        if (copied > 0) {
            out += QStringView(text).sliced(copied);
            text = out;
        }
    }
    return text;
}

} // namespace kestrum::canvas::canvas_passes

namespace kestrum::canvas::canvas_passes {

namespace {

qsizetype find(QStringView text, QLatin1StringView needle, qsizetype from, bool caseless)
{
    return caseless ? markup::indexOfAsciiCaseless(text, needle, from) : text.indexOf(needle, from);
}

bool isWordCharacter(QChar c)
{
    return c.unicode() < 128 && (c.isLetterOrNumber() || c == u'_');
}

// Every element "<prefix…>content</close>" with the nearest close after its
// open tag (the open tag ending at the first ">"), left to right, as
// `<prefix[^>]*>([\s\S]*?)close` finds them. `accept` sees the open tag's
// attributes; `make` gets them and the content and gives the replacement.
template <typename Accept, typename Make>
QString replaceElements(const QString &text, QLatin1StringView prefix, QLatin1StringView close, bool caseless,
                        Accept accept, Make make)
{
    const QStringView all(text);
    QString out;
    qsizetype copied = 0;
    qsizetype gt = -2, closeAt = -2;
    qsizetype at = 0;
    while (true) {
        const qsizetype o = find(all, prefix, at, caseless);
        if (o < 0)
            break;
        const qsizetype attributesStart = o + prefix.size();
        if (gt == -2 || (gt >= 0 && gt < attributesStart))
            gt = all.indexOf(u'>', attributesStart);
        if (gt < 0)
            break;
        const QStringView attributes = all.sliced(attributesStart, gt - attributesStart);
        if (!accept(attributes)) {
            at = o + 1;
            continue;
        }
        if (closeAt == -2 || (closeAt >= 0 && closeAt < gt + 1))
            closeAt = find(all, close, gt + 1, caseless);
        if (closeAt < 0)
            break;
        out += all.sliced(copied, o - copied);
        out += make(attributes, all.sliced(gt + 1, closeAt - gt - 1));
        copied = at = closeAt + close.size();
    }
    if (copied == 0)
        return text;
    out += all.sliced(copied);
    return out;
}

// The open tag's name ends where the prefix does (`\b`).
bool nameEnds(QStringView attributes)
{
    return attributes.isEmpty() || !isWordCharacter(attributes.front());
}

QString attributeValue(QStringView attributes, QLatin1StringView name)
{
    // `name\s*=\s*"([^"]*)"`, case-insensitive, the first that is complete.
    for (qsizetype at = markup::indexOfAsciiCaseless(attributes, name, 0); at >= 0;
         at = markup::indexOfAsciiCaseless(attributes, name, at + 1)) {
        qsizetype i = at + name.size();
        while (i < attributes.size() && isSpace(attributes[i]))
            ++i;
        if (i >= attributes.size() || attributes[i] != u'=')
            continue;
        ++i;
        while (i < attributes.size() && isSpace(attributes[i]))
            ++i;
        if (i >= attributes.size() || attributes[i] != u'"')
            continue;
        const qsizetype end = attributes.indexOf(u'"', i + 1);
        if (end < 0)
            continue;
        return attributes.sliced(i + 1, end - i - 1).toString();
    }
    return {};
}

QString encodeComponent(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toPercentEncoding("-_.!~*'()"));
}

QString block(QStringView content)
{
    return QStringLiteral("\n\n") + content.toString() + QStringLiteral("\n\n");
}

} // namespace

QString strikeTags(const QString &input)
{
    QString text = input;
    for (int round = 0; round < 10; ++round) {
        // A self-closing <s/> opens nothing.
        auto opens = [](QStringView attributes) { return nameEnds(attributes) && !attributes.endsWith(u'/'); };
        QString t = replaceElements(text, QLatin1StringView("<s"), QLatin1StringView("</s>"), true, opens,
                                    [](QStringView, QStringView content) -> QString {
                                        const QStringView trimmed = trimmedView(content);
                                        if (!content.contains(u'<'))
                                            return trimmed.isEmpty() ? QStringLiteral("~~ ~~")
                                                                     : QStringLiteral("~~") + trimmed.toString() + QStringLiteral("~~");
                                        return QStringLiteral("~~") + content.toString() + QStringLiteral("~~");
                                    });
        if (t == text)
            break;
        text = t;
    }
    return text;
}

QString citations(const QString &input)
{
    QString text = replaceElements(input, QLatin1StringView("<varnCitation"), QLatin1StringView("</varnCitation>"),
                                   false, [](QStringView) { return true; },
                                   [](QStringView attributes, QStringView content) {
                                       return QStringLiteral("<div data-varn=\"varn-citation\"") + attributes.toString()
                                           + u'>' + content.toString() + QStringLiteral("</div>");
                                   });
    auto isCitationDiv = [](QStringView attributes) {
        // `\s+data-varn\s*=\s*"varn-citation"` right after the name.
        qsizetype i = 0;
        while (i < attributes.size() && isSpace(attributes[i]))
            ++i;
        if (i == 0 || markup::indexOfAsciiCaseless(attributes, QLatin1StringView("data-varn"), i) != i)
            return false;
        i += 9;
        while (i < attributes.size() && isSpace(attributes[i]))
            ++i;
        if (i >= attributes.size() || attributes[i] != u'=')
            return false;
        ++i;
        while (i < attributes.size() && isSpace(attributes[i]))
            ++i;
        return markup::indexOfAsciiCaseless(attributes, QLatin1StringView("\"varn-citation\""), i) == i;
    };
    for (int round = 0; round < 10; ++round) {
        const QString t = replaceElements(
            text, QLatin1StringView("<div"), QLatin1StringView("</div>"), true, isCitationDiv,
            [](QStringView attributes, QStringView content) {
                const QString label = trimmedView(content).toString();
                if (label.startsWith(u"{{citation:") || label.contains(u"{{/citation}}"))
                    return label;
                return QStringLiteral("{{citation:") + attributeValue(attributes, QLatin1StringView("title")) + u'|'
                    + attributeValue(attributes, QLatin1StringView("docid")) + QStringLiteral("}}") + label
                    + QStringLiteral("{{/citation}}");
            });
        if (t == text)
            break;
        text = t;
    }
    // "{{citation:TITLE|DOCID}}N{{/citation}}" on one line.
    const QStringView all(text);
    QString out;
    qsizetype copied = 0;
    qsizetype closeAt = -2;
    for (qsizetype o = all.indexOf(u"{{citation:"); o >= 0; o = all.indexOf(u"{{citation:", o + 1)) {
        const qsizetype bar = o + 11;
        qsizetype i = bar;
        while (i < all.size() && all[i] != u'|' && all[i] != u'\n')
            ++i;
        // [^|]* may cross lines; the title holds no "|".
        if (i < all.size() && all[i] == u'\n') {
            i = all.indexOf(u'|', i);
            if (i < 0)
                break;
        }
        if (i >= all.size())
            break;
        const qsizetype idEnd = all.indexOf(u'}', i + 1);
        if (idEnd < 0 || idEnd + 1 >= all.size() || all[idEnd + 1] != u'}')
            continue;
        if (closeAt == -2 || (closeAt >= 0 && closeAt < idEnd + 2))
            closeAt = all.indexOf(u"{{/citation}}", idEnd + 2);
        if (closeAt < 0)
            break;
        const QStringView label = all.sliced(idEnd + 2, closeAt - idEnd - 2);
        if (label.contains(u'\n'))
            continue;
        QString title = trimmedView(all.sliced(bar, i - bar)).toString();
        static const QRegularExpression link = markup::pattern(uR"(\[([^\]]+)\]\([^\)]+\))");
        title = markup::trimmed(QString(title).replace(link, QStringLiteral("\\1")));
        const QString docId = trimmedView(all.sliced(i + 1, idEnd - i - 1)).toString();
        QString number = trimmedView(label).toString();
        if (number.isEmpty())
            number = QStringLiteral("1");
        out += all.sliced(copied, o - copied);
        if (title.isEmpty() && docId.isEmpty())
            out += number;
        else
            out += u'[' + number + QStringLiteral("](citation://") + encodeComponent(docId) + QStringLiteral("?title=")
                + encodeComponent(title) + u')';
        copied = closeAt + 13;
        o = copied - 1;
    }
    if (copied == 0)
        return text;
    out += all.sliced(copied);
    return out;
}

QString structure(const QString &input)
{
    QString text = input;
    for (int n = 1; n <= 6; ++n) {
        const QByteArray open = "<h" + QByteArray::number(n);
        const QByteArray close = "</h" + QByteArray::number(n) + '>';
        text = replaceElements(
            text, QLatin1StringView(open), QLatin1StringView(close), false,
            [](QStringView attributes) {
                const QStringView t = trimmedView(attributes);
                return !attributes.isEmpty() && isSpace(attributes.front()) && t == u"data-varn=\"varn-heading\"";
            },
            [n](QStringView, QStringView content) {
                if (content.contains(u'\n'))
                    return QString();
                return block(QString(n, u'#') + u' ' + trimmedView(content).toString());
            });
    }
    auto withMarker = [](QLatin1StringView marker) {
        return [marker](QStringView attributes) { return attributes.contains(marker); };
    };
    text = replaceElements(text, QLatin1StringView("<div"), QLatin1StringView("</div>"), false,
                           withMarker(QLatin1StringView("data-varn=\"varn-paragraph\"")),
                           [](QStringView, QStringView content) {
                               const QStringView t = trimmedView(content);
                               return t.isEmpty() ? QString() : block(t);
                           });
    text = replaceElements(text, QLatin1StringView("<div"), QLatin1StringView("</div>"), false,
                           withMarker(QLatin1StringView("data-varn=\"artifact\"")),
                           [](QStringView, QStringView content) { return block(trimmedView(content)); });
    text = replaceElements(text, QLatin1StringView("<div"), QLatin1StringView("</div>"), false,
                           [](QStringView attributes) {
                               qsizetype i = 0;
                               while (i < attributes.size() && isSpace(attributes[i]))
                                   ++i;
                               return i > 0 && attributes.sliced(i).startsWith(u"data-varn=\"varn-canvas\"");
                           },
                           [](QStringView, QStringView content) { return block(trimmedView(content)); });
    text = replaceElements(text, QLatin1StringView("<em"), QLatin1StringView("</em>"), false,
                           [](QStringView attributes) {
                               qsizetype i = 0;
                               while (i < attributes.size() && isSpace(attributes[i]))
                                   ++i;
                               return i > 0 && attributes.sliced(i) == u"data-varn=\"varn-sources\"";
                           },
                           [](QStringView, QStringView) { return QString(); });
    text = replaceElements(text, QLatin1StringView("<strong"), QLatin1StringView("</strong>"), false,
                           [](QStringView attributes) { return attributes.isEmpty(); },
                           [](QStringView, QStringView content) {
                               return QStringLiteral("**") + trimmedView(content).toString() + QStringLiteral("**");
                           });
    return text;
}

} // namespace kestrum::canvas::canvas_passes
