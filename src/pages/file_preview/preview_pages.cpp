/*
 * Turns a file's text, bytes or parsed model into a complete HTML page held in a string. Most
 * builders make a style sheet and a body and join them with page(); Word and spreadsheet files
 * come back as their converters wrote them. Builders that parse bytes catch failures and return a
 * page made with errorBlock instead, so their callers have something to show. For slides, deckPage
 * draws placed shapes with fillCss and paragraphsHtml, while outlinePage lists the bare text from
 * presentationOutline. No state is kept between calls, and withTouchLook can be applied to a
 * finished page afterwards.
 */
#include "pages/file_preview/preview_pages.h"

#include "core/logging.h"
#include "pages/file_preview/presentation_outline.h"
#include "services/file_preview/docx/docx_html_converter.h"
#include "services/file_preview/office/html_text.h"
#include "services/file_preview/office/office_archive.h"
#include "services/file_preview/pptx/pptx_deck.h"
#include "services/file_preview/xlsx/xlsx_html_converter.h"
#include "services/rendering/markdown_html.h"

#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <exception>
#include <typeinfo>

namespace kestrum::preview {

namespace {

using office::escapeHtml;

const QString kFontStack = office::pageFontStack();
const QString kZoomableViewport = QStringLiteral(
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0, maximum-scale=5.0, user-scalable=yes\">");
const QString kPlainViewport = QStringLiteral("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">");
const QString kCharset = QStringLiteral("<meta charset=\"UTF-8\">");

// Nothing is escaped here: `css` and `body` go in as they are, so text from a file has to be
// escaped before it gets here.
QString page(const QString &viewport, bool charset, const QString &css, const QString &body)
{
    return QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n") + (charset ? kCharset + u'\n' : QString()) + viewport
        + QStringLiteral("\n<style>\n") + css + QStringLiteral("\n</style>\n</head>\n<body>\n") + body
        + QStringLiteral("\n</body>\n</html>\n");
}

QString number1(double value)
{
    // QString::number ignores the system's locale, so the decimal sign is the point that CSS
    // requires: 12.34 gives "12.3" everywhere.
    return QString::number(value, 'f', 1);
}

// The centred tile, name and red message of the error pages.
QString errorBlock(const QString &fileName, const QString &extra, const QString &message)
{
    // The label and the name come from the file and are escaped; `extra` and `message` are
    // inserted as markup, so callers pass only text of their own.
    return QStringLiteral("<div class=\"container\"><div class=\"icon\">") + escapeHtml(extensionLabel(fileName))
        + QStringLiteral("</div><div class=\"file-name\">") + escapeHtml(fileName) + QStringLiteral("</div>") + extra
        + QStringLiteral("<div class=\"message\">") + message + QStringLiteral("</div></div>");
}

QString errorCss()
{
    return QStringLiteral("body { margin: 0; font-family: %1; background: #f9fafb; }\n"
                          ".container { min-height: 100vh; display: flex; flex-direction: column; align-items: center; "
                          "justify-content: center; padding: 24px; box-sizing: border-box; text-align: center; }\n"
                          ".icon { width: 80px; height: 80px; border-radius: 12px; background: #e5e7eb; color: #4b5563; "
                          "display: flex; align-items: center; justify-content: center; font-weight: 700; font-size: 18px; }\n"
                          ".file-name { margin-top: 16px; font-weight: 600; color: #1f2937; word-break: break-all; }\n"
                          ".file-info { margin-top: 6px; color: #6b7280; font-size: 13px; }\n"
                          ".message { margin-top: 12px; color: #dc2626; }")
        .arg(kFontStack);
}

QString strictUtf8(const QByteArray &bytes)
{
    // Stateless makes a sequence cut off at the end of the bytes an error; otherwise the decoder
    // would hold it back for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding runs when the result is turned into a QString, so hasError can only be asked
    // after this line.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw std::runtime_error("the text is not UTF-8");
    // A byte order mark left in place would become part of the first field.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

void logExcelIssue(const QString &stage, const QString &fileName, const std::exception &error)
{
    // The exception comes by reference, so typeid names its actual class and not std::exception.
    qCDebug(lcState).noquote() << QStringLiteral("Excel preview issue (") + stage + QStringLiteral(") \u2014 file=\"")
            + fileName + QStringLiteral("\", error=") + QString::fromLatin1(typeid(error).name()) + QStringLiteral(": ")
            + QString::fromUtf8(error.what());
}

void logExcelPathTaken(const QString &path, const QString &fileName, qsizetype sheets)
{
    qCDebug(lcState).noquote() << QStringLiteral("Excel preview: path=") + path + QStringLiteral(" sheets=")
            + QString::number(sheets) + QStringLiteral(" file=\"") + fileName + u'"';
}

} // namespace

QString formatPreviewFileSize(qint64 bytes)
{
    // The steps are powers of 1024: 1023 gives "1023 B", 1536 gives "1.5 KB" and 1048576 gives
    // "1.0 MB". Gigabytes are tested before the last line, which takes what is left as megabytes.
    if (bytes < 1024)
        return QString::number(bytes) + QStringLiteral(" B");
    if (bytes < 1048576)
        return number1(double(bytes) / 1024) + QStringLiteral(" KB");
    if (bytes >= 1073741824)
        return number1(double(bytes) / 1073741824) + QStringLiteral(" GB");
    return number1(double(bytes) / 1048576) + QStringLiteral(" MB");
}

QString extensionLabel(const QString &fileName)
{
    // Only the last dot counts: "notes.tar.gz" gives "GZ". A name without a dot is used whole, so
    // "readme" gives "README".
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return (dot < 0 ? fileName : fileName.mid(dot + 1)).toUpper();
}

QString markdownPage(const QString &text)
{
    // arg replaces only a percent sign followed by a digit, so "85%;" and "100%;" stay as written.
    // Both font stacks go in with one call, which keeps the first from being searched for the
    // second's marker.
    const QString css = QStringLiteral(
        "body { margin: 0; padding: 16px; font-family: %1; font-size: 16px; line-height: 1.6; color: #1f2937; background: #ffffff; }\n"
        "h1, h2 { border-bottom: 1px solid #e5e7eb; padding-bottom: 0.3em; }\n"
        "code { font-size: 85%; background: rgba(175, 184, 193, 0.2); padding: 0.2em 0.4em; border-radius: 6px; }\n"
        "pre { font-size: 14px; background: #f3f4f6; padding: 12px; border-radius: 8px; overflow-x: auto; }\n"
        "pre code { background: none; padding: 0; white-space: pre; font-size: 100%; }\n"
        "code, pre { font-family: %2; }\n"
        "table { border-collapse: collapse; } th, td { border: 1px solid #d1d5db; padding: 6px 12px; }\n"
        "tr:nth-child(even) td { background: #f9fafb; }\n"
        "img { max-width: 100%; }\n"
        "blockquote { margin: 0; padding: 0 1em; color: #6b7280; border-left: 4px solid #d1d5db; }\n"
        "li input[type=checkbox] { margin-right: 6px; } ul:has(> li > input[type=checkbox]) { list-style: none; }")
                            .arg(kFontStack, office::pageCodeFontStack());
    // The text is not escaped here; what markdownToHtml returns goes into the page as markup.
    return page(kZoomableViewport, true, css,
                QStringLiteral("<div class=\"markdown-body\">") + rendering::markdownToHtml(text) + QStringLiteral("</div>"));
}

QString plainTextPage(const QString &text)
{
    // pre-wrap keeps the file's own line breaks and spaces but still wraps long lines, and
    // overflow-wrap breaks words with no place to wrap.
    const QString css = QStringLiteral("body { margin: 0; padding: 16px; background: #ffffff; color: #1f2937; }\n"
                                       "pre { margin: 0; white-space: pre-wrap; word-break: break-word; overflow-wrap: "
                                       "anywhere; font-family: %1; font-size: 14px; line-height: 1.6; }")
                            .arg(kFontStack);
    return page(kZoomableViewport, true, css, QStringLiteral("<pre>") + escapeHtml(text) + QStringLiteral("</pre>"));
}

// Reads one line character by character, with inQuotes deciding whether a comma separates fields
// or belongs to one. The line a,"x, ""y""" gives two fields: a, and x, "y" with its comma and
// inner quotes kept.
QStringList parseCsvLine(const QString &line)
{
    QStringList fields;
    QString field;
    bool inQuotes = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == u'"') {
            // Inside quotes a doubled quote stands for one quote character; the extra step skips
            // its second half, which would otherwise close the field.
            if (inQuotes && i + 1 < line.size() && line.at(i + 1) == u'"') {
                field += u'"';
                ++i;
            } else {
                inQuotes = !inQuotes;
            }
        } else if (c == u',' && !inQuotes) {
            // Fields are trimmed whether they were quoted or not, so spaces just inside quotes are
            // lost too.
            fields << field.trimmed();
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field has no comma after it and is added here. "a," therefore gives two fields, the
    // second empty.
    fields << field.trimmed();
    return fields;
}

QString emptyCsvPage(const QString &fileName)
{
    return page(kPlainViewport, false, errorCss(),
                errorBlock(fileName, QString(), QStringLiteral("Unable to parse CSV file or file is empty.")));
}

QString csvPage(const QByteArray &bytes, const QString &fileName)
{
    QString text;
    // Bytes that are not UTF-8 get the same page as an empty file; only the log tells them apart.
    try {
        text = strictUtf8(bytes);
    } catch (const std::exception &error) {
        qCDebug(lcState) << "Error parsing CSV file:" << error.what();
        return emptyCsvPage(fileName);
    }
    // Also true of a file holding nothing but a byte order mark, which strictUtf8 has removed.
    if (text.isEmpty())
        return emptyCsvPage(fileName);
    QString rows;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Splitting at '\n' leaves the '\r' of Windows line ends on each line, and the trim takes
        // it off. Lines left empty make no row.
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        // The file's first line becomes the header cells, which the style sheet keeps in sight at
        // the top while the rows scroll.
        const QString cell = i == 0 ? QStringLiteral("th") : QStringLiteral("td");
        rows += QStringLiteral("<tr>");
        for (const QString &field : parseCsvLine(line))
            rows += u'<' + cell + u'>' + escapeHtml(field) + QStringLiteral("</") + cell + u'>';
        rows += QStringLiteral("</tr>\n");
    }
    const QString css = QStringLiteral(
        "body { margin: 0; font-family: %1; font-size: 14px; overflow: auto; background: #ffffff; }\n"
        ".csv-wrapper { min-width: fit-content; }\n"
        "table { border-collapse: collapse; width: 100%; }\n"
        "th, td { border: 1px solid #e5e7eb; text-align: left; white-space: nowrap; min-width: 80px; max-width: 300px; "
        "overflow: hidden; text-overflow: ellipsis; padding: 8px 12px; }\n"
        "th { font-weight: 600; background: #f3f4f6; position: sticky; top: 0; }\n"
        "tr:nth-child(even) td { background: #f9fafb; }\n"
        "tr:hover td { background: #eef2ff; }")
                            .arg(kFontStack);
    return page(kZoomableViewport, true, css,
                QStringLiteral("<div class=\"csv-wrapper\"><table>\n") + rows + QStringLiteral("</table></div>"));
}

QString spreadsheetErrorPage(qint64 bytes, const QString &fileName)
{
    // The size text is built from digits and a unit, so it can go in as markup without escaping.
    return page(kPlainViewport, false, errorCss(),
                errorBlock(fileName,
                           QStringLiteral("<div class=\"file-info\">") + formatPreviewFileSize(bytes) + QStringLiteral("</div>"),
                           QStringLiteral("Unable to parse Excel file.")));
}

SpreadsheetPages spreadsheetPages(const QByteArray &bytes, const QString &fileName)
{
    // The strict converter goes first. If it throws, the lenient one gets the same bytes, and the
    // error page appears only when both have failed. Each outcome is logged with the path taken.
    try {
        xlsx::XlsxSheetPages pages = xlsx::convertXlsxToSheetPages(bytes, fileName);
        // Logged before the return, which moves the names out and would leave nothing to count.
        logExcelPathTaken(QStringLiteral("primary"), fileName, pages.names.size());
        return SpreadsheetPages{std::move(pages.names), std::move(pages.pages)};
    } catch (const std::exception &error) {
        logExcelIssue(QStringLiteral("primary decodeBytes/render"), fileName, error);
    }
    try {
        xlsx::XlsxSheetPages pages = xlsx::convertXlsxToSheetPagesLenient(bytes, fileName);
        logExcelPathTaken(QStringLiteral("fallback"), fileName, pages.names.size());
        return SpreadsheetPages{std::move(pages.names), std::move(pages.pages)};
    } catch (const std::exception &error) {
        logExcelIssue(QStringLiteral("fallback decodeBytes/render"), fileName, error);
        logExcelIssue(QStringLiteral("decodeBytes/render"), fileName, error);
    }
    // The error page comes as the only page with no sheet name beside it, so the two lists differ
    // in length in this case alone if the converters give a name per page.
    return SpreadsheetPages{{}, {spreadsheetErrorPage(bytes.size(), fileName)}};
}

QString docxErrorPage(const QString &fileName)
{
    return page(kPlainViewport, true, errorCss(),
                errorBlock(fileName, QString(), QStringLiteral("This document cannot be previewed.")));
}

QString docxPage(const QByteArray &bytes, const QString &fileName)
{
    try {
        // Opening the package is inside the try as well, so bytes that are no readable archive end
        // at the error page just like a failed conversion.
        office::OfficeArchive archive(bytes);
        const QString html = docx::convertDocxToHtml(archive);
        qCDebug(lcState) << "DOCX parsed OK, generated HTML length=" << html.size();
        return html;
    } catch (const std::exception &error) {
        qCDebug(lcState).noquote() << QStringLiteral("DOCX preview issue \u2014 file=\"") + fileName
                + QStringLiteral("\", size=") + formatPreviewFileSize(bytes.size()) + QStringLiteral(", error=")
                + QString::fromUtf8(error.what());
    }
    return docxErrorPage(fileName);
}

// Gives the CSS background value of a fill, or an empty string when there is none to draw. A
// single colour wins over gradient stops when both are present.
QString fillCss(const pptx::PptxFill *fill)
{
    if (!fill)
        return QString();
    // Six characters is the RRGGBB form that follows '#' in CSS; a colour of another length is
    // passed over and the stops are tried.
    if (fill->color && fill->color->size() == 6)
        return u'#' + *fill->color;
    // A CSS gradient needs at least two colour stops.
    if (fill->stops && fill->stops->size() >= 2) {
        // The quarter turn maps 0 to 90deg, which in CSS runs from left to right. fmod keeps the
        // sign of its input, so a negative result is lifted by a full turn: 300 gives 30, and -180
        // gives -90 and then 270.
        double angle = std::fmod(fill->angle + 90, 360);
        if (angle < 0)
            angle += 360;
        QStringList stops;
        // Positions are fractions, so 0.25 is written as 25%.
        for (const auto &stop : *fill->stops)
            stops << u'#' + stop.color + u' ' + QString::number(std::lround(stop.position * 100)) + u'%';
        return QStringLiteral("linear-gradient(") + QString::number(std::lround(angle)) + QStringLiteral("deg, ")
            + stops.join(QStringLiteral(", ")) + u')';
    }
    return QString();
}

QString paragraphsHtml(const std::vector<pptx::PptxParagraph> &paragraphs, double scale)
{
    QString out;
    for (const auto &paragraph : paragraphs) {
        // An empty paragraph adds nothing, not even a blank line.
        if (paragraph.isEmpty())
            continue;
        QString align = QStringLiteral("left");
        if (paragraph.align == pptx::PptxAlign::Center)
            align = QStringLiteral("center");
        else if (paragraph.align == pptx::PptxAlign::Right)
            align = QStringLiteral("right");
        else if (paragraph.align == pptx::PptxAlign::Justify)
            align = QStringLiteral("justify");
        out += QStringLiteral("<p style=\"text-align:") + align + QStringLiteral(";\">");
        for (const auto &run : paragraph.runs) {
            // A run that is exactly one newline stands for a line break; written as text it would
            // collapse to a space.
            if (run.text == u"\n") {
                out += QStringLiteral("<br>");
                continue;
            }
            const QString color = run.color && run.color->size() == 6 ? *run.color : QStringLiteral("1f2937");
            // A run without a size counts as 18 points. On a slide 720 points wide the scale is
            // 960 / 720, so it comes out as 24.0px.
            out += QStringLiteral("<span style=\"font-size:") + number1(run.sizePt.value_or(18) * scale)
                + QStringLiteral("px;color:#") + color + u';' + (run.bold ? QStringLiteral("font-weight:700;") : QString())
                + (run.italic ? QStringLiteral("font-style:italic;") : QString()) + QStringLiteral("\">")
                + escapeHtml(run.text) + QStringLiteral("</span>");
        }
        out += QStringLiteral("</p>");
    }
    return out;
}

QString deckPage(const pptx::PptxDeck &deck)
{
    // The same width is written out in the slide's style and in the viewport below, so a change
    // has to reach all three.
    constexpr double kWidth = 960;
    // Without a usable ratio the slide is 540 high, the same as a 16:9 slide; 4:3 gives 720.
    const double height = deck.aspectRatio > 0 ? kWidth / deck.aspectRatio : 540;
    // Pixels per point, used for fonts, lines and borders. An unknown slide width gives 1, which
    // also avoids a division by zero.
    const double scale = deck.slideWidthPt > 0 ? kWidth / deck.slideWidthPt : 1;
    QString body;
    int number = 0;
    for (const auto &slide : deck.slides) {
        ++number;
        body += QStringLiteral("<div class=\"slide-label\">SLIDE ") + QString::number(number) + QStringLiteral("</div>");
        body += QStringLiteral("<div class=\"slide\" style=\"width:960px;height:") + number1(height) + QStringLiteral("px;\">");
        QString overlay;
        for (const auto &shape : slide.shapes) {
            // A shape with no place cannot be positioned: its text is gathered for the overlay
            // added after the loop, and without text it is dropped.
            if (!shape.rect) {
                if (shape.hasText())
                    overlay += paragraphsHtml(shape.paragraphs, scale);
                continue;
            }
            // The rectangle is held in fractions of the slide, so x 0.5 is 480px. Vertical values
            // are multiplied by the height and not by the width.
            const double left = shape.rect->x * kWidth;
            const double top = shape.rect->y * height;
            const double width = shape.rect->w * kWidth;
            const double boxHeight = shape.rect->h * height;
            if (shape.kind == pptx::PptxShapeKind::Line) {
                // A line is drawn as a filled bar, at least 1px thick to stay visible. It is
                // centred on its box: with top 270, box height 0 and thickness 4 it starts at 268.
                const double thickness = std::clamp(shape.lineWidthPt * scale, 1.0, 100.0);
                const QString color = shape.lineColor && shape.lineColor->size() == 6 ? *shape.lineColor : QStringLiteral("808080");
                body += QStringLiteral("<div style=\"position:absolute;background:#") + color + QStringLiteral(";left:")
                    + number1(left) + QStringLiteral("px;top:") + number1(top + (boxHeight - thickness) / 2)
                    + QStringLiteral("px;width:") + number1(width) + QStringLiteral("px;height:") + number1(thickness)
                    + QStringLiteral("px;\"></div>");
                continue;
            }
            QString style = QStringLiteral("position:absolute;overflow:hidden;box-sizing:border-box;left:") + number1(left)
                + QStringLiteral("px;top:") + number1(top) + QStringLiteral("px;width:") + number1(width)
                + QStringLiteral("px;height:") + number1(boxHeight) + QStringLiteral("px;");
            // The picture is embedded in the page itself, so the view has no other file to load.
            // The `continue` means a shape with a picture gets no fill, border or text.
            if (shape.image) {
                body += QStringLiteral("<div style=\"") + style + QStringLiteral("\"><img src=\"data:")
                    + escapeHtml(shape.image->mime) + QStringLiteral(";base64,")
                    + QString::fromLatin1(shape.image->bytes.toBase64())
                    + QStringLiteral("\" style=\"width:100%;height:100%;object-fit:contain;display:block;\"></div>");
                continue;
            }
            // 50% rounds the box into an ellipse of any proportion. A round rectangle takes its
            // radius from the shorter side: 200 by 100 with ratio 0.2 gives 20.0px.
            if (shape.kind == pptx::PptxShapeKind::Ellipse)
                style += QStringLiteral("border-radius:50%;");
            else if (shape.kind == pptx::PptxShapeKind::RoundRect)
                style += QStringLiteral("border-radius:") + number1(std::min(width, boxHeight) * shape.cornerRatio) + QStringLiteral("px;");
            // A missing fill is passed as null and gives an empty string; the box then stays
            // transparent and what lies under it shows through.
            const QString background = fillCss(shape.fill ? &*shape.fill : nullptr);
            if (!background.isEmpty())
                style += QStringLiteral("background:") + background + u';';
            // The border needs both a colour and a positive width. With border-box sizing it is
            // drawn inside the box, so it does not change the shape's outer size.
            if (shape.lineColor && shape.lineColor->size() == 6 && shape.lineWidthPt > 0)
                style += QStringLiteral("border:") + number1(std::clamp(shape.lineWidthPt * scale, 0.5, 20.0))
                    + QStringLiteral("px solid #") + *shape.lineColor + u';';
            // The box is a flex column, so justify-content works vertically and can carry the
            // text's anchor: top, middle or bottom.
            const QString justify = shape.anchor == pptx::PptxAnchor::Center ? QStringLiteral("center")
                : shape.anchor == pptx::PptxAnchor::Bottom                   ? QStringLiteral("flex-end")
                                                                             : QStringLiteral("flex-start");
            style += QStringLiteral("display:flex;flex-direction:column;justify-content:") + justify + QStringLiteral(";padding:4px;");
            // The box is written even without text, because its fill or border may be all there is
            // to see.
            body += QStringLiteral("<div style=\"") + style + QStringLiteral("\">")
                + (shape.hasText() ? paragraphsHtml(shape.paragraphs, scale) : QString()) + QStringLiteral("</div>");
        }
        // Added after the placed shapes, so the browser paints this text over them and not behind.
        if (!overlay.isEmpty())
            body += QStringLiteral("<div style=\"position:absolute;left:0;top:0;right:0;padding:16px;box-sizing:border-box;\">")
                + overlay + QStringLiteral("</div>");
        body += QStringLiteral("</div>");
    }
    // The slide's relative position is what the shapes' absolute places are measured from; without
    // it they would count from the page. Its hidden overflow cuts off shapes that reach past the
    // edge.
    const QString css = QStringLiteral(
        "body { margin: 0; padding: 20px; font-family: %1; background: #f3f4f6; }\n"
        ".slide { position: relative; background: #ffffff; border: 1px solid #e5e7eb; box-shadow: 0 1px 4px rgba(0, 0, 0, 0.08); "
        "margin-bottom: 20px; overflow: hidden; }\n"
        ".slide p { margin: 0; line-height: 1.2; overflow-wrap: anywhere; }\n"
        ".slide-label { font-size: 12px; color: #6b7280; letter-spacing: 0.05em; text-transform: uppercase; margin-bottom: 6px; }")
                            .arg(kFontStack);
    return page(QStringLiteral("<meta name=\"viewport\" content=\"width=960\">"), true, css, body);
}

QString withTouchLook(const QString &html)
{
    static const QString kTouchCss = QStringLiteral(
        "<style>\n"
        "::-webkit-scrollbar { width: 4px; height: 4px; background: transparent; }\n"
        "::-webkit-scrollbar-button { display: none; width: 0; height: 0; }\n"
        "::-webkit-scrollbar-track, ::-webkit-scrollbar-corner { background: transparent; }\n"
        "::-webkit-scrollbar-thumb { background: rgba(0, 0, 0, 0.3); border-radius: 2px; }\n"
        "html, body, .sheets-wrapper { touch-action: pan-x pan-y pinch-zoom; }\n"
        "table, th, td { -webkit-user-select: none; user-select: none; }\n"
        "</style>\n");
    // The styles go in at the end of the head, after the page's own, so they win over earlier
    // rules of equal weight. HTML without a closing head tag is returned unchanged.
    const qsizetype head = html.indexOf(QLatin1String("</head>"), 0, Qt::CaseInsensitive);
    if (head < 0)
        return html;
    QString out = html;
    out.insert(head, kTouchCss);
    return out;
}

QString outlinePage(const std::vector<OutlineSlide> &slides)
{
    QString body;
    for (const OutlineSlide &slide : slides) {
        body += QStringLiteral("<div class=\"slide-card\"><div class=\"slide-label\">SLIDE ") + QString::number(slide.number)
            + QStringLiteral("</div>");
        // A slide without text still gets its card and says so, which keeps the numbering free of
        // gaps.
        if (slide.texts.isEmpty())
            body += QStringLiteral("<div class=\"slide-empty\">No text on this slide</div>");
        // The first text piece is styled as the title merely because it comes first; the outline
        // does not record which piece is one.
        for (qsizetype i = 0; i < slide.texts.size(); ++i)
            body += (i == 0 ? QStringLiteral("<div class=\"slide-line slide-title\">") : QStringLiteral("<div class=\"slide-line\">"))
                + escapeHtml(slide.texts.at(i)) + QStringLiteral("</div>");
        body += QStringLiteral("</div>");
    }
    const QString css = QStringLiteral(
        "body { margin: 0; padding: 16px; font-family: %1; background: #f3f4f6; color: #1f2937; }\n"
        ".slide-card { background: #ffffff; border: 1px solid #e5e7eb; border-radius: 8px; padding: 16px; margin-bottom: 12px; }\n"
        ".slide-label { font-size: 11px; color: #6b7280; letter-spacing: 0.05em; text-transform: uppercase; margin-bottom: 8px; }\n"
        ".slide-line { font-size: 15px; line-height: 1.55; overflow-wrap: anywhere; }\n"
        ".slide-title { font-size: 16px; font-weight: 600; }\n"
        ".slide-empty { font-size: 13px; color: #9ca3af; font-style: italic; }")
                            .arg(kFontStack);
    return page(kZoomableViewport, true, css, body);
}

} // namespace kestrum::preview
