#include "services/canvas_doc/answer_code_parts.h"

#include <QStringList>

#include <vector>

namespace kestrum::canvas {

namespace {

bool isBlankCodeLine(QStringView line)
{
    for (const QChar c : line) {
        if (c != u' ' && c != u'\t')
            return false;
    }
    return true;
}

// The line without up to `columns` columns of indentation.
QString dedented(const QString &line, int columns)
{
    int column = 0;
    qsizetype at = 0;
    while (at < line.size() && column < columns) {
        if (line[at] == u' ')
            ++column;
        else if (line[at] == u'\t')
            column += 4 - column % 4;
        else
            break;
        ++at;
    }
    return line.mid(at);
}

struct Fence {
    QChar mark;
    qsizetype length = 0;
    int indent = 0;
    QString info;
};

// A fence line: at most three spaces, then three or more backticks or
// tildes; a backtick fence's info string holds no backtick.
bool readFence(const QString &line, Fence &fence)
{
    qsizetype at = 0;
    while (at < line.size() && at < 4 && line[at] == u' ')
        ++at;
    if (at > 3 || at >= line.size() || (line[at] != u'`' && line[at] != u'~'))
        return false;
    const QChar mark = line[at];
    qsizetype end = at;
    while (end < line.size() && line[end] == mark)
        ++end;
    if (end - at < 3)
        return false;
    const QString info = line.mid(end).trimmed();
    if (mark == u'`' && info.contains(u'`'))
        return false;
    fence = {mark, end - at, int(at), info};
    return true;
}

bool closesFence(const QString &line, const Fence &open)
{
    Fence fence;
    return readFence(line, fence) && fence.mark == open.mark && fence.length >= open.length && fence.info.isEmpty();
}

// The line with its tabs as spaces, to the next multiple of four columns:
// the columns the block structure is read in.
QString expandedTabs(const QString &line)
{
    if (!line.contains(u'\t'))
        return line;
    QString out;
    for (const QChar c : line) {
        if (c == u'\t')
            out += QString(4 - out.size() % 4, u' ');
        else
            out += c;
    }
    return out;
}

qsizetype leadingSpaces(QStringView text)
{
    qsizetype at = 0;
    while (at < text.size() && text[at] == u' ')
        ++at;
    return at;
}

// A thematic break: three or more of one of "-", "*", "_" after at most
// three spaces, with nothing but blanks between them.
bool isThematicBreak(QStringView text)
{
    const qsizetype start = leadingSpaces(text);
    if (start > 3 || start >= text.size())
        return false;
    const QChar mark = text[start];
    if (mark != u'-' && mark != u'*' && mark != u'_')
        return false;
    int count = 0;
    for (const QChar c : text.sliced(start)) {
        if (c == mark)
            ++count;
        else if (c != u' ' && c != u'\t')
            return false;
    }
    return count >= 3;
}

// The underline of a heading below a paragraph: "=" or "-" only, after at
// most three spaces, blanks allowed after them.
bool isSetextUnderline(QStringView text)
{
    const qsizetype start = leadingSpaces(text);
    if (start > 3 || start >= text.size() || (text[start] != u'=' && text[start] != u'-'))
        return false;
    qsizetype end = start;
    while (end < text.size() && text[end] == text[start])
        ++end;
    return isBlankCodeLine(text.sliced(end));
}

bool isHeading(QStringView text)
{
    const qsizetype start = leadingSpaces(text);
    if (start > 3)
        return false;
    qsizetype hashes = 0;
    while (start + hashes < text.size() && text[start + hashes] == u'#')
        ++hashes;
    return hashes >= 1 && hashes <= 6
        && (start + hashes == text.size() || text[start + hashes] == u' ' || text[start + hashes] == u'\t');
}

// A list item's marker at the start of `text` (after at most three spaces):
// "-", "*", "+", or up to nine digits and "." or ")", then a blank or the
// end. `width` is the item's content column from the start of `text`: past
// the marker and the one to four spaces after it (one where more follow, as
// that content is indented code, or where nothing follows).
struct ListMarker {
    qsizetype width = 0;
    bool ordered = false;
    bool startsAtOne = false;
    bool empty = false;
};

bool readListMarker(QStringView text, ListMarker &marker)
{
    const qsizetype at = leadingSpaces(text);
    if (at > 3 || at >= text.size())
        return false;
    qsizetype end = at;
    const QChar c = text[at];
    bool ordered = false;
    if (c == u'-' || c == u'*' || c == u'+') {
        end = at + 1;
    } else {
        while (end < text.size() && end - at < 9 && text[end].unicode() >= u'0' && text[end].unicode() <= u'9')
            ++end;
        if (end == at || end >= text.size() || (text[end] != u'.' && text[end] != u')'))
            return false;
        ordered = true;
        ++end;
    }
    if (end < text.size() && text[end] != u' ')
        return false;
    const QStringView after = text.sliced(end);
    const qsizetype spaces = leadingSpaces(after);
    marker.empty = isBlankCodeLine(after);
    marker.width = end + (marker.empty || spaces > 4 ? 1 : spaces);
    marker.ordered = ordered;
    marker.startsAtOne = ordered && text.sliced(at, end - at - 1).toInt() == 1;
    return true;
}

QString trimmedEnd(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}

} // namespace

QList<AnswerCodePart> splitAnswerCode(const QString &markdown)
{
    QString text = markdown;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    const QStringList lines = text.split(u'\n');

    QList<AnswerCodePart> parts;
    QStringList prose;
    const auto flushProse = [&] {
        while (!prose.isEmpty() && isBlankCodeLine(prose.constFirst()))
            prose.removeFirst();
        while (!prose.isEmpty() && isBlankCodeLine(prose.constLast()))
            prose.removeLast();
        if (!prose.isEmpty())
            parts.append({AnswerCodePart::Kind::text, prose.join(u'\n'), {}, {}});
        prose.clear();
    };

    // The blocks that hold others, outermost first: a quote, or a list item
    // whose content stands `width` columns in from where the item starts. A
    // line belongs to an item when it is indented that far (or is blank), so
    // a line indented less ends the item, whatever the item's number.
    struct Container {
        bool quote = false;
        qsizetype width = 0;
        bool empty = false; // an item with nothing in it yet
    };
    std::vector<Container> containers;
    // The block the innermost container's content is in.
    enum class Leaf { none, paragraph, fence, indented } leaf = Leaf::none;
    Fence fence;
    // Code at the top level: the fence's language, its lines, and for
    // indented code the lines as the answer writes them (one line of it
    // stays prose, as inline code would).
    QString language;
    QStringList code;
    QStringList codeLines;

    const auto closeLeaf = [&] {
        const bool topLevel = containers.empty();
        if (topLevel && leaf == Leaf::fence) {
            flushProse();
            parts.append({AnswerCodePart::Kind::code, {}, language, trimmedEnd(code.join(u'\n'))});
        } else if (topLevel && leaf == Leaf::indented) {
            qsizetype kept = code.size();
            while (kept > 0 && isBlankCodeLine(code[kept - 1]))
                --kept;
            if (kept > 1) {
                flushProse();
                parts.append({AnswerCodePart::Kind::code, {}, {}, trimmedEnd(code.mid(0, kept).join(u'\n'))});
                prose.append(codeLines.mid(kept));
            } else {
                prose.append(codeLines);
            }
        }
        code.clear();
        codeLines.clear();
        leaf = Leaf::none;
    };
    const auto closeContainers = [&](size_t kept) {
        if (containers.size() > kept)
            closeLeaf();
        containers.resize(kept);
    };

    for (const QString &line : lines) {
        const QString expanded = expandedTabs(line);
        QStringView rest(expanded);
        // The containers this line carries on.
        size_t matched = 0;
        for (; matched < containers.size(); ++matched) {
            Container &container = containers[matched];
            if (container.quote) {
                const qsizetype at = leadingSpaces(rest);
                if (at > 3 || at >= rest.size() || rest[at] != u'>')
                    break;
                rest = rest.sliced(at + 1);
                if (!rest.isEmpty() && rest.front() == u' ')
                    rest = rest.sliced(1);
            } else if (isBlankCodeLine(rest)) {
                // An item may begin with one blank line, not two.
                if (container.empty)
                    break;
                rest = rest.sliced(qMin(rest.size(), container.width));
            } else {
                if (leadingSpaces(rest) < container.width)
                    break;
                rest = rest.sliced(container.width);
            }
        }
        const bool allMatched = matched == containers.size();
        const bool topLevel = containers.empty();

        if (allMatched && leaf == Leaf::fence) {
            if (closesFence(rest.toString(), fence)) {
                closeLeaf();
                if (!topLevel)
                    prose.append(line);
            } else if (topLevel) {
                code.append(dedented(line, fence.indent));
            } else {
                prose.append(line);
            }
            continue;
        }
        if (allMatched && leaf == Leaf::indented && (isBlankCodeLine(rest) || leadingSpaces(rest) >= 4)) {
            if (topLevel) {
                code.append(dedented(line, 4));
                codeLines.append(line);
            } else {
                prose.append(line);
            }
            continue;
        }
        if (allMatched && leaf == Leaf::indented)
            closeLeaf();

        // New containers: quotes and list items. A list item breaks into a
        // paragraph only when it holds something and, numbered, counts from 1.
        const bool paragraphHere = allMatched && leaf == Leaf::paragraph;
        bool opened = false;
        for (;;) {
            if (leadingSpaces(rest) >= 4)
                break;
            const qsizetype at = leadingSpaces(rest);
            if (at < rest.size() && rest[at] == u'>') {
                closeContainers(matched);
                closeLeaf();
                containers.push_back({true, 0, false});
                ++matched;
                rest = rest.sliced(at + 1);
                if (!rest.isEmpty() && rest.front() == u' ')
                    rest = rest.sliced(1);
                opened = true;
                continue;
            }
            if (!opened && paragraphHere && isSetextUnderline(rest))
                break;
            if (isThematicBreak(rest))
                break;
            ListMarker marker;
            if (!readListMarker(rest, marker))
                break;
            if (!opened && paragraphHere && (marker.empty || (marker.ordered && !marker.startsAtOne)))
                break;
            closeContainers(matched);
            closeLeaf();
            containers.push_back({false, marker.width, marker.empty});
            ++matched;
            rest = rest.sliced(qMin(rest.size(), marker.width));
            opened = true;
        }
        if (!opened && !allMatched) {
            // A line that only goes on with a paragraph carries it on, its
            // containers with it, however it is indented.
            Fence probe;
            const bool goesOn = leaf == Leaf::paragraph && !isBlankCodeLine(rest)
                && !(leadingSpaces(rest) < 4 && (readFence(rest.toString(), probe) || isHeading(rest) || isThematicBreak(rest)));
            if (goesOn) {
                prose.append(line);
                continue;
            }
            closeContainers(matched);
        }
        if (!containers.empty() && !isBlankCodeLine(rest))
            containers.back().empty = false;

        const bool atTop = containers.empty();
        if (isBlankCodeLine(rest)) {
            if (leaf == Leaf::paragraph)
                leaf = Leaf::none;
            prose.append(line);
            continue;
        }
        Fence opening;
        if (readFence(rest.toString(), opening)) {
            closeLeaf();
            leaf = Leaf::fence;
            fence = opening;
            if (atTop)
                language = fence.info.section(u' ', 0, 0, QString::SectionSkipEmpty).section(u'\t', 0, 0);
            else
                prose.append(line);
            continue;
        }
        if (leadingSpaces(rest) >= 4 && leaf != Leaf::paragraph) {
            closeLeaf();
            leaf = Leaf::indented;
            if (atTop) {
                code.append(dedented(line, 4));
                codeLines.append(line);
            } else {
                prose.append(line);
            }
            continue;
        }
        prose.append(line);
        if (leaf == Leaf::paragraph && !opened && isSetextUnderline(rest))
            leaf = Leaf::none;
        else if (isHeading(rest) || isThematicBreak(rest))
            leaf = Leaf::none;
        else
            leaf = Leaf::paragraph;
    }
    closeContainers(0);
    closeLeaf();
    flushProse();
    return parts;
}

int answerCodeLineCount(const QString &code)
{
    return int(code.count(u'\n')) + 1;
}

} // namespace kestrum::canvas
