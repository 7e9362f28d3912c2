#include "fuzz_targets.h"

#include "services/canvas_doc/answer_code_parts.h"

namespace kestrum::fuzz {

namespace {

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
// white space, and prose neither begins nor ends with a blank line.
void answerCode(QByteArrayView input)
{
    const QString answer = QString::fromUtf8(input);
    QString rest = answer;
    rest.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    rest.replace(u'\r', u'\n');
    qsizetype at = 0;
    for (const canvas::AnswerCodePart &part : canvas::splitAnswerCode(answer)) {
        const bool code = part.kind == canvas::AnswerCodePart::Kind::code;
        const QString &text = code ? part.code : part.text;
        if (code) {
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
}

} // namespace kestrum::fuzz
