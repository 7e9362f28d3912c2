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
constexpr qsizetype kLongestCodeFence = 32;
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

// `needle` in `text` from `from`: its first character by the vectorised
// search, then the rest (Qt's search for a longer needle is slower).
template <typename Needle>
qsizetype indexOfNeedle(QStringView text, Needle needle, qsizetype from)
{
    const QChar first(needle.front());
    for (qsizetype at = text.indexOf(first, from); at >= 0; at = text.indexOf(first, at + 1)) {
        if (text.sliced(at).startsWith(needle))
            return at;
    }
    return -1;
}
qsizetype indexOfText(QStringView text, QStringView needle, qsizetype from = 0)
{
    return indexOfNeedle(text, needle, from);
}
qsizetype indexOfText(QStringView text, QLatin1StringView needle, qsizetype from = 0)
{
    return indexOfNeedle(text, needle, from);
}

// The runs of backticks on `line`, in order: where each starts and how
// long it is.
struct BacktickRun {
    qsizetype at, length;
};
std::vector<BacktickRun> backtickRuns(QStringView line)
{
    std::vector<BacktickRun> runs;
    for (qsizetype i = 0; i < line.size();) {
        if (line[i] == u'`') {
            const qsizetype n = runOf(line, i, u'`');
            runs.push_back({i, n});
            i += n;
        } else {
            ++i;
        }
    }
    return runs;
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

// The end of the line starting at `from`: its LF, CR or CR LF, as markdown
// readers take them, or the end of the text. `length` gets the length of
// the line break (0 at the end). `crs`: whether the text holds a CR.
qsizetype lineEndFrom(QStringView all, qsizetype from, qsizetype *length, bool crs)
{
    if (!crs) {
        const qsizetype lf = all.indexOf(u'\n', from);
        *length = lf < 0 ? 0 : 1;
        return lf < 0 ? all.size() : lf;
    }
    for (qsizetype i = from; i < all.size(); ++i) {
        if (all[i] == u'\n') {
            *length = 1;
            return i;
        }
        if (all[i] == u'\r') {
            *length = i + 1 < all.size() && all[i + 1] == u'\n' ? 2 : 1;
            return i;
        }
    }
    *length = 0;
    return all.size();
}

} // namespace

ProtectedText ProtectedText::of(const QString &text, bool longSpans)
{
    ProtectedText out;
    // Without a backtick or tilde there is no code to put aside.
    if (!text.contains(u'`') && !text.contains(u'~')) {
        out.text = text;
        return out;
    }
    QString result;
    result.reserve(text.size());
    auto placeholder = [&](QStringView piece) {
        const QString mark = QChar(kCodeStart) + QString::number(out.pieces.size()) + QChar(kCodeEnd);
        out.pieces.append(piece.toString());
        return mark;
    };
    const QStringView all(text);
    const bool crs = all.contains(QChar(u'\r'));
    auto addBreak = [&](qsizetype at, qsizetype length) {
        if (length == 1)
            result += all[at];
        else if (length == 2)
            result += all.sliced(at, 2);
    };
    // A fence stands on a line of its own after a CR as after a LF, and a
    // CR ends its block's lines, so that the code found here stays code once
    // line breaks are made LFs. Code spans run over a CR as before.
    qsizetype at = 0;
    while (at <= all.size()) {
        qsizetype breakLength = 0;
        qsizetype lineEnd = lineEndFrom(all, at, &breakLength, crs);
        QChar fence;
        if (const qsizetype length = fenceOf(all.sliced(at, lineEnd - at), &fence)) {
            // The block runs to its closing line, or to the end.
            qsizetype end = lineEnd;
            qsizetype endLength = breakLength;
            while (end < all.size()) {
                const qsizetype start = end + endLength;
                end = lineEndFrom(all, start, &endLength, crs);
                if (closesFence(all.sliced(start, end - start), fence, length))
                    break;
            }
            result += placeholder(all.sliced(at, end - at));
            addBreak(end, endLength);
            at = end + std::max<qsizetype>(endLength, 1);
            continue;
        }
        // The line up to its LF, or to a CR a fence line follows.
        while (lineEnd < all.size() && all[lineEnd] == u'\r' && breakLength == 1) {
            qsizetype nextLength = 0;
            const qsizetype nextEnd = lineEndFrom(all, lineEnd + 1, &nextLength, crs);
            QChar nextFence;
            if (fenceOf(all.sliced(lineEnd + 1, nextEnd - lineEnd - 1), &nextFence))
                break;
            lineEnd = nextEnd;
            breakLength = nextLength;
        }
        const QStringView line = all.sliced(at, lineEnd - at);
        // Inline code spans: a backtick run closed by the next run of the
        // same length on the line. A backtick escaped by a backslash opens
        // nothing (the rest of its run can); inside code a backslash is
        // code, so any run can close. The markdown reader takes no run
        // longer than 32 for a span.
        const std::vector<BacktickRun> runs = backtickRuns(line);
        QHash<qsizetype, std::deque<size_t>> byLength;
        for (size_t r = 0; r < runs.size(); ++r)
            byLength[runs[r].length].push_back(r);
        qsizetype copied = 0;
        for (size_t r = 0; r < runs.size(); ++r) {
            if (runs[r].at < copied)
                continue;
            qsizetype slashes = 0;
            while (runs[r].at - slashes - 1 >= copied && line[runs[r].at - slashes - 1] == u'\\')
                ++slashes;
            const qsizetype escaped = slashes % 2;
            const qsizetype open = runs[r].at + escaped;
            const qsizetype length = runs[r].length - escaped;
            if (length == 0 || length > kLongestCodeFence || (!longSpans && length >= 3))
                continue;
            std::deque<size_t> &same = byLength[length];
            while (!same.empty() && same.front() <= r)
                same.pop_front();
            if (same.empty())
                continue;
            const size_t close = same.front();
            same.pop_front();
            result += line.sliced(copied, open - copied);
            const qsizetype end = runs[close].at + runs[close].length;
            result += placeholder(line.sliced(open, end - open));
            copied = end;
            // Runs inside the span are not openers.
            while (r + 1 < runs.size() && runs[r + 1].at < end)
                ++r;
        }
        result += line.sliced(copied);
        addBreak(lineEnd, breakLength);
        at = lineEnd + std::max<qsizetype>(breakLength, 1);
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
    const QStringView all(text);
    qsizetype copied = 0;
    for (qsizetype i = all.indexOf(QChar(kCodeStart)); i >= 0; i = all.indexOf(QChar(kCodeStart), i + 1)) {
        qsizetype j = i + 1;
        qsizetype index = 0;
        while (j < all.size() && all[j] >= u'0' && all[j] <= u'9' && j - i < 9)
            index = index * 10 + (all[j++].unicode() - u'0');
        if (j > i + 1 && j < all.size() && all[j] == kCodeEnd && index < pieces.size()) {
            out += all.sliced(copied, i - copied);
            out += pieces[index];
            copied = j + 1;
            i = j;
        }
    }
    out += all.sliced(copied);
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

namespace {

// The text with an empty line after each line i (not the last) for which
// `after(lines, i)` holds.
template <typename After>
QString emptyLinesAfter(const QString &text, After after)
{
    const QStringView all(text);
    const QList<QStringView> lines = all.split(u'\n');
    QString out;
    bool changed = false;
    qsizetype copied = 0;
    qsizetype at = 0;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const qsizetype end = at + lines[i].size();
        if (after(lines, i)) {
            if (!changed)
                out.reserve(text.size() + 16);
            changed = true;
            out += all.sliced(copied, end - copied);
            out += u'\n';
            copied = end;
        }
        at = end + 1;
    }
    if (!changed)
        return text;
    out += all.sliced(copied);
    return out;
}

} // namespace

QString dividerSeparation(const QString &text)
{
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
    return emptyLinesAfter(text, [&](const QList<QStringView> &lines, qsizetype i) {
        return isText(lines[i]) && isDashes(lines[i + 1]);
    });
}

QString quoteSeparation(const QString &text)
{
    return emptyLinesAfter(text, [](const QList<QStringView> &lines, qsizetype i) {
        return lines[i].startsWith(u'>') && !lines[i + 1].isEmpty() && !lines[i + 1].startsWith(u'>');
    });
}

QString headingSpacing(const QString &text)
{
    const QStringView all(text);
    QString out;
    out.reserve(text.size() + 16);
    for (qsizetype start = 0;;) {
        const qsizetype lf = all.indexOf(u'\n', start);
        const QStringView line = all.sliced(start, (lf < 0 ? all.size() : lf) - start);
        // Nested blocks are written indented: a heading among them is
        // spaced like one at the start of the line, and its empty line
        // keeps the indentation so that it stays among them.
        const qsizetype indent = leadingBlanks(line);
        const qsizetype n = runOf(line, indent, u'#');
        const qsizetype end = indent + n;
        if (n >= 1 && n <= 6 && end < line.size() && isSpace(line[end])) {
            qsizetype rest = end;
            while (rest < line.size() && isSpace(line[rest]))
                ++rest;
            out += line.first(end);
            out += u' ';
            out += line.sliced(rest);
            if (lf >= 0) {
                const qsizetype nextEnd = all.indexOf(u'\n', lf + 1);
                if (!isBlankLine(all.sliced(lf + 1, (nextEnd < 0 ? all.size() : nextEnd) - lf - 1))) {
                    out += u'\n';
                    out += line.first(indent);
                }
            }
        } else {
            out += line;
        }
        if (lf < 0)
            break;
        out += u'\n';
        start = lf + 1;
    }
    // Two or more empty lines in a row count as one.
    const QStringView joined(out);
    qsizetype run = indexOfText(joined, u"\n\n\n");
    if (run < 0)
        return out;
    QString collapsed;
    collapsed.reserve(out.size());
    qsizetype copied = 0;
    for (; run >= 0; run = indexOfText(joined, u"\n\n\n", copied)) {
        collapsed += joined.sliced(copied, run + 2 - copied);
        copied = run + 2;
        while (copied < joined.size() && joined[copied] == u'\n')
            ++copied;
    }
    collapsed += joined.sliced(copied);
    return collapsed;
}

QString tableCellHeadings(const QString &text)
{
    if (!text.contains(u'|'))
        return text;
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    QString out;
    out.reserve(text.size());
    for (qsizetype l = 0; l < lines.size(); ++l) {
        if (l > 0)
            out += u'\n';
        if (!isTableRowLine(lines[l]) || isSeparatorRow(lines[l])) {
            out += lines[l];
            continue;
        }
        QStringList pieces = lines[l].toString().split(u'|');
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
        out += pieces.join(u'|');
    }
    return out;
}

QString multiLineTableCells(const QString &text)
{
    if (!text.contains(u'|'))
        return text;
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    QString out;
    out.reserve(text.size());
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
        if (i > 0)
            out += u'\n';
        out += lines[i];
        if (isTableRowLine(lines[i]) && !isSeparatorRow(lines[i])) {
            // A backtick left on the row (code spans are out by now) would
            // pair up with one on the next line once joined; so would one
            // inside a span of three or more, which the line breaks do not
            // take for code ("|``` `\```" and "n`\n`").
            auto ticks = [](QStringView l) { return l.contains(u'`') || l.contains(QChar(kCodeStart)); };
            bool rowTicks = ticks(lines[i]);
            while (i + 1 < lines.size() && continues(lines[i + 1]) && !(rowTicks && ticks(lines[i + 1]))) {
                out += QLatin1StringView("<br>");
                out += trimmedView(lines[++i]);
                rowTicks = rowTicks || ticks(lines[i]);
            }
        }
    }
    return out;
}

