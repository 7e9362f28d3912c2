/*
 * Reads the title, id and body of a canvas out of an answer's text with regular expressions
 * compiled once and kept as statics; each function scans the text on its own and shares no result.
 */
#include "services/classic_chat/answer_canvas.h"

#include <QRegularExpression>

namespace kestrum::classic_chat {

std::optional<QString> answerTitleOf(const QString &text)
{
    static const QRegularExpression openingTag(QStringLiteral("<varnCanvas([^>]*)"));
    // The start or blank before "title" keeps attributes such as "subtitle" from matching.
    static const QRegularExpression titleAttribute(QStringLiteral(R"re((?:^|\s)title="([^"]*)")re"));
    // MultilineOption lets ^ and $ match at each line; "#### x" fails, since a blank must follow
    // the third "#".
    static const QRegularExpression heading(QStringLiteral(R"re(^###[ \t]+([^\n]*)$)re"),
                                            QRegularExpression::MultilineOption);
    auto tags = openingTag.globalMatch(text);
    while (tags.hasNext()) {
        const QString attributes = tags.next().captured(1);
        std::optional<QString> title;
        auto titles = titleAttribute.globalMatch(attributes);
        // Each match overwrites the last: title="A" title="B" gives "B". A tag without a title
        // passes the search to the next tag.
        while (titles.hasNext())
            title = titles.next().captured(1);
        if (title)
            return title;
    }
    const QRegularExpressionMatch line = heading.match(text);
    if (line.hasMatch())
        return line.captured(1).trimmed();
    return std::nullopt;
}

std::optional<QString> canvasIdOf(const QString &text)
{
    static const QRegularExpression docId(QStringLiteral(R"re(\bdocId="([^"]*)")re"));
    auto found = docId.globalMatch(text);
    while (found.hasNext()) {
        const QString value = found.next().captured(1);
        if (!value.isEmpty())
            return value;
    }
    return std::nullopt;
}

bool closesCanvas(const QString &text)
{
    return text.contains(QLatin1String("</varnCanvas>"), Qt::CaseInsensitive);
}

QString canvasBodyOf(const QString &text)
{
    // The lazy (.*?) stops at the first closing tag, so two canvases are not read as one.
    static const QRegularExpression element(QStringLiteral("<varnCanvas[^>]*>(.*?)</varnCanvas>"),
                                            QRegularExpression::CaseInsensitiveOption
                                                | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = element.match(text);
    return match.hasMatch() ? match.captured(1).trimmed() : text;
}

} // namespace kestrum::classic_chat
