/*
 * Turns the main document part of a DOCX archive into a complete HTML page. The relationship and
 * numbering parts are read first into a context that also carries the image budget, then one pass
 * over the body's children writes paragraphs, lists, code blocks and tables in document order.
 * Every rendering step appends to the same output string, and one that finds it wrote no content
 * cuts the string back to a remembered offset. The main part must be there and parse, or the
 * conversion throws, while the two lookup parts may be missing or broken at the price of links,
 * pictures or list numbers.
 */
#include "services/file_preview/docx/docx_html_converter.h"

#include "services/file_preview/office/html_text.h"
#include "services/file_preview/office/office_archive.h"
#include "services/file_preview/office/office_error.h"
#include "services/file_preview/office/office_xml.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace kestrum::docx {

using office::XmlDocument;
using office::XmlElement;

namespace {

using Relationships = QHash<QString, QString>;
using ListOrdering = QHash<QString, bool>;

// Shared by one conversion. The archive is held by reference, so it must outlive the context; the
// two maps are only looked up after they are built, while the budget shrinks as pictures are
// embedded.
struct Context {
    office::OfficeArchive &archive;
    Relationships relationships;
    ListOrdering ordering;
    // One allowance for the whole document, not for each picture, so many small pictures can use
    // it up as surely as one large one.
    office::ImageBudget budget{kDocxImageBudget, 0};
};

// An optional part: unreadable counts as absent.
std::optional<XmlDocument> readOptionalPart(office::OfficeArchive &archive, const QString &path)
{
    // Only OfficeError is swallowed here; any other exception still leaves the conversion. Callers
    // answer the empty result with an empty map, so a damaged numbering part costs the numbers of
    // the lists and not the page.
    try {
        const std::optional<QByteArray> bytes = archive.read(path);
        if (!bytes)
            return std::nullopt;
        return XmlDocument::parse(*bytes);
    } catch (const office::OfficeError &) {
        return std::nullopt;
    }
}

// Maps relationship ids to their targets, which serve both the pictures (by the blip's embed id)
// and the hyperlinks (by their id). An entry lacking either attribute is skipped, and of two
// entries with the same id the later one wins, since insert replaces.
Relationships parseRelationships(office::OfficeArchive &archive)
{
    Relationships map;
    const std::optional<XmlDocument> doc = readOptionalPart(archive, QStringLiteral("word/_rels/document.xml.rels"));
    if (!doc)
        return map;
    if (doc->root().is(u"Relationship") && doc->root().hasPlainAttribute(u"Id") && doc->root().hasPlainAttribute(u"Target"))
        map.insert(doc->root().plainAttribute(u"Id"), doc->root().plainAttribute(u"Target"));
    for (const XmlElement &rel : doc->root().all(u"Relationship"))
        if (rel.hasPlainAttribute(u"Id") && rel.hasPlainAttribute(u"Target"))
            map.insert(rel.plainAttribute(u"Id"), rel.plainAttribute(u"Target"));
    return map;
}

// Tells for each numId whether its list is numbered. The answer takes two hops: a num names an
// abstractNum, and that one holds the format. The abstract definitions are therefore gathered in
// full before any num is resolved.
ListOrdering parseListOrdering(office::OfficeArchive &archive)
{
    ListOrdering map;
    const std::optional<XmlDocument> doc = readOptionalPart(archive, QStringLiteral("word/numbering.xml"));
    if (!doc)
        return map;
    QHash<QString, bool> abstractOrdered;
    for (const XmlElement &abstract : doc->all(u"abstractNum")) {
        if (!abstract.hasAttribute(u"abstractNumId"))
            continue;
        // Only the first lvl decides, so the whole list gets one kind. A missing format counts as
        // a bullet; "decimal" gives true, "bullet" and "none" give false.
        const XmlElement format = abstract.firstChild(u"lvl").firstChild(u"numFmt");
        const QString value = format.hasAttribute(u"val") ? format.attribute(u"val") : QStringLiteral("bullet");
        abstractOrdered.insert(abstract.attribute(u"abstractNumId"), value != u"bullet" && value != u"none");
    }
    for (const XmlElement &num : doc->all(u"num")) {
        const XmlElement abstractId = num.firstChild(u"abstractNumId");
        if (!num.hasAttribute(u"numId") || !abstractId.hasAttribute(u"val"))
            continue;
        // A num that points to an unknown abstract definition is kept as an unordered list.
        map.insert(num.attribute(u"numId"), abstractOrdered.value(abstractId.attribute(u"val"), false));
    }
    return map;
}

// A property element without a value switches the property on by its mere presence. With a value,
// "false", "0" and "none" in any letter case switch it off, so an underline of "single" is on and
// one of "none" is off.
bool isRunPropertyOn(const XmlElement &run, QStringView property)
{
    const XmlElement element = run.firstChild(u"rPr").firstChild(property);
    if (!element)
        return false;
    if (!element.hasAttribute(u"val"))
        return true;
    const QString value = element.attribute(u"val").toLower();
    return value != u"false" && value != u"0" && value != u"none";
}

// Looks at the ascii font of the run's own properties only, and matches parts of the name:
// "Courier New" counts because it contains "courier".
bool isMonospaceRun(const XmlElement &run)
{
    const QString font = run.firstChild(u"rPr").firstChild(u"rFonts").attribute(u"ascii").toLower();
    for (const char *name : {"courier", "consolas", "monaco", "monospace", "jetbrains"})
        if (font.contains(QLatin1String(name)))
            return true;
    return false;
}

// Picks the tag from the style id, not from the outline level. "Heading2" gives h2, "Heading5"
// falls through to the general test and gives h4, and a style without "heading" or an exact
// "title" gives p. The numbered tests must stay ahead of the general one.
QString resolveTag(const QString &styleId)
{
    const QString style = styleId.toLower();
    if (style.contains(u"heading1") || style == u"title")
        return QStringLiteral("h1");
    if (style.contains(u"heading2"))
        return QStringLiteral("h2");
    if (style.contains(u"heading3"))
        return QStringLiteral("h3");
    if (style.contains(u"heading"))
        return QStringLiteral("h4");
    return QStringLiteral("p");
}

// Targets are taken as relative to the word folder: "media/image1.png" becomes
// "word/media/image1.png", and one that already starts with "word/" is left alone.
QString resolveMediaPath(const QString &target)
{
    return target.startsWith(u"word/") ? target : QStringLiteral("word/") + target;
}

// Appends the run to `out`, text escaped in place: a long run is copied
// once, into the page.
void renderRun(const XmlElement &run, QString &out)
{
    // Outermost first; a run without text writes none of them.
    QList<QLatin1StringView> tags;
    if (isRunPropertyOn(run, u"strike"))
        tags.append(QLatin1StringView("s"));
    if (isRunPropertyOn(run, u"u"))
        tags.append(QLatin1StringView("u"));
    if (isRunPropertyOn(run, u"i"))
        tags.append(QLatin1StringView("em"));
    if (isRunPropertyOn(run, u"b"))
        tags.append(QLatin1StringView("strong"));
    if (isMonospaceRun(run))
        tags.append(QLatin1StringView("code"));
    // Two offsets are kept: start lies before the opening tags and textStart after them. If
    // nothing was added past textStart, cutting back to start removes the tags too, so an empty
    // run leaves no trace and its paragraph can still be seen as empty.
    const qsizetype start = out.size();
    for (const QLatin1StringView tag : std::as_const(tags))
        out += u'<' + tag + u'>';
    const qsizetype textStart = out.size();
    run.forEachChild([&](const XmlElement &child) {
        if (child.is(u"t"))
            child.forEachText([&](QStringView piece) { office::appendEscapedHtml(out, piece); });
        else if (child.is(u"br"))
            out += QLatin1String("<br>");
        else if (child.is(u"tab"))
            out += QLatin1String("&emsp;");
    });
    if (out.size() == textStart) {
        out.truncate(start);
        return;
    }
    // Closed in reverse order, so that the tags nest: strike and bold together give
    // <s><strong>text</strong></s>.
    for (qsizetype i = tags.size() - 1; i >= 0; --i)
        out += QLatin1String("</") + tags[i] + u'>';
}

// The run's picture, or none when the run is not one.
std::optional<QString> renderInlineImage(const XmlElement &run, Context &context)
{
    // An empty result sends the caller on to renderRun. It is also the answer when the
    // relationship is unknown or the archive has no such entry, so the run's text is still written
    // then.
    const XmlElement blip = run.findFirst(u"blip");
    if (!blip)
        return std::nullopt;
    const auto target = context.relationships.constFind(blip.attribute(u"embed"));
    if (target == context.relationships.constEnd())
        return std::nullopt;
    const QString path = resolveMediaPath(*target);
    // The read is capped at what is left of the budget, so an oversized picture is not loaded
    // whole just to be refused.
    const office::OfficeArchive::Bounded entry = context.archive.readAtMost(path, context.budget.remaining());
    if (!entry.found)
        return std::nullopt;
    // An entry over the cap is refused before tryConsume is called and so spends nothing; a
    // smaller picture further on may still fit.
    if (entry.overCap || !context.budget.tryConsume(entry.bytes.size()))
        return QStringLiteral("<span style=\"color:#9ca3af;font-style:italic;\">[image omitted \u2014 size limit reached]</span>");
    return QLatin1String("<img src=\"data:") + office::guessImageMime(path) + QLatin1String(";base64,")
        + QLatin1String(entry.bytes.toBase64()) + QLatin1String("\" style=\"max-width:100%;height:auto;\">");
}

// Only web and mail addresses become links.
bool isOpenableLink(const QString &target)
{
    // Anything else, such as a "file:" or "javascript:" address or a relative target without a
    // scheme, is refused; the caller then writes the text without a link around it.
    const QUrl url(target, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == u"http" || scheme == u"https" || scheme == u"mailto";
}

// Writes the inline content of a paragraph or of a wrapper inside one. Elements not named here are
// passed over with all they hold, so text under a "del" element does not reach the page, while
// that under "ins" does.
void renderInlineChildren(const XmlElement &parent, Context &context, QString &out)
{
    parent.forEachChild([&](const XmlElement &child) {
        if (child.is(u"r")) {
            if (const std::optional<QString> image = renderInlineImage(child, context))
                out += *image;
            else
                renderRun(child, out);
        } else if (child.is(u"hyperlink")) {
            // Written in place, the link around it only once it has text.
            const auto target = context.relationships.constFind(child.attribute(u"id"));
            const bool linked = target != context.relationships.constEnd() && isOpenableLink(*target);
            const qsizetype start = out.size();
            if (linked)
                out += QLatin1String("<a href=\"") + office::escapeHtml(*target) + QLatin1String("\" target=\"_blank\">");
            // Measured after the opening tag, as in renderRun, so a link whose runs are all empty
            // is removed whole, opening tag included.
            const qsizetype textStart = out.size();
            child.forEachChild([&](const XmlElement &run) { renderRun(run, out); }, u"r");
            if (out.size() == textStart)
                out.truncate(start);
            else if (linked)
                out += QLatin1String("</a>");
        } else if (child.is(u"ins") || child.is(u"smartTag")) {
            // These wrappers add no markup of their own. The recursion handles them at any
            // nesting, and their runs land in the same place in the output.
            renderInlineChildren(child, context, out);
        } else if (child.is(u"sdt")) {
            if (const XmlElement content = child.firstChild(u"sdtContent"))
                renderInlineChildren(content, context, out);
        }
    });
}

// Takes the white space off both ends of what `out` holds from `start` on,
// in place, as QString::trimmed does.
void trimFrom(QString &out, qsizetype start)
{
    // The end is trimmed first and bounds the second loop. In a cell of nothing but white space
    // end comes down to start, and the removal then takes zero characters.
    qsizetype end = out.size();
    while (end > start && out.at(end - 1).isSpace())
        --end;
    out.truncate(end);
    qsizetype first = start;
    while (first < end && out.at(first).isSpace())
        ++first;
    out.remove(start, first - start);
}

// Appends the table to `out`, each cell written in place.
void renderTable(const XmlElement &table, Context &context, QString &out)
{
    out += QLatin1String("<table>");
    table.forEachChild([&](const XmlElement &row) {
        out += QLatin1String("<tr>");
        row.forEachChild([&](const XmlElement &cell) {
            out += QLatin1String("<td>");
            const qsizetype start = out.size();
            cell.forEachChild([&](const XmlElement &paragraph) {
                renderInlineChildren(paragraph, context, out);
                // Parts the cell's paragraphs, since no <p> is written here: "a" and "b" become "a
                // b". The space after the last one goes with trimFrom.
                out += u' ';
            }, u"p");
            trimFrom(out, start);
            out += QLatin1String("</td>");
        }, u"tc");
        out += QLatin1String("</tr>");
    }, u"tr");
    out += QLatin1String("</table>");
}

// Takes from what `out` holds from `start` on the tags a line of code
// leaves out (of runs and links), in place.
void dropCodeTags(QString &out, qsizetype start)
{
    // The name is followed by anything up to ">", so attributes go with the tag, and so do longer
    // names that begin alike, such as the span around the omitted-image note, whose text stays.
    // <br> and <img> do not match and are kept.
    static const QRegularExpression codeTags(QStringLiteral("</?(strong|em|u|s|code|a)[^>]*>"));
    QList<std::pair<qsizetype, qsizetype>> tags;
    for (QRegularExpressionMatchIterator it = codeTags.globalMatch(QStringView(out), start); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Offsets count from the beginning of out, not from start. They are all collected before
        // any character moves, because the matches look into the string that is then rewritten.
        tags.append({match.capturedStart(), match.capturedEnd()});
    }
    if (tags.isEmpty())
        return;
    QChar *const text = out.data();
    // Slides each stretch between two tags down over the gap. For "<u>ab</u>c" the tags are 0 to 3
    // and 5 to 9: "ab" moves to 0, "c" to 2, and the string is cut to 3 characters. The target
    // lies before the source each time, which std::copy needs when the ranges overlap.
    qsizetype kept = tags.front().first;
    for (qsizetype i = 0; i < tags.size(); ++i) {
        const qsizetype from = tags[i].second;
        const qsizetype to = i + 1 < tags.size() ? tags[i + 1].first : out.size();
        std::copy(text + from, text + to, text + kept);
        kept += to - from;
    }
    out.truncate(kept);
}

// Appends the body's page to `out`, every paragraph written into it in
// place: a long text is never held again on its way.
void convertBodyToHtml(const XmlElement &body, Context &context, QString &out)
{
    // A code block and a list are never open at once: each branch closes the other kind before it
    // opens its own. Children that are neither paragraphs nor tables leave both as they are.
    bool codeOpen = false;
    QString currentList;
    bool listOpen = false;
    bool ordered = false;

    // Closes the code block if one is open and does nothing otherwise, so it can be called freely.
    // flushList does the same for lists.
    auto writeCode = [&] {
        if (!codeOpen)
            return;
        out += QLatin1String("</code></pre>");
        codeOpen = false;
    };
    auto flushList = [&] {
        if (!listOpen)
            return;
        // Relies on ordered still holding the value the list was opened with; it is set only when
        // a list opens, so the closing tag matches.
        out += ordered ? QLatin1String("</ol>") : QLatin1String("</ul>");
        currentList.clear();
        listOpen = false;
    };

    body.forEachChild([&](const XmlElement &child) {
        if (child.is(u"p")) {
            const XmlElement properties = child.firstChild(u"pPr");
            const QString style = properties.firstChild(u"pStyle").attribute(u"val");
            const XmlElement numId = properties.firstChild(u"numPr").firstChild(u"numId");
            const QString lowered = style.toLower();
            if (lowered.contains(u"code") || lowered.contains(u"preformatted")) {
                // A line of the code block, its runs' and links' tags left out.
                flushList();
                // Consecutive code paragraphs share one <pre>. The first opens it and each later
                // one puts a line break before itself, so no break trails the last line.
                out += codeOpen ? QStringLiteral("\n") : QStringLiteral("<pre><code>");
                codeOpen = true;
                const qsizetype start = out.size();
                renderInlineChildren(child, context, out);
                dropCodeTags(out, start);
                return;
            }
            writeCode();
            // The numbering id is what makes a list item. Where there is one the style's tag is
            // not asked for, so a numbered heading is written as <li>.
            if (!numId.hasAttribute(u"val")) {
                // A paragraph of its own.
                flushList();
                const QString tag = resolveTag(style);
                const qsizetype start = out.size();
                out += u'<' + tag + u'>';
                const qsizetype textStart = out.size();
                renderInlineChildren(child, context, out);
                // An empty paragraph, a heading included, becomes a <p> with a non-breaking space,
                // which keeps the blank line visible; an empty element would have no line height.
                if (out.size() == textStart) {
                    out.truncate(start);
                    out += QLatin1String("<p>&nbsp;</p>");
                } else {
                    out += QLatin1String("</") + tag + u'>';
                }
                return;
            }
            // An item of a list, the list begun with its first item.
            const QString id = numId.attribute(u"val");
            // Neighbouring items with the same id share one list; a new id closes it and starts
            // another.
            if (listOpen && id != currentList)
                flushList();
            if (!listOpen) {
                currentList = id;
                listOpen = true;
                ordered = context.ordering.value(id, false);
                out += ordered ? QLatin1String("<ol>") : QLatin1String("<ul>");
            }
            out += QLatin1String("<li>");
            const qsizetype textStart = out.size();
            renderInlineChildren(child, context, out);
            if (out.size() == textStart)
                out += QLatin1String("&nbsp;");
            out += QLatin1String("</li>");
        } else if (child.is(u"tbl")) {
            writeCode();
            flushList();
            renderTable(child, context, out);
        }
    });
    // The body may end inside a code block or a list, and nothing after the loop would close it.
    writeCode();
    flushList();
}

// Built on the first call and kept for the life of the program. In the style text a "%" followed
// by a digit is a place marker for arg, so a new rule must not contain one by accident; "100%;" is
// fine.
const QString &shellHead()
{
    static const QString head = QStringLiteral(R"(<!DOCTYPE html>
<html>
<head>
<meta name="viewport" content="width=device-width, initial-scale=1.0, maximum-scale=5.0, user-scalable=yes">
<meta charset="UTF-8">
<style>
* { margin: 0; padding: 0; box-sizing: border-box; }
html, body { width: 100%; height: 100%; }
body { font-family: %1; font-size: 16px; line-height: 1.6; background: #ffffff; color: #1f2937; padding: 20px; overflow: auto; }
h1 { font-size: 28px; font-weight: 700; margin: 16px 0 8px; }
h2 { font-size: 24px; font-weight: 600; margin: 14px 0 8px; }
h3 { font-size: 20px; font-weight: 600; margin: 12px 0 6px; }
h4 { font-size: 18px; font-weight: 600; margin: 10px 0 6px; }
p { margin: 8px 0; overflow-wrap: break-word; word-wrap: break-word; }
strong { font-weight: 600; }
u { text-decoration: underline; }
s { text-decoration: line-through; }
em { font-style: italic; }
a { color: #2563eb; word-break: break-all; }
pre { background: #f3f4f6; border: 1px solid #e5e7eb; border-radius: 6px; padding: 12px; margin: 8px 0; white-space: pre-wrap; overflow-x: auto; }
code { font-family: %2; font-size: 14px; }
p code { background: #f3f4f6; padding: 2px 4px; border-radius: 3px; }
ul, ol { padding-left: 28px; margin: 8px 0; }
li { margin: 4px 0; }
table { border-collapse: collapse; width: 100%; margin: 8px 0; }
td { border: 1px solid #d1d5db; padding: 8px 12px; text-align: left; vertical-align: top; }
img { max-width: 100%; height: auto; margin: 8px 0; }
</style>
</head>
<body>
)").arg(office::pageFontStack(), office::pageCodeFontStack());
    return head;
}

const QLatin1StringView kShellTail("\n</body>\n</html>\n");

} // namespace

// Unlike the optional parts, a missing main part or body throws an OfficeError of kind Format.
// Nothing is caught here, so errors from reading or parsing the main part reach the caller as
// well.
QString convertDocxToHtml(office::OfficeArchive &archive)
{
    std::optional<QByteArray> bytes = archive.read(QStringLiteral("word/document.xml"));
    if (!bytes)
        throw office::OfficeError(office::OfficeError::Kind::Format,
                                  QStringLiteral("word/document.xml not found in DOCX archive"));
    const XmlDocument document = XmlDocument::parse(*bytes);
    bytes.reset(); // the tree holds all that is needed of it
    // The search is needed only when the body lies below the root; a root that is itself the body
    // is taken directly.
    const XmlElement body = document.root().is(u"body") ? document.root() : document.root().findFirst(u"body");
    if (!body)
        throw office::OfficeError(office::OfficeError::Kind::Format,
                                  QStringLiteral("w:body element not found in document.xml"));
    Context context{archive, parseRelationships(archive), parseListOrdering(archive)};
    // The page is written in place, room for the text escaped reserved
    // (untouched room takes no memory): a long text is never copied again.
    QString page = shellHead();
    // An eighth of the text plus 64 Ki characters is allowed for escapes and tags: 800,000
    // characters of text reserve 965,536 beyond the head. It is only a hint, and embedded pictures
    // can push the page past it, at the cost of a reallocation.
    page.reserve(page.size() + document.textSize() + document.textSize() / 8 + 64 * 1024);
    convertBodyToHtml(body, context, page);
    page += kShellTail;
    return page;
}


// Puts ready-made markup into the same head and tail as a converted document. The body goes in as
// it is, without escaping, so plain text must be escaped beforehand.
QString wrapInDocxDocumentShell(const QString &bodyHtml)
{
    return shellHead() + bodyHtml + kShellTail;
}

} // namespace kestrum::docx
