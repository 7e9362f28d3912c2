#include "fuzz_targets.h"

#include "services/canvas_doc/answer_code_parts.h"

#include <md4c.h>

#include <QRegularExpression>

#include <optional>
#include <string>
#include <vector>

namespace kestrum::fuzz {

namespace {

// The code blocks at the top level of a text as md4c reads it (CommonMark,
// no HTML): fenced ones, and indented ones of more than one line, each with
// its text to its last character that is not white space.
struct CommonMarkCode {
    int depth = 0;
    int containers = 0; // list items and quotes open
    bool fenceInside = false;
    bool inCode = false;
    bool fenced = false;
    std::string text;
    QStringList blocks;
};

QString trimmedEnd(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}

// None where md4c reads a fence inside a list item or a quote: it lets a
// fence line that does not go on with the container (indented less than
// the item's content column, or without the quote's ">") close that fence,
// where CommonMark ends the container first and opens a fence of its own.
std::optional<QStringList> commonMarkCode(const QByteArray &markdown)
{
    CommonMarkCode reading;
    MD_PARSER parser{};
    parser.flags = MD_FLAG_NOHTML;
    parser.enter_block = [](MD_BLOCKTYPE type, void *detail, void *data) -> int {
        auto &reading = *static_cast<CommonMarkCode *>(data);
        if (type == MD_BLOCK_LI || type == MD_BLOCK_QUOTE)
            ++reading.containers;
        if (type == MD_BLOCK_CODE && reading.containers > 0 && static_cast<MD_BLOCK_CODE_DETAIL *>(detail)->fence_char != 0)
            reading.fenceInside = true;
        if (type == MD_BLOCK_CODE && reading.depth == 1) {
            reading.inCode = true;
            reading.fenced = static_cast<MD_BLOCK_CODE_DETAIL *>(detail)->fence_char != 0;
            reading.text.clear();
        }
        ++reading.depth;
        return 0;
    };
    parser.leave_block = [](MD_BLOCKTYPE type, void *, void *data) -> int {
        auto &reading = *static_cast<CommonMarkCode *>(data);
        --reading.depth;
        if (type == MD_BLOCK_LI || type == MD_BLOCK_QUOTE)
            --reading.containers;
        if (type == MD_BLOCK_CODE && reading.depth == 1) {
            reading.inCode = false;
            const QString code = QString::fromUtf8(reading.text.data(), qsizetype(reading.text.size()));
            // An indented block's lines each end in a line break.
            if (reading.fenced || code.count(u'\n') > 1)
                reading.blocks.append(trimmedEnd(code));
        }
        return 0;
    };
    parser.enter_span = [](MD_SPANTYPE, void *, void *) -> int { return 0; };
    parser.leave_span = [](MD_SPANTYPE, void *, void *) -> int { return 0; };
    parser.text = [](MD_TEXTTYPE, const MD_CHAR *text, MD_SIZE size, void *data) -> int {
        auto &reading = *static_cast<CommonMarkCode *>(data);
        if (reading.inCode)
            reading.text.append(text, size);
        return 0;
    };
    md_parse(markdown.constData(), MD_SIZE(markdown.size()), &parser, &reading);
    if (reading.fenceInside)
        return std::nullopt;
    return reading.blocks;
}

// Blank as markdown reads it: spaces and tabs only.
bool blank(QStringView line)
{
    for (const QChar c : line) {
        if (c != u' ' && c != u'\t')
            return false;
    }
    return true;
}

} // namespace

// AI answers cut into prose and code: the parts hold the answer's non-blank
// text in order (a fence line may go, nothing else), code never ends in
// white space, prose neither begins nor ends with a blank line, and the
// code parts are the top-level code blocks that md4c reads.
void answerCode(QByteArrayView input)
{
    const QString answer = QString::fromUtf8(input);
    QStringList codeParts;
    QString rest = answer;
    rest.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    rest.replace(u'\r', u'\n');
    qsizetype at = 0;
    for (const canvas::AnswerCodePart &part : canvas::splitAnswerCode(answer)) {
        const bool code = part.kind == canvas::AnswerCodePart::Kind::code;
        const QString &text = code ? part.code : part.text;
        if (code) {
            codeParts.append(text);
            check(text.isEmpty() || !text.back().isSpace(), "code ends in white space");
            check(!part.language.contains(u' ') && !part.language.contains(u'\n'), "a language of more than a word");
        } else {
            check(!text.isEmpty(), "an empty text part");
            const QStringList lines = text.split(u'\n');
            check(!blank(lines.constFirst()) && !blank(lines.constLast()), "prose begins or ends blank");
        }
        // Every non-blank line of a part comes from the answer, after what
        // the parts before took (code loses at most its indentation).
        for (const QString &line : text.split(u'\n')) {
            if (blank(line))
                continue;
            const qsizetype found = rest.indexOf(line, at);
            check(found >= 0, "a part holds a line the answer does not have there");
            if (found >= 0)
                at = found + line.size();
        }
    }
    // The code parts are the code blocks a CommonMark reader finds at the
    // top level, list items and quotes read by their columns. Left out:
    // what the splitter reads as prose by its own rule (HTML, link
    // reference definitions), tabs (whose columns md4c splits its own way),
    // NUL and the page and line-tabulation controls md4c counts as blank,
    // and the fences md4c reads against CommonMark (below).
    static const QString outside = QStringLiteral("<[\t\f\v");
    for (const QChar c : rest) {
        if (outside.contains(c) || c.isNull())
            return;
    }
    // md4c opens a fence on a line indented four or more below a line of
    // text, which CommonMark reads as going on with the paragraph.
    const QStringList lines = rest.split(u'\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString &line = lines[i];
        qsizetype spaces = 0;
        while (spaces < line.size() && line[spaces] == u' ')
            ++spaces;
        const QStringView mark = QStringView(line).sliced(spaces);
        if (spaces >= 4 && (mark.startsWith(u"```") || mark.startsWith(u"~~~")) && !blank(lines[i - 1]))
            return;
    }
    // md4c reads a list item that begins with nothing, with items only or
    // with a heading its own way: such an item ends at a blank line (or,
    // with a line of text after its first, at two) and the indented line
    // after it is a paragraph, not code.
    static const QRegularExpression emptyItem(
        QStringLiteral("^(?: *>)* *(?:(?:[-*+]|[0-9]{1,9}[.)])(?: +|$))+(?:#{1,6}(?: .*)?)? *$"),
        QRegularExpression::MultilineOption);
    if (rest.contains(emptyItem))
        return;
    // Nor does it keep every list item open over two blank lines in a row
    // (an item whose text stands past one blank after its marker, an item
    // inside another begun on the same line), where CommonMark does for a
    // line indented to the item's content column.
    static const QRegularExpression item(QStringLiteral("^(?: *>)* *(?:[-*+]|[0-9]{1,9}[.)])(?: |$)"),
                                         QRegularExpression::MultilineOption);
    static const QRegularExpression blankLines(QStringLiteral("\n *\n *\n"));
    if (rest.contains(item) && rest.contains(blankLines))
        return;
    const std::optional<QStringList> expected = commonMarkCode(rest.toUtf8());
    if (!expected)
        return;
    check(codeParts == *expected, "the code parts [" + codeParts.join(u'|').toStdString()
                                      + "] are not the top-level code blocks of CommonMark [" + expected->join(u'|').toStdString()
                                      + "]");
}

} // namespace kestrum::fuzz
