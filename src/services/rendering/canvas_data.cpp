/*
 * Cuts a message text into text and canvas parts and formats the facts shown with a canvas.
 * extract looks for closed canvas elements first, and for one running to the end of the text when
 * there is none. Each canvas found goes through fromVarnCanvas, which reads the attributes from
 * the opening tag and measures the body. canvasDateLabel and canvasMetadataLine turn such a record
 * into display text. Apart from the compiled patterns, nothing is kept between calls.
 */
#include "services/rendering/canvas_data.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

namespace kestrum::rendering {

namespace {

// Absent and empty are told apart: author="" gives an empty string, while a missing name or a
// value without its closing quote gives nullopt.
std::optional<QString> attribute(QStringView tag, QStringView name)
{
    // The first place where the name is followed directly by ="; its value
    // runs to the next double quote.
    const QString needle = name.toString() + QStringLiteral("=\"");
    const qsizetype at = tag.indexOf(needle);
    if (at < 0)
        return std::nullopt;
    const qsizetype start = at + needle.size();
    const qsizetype end = tag.indexOf(u'"', start);
    if (end < 0)
        return std::nullopt;
    return tag.mid(start, end - start).toString();
}

QString collapseBlankRuns(const QString &text)
{
    static const QRegularExpression runs(QStringLiteral("\n{3,}"));
    QString out = text;
    out.replace(runs, QStringLiteral("\n\n"));
    return out.trimmed();
}

} // namespace

CanvasData CanvasData::fromVarnCanvas(QStringView openingTag, QStringView body, const QString &untitled)
{
    CanvasData data;
    const auto title = attribute(openingTag, u"title");
    data.title = title ? *title : untitled;
    data.author = attribute(openingTag, u"author");
    data.date = attribute(openingTag, u"createdAt");
    data.canvasId = attribute(openingTag, u"docId");
    data.content = body.trimmed().toString();
    data.size = calculateSize(body);
    return data;
}

QString CanvasData::calculateSize(QStringView body)
{
    // The unit changes at 1024 and 1024 * 1024: 1023 gives "1023B", 1536 gives 1536 / 1024 =
    // "1.5KB", and 1048576 gives "1.0MB".
    const qsizetype n = body.size();
    if (n < 1024)
        return QString::number(n) + u'B';
    if (n < 1024 * 1024)
        return QString::number(double(n) / 1024.0, 'f', 1) + QStringLiteral("KB");
    return QString::number(double(n) / (1024.0 * 1024.0), 'f', 1) + QStringLiteral("MB");
}

QString canvasDateLabel(const std::optional<QString> &date)
{
    if (!date || date->trimmed().isEmpty())
        return QString();
    QDateTime time = QDateTime::fromString(date->trimmed(), Qt::ISODateWithMs);
    if (!time.isValid())
        time = QDateTime::fromString(date->trimmed(), Qt::ISODate);
    if (!time.isValid())
        return QString();
    // A time with a zone or an offset is an instant: show it in this
    // machine's zone. One without is already local time.
    if (time.timeSpec() != Qt::LocalTime)
        time = time.toLocalTime();
    // The fixed English locale keeps the month name independent of the system language.
    return QLocale(QLocale::English).toString(time, QStringLiteral("MMM d, yyyy HH:mm"));
}

QString canvasMetadataLine(const CanvasData &canvas, const QString &today)
{
    // Empty items are left out before joining, so no separator stands without a neighbour.
    QStringList items;
    if (canvas.author && !canvas.author->isEmpty())
        items << *canvas.author;
    const QString date = canvasDateLabel(canvas.date);
    // An unreadable date shows as it was written.
    items << (date.isEmpty() ? (canvas.date && !canvas.date->trimmed().isEmpty() ? *canvas.date : today) : date);
    if (canvas.size && !canvas.size->isEmpty())
        items << *canvas.size;
    return items.join(QStringLiteral(" \u00B7 "));
}

bool CanvasExtractor::hasCanvas(QStringView text)
{
    return text.contains(u"<varnCanvas") || text.contains(u"<varncanvas");
}

CanvasExtractionResult CanvasExtractor::extract(const QString &text, const QString &untitled)
{
    // The body match is lazy and ends at the first closing tag, so two canvases in one text stay
    // two matches. [\s\S] lets a body span line breaks.
    static const QRegularExpression complete(QStringLiteral(R"(<varnCanvas([^>]*)>([\s\S]*?)</varnCanvas>)"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression open(QStringLiteral(R"(<varnCanvas([^>]*)>([\s\S]*)$)"),
                                         QRegularExpression::CaseInsensitiveOption);
    CanvasExtractionResult result;
    // Blank pieces are dropped, so an empty line between two canvases adds no part.
    const auto addText = [&result](QStringView piece) {
        const QString trimmed = piece.trimmed().toString();
        if (!trimmed.isEmpty())
            result.parts.append({CanvasPart::Text, trimmed, {}});
    };
    const auto addCanvas = [&result, &untitled](QStringView attributes, QStringView body) {
        const QString tag = QStringLiteral("<varnCanvas") + attributes.toString() + u'>';
        CanvasData data = CanvasData::fromVarnCanvas(tag, body, untitled);
        // The copy must come before the move below, which leaves `data` without its contents.
        result.canvases.append(data);
        result.parts.append({CanvasPart::Canvas, QString(), std::move(data)});
    };

    // The end of the last canvas taken. "Hi <varnCanvas>A</varnCanvas> bye" gives the text "Hi",
    // the canvas "A" and, from the cursor on, the text "bye".
    qsizetype cursor = 0;
    bool found = false;
    auto it = complete.globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        found = true;
        addText(QStringView(text).mid(cursor, match.capturedStart() - cursor));
        addCanvas(match.capturedView(1), match.capturedView(2));
        cursor = match.capturedEnd();
    }
    if (found) {
        if (cursor < text.size())
            addText(QStringView(text).mid(cursor));
        return result;
    }
    const auto match = open.match(text);
    if (!match.hasMatch()) {
        // Appended directly instead of through addText, so even an empty text yields one part.
        result.parts.append({CanvasPart::Text, text.trimmed(), {}});
        result.remainingText = collapseBlankRuns(text);
        return result;
    }
    if (match.capturedStart() > 0)
        addText(QStringView(text).left(match.capturedStart()));
    // An open canvas whose body is still blank gives no card yet, so the result may hold no part
    // at all.
    if (!match.capturedView(2).trimmed().isEmpty())
        addCanvas(match.capturedView(1), match.capturedView(2));
    return result;
}

} // namespace kestrum::rendering
