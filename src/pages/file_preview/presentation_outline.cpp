/*
 * Collects the text of each slide directly from the presentation's package, by pattern matching
 * instead of an XML parser. presentationOutline lists the slide parts, orders them by the number
 * in their names, and passes each text element it finds through unescapeOutlineText.
 */
#include "pages/file_preview/presentation_outline.h"

#include "core/logging.h"
#include "services/file_preview/office/office_archive.h"

#include <QRegularExpression>

#include <algorithm>

namespace kestrum::preview {

namespace {

// "&lt;" "<", "&gt;" ">", "&quot;" '"', "&apos;" and "&#39;" "'", and "&amp;" last.
QString unescapeOutlineText(QString text)
{
    text.replace(u"&lt;"_qs, u"<"_qs);
    text.replace(u"&gt;"_qs, u">"_qs);
    text.replace(u"&quot;"_qs, u"\""_qs);
    text.replace(u"&apos;"_qs, u"'"_qs);
    text.replace(u"&#39;"_qs, u"'"_qs);
    // Done last so that text is unescaped once: "&amp;lt;" ends as "&lt;" and not as "<".
    text.replace(u"&amp;"_qs, u"&"_qs);
    return text;
}

} // namespace

std::vector<OutlineSlide> presentationOutline(const QByteArray &bytes)
{
    std::vector<OutlineSlide> slides;
    try {
        office::OfficeArchive archive(bytes);
        static const QRegularExpression slidePart(u"^ppt/slides/slide(\\d+)\\.xml$"_qs);
        std::vector<std::pair<qint64, QString>> parts;
        for (const QString &name : archive.entries()) {
            const QRegularExpressionMatch match = slidePart.match(name);
            if (match.hasMatch())
                parts.emplace_back(match.captured(1).toLongLong(), name);
        }
        // Compared as numbers, since by name slide10 would come before slide2.
        std::stable_sort(parts.begin(), parts.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        // The lazy match ends at the nearest closing tag, and the option lets a text piece span
        // line breaks.
        static const QRegularExpression textElement(u"<a:t>(.*?)</a:t>"_qs,
                                                    QRegularExpression::DotMatchesEverythingOption);
        for (const auto &[number, name] : parts) {
            // A part that gives no bytes still makes a slide, with no texts.
            const std::optional<QByteArray> part = archive.read(name);
            const QString xml = QString::fromUtf8(part.value_or(QByteArray()));
            OutlineSlide slide;
            // The position and not the part's number: slide2 and slide5 alone become 1 and 2.
            slide.number = int(slides.size()) + 1;
            for (auto it = textElement.globalMatch(xml); it.hasNext();) {
                const QString text = unescapeOutlineText(it.next().captured(1));
                if (!text.trimmed().isEmpty())
                    slide.texts << text;
            }
            slides.push_back(std::move(slide));
        }
    } catch (const std::exception &error) {
        qCDebug(lcApp) << "PPTX outline extraction failed:" << error.what();
    }
    return slides;
}

} // namespace kestrum::preview
