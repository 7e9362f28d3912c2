#include "services/markup/answer_markup.h"

#include "services/markup/answer_markup_steps.h"
#include "services/markup/answer_text.h"
#include "services/markup/citation_tokenizer.h"

namespace kestrum::markup {

QString convertAnswerMarkup(QStringView text, const MarkupVariant &variant)
{
    if (text.isEmpty())
        return {};
    using namespace steps;
    QString t = unwrapFencedMarkup(validUtf16(text));
    t = tokensToCitationLinks(t);
    t = artifacts(t);
    t = headings(t);
    t = contents(t);
    t = paragraphs(t);
    t = tips(t);
    t = codeElements(t);
    t = emphasis(t);
    t = lineBreaks(t);
    t = artifacts(t);
    t = citationElements(t);
    if (variant.linkBareCitationNumbers)
        t = bareCitationNumbers(t);
    t = sourcesImagesRulesDivisions(t);
    t = lists(t);
    t = tables(t, variant.tablesAllOrNothing);
    t = strayTags(t);
    t = fixAccidentalCodeBlocks(t);
    t = cleanUpStrayCodeBlockMarkers(t);
    t = decodeHtmlEntities(t);
    if (variant.unescapeMarkdown)
        t = unescapeMarkdown(t);
    t = collapseBlankLines(t);
    if (variant.tokenizeCitations)
        t = CitationTokenizer::tokenize(t).text;
    return t;
}

QString transformToMarkdown(QStringView text)
{
    return convertAnswerMarkup(text, MarkupVariant::chatEngine());
}

QString toPureMarkdown(QStringView text)
{
    return convertAnswerMarkup(text, MarkupVariant::renderer());
}

} // namespace kestrum::markup