QString blankLineAfterTable(const QString &text)
{
    auto isRow = [](QStringView line) {
        const qsizetype i = leadingBlanks(line);
        return i < line.size() && line[i] == u'|';
    };
    return emptyLinesAfter(text, [&](const QList<QStringView> &lines, qsizetype i) {
        return isRow(lines[i]) && !lines[i + 1].isEmpty() && !isRow(lines[i + 1]);
    });
}

namespace {

// A list item's line at the start of the line: "-", "*" or "+", or one to
// nine digits and "." or ")", then a blank or the line's end.
bool startsItem(QStringView line)
{
    qsizetype i = 0;
    if (!line.isEmpty() && (line[0] == u'-' || line[0] == u'*' || line[0] == u'+')) {
        i = 1;
    } else {
        while (i < line.size() && i < 9 && line[i] >= u'0' && line[i] <= u'9')
            ++i;
        if (i == 0 || i >= line.size() || (line[i] != u'.' && line[i] != u')'))
            return false;
        ++i;
    }
    return i == line.size() || line[i] == u' ' || line[i] == u'\t';
}

} // namespace

QString preserveEmptyLines(const QString &text)
{
    const QList<QStringView> lines = QStringView(text).split(u'\n');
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
    for (const QStringView line : lines)
        kinds.append(kindOf(line));
    QString out;
    out.reserve(text.size() + lines.size());
    // Whether the paragraph of the line before is inside a list item or a
    // quote: from an item's or quote's line on, over the lines that go on
    // from it, until a text at the start of a line after an empty one.
    bool nested = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += u'\n';
        const QStringView line = lines[i];
        // The block separator: an empty line that stands for no paragraph,
        // so the line after it starts a block of its own.
        if (trimmedView(line) == kBlockSeparator) {
            nested = false;
            continue;
        }
        if (!isBlankLine(line)) {
            const qsizetype indent = leadingBlanks(line);
            if (startsItem(line.sliced(indent)) || kinds[i] == Quote)
                nested = true;
            else if (indent == 0 && i > 0 && isBlankLine(lines[i - 1]))
                nested = false;
            out += line;
            continue;
        }
        const bool afterBlock = i > 0 && kinds[i - 1] != Other;
        const bool beforeBlock = i + 1 < lines.size()
            && (kinds[i + 1] == Divider || kinds[i + 1] == Row || trimmedView(lines[i + 1]) == kBlockSeparator);
        // The indentation stays: an empty line among nested blocks is an
        // empty paragraph among them.
        if (afterBlock || beforeBlock) {
            out += line;
            continue;
        }
        const qsizetype indent = leadingBlanks(line);
        // An empty paragraph at the start of its line, with a text at the
        // start of the next, ends the list or quote above it: right after
        // their lines the U+200B line would continue their last paragraph,
        // and the text after it would go into the last item. Before an item
        // it stays in the list (the numbering goes on), and an indented
        // line under an item stays the item's.
        if (nested && indent == 0
            && (i + 1 == lines.size() || (leadingBlanks(lines[i + 1]) == 0 && !startsItem(lines[i + 1])))) {
            out += u'\n';
            nested = false;
        }
        out += line.first(indent);
        out += QChar(0x200B);
    }
    return out;
}

QString tableLayout(const QString &text)
{
    if (!text.contains(u'|'))
        return text;
    const QList<QStringView> lines = QStringView(text).split(u'\n');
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
        out.append(lines[i].toString());
    }
    return joinLines(out);
}

