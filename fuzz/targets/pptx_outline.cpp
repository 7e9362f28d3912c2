#include "fuzz_targets.h"

#include "pages/file_preview/presentation_outline.h"

#include "office_parts.h"

#include <QList>

#include <algorithm>

namespace kestrum::fuzz {

namespace {

// The parts of the input as packageOfParts splits them.
QList<QByteArray> splitParts(QByteArrayView input, int count)
{
    static const QByteArray separator = "\n--part--\n";
    QByteArray rest = input.toByteArray();
    QList<QByteArray> parts;
    while (parts.size() + 1 < count) {
        const qsizetype at = rest.indexOf(separator);
        if (at < 0)
            break;
        parts.append(rest.left(at));
        rest = rest.mid(at + separator.size());
    }
    parts.append(rest);
    return parts;
}

// The text between "<a:t>" and the next "</a:t>", its five named
// references and "&#39;" read in one pass: what the slide says, "&lt;/a:t>"
// included.
QStringList slideTexts(const QByteArray &part)
{
    static const std::pair<QLatin1StringView, QChar> references[] = {
        {QLatin1StringView("&lt;"), u'<'},   {QLatin1StringView("&gt;"), u'>'},   {QLatin1StringView("&quot;"), u'"'},
        {QLatin1StringView("&apos;"), u'\''}, {QLatin1StringView("&#39;"), u'\''}, {QLatin1StringView("&amp;"), u'&'}};
    const QString xml = QString::fromUtf8(part);
    QStringList texts;
    for (qsizetype open = xml.indexOf(QLatin1StringView("<a:t>")); open >= 0;) {
        const qsizetype from = open + 5;
        const qsizetype close = xml.indexOf(QLatin1StringView("</a:t>"), from);
        if (close < 0)
            break;
        QString text;
        for (qsizetype i = from; i < close;) {
            const auto found = std::find_if(std::begin(references), std::end(references), [&](const auto &reference) {
                return QStringView(xml).sliced(i, close - i).startsWith(reference.first);
            });
            if (found == std::end(references)) {
                text += xml[i++];
            } else {
                text += found->second;
                i += found->first.size();
            }
        }
        if (!text.trimmed().isEmpty())
            texts.append(text);
        open = xml.indexOf(QLatin1StringView("<a:t>"), close + 6);
    }
    return texts;
}

} // namespace

// The text outline of a presentation: one entry per slide part, numbered
// from 1 in order, each holding the texts of its part's text elements that
// have more than blanks; the same bytes give the same outline.
void pptxOutline(QByteArrayView input)
{
    const QByteArray package = packageOfParts(
        input, {"ppt/slides/slide20.xml", "ppt/slides/slide1.xml", "ppt/slides/slide3.xml", "ppt/slides/slideX.xml"});
    const std::vector<preview::OutlineSlide> slides = preview::presentationOutline(package);
    check(slides.size() <= 3, "an entry that is not a slide part");
    // The slide parts by number: slide1, slide3, slide20.
    const QList<QByteArray> parts = splitParts(input, 4);
    QList<QByteArray> slideParts;
    for (const int at : {1, 2, 0})
        if (at < parts.size())
            slideParts.append(parts[at]);
    check(slides.size() == size_t(slideParts.size()), "a slide part without an entry");
    for (size_t i = 0; i < slides.size(); ++i) {
        check(slides[i].number == int(i) + 1, "slides numbered out of order");
        check(slides[i].texts == slideTexts(slideParts[qsizetype(i)]), "the texts are not what the slide part says");
    }
    check(preview::presentationOutline(package) == slides, "the same bytes, another outline");
}

} // namespace kestrum::fuzz
