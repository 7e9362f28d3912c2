/*
 * Scans a table's HTML with patterns instead of a parser: rows are cut out first, then the cells
 * of each row, and cellText() turns each cell into one line. The rows are collected before
 * anything is written because the column count is that of the longest one. A row or cell tag
 * without its ">" makes the whole conversion give none.
 */
#include "services/markup/html_table_converter.h"

#include "services/markup/answer_markup_steps.h"
#include "services/markup/answer_text.h"

#include <QList>
#include <QStringList>

namespace kestrum::markup {

namespace {

QString cellText(QStringView html)
{
    const QString text = steps::removeTags(steps::lineBreaks(html.toString()));
    QString folded;
    folded.reserve(text.size());
    // A run of blanks is only remembered and becomes one space when another character follows, so
    // none is left at either end.
    bool blank = false;
    for (QChar c : text) {
        if (isSpace(c)) {
            blank = true;
            continue;
        }
        if (blank && !folded.isEmpty())
            folded += u' ';
        blank = false;
        // A bare bar would end the cell in the pipe table.
        if (c == u'|')
            folded += u'\\';
        folded += c;
    }
    return folded;
}

} // namespace

std::optional<QString> htmlTableToMarkdown(QStringView view)
{
    const QString html = validUtf16(view);
    static const QRegularExpression nested = pattern(u"<table", Case::asciiInsensitive);
    // The lookahead asks for the end of the name, so "track" is no row; below it keeps "thead"
    // from being a header cell.
    static const QRegularExpression row = pattern(u"<tr(?=[\\s>/])", Case::asciiInsensitive);
    // The closing tag may be left out: the next row or the end of the table ends the row too.
    static const QRegularExpression rowEnd = pattern(u"</tr\\s*>|<tr(?=[\\s>/])|</table", Case::asciiInsensitive);
    static const QRegularExpression cell = pattern(u"<t[dh](?=[\\s>/])", Case::asciiInsensitive);
    static const QRegularExpression cellEnd = pattern(u"</t[dh]\\s*>|<t[dh](?=[\\s>/])", Case::asciiInsensitive);

    const std::optional<Span> first = findNext(nested, html, 0);
    // A second table anywhere after the first gives none, whether nested or following.
    if (!first || findNext(nested, html, first->end))
        return std::nullopt;

    QList<QStringList> rows;
    qsizetype pos = 0;
    while (const std::optional<Span> r = findNext(row, html, pos)) {
        const qsizetype open = html.indexOf(u'>', r->end);
        if (open < 0)
            return std::nullopt;
        const std::optional<Span> end = findNext(rowEnd, html, open + 1);
        const qsizetype rowStop = end ? end->start : html.size();
        const QString body = html.sliced(open + 1, rowStop - open - 1);
        QStringList cells;
        qsizetype at = 0;
        while (const std::optional<Span> c = findNext(cell, body, at)) {
            const qsizetype cellOpen = body.indexOf(u'>', c->end);
            if (cellOpen < 0)
                return std::nullopt;
            const std::optional<Span> stop = findNext(cellEnd, body, cellOpen + 1);
            const qsizetype cellStop = stop ? stop->start : body.size();
            cells.append(cellText(QStringView(body).sliced(cellOpen + 1, cellStop - cellOpen - 1)));
            // After a closing tag the search goes on behind it. An opening tag that ended the cell
            // is the next cell, so the search must start on it.
            at = stop ? (stop->size() > 3 && body[stop->start + 1] == u'/' ? stop->end : stop->start) : body.size();
        }
        if (!cells.isEmpty())
            rows.append(cells);
        pos = end ? (end->start == rowStop && html[rowStop + 1] == u'/' ? end->end : rowStop) : html.size();
        if (end && QStringView(html).sliced(end->start).startsWith(u"</table", Qt::CaseInsensitive))
            break;
    }
    if (rows.isEmpty())
        return std::nullopt;

    qsizetype columns = 0;
    for (const QStringList &r : rows)
        columns = std::max(columns, r.size());
    QString out;
    const auto writeRow = [&](const QStringList &r) {
        out += u'|';
        // Rows of two and one cells give two columns, and the shorter one is written as "| c |
        // |".
        for (qsizetype i = 0; i < columns; ++i)
            out += u' ' + (i < r.size() ? r[i] : QString()) + QStringLiteral(" |");
        out += u'\n';
    };
    writeRow(rows[0]);
    out += u'|';
    for (qsizetype i = 0; i < columns; ++i)
        out += QStringLiteral(" --- |");
    out += u'\n';
    for (qsizetype i = 1; i < rows.size(); ++i)
        writeRow(rows[i]);
    out.chop(1);
    return out;
}

} // namespace kestrum::markup
