/*
 * Stateless title rules, shared so that rows, rename checks and search marks treat blank and long
 * titles alike.
 */
#include "pages/home/conversation_title_rules.h"

#include "generated/l10n.h"

namespace kestrum::conversation_title {

QString shown(const QString &title)
{
    return title.trimmed().isEmpty() ? S::current().label_untitled_conversation() : title;
}

QString renameError(const QString &text)
{
    // Blanks are tested first, so 120 spaces are reported as required, not as too long.
    if (text.trimmed().isEmpty())
        return S::current().error_field_required();
    if (text.size() > kTitleLimit)
        return S::current().error_field_max_100_chars();
    return QString();
}

bool canRename(const QString &text, const QString &currentTitle)
{
    const QString trimmed = text.trimmed();
    return !trimmed.isEmpty() && trimmed.size() <= kTitleLimit && trimmed != currentTitle;
}

QString marked(const QString &title, const QString &query, const QString &open, const QString &close)
{
    // An empty query matches at every position without advancing `from`, so the loop below would
    // never end.
    if (query.isEmpty())
        return title.toHtmlEscaped();
    QString out;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = title.indexOf(query, from, Qt::CaseInsensitive);
        if (at < 0)
            break;
        // Matching runs on the raw title and each piece is escaped afterwards, so "amp" finds
        // nothing in "R&D" although its escaped form contains it.
        out += title.mid(from, at - from).toHtmlEscaped();
        out += open + title.mid(at, query.size()).toHtmlEscaped() + close;
        from = at + query.size();
    }
    out += title.mid(from).toHtmlEscaped();
    return out;
}

} // namespace kestrum::conversation_title
