/*
 * Walks the text once from left to right and swaps each citation link with a target for the token
 * of its number, copying the rest through Rebuild.
 */
#include "services/markup/citation_tokenizer.h"

#include "services/markup/answer_text.h"

namespace kestrum::markup {

QString CitationTokenizer::token(qint64 number)
{
    return kTokenStart.toString() + QString::number(number) + kTokenEnd;
}

TokenizeResult CitationTokenizer::tokenize(QStringView view)
{
    return tokenize(validUtf16(view));
}

TokenizeResult CitationTokenizer::tokenize(const QString &view)
{
    const QString text = validUtf16(view);
    // \[(\d+)\]\(citation://[^\)]+\): the link's target runs to the first ")"
    // and holds at least one character.
    static const QRegularExpression start = pattern(u"\\[(\\d+)\\]\\(citation://");
    Rebuild out(text);
    NextChar parenthesis(text, u')');
    qsizetype pos = 0;
    while (pos <= text.size()) {
        // The subject check can be left out because validUtf16() has replaced lone surrogates.
        const QRegularExpressionMatch m =
            start.match(text, pos, QRegularExpression::NormalMatch, QRegularExpression::DontCheckSubjectStringMatchOption);
        if (!m.hasMatch())
            break;
        const qsizetype close = parenthesis.from(m.capturedEnd());
        // Without a ")" after this link, no later link can be closed either.
        if (close < 0)
            break;
        // An empty target is no link; it stays as written and the search resumes one character
        // after its "[".
        if (close == m.capturedEnd()) {
            pos = m.capturedStart() + 1;
            continue;
        }
        bool ok = false;
        const qint64 number = m.capturedView(1).toLongLong(&ok);
        out.replace(m.capturedStart(), close + 1, token(ok ? number : 0));
        pos = close + 1;
    }
    return {out.finish()};
}

} // namespace kestrum::markup
