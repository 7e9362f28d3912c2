/*
 * Formats what a candidate row displays from plain values, with no state beyond one shared
 * pattern. The snippet function returns HTML, so it alone escapes its input; the size and the
 * avatar letter come back as plain text.
 */
#include "pages/agent_answer/candidate_row_text.h"

#include <QRegularExpression>
#include <QStringList>

namespace kestrum::agentview {

QString candidateSizeText(std::optional<qint64> bytes)
{
    if (!bytes || *bytes <= 0)
        return {};
    const double size = double(*bytes);
    // Units step at powers of 1024, and the number is divided by the unit picked: 1536 bytes give
    // "1.5 KB", 1572864 give "1.5 MB".
    if (*bytes < 1048576)
        return QString::number(size / 1024.0, 'f', 1) + QStringLiteral(" KB");
    if (*bytes >= 1073741824)
        return QString::number(size / 1073741824.0, 'f', 1) + QStringLiteral(" GB");
    return QString::number(size / 1048576.0, 'f', 1) + QStringLiteral(" MB");
}

QString avatarLetter(const QString &ownerName)
{
    const QString trimmed = ownerName.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("?") : trimmed.left(1).toUpper();
}

QString highlightedSnippet(const QString &snippet, const QString &query)
{
    // Word characters are the ASCII ones only, as the question's words are.
    static const QRegularExpression separators(QStringLiteral("[^A-Za-z0-9_]+"));
    QStringList words;
    for (const QString &part : query.split(separators)) {
        const QString word = part.toLower();
        if (word.size() >= 2 && !words.contains(word))
            words << QRegularExpression::escape(word);
    }
    if (words.isEmpty())
        return snippet.toHtmlEscaped();
    const QRegularExpression pattern(words.join(u'|'), QRegularExpression::CaseInsensitiveOption);
    QString html;
    qsizetype from = 0;
    auto matches = pattern.globalMatch(snippet);
    while (matches.hasNext()) {
        const auto match = matches.next();
        // Matching runs on the raw text and each piece is escaped afterwards; escaping first would
        // let a query word such as "amp" match inside an entity.
        html += snippet.mid(from, match.capturedStart() - from).toHtmlEscaped();
        html += QStringLiteral("<b>") + match.captured().toHtmlEscaped() + QStringLiteral("</b>");
        from = match.capturedEnd();
    }
    html += snippet.mid(from).toHtmlEscaped();
    return html;
}

} // namespace kestrum::agentview
