#include "services/canvas_doc/answer_code_parts.h"

#include <QStringList>

namespace kestrum::canvas {

namespace {

bool isBlankLine(QStringView line)
{
    for (const QChar c : line) {
        if (c != u' ' && c != u'\t')
            return false;
    }
    return true;
}

// Columns of leading indentation, a tab reaching the next multiple of four.
int indentOf(QStringView line)
{
    int columns = 0;
    for (const QChar c : line) {
        if (c == u' ')
            ++columns;
        else if (c == u'\t')
            columns += 4 - columns % 4;
        else
            break;
    }
    return columns;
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

// "- ", "* ", "+ ", "1. ", "1) " (or the marker alone) after at most three
// spaces; a thematic break ("- - -", "***") is not an item.
bool isListItem(QStringView line)
{
    qsizetype at = 0;
    while (at < line.size() && at < 4 && line[at] == u' ')
        ++at;
    if (at > 3 || at >= line.size())
        return false;
    qsizetype end = at;
    const QChar c = line[at];
    if (c == u'-' || c == u'*' || c == u'+') {
        end = at + 1;
        QString rest = line.mid(at).toString();
        rest.remove(u' ');
        rest.remove(u'\t');
        if (rest.size() >= 3 && rest.count(c) == rest.size())
            return false;
    } else {
        while (end < line.size() && end - at < 9 && line[end].isDigit() && line[end].unicode() < 128)
            ++end;
        if (end == at || end >= line.size() || (line[end] != u'.' && line[end] != u')'))
            return false;
        ++end;
    }
    return end == line.size() || line[end] == u' ' || line[end] == u'\t';
}

bool isHeading(QStringView line)
{
    const QStringView rest = line.trimmed();
    qsizetype hashes = 0;
    while (hashes < rest.size() && rest[hashes] == u'#')
        ++hashes;
    return indentOf(line) < 4 && hashes >= 1 && hashes <= 6 && (hashes == rest.size() || rest[hashes] == u' ');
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
        while (!prose.isEmpty() && isBlankLine(prose.constFirst()))
            prose.removeFirst();
        while (!prose.isEmpty() && isBlankLine(prose.constLast()))
            prose.removeLast();
        if (!prose.isEmpty())
            parts.append({AnswerCodePart::Kind::text, prose.join(u'\n'), {}, {}});
        prose.clear();
    };
    const auto addCode = [&](const QString &language, const QStringList &code) {
        flushProse();
        parts.append({AnswerCodePart::Kind::code, {}, language, trimmedEnd(code.join(u'\n'))});
    };

    bool inList = false;
    bool paragraphOpen = false;
    bool afterBlank = true;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (isBlankLine(line)) {
            prose.append(line);
            paragraphOpen = false;
            afterBlank = true;
            continue;
        }
        const int indent = indentOf(line);
        // After a blank line, only indented lines and new items carry a list on.
        if (inList && afterBlank && indent == 0 && !isListItem(line))
            inList = false;
        afterBlank = false;

        Fence fence;
        if (readFence(line, fence) && !(inList && indent >= 2)) {
            QStringList code;
            for (++i; i < lines.size() && !closesFence(lines[i], fence); ++i)
                code.append(dedented(lines[i], fence.indent));
            addCode(fence.info.section(u' ', 0, 0, QString::SectionSkipEmpty).section(u'\t', 0, 0), code);
            inList = false;
            paragraphOpen = false;
            continue;
        }
        if (indent >= 4 && !inList && !paragraphOpen) {
            // Indented code runs over blank lines up to a line indented less.
            QStringList code;
            qsizetype end = i;
            while (end < lines.size() && (isBlankLine(lines[end]) || indentOf(lines[end]) >= 4)) {
                code.append(dedented(lines[end], 4));
                ++end;
            }
            while (!code.isEmpty() && isBlankLine(code.constLast()))
                code.removeLast();
            if (code.size() > 1) {
                addCode(QString(), code);
                i = i + code.size() - 1;
                paragraphOpen = false;
                continue;
            }
        }
        if (isListItem(line))
            inList = true;
        prose.append(line);
        paragraphOpen = !isHeading(line);
    }
    flushProse();
    return parts;
}

int answerCodeLineCount(const QString &code)
{
    return int(code.count(u'\n')) + 1;
}

} // namespace kestrum::canvas
