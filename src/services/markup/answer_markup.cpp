#include "services/markup/answer_markup.h"

#include "services/markup/answer_markup_steps.h"
#include "services/markup/answer_text.h"
#include "services/markup/citation_tokenizer.h"

namespace kestrum::markup {

namespace {

// The steps that turn the answer's tags into Markdown, in their order.
QString tagSteps(QString t, const MarkupVariant &variant)
{
    using namespace steps;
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
    return t;
}

} // namespace

QString convertAnswerMarkup(QStringView text, const MarkupVariant &variant)
{
    if (text.isEmpty())
        return {};
    using namespace steps;
    QString t = unwrapFencedMarkup(validUtf16(text));
    t = tokensToCitationLinks(t);
    // Every step from here to the stray tags acts on tags alone, and none
    // makes a "<" where there was none: a text without one (most answers)
    // skips them all, where each would read the whole text for its tag.
    if (!t.contains(u'<')) {
        if (variant.linkBareCitationNumbers)
            t = bareCitationNumbers(t);
    } else {
        t = tagSteps(t, variant);
    }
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