namespace {

// Rounds of the whole clean-up at most.
constexpr int kCleanUpRounds = 6;

// The line passes, then the code back in.
QString finish(const ProtectedText &code, QString t)
{
    for (int round = 0; round < 10; ++round) {
        t = dividerSeparation(t);
        t = quoteSeparation(t);
        t = headingSpacing(t);
        // Rows are joined before their cells are rewritten, so that a heading
        // in a joined line is rewritten now and not by the next reading.
        // A joint can be as long as what it replaces ("\n\t\t\t" and
        // "<br>"): the text itself tells whether rows were joined.
        const QString joined = multiLineTableCells(t);
        if (joined == t)
            break;
        // Underline markers pair within a line: those of rows joined just now
        // pair now, not on the next clean-up.
        t = underline(joined);
        // A tag whose "<u" and ">" stand on different lines joins them when
        // it goes, and can leave as many line breaks in other places
        // ("<u\n|<br>o`<u>" gives "<u>o`<u>" and a line break after it): the
        // lines are spaced again as they now stand (at most ten rounds).
        if (t == joined)
            break;
        // The tag can also have held the opening of a link, whose addresses
        // are free now ("<u\n|[<br>o</u>s.org]()" gives "<u>o</u>s.org]()"):
        // they are linked as they now stand.
        t = webAddresses(t);
    }
    // A heading in a cell becomes bold: bold around an underline moves into
    // it now, not on the next clean-up. Moved in, it can hold blanks to tidy
    // ("**<u> </u></u>**" gives "<u>** </u>**</u>"), and tidied, stand
    // against an underline again: both repeat until the text settles, at
    // most ten times.
    for (int round = 0; round < 10; ++round) {
        const QString headings = tableCellHeadings(t);
        if (headings == t)
            break;
        t = underline(headings);
    }
    t = blankLineAfterTable(t);
    return code.restored(t);
}

// The spans of code on a line as the line breaks see them: a run of one or
// two backticks closed by the next run of the same length (longer runs are
// taken for fences written on one line). Pairs of positions, [open, end).
QList<std::pair<qsizetype, qsizetype>> shortSpans(QStringView line)
{
    QList<std::pair<qsizetype, qsizetype>> spans;
    if (!line.contains(QChar(u'`')))
        return spans;
    const std::vector<BacktickRun> runs = backtickRuns(line);
    for (size_t r = 0; r < runs.size(); ++r) {
        if (runs[r].length >= 3)
            continue;
        size_t close = r + 1;
        while (close < runs.size() && runs[close].length != runs[r].length)
            ++close;
        if (close >= runs.size())
            continue;
        spans.append({runs[r].at, runs[close].at + runs[close].length});
        r = close;
    }
    return spans;
}

// "\n" and CRs made line breaks in one pass from the start: each line is
// read for a fence as it stands once the line breaks before it are made,
// so that the code found now is the code the next clean-up finds. A fenced
// block keeps its "\n" and has its CRs made LFs; a code span keeps both.
QString breakLines(const QString &text)
{
    const QStringView all(text);
    QString out;
    out.reserve(text.size());
    qsizetype at = 0;
    // The lines of a block from `from` on, after its opening line: up to its
    // closing line or the end, CRs made LFs.
    auto blockFrom = [&](qsizetype from, QChar fence, qsizetype length) {
        qsizetype start = from;
        qsizetype end = from;
        qsizetype endLength = 0;
        while (true) {
            end = lineEndFrom(all, start, &endLength, true);
            if (closesFence(all.sliced(start, end - start), fence, length) || end >= all.size())
                break;
            start = end + endLength;
        }
        QString block = all.sliced(from, end - from).toString();
        block.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n")).replace(u'\r', u'\n');
        out += block;
        if (endLength > 0)
            out += u'\n';
        at = end + std::max<qsizetype>(endLength, 1);
    };
    while (at < all.size()) {
        qsizetype breakLength = 0;
        const qsizetype segmentEnd = lineEndFrom(all, at, &breakLength, true);
        QChar fence;
        if (const qsizetype length = fenceOf(all.sliced(at, segmentEnd - at), &fence)) {
            out += all.sliced(at, segmentEnd - at);
            if (breakLength == 0)
                break;
            out += u'\n';
            blockFrom(segmentEnd + breakLength, fence, length);
            continue;
        }
        // The line up to its LF (or CR LF), or to a CR a fence line follows.
        qsizetype lineEnd = all.indexOf(u'\n', at);
        qsizetype lineBreak = lineEnd < 0 ? 0 : 1;
        if (lineEnd < 0)
            lineEnd = all.size();
        if (lineEnd > at && lineBreak == 1 && all[lineEnd - 1] == u'\r') {
            --lineEnd;
            lineBreak = 2;
        }
        const QStringView crs = all.sliced(at, lineEnd - at);
        for (qsizetype c = crs.indexOf(QChar(u'\r')); c >= 0; c = crs.indexOf(QChar(u'\r'), c + 1)) {
            const qsizetype cr = at + c;
            qsizetype nextLength = 0;
            const qsizetype nextEnd = lineEndFrom(all, cr + 1, &nextLength, true);
            QChar nextFence;
            if (fenceOf(all.sliced(cr + 1, nextEnd - cr - 1), &nextFence)) {
                lineEnd = cr;
                lineBreak = 1;
                break;
            }
        }
        const QStringView line = all.sliced(at, lineEnd - at);
        // Every "\n" and CR outside the line's code spans breaks it; the
        // lines made so can open a fence ("```py\nx\n```" on one line) and
        // close it again.
        const auto spans = shortSpans(line);
        qsizetype span = 0;
        qsizetype copied = 0;
        qsizetype open = 0;
        QChar openFence;
        auto made = [&](const QString &piece) {
            out += piece;
            if (open == 0)
                open = fenceOf(piece, &openFence);
            else if (closesFence(piece, openFence, open))
                open = 0;
        };
        for (qsizetype i = 0; i < line.size(); ++i) {
            while (span < spans.size() && spans[span].second <= i)
                ++span;
            // Once a block is open, what looked like a span is code of the
            // block, whose CRs end lines.
            const bool inSpan = span < spans.size() && spans[span].first <= i;
            if (line[i] == u'\r' && (!inSpan || open > 0)) {
                made(line.sliced(copied, i - copied).toString());
                out += u'\n';
                copied = i + 1;
            } else if (line[i] == u'\\' && !inSpan) {
                const qsizetype n = runOf(line, i, u'\\');
                if (n % 2 == 1 && i + n < line.size() && line[i + n] == u'n') {
                    made(line.sliced(copied, i - copied).toString() + QString(n - 1, u'\\'));
                    out += u'\n';
                    copied = i + n + 1;
                }
                i += n - 1;
            }
        }
        made(line.sliced(copied).toString());
        at = lineEnd + lineBreak;
        if (lineBreak == 0)
            break;
        out += u'\n';
        // A block opened here takes the lines after it as they are.
        if (open > 0)
            blockFrom(at, openFence, open);
    }
    return out;
}

// The passes once, in order.
QString preprocessOnce(const QString &text)
{
    // Inline spans of three or more backticks are taken for fences written
    // on one line with "\n" between their lines.
    const QString broken = breakLines(text);
    const ProtectedText code = ProtectedText::of(broken);
    QString t = code.text;
    t = strikeTags(t);
    t = underline(t);
    t = contentWrapper(t);
    t = citations(t);
    t = structure(t);
    t = anchors(t);
    t = webAddresses(t);
    t = htmlLists(t);
    if (!code.restored(t).contains(QStringLiteral("```"))) {
        // A tree put into a code block is code from now on.
        const QString trees = fileTrees(t);
        if (trees != t) {
            const ProtectedText again = ProtectedText::of(code.restored(trees));
            return finish(again, again.text);
        }
    }
    return finish(code, t);
}

} // namespace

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
    const bool multiLine = inner.contains(u'\n');
    qsizetype at = 0;
    while (true) {
        qsizetype lf = inner.indexOf(u'\n', at);
        const QStringView piece = inner.sliced(at, (lf < 0 ? inner.size() : lf) - at);
        QString bare = piece.toString();
        bare.remove(QChar(0x200B));
        const QStringView t = trimmedView(bare);
        // A line that is code alone (a fenced block stands on lines of its
        // own) stays as it is: markers before a fence would make it text.
        // A span on one line is no fenced block: the code inside it is
        // inline code, which takes the colour.
        const bool codeAlone = multiLine && t.size() > 2 && t.front() == kCodeStart && t.back() == kCodeEnd
            && t.indexOf(kCodeStart, 1) < 0;
        if (t.isEmpty() || codeAlone)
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

namespace {

// A tag after an odd number of backslashes is escaped: it is text.
bool escapedAt(QStringView text, qsizetype at)
{
    qsizetype slashes = 0;
    while (at - slashes - 1 >= 0 && text[at - slashes - 1] == u'\\')
        ++slashes;
    return slashes % 2 == 1;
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
            if (escapedAt(text, o)) {
                at = o + 1;
                continue;
            }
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
            qsizetype c = closes.from(valueEnd + 2);
            while (c >= 0 && escapedAt(text, c))
                c = closes.from(c + 1);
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
            if (escapedAt(text, o)) {
                at = o + 1;
                continue;
            }
            const qsizetype v = o + openTag.size();
            const qsizetype b = braces.from(v);
            if (b < 0)
                break;
            if (b == v || b + 1 >= text.size() || text[b + 1] != u'}') {
                at = o + 1;
                continue;
            }
            qsizetype c = closes.from(b + 2);
            while (c >= 0 && escapedAt(text, c))
                c = closes.from(c + 1);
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
    return caseless ? markup::indexOfAsciiCaseless(text, needle, from) : indexOfText(text, needle, from);
}

bool isWordCharacter(QChar c)
{
    return c.unicode() < 128 && (c.isLetterOrNumber() || c == u'_');
}

// Whether the rest of the line from `at` is a fence line once at the start
// of a line.
bool fenceFollows(QStringView all, qsizetype at)
{
    const qsizetype start = at + leadingBlanks(all.sliced(at));
    if (start >= all.size() || (all[start] != u'`' && all[start] != u'~'))
        return false;
    qsizetype breakLength = 0;
    const qsizetype lineEnd = lineEndFrom(all, start, &breakLength, true);
    QChar fence;
    return fenceOf(all.sliced(start, lineEnd - start), &fence) > 0;
}

// The text a pass builds piece by piece. A replacement that takes out line
// ends joins lines, and a backtick that paired with nothing on its line
// could pair with one on the line it joins (the code would move on the next
// clean-up): the replacement then starts a line of its own when the text
// before it on its line holds such a backtick, and ends its line when its
// own last line does.
class JoinedText {
public:
    void copy(QStringView piece)
    {
        m_text += piece;
        note(piece);
    }
    // The element `all[from, to)` replaced.
    void replace(QStringView all, qsizetype from, qsizetype to, QString replacement)
    {
        const QStringView taken = all.sliced(from, to - from);
        // What follows on the element's line must not become a fence by
        // coming to the start of a line ("<u>\n</u>```"): the code of the
        // text would change on the next clean-up. Such an element stays as
        // written. (The element itself is no blank line, so its line was no
        // fence.)
        const qsizetype lf = replacement.lastIndexOf(u'\n');
        const bool blankBefore = lf >= 0 ? isBlankLine(QStringView(replacement).sliced(lf + 1))
                                         : m_lineBlank && isBlankLine(replacement);
        if (blankBefore && fenceFollows(all, to)) {
            copy(taken);
            return;
        }
        // Nor may a backtick (or code) come to stand beside another one
        // ("``<u>`c`</u>" gives "```c`"): the runs would pair otherwise on
        // the next clean-up.
        auto isTick = [](QChar c) { return c == u'`' || c == kCodeStart || c == kCodeEnd; };
        if (!replacement.isEmpty()
            && ((isTick(replacement.front()) && !m_text.isEmpty() && isTick(m_text.back()))
                || (isTick(replacement.back()) && to < all.size() && isTick(all[to])))) {
            copy(taken);
            return;
        }
        if (taken.count(u'\n') > replacement.count(u'\n')) {
            if (m_backtick)
                replacement.prepend(u'\n');
            const qsizetype lastLine = replacement.lastIndexOf(u'\n') + 1;
            if (QStringView(replacement).sliced(lastLine).contains(u'`')) {
                // What follows then starts a line: not as a fence either.
                if (fenceFollows(all, to)) {
                    copy(taken);
                    return;
                }
                replacement.append(u'\n');
            }
        }
        m_text += replacement;
        note(replacement);
    }
    QString &text() { return m_text; }

private:
    void note(QStringView piece)
    {
        const qsizetype lf = piece.lastIndexOf(u'\n');
        // Code counts too: the line breaks do not take a span of three or
        // more backticks for code, and a backtick inside it can pair.
        auto ticks = [](QStringView s) { return s.contains(u'`') || s.contains(QChar(kCodeStart)); };
        m_backtick = lf >= 0 ? ticks(piece.sliced(lf + 1)) : m_backtick || ticks(piece);
        m_lineBlank = lf >= 0 ? isBlankLine(piece.sliced(lf + 1)) : m_lineBlank && isBlankLine(piece);
    }
    QString m_text;
    bool m_backtick = false; // on the last line
    bool m_lineBlank = true; // the last line so far
};

// Every element "<prefix…>content</close>" with the nearest close after its
// open tag (the open tag ending at the first ">"), left to right, as
// `<prefix[^>]*>([\s\S]*?)close` finds them. `accept` sees the open tag's
// attributes; `make` gets them and the content and gives the replacement.
template <typename Accept, typename Make>
QString replaceElements(const QString &text, QLatin1StringView prefix, QLatin1StringView close, bool caseless,
                        Accept accept, Make make)
{
    const QStringView all(text);
    JoinedText out;
    qsizetype copied = 0;
    qsizetype gt = -2, closeAt = -2;
    qsizetype at = 0;
    while (true) {
        const qsizetype o = find(all, prefix, at, caseless);
        if (o < 0)
            break;
        // An escaped "\<" opens no element.
        if (o > 0 && all[o - 1] == u'\\') {
            at = o + 1;
            continue;
        }
        const qsizetype attributesStart = o + prefix.size();
        if (gt == -2 || (gt >= 0 && gt < attributesStart))
            gt = all.indexOf(u'>', attributesStart);
        if (gt < 0)
            break;
        const QStringView attributes = all.sliced(attributesStart, gt - attributesStart);
        // Code passes through as written: a tag that holds some is no tag.
        // Nor is one that holds a backtick: taking it out could change which
        // backticks pair up on the next clean-up.
        if (attributes.contains(QChar(kCodeStart)) || attributes.contains(u'`') || !accept(attributes)) {
            at = o + 1;
            continue;
        }
        if (closeAt == -2 || (closeAt >= 0 && closeAt < gt + 1))
            closeAt = find(all, close, gt + 1, caseless);
        if (closeAt < 0)
            break;
        out.copy(all.sliced(copied, o - copied));
        copied = at = closeAt + close.size();
        out.replace(all, o, copied, make(attributes, all.sliced(gt + 1, closeAt - gt - 1)));
    }
    if (copied == 0)
        return text;
    out.copy(all.sliced(copied));
    return out.text();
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

namespace {

// "<s/>", "<s class='x' />": gone.
QString withoutSelfClosingStrikes(const QString &text)
{
    const QStringView all(text);
    Forward gts(text, u">");
    JoinedText out;
    qsizetype copied = 0;
    for (qsizetype o = markup::indexOfAsciiCaseless(all, QLatin1StringView("<s"), 0); o >= 0;
         o = markup::indexOfAsciiCaseless(all, QLatin1StringView("<s"), o + 1)) {
        if ((o + 2 < all.size() && isWordCharacter(all[o + 2])) || (o > 0 && all[o - 1] == u'\\'))
            continue;
        const qsizetype gt = gts.from(o + 2);
        if (gt < 0)
            break;
        const QStringView tag = all.sliced(o + 2, gt - o - 2);
        qsizetype e = tag.size();
        while (e > 0 && isSpace(tag[e - 1]))
            --e;
        if (e == 0 || tag[e - 1] != u'/' || tag.contains(u'`'))
            continue;
        out.copy(all.sliced(copied, o - copied));
        out.replace(all, o, gt + 1, QString());
        copied = gt + 1;
        o = gt;
    }
    if (copied == 0)
        return text;
    out.copy(all.sliced(copied));
    return out.text();
}

// Every "<s…>" left (not escaped, its name ending at "s") and then every
// "</s>": "~~".
QString remainingStrikeTags(const QString &input)
{
    QString text = input;
    for (const bool closing : {false, true}) {
        const QStringView all(text);
        const QLatin1StringView name = closing ? QLatin1StringView("</s>") : QLatin1StringView("<s");
        Forward gts(text, u">");
        JoinedText out;
        qsizetype copied = 0;
        for (qsizetype o = markup::indexOfAsciiCaseless(all, name, 0); o >= 0;
             o = markup::indexOfAsciiCaseless(all, name, o + 1)) {
            if (o < copied || (o > 0 && all[o - 1] == u'\\'))
                continue;
            qsizetype end = o + name.size();
            if (!closing) {
                if (end < all.size() && isWordCharacter(all[end]))
                    continue;
                const qsizetype gt = gts.from(end);
                if (gt < 0)
                    break;
                // Code, or a backtick, inside stays as written (see
                // replaceElements).
                const QStringView attributes = all.sliced(end, gt - end);
                if (attributes.contains(QChar(kCodeStart)) || attributes.contains(u'`'))
                    continue;
                end = gt + 1;
            }
            out.copy(all.sliced(copied, o - copied));
            out.replace(all, o, end, QStringLiteral("~~"));
            copied = end;
            o = end - 1;
        }
        if (copied > 0) {
            out.copy(all.sliced(copied));
            text = std::move(out.text());
        }
    }
    return text;
}

} // namespace

QString strikeTags(const QString &input)
{
    QString text = input;
    for (int round = 0; round < 10; ++round) {
        text = withoutSelfClosingStrikes(text);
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
        t = remainingStrikeTags(t);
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
    JoinedText out;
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
        out.copy(all.sliced(copied, o - copied));
        out.replace(all, o, closeAt + 13,
                    title.isEmpty() && docId.isEmpty()
                        ? number
                        : u'[' + number + QStringLiteral("](citation://") + encodeComponent(docId)
                            + QStringLiteral("?title=") + encodeComponent(title) + u')');
        copied = closeAt + 13;
        o = copied - 1;
    }
    if (copied == 0)
        return text;
    out.copy(all.sliced(copied));
    return out.text();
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

namespace kestrum::canvas::canvas_passes {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isLineTerminator(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029);
}

bool startsWithCaseless(QStringView text, qsizetype at, QLatin1StringView word)
{
    return at >= 0 && at + word.size() <= text.size()
        && text.sliced(at, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

// The first position at or after `at` where `test` holds, remembered while
// positions rise.
template <typename Test>
class ForwardWhere {
public:
    ForwardWhere(QStringView text, Test test) : m_text(text), m_test(test) {}
    qsizetype from(qsizetype at)
    {
        if (m_found == -2 || (m_found >= 0 && m_found < at)) {
            m_found = -1;
            for (qsizetype i = std::max(at, m_scanned); i < m_text.size(); ++i) {
                if (m_test(i)) {
                    m_found = i;
                    break;
                }
            }
            m_scanned = m_found < 0 ? m_text.size() : m_found;
        }
        return m_found;
    }

private:
    QStringView m_text;
    Test m_test;
    qsizetype m_found = -2;
    qsizetype m_scanned = 0;
};

// "**<u>x</u>**" and its kin: `open` + "<u>" up to the first "</u>" +
// `close` on the same line, the markers around one element. (Read as
// `open<u>(.*?)</u>close`, the match would reach over other elements to a
// later closing tag with markers after it, and each round of the clean-up
// would move one more pair along a line of them.)
template <typename OpenOk, typename CloseOk>
QString moveInsideUnderline(const QString &text, QLatin1StringView marks, OpenOk openOk, CloseOk closeOk)
{
    const QStringView all(text);
    const QString openNeedle = QString(marks) + QStringLiteral("<u>");
    const QString closeNeedle = QStringLiteral("</u>") + QString(marks);
    Forward closes(text, u"</u>");
    ForwardWhere breaks(all, [&](qsizetype i) { return isLineTerminator(all[i]); });
    QString out;
    qsizetype copied = 0;
    for (qsizetype o = indexOfText(all, openNeedle); o >= 0; o = indexOfText(all, openNeedle, o + 1)) {
        if (!openOk(all, o))
            continue;
        const qsizetype inner = o + openNeedle.size();
        const qsizetype c = closes.from(inner);
        if (c < 0)
            break;
        if (!all.sliced(c).startsWith(closeNeedle) || !closeOk(all, c + closeNeedle.size()))
            continue;
        const qsizetype lf = breaks.from(inner);
        if (lf >= 0 && lf < c)
            continue;
        // More markers right before and after move in at the same time
        // ("****<u>x</u>****" gives "<u>****x****</u>"), as round after round
        // of the clean-up would move them: a long run would need more
        // rounds than the clean-up takes.
        const qsizetype m = marks.size();
        qsizetype more = 0;
        const qsizetype after = c + closeNeedle.size();
        while (o - (more + 1) * m >= copied && all.sliced(o - (more + 1) * m, m) == marks
               && after + (more + 1) * m <= all.size() && all.sliced(after + more * m, m) == marks)
            ++more;
        if (more > 0 && !closeOk(all, after + more * m))
            more = 0;
        const QString moved = QString(marks).repeated(more + 1);
        out += all.sliced(copied, o - more * m - copied);
        out += QStringLiteral("<u>") + moved + all.sliced(inner, c - inner).toString() + moved + QStringLiteral("</u>");
        copied = after + more * m;
        o = copied - 1;
    }
    if (copied == 0)
        return text;
    out += all.sliced(copied);
    return out;
}

} // namespace

namespace {
QString underlineOnce(const QString &input);
} // namespace

QString underline(const QString &input)
{
    // Taking out joints and wrapping lines can leave new elements to read
    // ("</u><u><u" over two lines): read again until the text settles, at
    // most ten times.
    QString text = input;
    for (int round = 0; round < 10; ++round) {
        QString again = underlineOnce(text);
        if (again == text)
            break;
        text = std::move(again);
    }
    return text;
}

namespace {

QString underlineOnce(const QString &input)
{
    // "++x++" on one line; a longer run of pluses is no marker.
    QString text;
    const QStringView all(input);
    qsizetype copied = 0;
    for (qsizetype i = indexOfText(all, u"++"); i >= 0 && i < all.size(); i = indexOfText(all, u"++", i)) {
        if (i > 0 && all[i - 1] == u'+') {
            i += 1;
            continue;
        }
        qsizetype j = i + 2;
        while (j < all.size() && all[j] != u'+' && all[j] != u'\n')
            ++j;
        if (j > i + 2 && j + 1 < all.size() && all[j] == u'+' && all[j + 1] == u'+'
            && (j + 2 >= all.size() || all[j + 2] != u'+')) {
            if (copied == 0)
                text.reserve(input.size() + 16);
            text += all.sliced(copied, i - copied);
            text += QLatin1StringView("<u>");
            text += all.sliced(i + 2, j - i - 2);
            text += QLatin1StringView("</u>");
            copied = i = j + 2;
            continue;
        }
        i += 1;
    }
    if (copied == 0)
        text = input;
    else
        text += all.sliced(copied);
    // Underline elements: one per line.
    text = replaceElements(text, QLatin1StringView("<u"), QLatin1StringView("</u>"), true, nameEnds,
                           [](QStringView, QStringView content) {
                               if (!content.contains(u'\n'))
                                   return QStringLiteral("<u>") + content.toString() + QStringLiteral("</u>");
                               return wrapLines(content, QStringLiteral("<u>"), QStringLiteral("</u>"));
                           });
    auto any = [](QStringView, qsizetype) { return true; };
    text = moveInsideUnderline(text, QLatin1StringView("**"), any, any);
    // A single star moves in only where it can do nothing but open (at the
    // start or after a blank) and its partner nothing but close: one that
    // ends italic before the tag ("a*b*<u>") pairs with no star after it.
    text = moveInsideUnderline(
        text, QLatin1StringView("*"), [](QStringView all, qsizetype o) { return o == 0 || isSpace(all[o - 1]); },
        [](QStringView all, qsizetype after) { return after >= all.size() || isSpace(all[after]); });
    text = moveInsideUnderline(text, QLatin1StringView("***"), any, any);
    // Neighbouring underlined runs join.
    static const QString joint = QStringLiteral("</u><u>");
    if (!text.contains(joint))
        return text;
    // A joint is taken out as soon as its last character arrives, so that
    // one formed by taking out another goes too ("</u><</u><u>u>").
    QString out;
    out.reserve(text.size());
    // Where the first character other than a blank stands on the line being
    // written, -1 while the line is blank so far: a line of joints is then
    // read once, not back to its start at each joint.
    qsizetype firstNonBlank = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        out += c;
        if (c == u'\n' || c == u'\r')
            firstNonBlank = -1;
        else if (firstNonBlank < 0 && !isSpace(c))
            firstNonBlank = out.size() - 1;
        // An escaped "\</u>" is text, no joint: taking it out would also
        // bring the backslash to what follows ("\</u><u>n" gives "\n").
        const bool escaped = out.size() > joint.size() && out[out.size() - joint.size() - 1] == u'\\';
        if (c != u'>' || !out.endsWith(joint) || escaped)
            continue;
        // Nor does a joint go that would bring a fence to the start of its
        // line ("</u><u>```"): the code of the text would change on the
        // next clean-up, and so on along such lines, a round each.
        const qsizetype jointStart = out.size() - joint.size();
        const bool blankBefore = firstNonBlank >= jointStart;
        if (blankBefore && fenceFollows(text, i + 1))
            continue;
        out.chop(joint.size());
        if (firstNonBlank >= out.size())
            firstNonBlank = -1;
    }
    return out;
}

} // namespace

QString contentWrapper(const QString &text)
{
    return replaceElements(text, QLatin1StringView("<varnContent"), QLatin1StringView("</varnContent>"), false,
                           [](QStringView attributes) { return attributes.isEmpty(); },
                           [](QStringView, QStringView content) {
                               QString inner = content.toString();
                               inner.replace(QStringLiteral("<varnParagraph>"),
                                             QStringLiteral("<div data-varn=\"varn-paragraph\">"));
                               inner.replace(QStringLiteral("</varnParagraph>"), QStringLiteral("</div>"));
                               return QStringLiteral("<varnContent>") + inner + QStringLiteral("</varnContent>");
                           });
}

bool linkSchemeRefused(QStringView href)
{
    if (startsWithCaseless(href, 0, QLatin1StringView("http://"))
        || startsWithCaseless(href, 0, QLatin1StringView("https://"))
        || startsWithCaseless(href, 0, QLatin1StringView("mailto:")))
        return false;
    // Any other scheme ("javascript:", "file:") is refused; "host:8080" is
    // a port, not a scheme.
    qsizetype i = 0;
    if (i < href.size() && isAsciiLetter(href[i])) {
        while (i < href.size()
               && (isAsciiLetter(href[i]) || isAsciiDigit(href[i]) || href[i] == u'+' || href[i] == u'-'
                   || href[i] == u'.'))
            ++i;
        if (i < href.size() && href[i] == u':') {
            qsizetype j = i + 1;
            while (j < href.size() && isAsciiDigit(href[j]))
                ++j;
            const bool port = j > i + 1 && (j == href.size() || href[j] == u'/');
            return !port;
        }
    }
    return false;
}

QString linkAddress(const QString &href)
{
    if (href.isEmpty())
        return href;
    if (startsWithCaseless(href, 0, QLatin1StringView("http://"))
        || startsWithCaseless(href, 0, QLatin1StringView("https://")) || href.startsWith(u"//")
        || startsWithCaseless(href, 0, QLatin1StringView("mailto:")))
        return href;
    if (linkSchemeRefused(href))
        return QString();
    return QStringLiteral("https://") + href;
}

QString anchors(const QString &input)
{
    QString text = input;
    for (const QChar quote : {QChar(u'"'), QChar(u'\'')}) {
        const QStringView all(text);
        Forward gts(text, u">"), quotes(text, QStringView(&quote, 1));
        ForwardWhere closesCaseless(all, [&](qsizetype i) { return startsWithCaseless(all, i, QLatin1StringView("</a>")); });
        // `\bhref\s*=\s*"`
        ForwardWhere hrefs(all, [&](qsizetype h) {
            if (!startsWithCaseless(all, h, QLatin1StringView("href")) || (h > 0 && isWordCharacter(all[h - 1])))
                return false;
            qsizetype i = h + 4;
            while (i < all.size() && isSpace(all[i]))
                ++i;
            if (i >= all.size() || all[i] != u'=')
                return false;
            ++i;
            while (i < all.size() && isSpace(all[i]))
                ++i;
            return i < all.size() && all[i] == quote;
        });
        JoinedText out;
        qsizetype copied = 0;
        for (qsizetype o = markup::indexOfAsciiCaseless(all, QLatin1StringView("<a"), 0); o >= 0;
             o = markup::indexOfAsciiCaseless(all, QLatin1StringView("<a"), o + 1)) {
            if (o < copied || (o > 0 && all[o - 1] == u'\\'))
                continue;
            const qsizetype attributesStart = o + 2;
            if (attributesStart < all.size() && isWordCharacter(all[attributesStart]))
                continue;
            const qsizetype gt = gts.from(attributesStart);
            if (gt < 0)
                break;
            // The tag's first "href" with a quoted value (found once for
            // the whole text, so tags without one cost no re-scan).
            const qsizetype h = hrefs.from(attributesStart);
            if (h < 0 || h >= gt)
                continue;
            qsizetype valueStart = h + 4;
            while (all[valueStart] != quote)
                ++valueStart;
            ++valueStart;
            const qsizetype valueEnd = quotes.from(valueStart);
            if (valueEnd < 0)
                break;
            const qsizetype tagEnd = gts.from(valueEnd + 1);
            if (tagEnd < 0)
                break;
            const qsizetype c = closesCaseless.from(tagEnd + 1);
            if (c < 0)
                break;
            const QString href = linkAddress(all.sliced(valueStart, valueEnd - valueStart).toString());
            const QString label = trimmedView(all.sliced(tagEnd + 1, c - tagEnd - 1)).toString();
            out.copy(all.sliced(copied, o - copied));
            out.replace(all, o, c + 4, href.isEmpty() ? label : u'[' + label + QStringLiteral("](") + href + u')');
            copied = c + 4;
            o = copied - 1;
        }
        if (copied > 0) {
            out.copy(all.sliced(copied));
            text = std::move(out.text());
        }
    }
    return text;
}

namespace {

// Control characters, backslashes and backticks end an address too: a link
// to them would not read back as a link (or would open a code span). So does
// code, taken out of the text by now: its backticks would be in the link.
// A bar ends an address too: in a table row it ends the cell, and a link
// over it would be cut in two ("|http://|").
bool isAddressCharacter(QChar c)
{
    return !(isSpace(c) || c == u'<' || c == u'>' || c == u'[' || c == u']' || c == u'"' || c == u'(' || c == u')'
             || c.unicode() < 0x20 || c.unicode() == 0x7F || c == u'\\' || c == u'`' || c == kCodeStart || c == u'|');
}

// The endings of the domain names that become links.
const QLatin1StringView kEndings[] = {
    QLatin1StringView("com"),  QLatin1StringView("io"),     QLatin1StringView("net"),
    QLatin1StringView("org"),  QLatin1StringView("co"),     QLatin1StringView("app"),
    QLatin1StringView("dev"),  QLatin1StringView("ai"),     QLatin1StringView("edu"),
    QLatin1StringView("gov"),  QLatin1StringView("info"),   QLatin1StringView("biz"),
    QLatin1StringView("me"),   QLatin1StringView("tech"),   QLatin1StringView("gg"),
    QLatin1StringView("tv"),   QLatin1StringView("xyz"),    QLatin1StringView("site"),
    QLatin1StringView("online"), QLatin1StringView("studio"), QLatin1StringView("agency")};

// "\b([A-Za-z][\w-]*\.(?:com|…))(?:/[\w.?#/%-]*)?\b" on a piece that holds
// no link, each match "[g0](https://g0)".
QString linkDomains(QStringView piece)
{
    auto word = [&](qsizetype i) { return i >= 0 && i < piece.size() && isWordCharacter(piece[i]); };
    auto boundary = [&](qsizetype i) { return word(i - 1) != word(i); };
    auto isPathCharacter = [](QChar c) {
        return isWordCharacter(c) || c == u'.' || c == u'?' || c == u'#' || c == u'/' || c == u'%' || c == u'-';
    };
    QString out;
    qsizetype copied = 0;
    qsizetype i = 0;
    while (i < piece.size()) {
        if (!(isWordCharacter(piece[i]) || piece[i] == u'-')) {
            ++i;
            continue;
        }
        // A run of [\w-]: every start in it ends where the run does.
        qsizetype runEnd = i;
        while (runEnd < piece.size() && (isWordCharacter(piece[runEnd]) || piece[runEnd] == u'-'))
            ++runEnd;
        qsizetype start = -1;
        for (qsizetype s = i; s < runEnd && start < 0; ++s) {
            if (isAsciiLetter(piece[s]) && boundary(s))
                start = s;
        }
        qsizetype end = -1;
        // After a backslash the link's "[" would be escaped.
        const bool escaped = start > 0 && piece[start - 1] == u'\\';
        if (start >= 0 && !escaped && runEnd < piece.size() && piece[runEnd] == u'.') {
            for (const QLatin1StringView ending : kEndings) {
                const qsizetype p = runEnd + 1 + ending.size();
                if (!startsWithCaseless(piece, runEnd + 1, ending))
                    continue;
                if (p < piece.size() && piece[p] == u'/') {
                    qsizetype pathEnd = p + 1;
                    while (pathEnd < piece.size() && isPathCharacter(piece[pathEnd]))
                        ++pathEnd;
                    for (qsizetype e = pathEnd; e > p && end < 0; --e) {
                        if (boundary(e))
                            end = e;
                    }
                }
                if (end < 0 && boundary(p))
                    end = p;
                if (end >= 0)
                    break;
            }
        }
        if (end < 0) {
            i = runEnd;
            continue;
        }
        const QStringView found = piece.sliced(start, end - start);
        out += piece.sliced(copied, start - copied);
        out += u'[' + found.toString() + QStringLiteral("](https://") + found.toString() + u')';
        copied = i = end;
    }
    if (copied == 0)
        return piece.toString();
    out += piece.sliced(copied);
    return out;
}

// Bare web addresses become links to themselves, then domain names outside
// them links to "https://" and the name.
QString linkAddresses(QStringView piece)
{
    QString out;
    qsizetype copied = 0;
    for (qsizetype o = markup::indexOfAsciiCaseless(piece, QLatin1StringView("http"), 0); o >= 0;
         o = markup::indexOfAsciiCaseless(piece, QLatin1StringView("http"), o + 1)) {
        if (o < copied || (o > 0 && piece[o - 1] == u'\\'))
            continue;
        // An address right after "<" and a name ("<uhttp://x") stays as it
        // is: the link's "[" would end the name, and the next clean-up would
        // read a tag there.
        qsizetype name = o;
        while (name > 0 && isAsciiLetter(piece[name - 1]))
            --name;
        if (name < o && name > 0 && piece[name - 1] == u'<')
            continue;
        qsizetype i = o + 4;
        if (i < piece.size() && (piece[i] == u's' || piece[i] == u'S'))
            ++i;
        if (!piece.sliced(i).startsWith(u"://"))
            continue;
        i += 3;
        const qsizetype body = i;
        // "++" would read as underline on the next load; "**" is a bold
        // marker, one that tidying the blanks inside bold in a table cell
        // may put right after an address ("**http:// **" gives
        // "**http://**"), so the address ends there whether or not a blank
        // stood before it.
        // "~~" closes a strike the address stands in, as the writer puts
        // it around a struck address ("~~http://~~").
        auto doubled = [&](qsizetype at, QChar c) { return piece[at] == c && at + 1 < piece.size() && piece[at + 1] == c; };
        // "{{" begins a colour tag ("{{color:#E53935}}https://x.org{{/color}}").
        while (i < piece.size() && isAddressCharacter(piece[i]) && !doubled(i, u'+') && !doubled(i, u'*')
               && !doubled(i, u'~') && !doubled(i, u'{'))
            ++i;
        // Closing bold or italic markers after an address are the text's,
        // not the address's ("**https://x.org**").
        while (i > body && QStringView(u".,;:!?*").contains(piece[i - 1]))
            --i;
        if (i == body)
            continue;
        const QStringView address = piece.sliced(o, i - o);
        out += linkDomains(piece.sliced(copied, o - copied));
        out += u'[' + address.toString() + QStringLiteral("](") + address.toString() + u')';
        copied = i;
        o = i - 1;
    }
    out += linkDomains(piece.sliced(copied));
    return out;
}

} // namespace

bool linkedByAddress(QStringView text, qsizetype at)
{
    if (text[at] == u':') {
        if (!text.sliced(at).startsWith(u"://"))
            return false;
        const qsizetype s = at >= 5 && (text[at - 1] == u's' || text[at - 1] == u'S') ? at - 5 : at - 4;
        return s >= 0 && startsWithCaseless(text, s, QLatin1StringView("http"));
    }
    if (text[at] != u'.' || at == 0 || !(isWordCharacter(text[at - 1]) || text[at - 1] == u'-'))
        return false;
    for (const QLatin1StringView ending : kEndings) {
        const qsizetype p = at + 1 + ending.size();
        // Writing escapes "_", which ends the name then.
        if (startsWithCaseless(text, at + 1, ending)
            && (p >= text.size() || !(isWordCharacter(text[p]) && text[p] != u'_')))
            return true;
    }
    return false;
}

QString webAddresses(const QString &text)
{
    // Markdown links and addresses in angle brackets stay as they are.
    const QStringView all(text);
    // An escaped "\]" in a label does not end it; an escaped backslash
    // before it ("\\]") does not escape it.
    ForwardWhere closeBrackets(all, [&](qsizetype i) { return all[i] == u']' && !escapedAt(all, i); });
    Forward closeParens(text, u")"), gts(text, u">");
    QString out;
    qsizetype copied = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
        qsizetype end = -1;
        if (all[i] == u'[' && !escapedAt(all, i)) {
            const qsizetype b = closeBrackets.from(i + 1);
            if (b >= 0 && b + 1 < all.size() && all[b + 1] == u'(') {
                const qsizetype p = closeParens.from(b + 2);
                // A target with a blank in it is no link ("[a](b c)"),
                // unless what follows the blank is a title.
                const QStringView target = p >= 0 ? all.sliced(b + 2, p - b - 2) : QStringView();
                qsizetype blank = 0;
                while (blank < target.size() && !isSpace(target[blank]))
                    ++blank;
                const QStringView title = trimmedView(target.sliced(blank));
                const bool link = title.isEmpty() || target.startsWith(u'<') || title.front() == u'"'
                    || title.front() == u'\'' || title.front() == u'(';
                if (p >= 0 && link)
                    end = p + 1;
            }
        } else if (all[i] == u'<' && (all.sliced(i).startsWith(u"<http://") || all.sliced(i).startsWith(u"<https://"))) {
            const qsizetype body = i + (all[i + 5] == u's' ? 9 : 8);
            const qsizetype g = gts.from(body);
            if (g > body)
                end = g + 1;
        }
        if (end < 0)
            continue;
        out += linkAddresses(all.sliced(copied, i - copied));
        out += all.sliced(i, end - i);
        copied = end;
        i = end - 1;
    }
    out += linkAddresses(all.sliced(copied));
    return out;
}

namespace {

// The items of a list's content, "<li…>x</li>" each, in order.
QStringList listItems(const QString &content)
{
    QStringList items;
    replaceElements(content, QLatin1StringView("<li"), QLatin1StringView("</li>"), false,
                    [](QStringView) { return true; },
                    [&](QStringView, QStringView item) {
                        items.append(item.toString());
                        return QString();
                    });
    return items;
}

QString convertListItemContent(const QString &content, const QString &indent);

// Every "<ul…>…</ul>" and then every "<ol…>…</ol>" in `text`, each as the
// item lines `line` makes of them.
template <typename Lines>
QString replaceLists(const QString &text, Lines lines)
{
    QString t = replaceElements(text, QLatin1StringView("<ul"), QLatin1StringView("</ul>"), false,
                                [](QStringView) { return true; },
                                [&](QStringView, QStringView content) { return lines(listItems(content.toString()), false); });
    return replaceElements(t, QLatin1StringView("<ol"), QLatin1StringView("</ol>"), false,
                           [](QStringView) { return true; },
                           [&](QStringView, QStringView content) { return lines(listItems(content.toString()), true); });
}

QString convertListItemContent(const QString &content, const QString &indent)
{
    const QString inner = indent + QStringLiteral("  ");
    return replaceLists(content, [&](const QStringList &items, bool ordered) {
        QStringList out;
        for (qsizetype n = 0; n < items.size(); ++n) {
            out.append(inner + (ordered ? QString::number(n + 1) + QStringLiteral(". ") : QStringLiteral("- "))
                       + convertListItemContent(trimmedView(items[n]).toString(), inner));
        }
        return out.join(u'\n');
    });
}

} // namespace

QString htmlLists(const QString &input)
{
    QString text = input;
    // Each round takes out at least one list; nested lists need a round a
    // level, and a text can only nest so many.
    for (int round = 0; round < 10; ++round) {
        const QString t = replaceLists(text, [](const QStringList &items, bool ordered) {
            if (items.isEmpty())
                return QString();
            QStringList out;
            for (qsizetype n = 0; n < items.size(); ++n) {
                out.append((ordered ? QString::number(n + 1) + QStringLiteral(". ") : QStringLiteral("- "))
                           + convertListItemContent(trimmedView(items[n]).toString(), QString()));
            }
            return QStringLiteral("\n\n") + out.join(u'\n') + QStringLiteral("\n\n");
        });
        if (t == text)
            break;
        text = t;
    }
    return text;
}

QString fileTrees(const QString &text)
{
    if (text.contains(u"```"))
        return text;
    // The drawing characters are all box-drawing ones (U+2500 to U+257F).
    static const QString drawing = QStringLiteral("├└│─┬┼┤┴");
    auto isDrawing = [](QChar c) { return c.unicode() >= 0x2500 && c.unicode() <= 0x257F && drawing.contains(c); };
    auto isTreeLine = [&](QStringView line) { return std::any_of(line.begin(), line.end(), isDrawing); };
    // Without a tree line the text stays as it is.
    if (!isTreeLine(text))
        return text;
    auto isPathLine = [](QStringView line) {
        const QStringView t = trimmedView(line);
        if (t.isEmpty())
            return false;
        for (const QChar c : t) {
            if (!(isWordCharacter(c) || c == u'.' || c == u'/' || c == u'\\' || c == u'-'))
                return false;
        }
        return true;
    };
    const QStringList lines = text.split(u'\n');
    QStringList out;
    out.reserve(lines.size() + 2);
    QStringList run;
    bool open = false;
    auto close = [&] {
        out.append(QStringLiteral("```"));
        out.append(run);
        out.append(QStringLiteral("```"));
        run.clear();
        open = false;
    };
    for (const QString &line : lines) {
        if (isTreeLine(line) || (open && (isPathLine(line) || isBlankLine(line)))) {
            run.append(line);
            open = true;
            continue;
        }
        if (open)
            close();
        out.append(line);
    }
    if (open)
        close();
    return joinLines(out);
}

namespace {

struct SourceEntry {
    qint64 number = -1; // -1: none
    QString text;
};

QString collapsedSpaces(QStringView text)
{
    QString out;
    out.reserve(text.size());
    bool space = false;
    for (const QChar c : text) {
        if (isSpace(c)) {
            space = true;
            continue;
        }
        if (space && !out.isEmpty())
            out += u' ';
        space = false;
        out += c;
    }
    return out;
}

qint64 numberOf(QStringView digits)
{
    bool ok = false;
    const int n = digits.toInt(&ok);
    return ok ? n : -1;
}

QList<SourceEntry> splitSourceEntries(QStringView rest)
{
    // "[n]" markers, each with the blanks after it.
    struct Marker {
        qsizetype start, end;
        qint64 number;
    };
    QList<Marker> markers;
    for (qsizetype i = rest.indexOf(u'['); i >= 0; i = rest.indexOf(u'[', i + 1)) {
        qsizetype j = i + 1;
        while (j < rest.size() && isAsciiDigit(rest[j]))
            ++j;
        if (j == i + 1 || j >= rest.size() || rest[j] != u']')
            continue;
        qsizetype end = j + 1;
        while (end < rest.size() && (rest[end] == u' ' || rest[end] == u'\t'))
            ++end;
        markers.append({i, end, numberOf(rest.sliced(i + 1, j - i - 1))});
        i = end - 1;
    }
    QList<SourceEntry> entries;
    if (!markers.isEmpty()) {
        for (qsizetype m = 0; m < markers.size(); ++m) {
            const qsizetype to = m + 1 < markers.size() ? markers[m + 1].start : rest.size();
            entries.append({markers[m].number, rest.sliced(markers[m].end, to - markers[m].end).toString()});
        }
        return entries;
    }
    for (const QStringView raw : rest.split(u'\n')) {
        const QStringView line = trimmedView(raw);
        if (line.isEmpty())
            continue;
        // "^(?:(\d+)[.)]|[-*•])[ \t]+"
        qsizetype i = 0;
        qint64 number = -1;
        while (i < line.size() && isAsciiDigit(line[i]))
            ++i;
        bool marker = false;
        if (i > 0 && i < line.size() && (line[i] == u'.' || line[i] == u')')) {
            number = numberOf(line.first(i));
            ++i;
            marker = true;
        } else if (i == 0 && (line[0] == u'-' || line[0] == u'*' || line[0] == QChar(0x2022))) {
            i = 1;
            marker = true;
        }
        qsizetype after = i;
        while (marker && after < line.size() && (line[after] == u' ' || line[after] == u'\t'))
            ++after;
        if (marker && after > i)
            entries.append({number, line.sliced(after).toString()});
        else
            entries.append({-1, line.toString()});
    }
    return entries;
}

QString unescapeSourceMarkdown(QStringView text)
{
    static const QString escapable = QStringLiteral("\\`*_{}[]()#+-.!~|<>");
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size() && escapable.contains(text[i + 1]))
            ++i;
        out += text[i];
    }
    return out;
}

struct Source {
    qint64 number;
    QString title, address;
};

bool parseSourceEntry(const SourceEntry &raw, qint64 position, Source *source)
{
    QString t = collapsedSpaces(raw.text);
    if (t.isEmpty())
        return false;
    // "(https?://\S+)$": the earliest address start in the last word.
    QString address;
    const qsizetype wordStart = t.lastIndexOf(u' ') + 1;
    for (qsizetype o = wordStart; o < t.size(); ++o) {
        qsizetype i = o;
        if (!startsWithCaseless(t, i, QLatin1StringView("http")))
            continue;
        i += 4;
        if (i < t.size() && (t[i] == u's' || t[i] == u'S'))
            ++i;
        if (!QStringView(t).sliced(i).startsWith(u"://") || i + 3 >= t.size())
            continue;
        address = unescapeSourceMarkdown(QStringView(t).sliced(o));
        while (!address.isEmpty() && QStringView(u".,;:").contains(address.back()))
            address.chop(1);
        t.truncate(o);
        break;
    }
    // "\s*[-–—:]\s*$"
    qsizetype end = t.size();
    while (end > 0 && isSpace(t[end - 1]))
        --end;
    if (end > 0 && QStringView(u"-\u2013\u2014:").contains(t[end - 1])) {
        --end;
        while (end > 0 && isSpace(t[end - 1]))
            --end;
        t.truncate(end);
    }
    QString title = markup::trimmed(t);
    if (title.isEmpty() && address.isEmpty())
        return false;
    title.replace(u'[', QStringLiteral("\\[")).replace(u']', QStringLiteral("\\]"));
    *source = {raw.number >= 0 ? raw.number : position, title, address};
    return true;
}

QString renderSource(const Source &source)
{
    const QString label = source.title.isEmpty() ? source.address : source.title;
    if (source.address.isEmpty())
        return label;
    bool angle = false;
    for (const QChar c : source.address)
        angle = angle || c == u'(' || c == u')' || isSpace(c);
    return u'[' + label + QStringLiteral("](") + (angle ? u'<' + source.address + u'>' : source.address) + u')';
}

qsizetype blanksFrom(QStringView text, qsizetype i)
{
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    return i;
}

} // namespace

SourcesHeading sourcesHeadingAt(QStringView text, qsizetype from)
{
    // "[ \t]*(?:#{1,6}[ \t]*)?\*{0,2}[ \t]*(Sources?)[ \t]*\*{0,2}[ \t]*:" (ci)
    auto stars = [&](qsizetype i) { // at most two; a third fails
        const qsizetype n = runOf(text, i, u'*');
        return n > 2 ? qsizetype(-1) : i + n;
    };
    SourcesHeading heading;
    qsizetype i = blanksFrom(text, from);
    const qsizetype hashes = runOf(text, i, u'#');
    if (hashes > 6)
        return heading;
    if (hashes > 0)
        i = blanksFrom(text, i + hashes);
    if ((i = stars(i)) < 0)
        return heading;
    i = blanksFrom(text, i);
    if (!startsWithCaseless(text, i, QLatin1StringView("source")))
        return heading;
    const qsizetype word = i;
    i += 6;
    if (i < text.size() && (text[i] == u's' || text[i] == u'S'))
        ++i;
    const qsizetype wordEnd = i;
    if ((i = stars(blanksFrom(text, i))) < 0)
        return heading;
    i = blanksFrom(text, i);
    if (i >= text.size() || text[i] != u':')
        return heading;
    return {word, wordEnd, i};
}

QString sources(const QString &input)
{
    // No "source" anywhere, no sources block (the common case, found
    // without taking the code out first).
    if (input.isEmpty() || markup::indexOfAsciiCaseless(input, QLatin1StringView("source"), 0) < 0)
        return input;
    // Code is no sources block.
    const ProtectedText code = ProtectedText::of(input);
    const QStringView text(code.text);
    // "\n+" and the heading, whose colon the rest follows after blanks and
    // up to two stars.
    qsizetype headStart = -1, restStart = 0;
    SourcesHeading heading;
    for (qsizetype lf = text.indexOf(u'\n'); lf >= 0 && headStart < 0; lf = text.indexOf(u'\n', lf + 1)) {
        const qsizetype runStart = lf;
        while (lf + 1 < text.size() && text[lf + 1] == u'\n')
            ++lf;
        heading = sourcesHeadingAt(text, lf + 1);
        if (heading.colon < 0)
            continue;
        qsizetype i = blanksFrom(text, heading.colon + 1);
        i = std::min(i + 2, i + runOf(text, i, u'*'));
        headStart = runStart;
        restStart = blanksFrom(text, i);
    }
    if (headStart < 0)
        return input;
    const QStringView rest = text.sliced(restStart);
    if (trimmedView(rest).isEmpty() || rest.contains(kCodeStart))
        return input;
    QList<Source> entries;
    const QList<SourceEntry> raw = splitSourceEntries(rest);
    for (qsizetype i = 0; i < raw.size(); ++i) {
        Source source;
        if (parseSourceEntry(raw[i], i + 1, &source))
            entries.append(source);
    }
    if (entries.isEmpty())
        return input;
    const qint64 start = entries.first().number >= 2 ? entries.first().number : 1;
    QStringList lines;
    for (qsizetype j = 0; j < entries.size(); ++j)
        lines.append(QString::number(start + j) + QStringLiteral(". ") + renderSource(entries[j]));
    qsizetype headEnd = headStart;
    while (headEnd > 0 && isSpace(text[headEnd - 1]))
        --headEnd;
    const QString head = code.restored(text.first(headEnd).toString());
    return head + QStringLiteral("\n\n**") + text.sliced(heading.word, heading.wordEnd - heading.word).toString() + QStringLiteral("**\n\n")
        + lines.join(u'\n') + u'\n';
}

namespace {

// The opening tags of the elements the passes rewrite (underline aside, which
// reading takes as it stands) escaped, so that no later clean-up rewrites
// them: reading shows such a tag as text either way. Their names as the
// passes find them: "<ul…", "<li…", "<div…" and the like whatever follows,
// "<a" and "<s" where the name ends. Code stays as written.
QString inertElements(const QString &input)
{
    static const QLatin1StringView prefixes[] = {
        QLatin1StringView("strong"), QLatin1StringView("div"), QLatin1StringView("em"), QLatin1StringView("ul"),
        QLatin1StringView("ol"),     QLatin1StringView("li"),  QLatin1StringView("varn"), QLatin1StringView("h1"),
        QLatin1StringView("h2"),     QLatin1StringView("h3"),  QLatin1StringView("h4"), QLatin1StringView("h5"),
        QLatin1StringView("h6")};
    const ProtectedText code = ProtectedText::of(input);
    const QStringView all(code.text);
    QString out;
    qsizetype copied = 0;
    for (qsizetype o = all.indexOf(u'<'); o >= 0; o = all.indexOf(u'<', o + 1)) {
        if (escapedAt(all, o))
            continue;
        bool element = false;
        for (const QLatin1StringView prefix : prefixes)
            element = element || startsWithCaseless(all, o + 1, prefix);
        for (const QLatin1StringView name : {QLatin1StringView("a"), QLatin1StringView("s")}) {
            const qsizetype end = o + 1 + name.size();
            element = element
                || (startsWithCaseless(all, o + 1, name) && (end >= all.size() || !isWordCharacter(all[end])));
        }
        if (!element)
            continue;
        out += all.sliced(copied, o - copied);
        out += u'\\';
        copied = o;
    }
    if (copied == 0)
        return input;
    out += all.sliced(copied);
    return code.restored(out);
}

// Up to `rounds` more rounds of the passes on `t`; whether it settled.
bool settle(QString &t, int rounds)
{
    for (int round = 0; round < rounds; ++round) {
        QString again = preprocessOnce(t);
        if (again == t)
            return true;
        t = std::move(again);
    }
    return false;
}

} // namespace

QString preprocess(const QString &text)
{
    // What one round makes can hold more for the passes to rewrite (a tag
    // whose removal joins two lines, a fence a line break brings to a line
    // start, …): the rounds repeat until the text settles, so that the
    // clean-up of a cleaned text changes nothing. A text the passes leave
    // as it is (what the editor saved) costs one round.
    QString t = preprocessOnce(text);
    if (t == text || settle(t, kCleanUpRounds - 1))
        return t;
    // Elements nested deeper than the rounds reach (one level a round for
    // those read once, ten for the lists) would go on changing at every
    // clean-up: those left stay as text, and the rounds go on for what the
    // last ones made (lines in an underline, say).
    t = inertElements(t);
    settle(t, kCleanUpRounds);
    return t;
}

} // namespace kestrum::canvas::canvas_passes
