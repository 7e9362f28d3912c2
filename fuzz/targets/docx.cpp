/*
 * Builds an office package from the input, converts it to an HTML page and inspects that page as
 * text. The fixed shell is cut away first, so that the tag and link checks see only what came from
 * the document. A second conversion is then compared with the first.
 */
#include "fuzz_targets.h"

#include "services/file_preview/docx/docx_html_converter.h"
#include "services/file_preview/office/office_archive.h"
#include "services/file_preview/office/office_error.h"

#include "office_parts.h"

#include <QRegularExpression>

namespace kestrum::fuzz {

// Word documents to HTML: the page holds only the converter's own tags, every
// link is a web or mail address, and the same document converts the same.
void docx(QByteArrayView input)
{
    const QByteArray package = packageOfParts(
        input, {"word/document.xml", "word/_rels/document.xml.rels", "word/numbering.xml", "word/media/image1.png"});
    QString page;
    try {
        office::OfficeArchive archive(package);
        page = docx::convertDocxToHtml(archive);
    } catch (const office::OfficeError &) {
        // A refused package is a valid outcome; an exception of another type is not caught here.
        return;
    }
    // The shell around an empty body shows what precedes and follows the content, so its own tags
    // stay out of the checks below.
    const QString shell = docx::wrapInDocxDocumentShell(QString());
    const qsizetype split = shell.indexOf(QLatin1String("\n</body>"));
    const QString head = shell.left(split);
    const QString tail = shell.mid(split);
    check(page.startsWith(head) && page.endsWith(tail), "the page is not in its shell");
    const QString body = page.mid(head.size(), page.size() - head.size() - tail.size());
    // A "<" with no letter or digit after it, as in "<!--", captures an empty name, which is not
    // in the list and fails too.
    static const QRegularExpression tag(QStringLiteral("<(/?)([a-zA-Z0-9]*)"));
    static const QStringList allowed{"p", "h1", "h2", "h3", "h4", "ul", "ol", "li", "pre", "code", "strong", "em", "u", "s",
                                     "a", "br", "table", "tr", "td", "img", "span"};
    for (auto it = tag.globalMatch(body); it.hasNext();) {
        const QString name = it.next().captured(2);
        check(allowed.contains(name), "a tag the converter does not write: " + name.toStdString());
    }
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    for (auto it = href.globalMatch(body); it.hasNext();) {
        // Lowered so that "HTTP:" passes like "http:".
        const QString target = it.next().captured(1).toLower();
        check(target.startsWith(u"http:") || target.startsWith(u"https:") || target.startsWith(u"mailto:"),
              "a link that is not a web or mail address: " + target.toStdString());
    }
    // A fresh archive over the same bytes, so nothing the first conversion did to its archive
    // carries over.
    office::OfficeArchive again(package);
    check(docx::convertDocxToHtml(again) == page, "the same document converts differently");
}

} // namespace kestrum::fuzz
