#pragma once

// The steps of the answer mark-up conversion, in the order the conversion
// runs them (see answer_markup.h). Each takes the whole text, also one that
// is still arriving, and runs in time linear in its length.

#include <QString>
#include <QStringView>

#include <optional>

namespace kestrum::markup::steps {

// "```html" (or "```xml") up to the next "```" becomes what it fences, so the
// mark-up inside is converted too.
QString unwrapFencedMarkup(const QString &text);
// Citation tokens become citation links "[N](citation://?title=source)".
QString tokensToCitationLinks(const QString &text);
// varnArtifact, varnHeading, varnContent (also unclosed) and varnParagraph
// (also unclosed) become blocks; a heading is a level-3 heading.
QString artifacts(const QString &text);
QString headings(const QString &text);
QString contents(const QString &text);
QString paragraphs(const QString &text);
// varnTips becomes a tip marker block.
QString tips(const QString &text);
// code elements (also unclosed) become fenced blocks.
QString codeElements(const QString &text);
// strong and em become "**" and "*".
QString emphasis(const QString &text);
// br tags become line feeds.
QString lineBreaks(const QString &text);
// varnCitation elements become citation links with the document and title.
QString citationElements(const QString &text);
// A bare "[N]" becomes a citation link; "[N](…)" stays the link it is.
QString bareCitationNumbers(const QString &text);
// varnSources is dropped, img becomes a markdown image (web addresses only),
// hr a rule, data-varn divisions unwrapped.
QString sourcesImagesRulesDivisions(const QString &text);
// ul, ol (also unclosed) and lone li become markdown lists.
QString lists(const QString &text);
// HTML tables become markdown tables. All or nothing when `allOrNothing`,
// else table by table; only when the text has "<table" and "</table>".
QString tables(const QString &text, bool allOrNothing);
// The remaining div, span, p, em, strong, h1-h6, ul and ol tags are removed;
// a paragraph, division or heading leaves a paragraph break.
QString strayTags(const QString &text);
// Indented prose outside fences loses its indentation.
QString fixAccidentalCodeBlocks(const QString &text);
// An odd last fence line is dropped.
QString cleanUpStrayCodeBlockMarkers(const QString &text);
// Character references, each read once.
QString decodeHtmlEntities(const QString &text);
// "\#", "\*", "\_", "\[", "\]" lose the backslash.
QString unescapeMarkdown(const QString &text);
// Three or more line feeds become two; the text is trimmed.
QString collapseBlankLines(const QString &text);

// Helpers the steps share.
QString deIndent(QStringView text);
QString encodeCitationComponent(QStringView text);
QString removeTags(QStringView text);

} // namespace kestrum::markup::steps
