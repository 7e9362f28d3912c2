/*
 * Cleans up the text of a code block and cuts code into coloured tokens in one scan from left to
 * right. The two steps are separate calls: the tokenizer ends a line comment only at "\n", so
 * other line ends count as such only once the text has been prepared. Its tokens cover the code
 * without gaps or overlaps, as each starts at the scan offset and moves that offset to its own
 * end. The keyword set and the two patterns are built once and shared by later calls.
 */
#include "services/canvas_doc/code_tokens.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace kestrum::canvas {

namespace {

// One case-sensitive set serves every language, so a word reserved in one of them is coloured in
// all code.
const QSet<QString> &keywords()
{
    static const QSet<QString> words = [] {
        // Each literal but the last ends in a space; without it the last word of one row and the
        // first of the next would become one word.
        const QString list = QStringLiteral(
            "break case catch class const continue debugger default delete do else export extends finally for "
            "function if import in instanceof let new null return static super switch this throw try typeof "
            "undefined var void while async await from of yield type interface abstract enum implements final "
            "late required with mixin dynamic factory rethrow on as is covariant def elif pass lambda global "
            "nonlocal and or not None True False raise except func package struct map chan go defer range select "
            "fallthrough fn mut pub use mod impl trait where match loop move ref unsafe extern crate dyn public "
            "private protected internal open override val when object companion data sealed inner inline "
            "operator infix tailrec suspend fun init constructor get set by out int float double char bool long "
            "short unsigned signed auto register volatile namespace using template typename virtual explicit "
            "friend sizeof typedef union true false nil");
        QSet<QString> out;
        for (const QString &w : list.split(u' ', Qt::SkipEmptyParts))
            out.insert(w);
        return out;
    }();
    return words;
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// What a trailing blank line of code may hold: any white space (spaces of
// every width, the ideographic one too, tabs, the next-line control, line,
// paragraph and page breaks), the zero-width space, the no-break space and
// the byte-order mark.
bool isBlank(QChar c)
{
    switch (c.unicode()) {
    case 0x0009:
    case 0x000A:
    case 0x000B:
    case 0x000C:
    case 0x000D:
    case 0x0085:
    case 0x200B:
    case 0x2028:
    case 0x2029:
    case 0xFEFF:
        return true;
    default:
        // The no-break and ideographic spaces fall in this category; the characters listed above
        // do not, so they need their own cases.
        return c.category() == QChar::Separator_Space;
    }
}

} // namespace

// "a\r\nb\r \n" splits into "a", "b", " " and ""; the last two go, which leaves "a\nb" and a count
// of 2. Text of blanks alone gives empty code and 0.
PreparedCode prepareCode(const QString &text)
{
    // Every line end counts, a lone "\r" too: one kept in a line would be
    // read as an end by the next reading and the count would change.
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r')
            continue;
        lines.append(text.sliced(start, i - start));
        // A "\r\n" pair is one end; reading its "\n" again would add an empty line.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    lines.append(text.sliced(start));
    // all_of holds for a line without characters, so empty lines go too.
    while (!lines.isEmpty() && std::all_of(lines.last().cbegin(), lines.last().cend(), isBlank))
        lines.removeLast();
    return {lines.join(u'\n'), int(lines.size())};
}

QList<CodeToken> tokenizeCode(const QString &code)
{
    static const QRegularExpression identifier(QStringLiteral("[a-zA-Z_$][a-zA-Z0-9_$]*"));
    static const QRegularExpression number(QStringLiteral("\\d+(\\.\\d+)?([eE][+-]?\\d+)?"));
    QList<CodeToken> tokens;
    const qsizetype n = code.size();
    qsizetype i = 0;
    // Reads the token's start from i before moving it, so `end` must lie past i or the loop would
    // not advance.
    auto push = [&](CodeTokenKind kind, qsizetype end) {
        tokens.append({kind, i, end - i});
        i = end;
    };
    while (i < n) {
        const QChar c = code[i];
        const QChar next = i + 1 < n ? code[i + 1] : QChar();
        if ((c == u'/' && next == u'/') || c == u'#') {
            const qsizetype end = code.indexOf(u'\n', i);
            // The "\n" stays out of the comment and becomes a plain token.
            push(CodeTokenKind::comment, end < 0 ? n : end);
        } else if (c == u'/' && next == u'*') {
            const qsizetype close = code.indexOf(QLatin1String("*/"), i + 2);
            push(CodeTokenKind::comment, close < 0 ? n : close + 2);
        } else if (c == u'"' || c == u'\'' || c == u'`') {
            qsizetype j = i + 1;
            while (j < n) {
                if (code[j] == u'\\') {
                    // An escaped quote does not close the string. A backslash as the last
                    // character takes j to n + 1, hence the std::min below.
                    j += 2;
                    continue;
                }
                if (code[j] == c) {
                    ++j;
                    break;
                }
                ++j;
            }
            push(CodeTokenKind::string, std::min(j, n));
        } else if (isAsciiDigit(c)) {
            const QRegularExpressionMatch m =
                number.match(code, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
            push(CodeTokenKind::number, m.hasMatch() ? m.capturedEnd() : i + 1);
        } else if (isAsciiLetter(c) || c == u'_' || c == u'$') {
            const QRegularExpressionMatch m = identifier.match(code, i, QRegularExpression::NormalMatch,
                                                               QRegularExpression::AnchorAtOffsetMatchOption);
            const qsizetype end = m.capturedEnd();
            CodeTokenKind kind = CodeTokenKind::plain;
            if (keywords().contains(m.captured())) {
                kind = CodeTokenKind::keyword;
            } else {
                // White space may stand between name and bracket, as in "foo (", but is not part
                // of the token. Keywords are tested first, so "if (" stays a keyword.
                qsizetype k = end;
                while (k < n && code[k].isSpace())
                    ++k;
                if (k < n && (code[k] == u'(' || code[k] == u'.'))
                    kind = CodeTokenKind::funcOrObj;
            }
            push(kind, end);
        } else {
            push(CodeTokenKind::plain, i + 1);
        }
    }
    return tokens;
}

} // namespace kestrum::canvas
