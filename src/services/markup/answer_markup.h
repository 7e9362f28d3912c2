#pragma once

// The answer mark-up conversion: the service's answer text (markdown mixed
// with HTML, `varn…` structure, tip and citation elements, a sources list,
// citation tokens) becomes plain markdown. It is a pure function of one
// text, never fails, takes time linear in the text's length, and accepts an
// answer that is still arriving: an unclosed content, paragraph, code or
// list element runs to the end, an unpaired fence is dropped, and a tag cut
// in the middle stays as written until it is complete.
//
// Two readers use it, with these differences:
// - the chat engine (transformToMarkdown) converts the tables only when every
//   table of the text converts, keeps each citation's document and title in
//   its link, and finally turns the citation links into tokens;
// - the answer renderer (toPureMarkdown) converts table by table, also turns
//   a bare "[N]" into a citation link, keeps a backslash written before "#",
//   "*", "_", "[" or "]" (its markdown view shows the character itself), and
//   returns links, not tokens; its citations keep their document and title
//   as well.
//
// Raw HTML is never interpreted: tags other than the mark-up's are left as
// text for a renderer that shows raw HTML as text, an image becomes a
// markdown image of its web address (never fetched by the views), and a
// script or a "javascript:" address stays inert text.

#include <QString>
#include <QStringView>

namespace kestrum::markup {

struct MarkupVariant {
    // All tables or none (a failure leaves the text as it was), or table by
    // table.
    bool tablesAllOrNothing = true;
    // "[N]" alone becomes "[N](citation://?title=source)".
    bool linkBareCitationNumbers = false;
    // The citation links become tokens at the end.
    bool tokenizeCitations = true;
    // "\#", "\*", "\_", "\[" and "\]" lose their backslash.
    bool unescapeMarkdown = true;

    static MarkupVariant chatEngine() { return {true, false, true, true}; }
    static MarkupVariant renderer() { return {false, true, false, false}; }
};

QString convertAnswerMarkup(QStringView text, const MarkupVariant &variant);

// The chat engine's conversion: markdown with citation tokens.
QString transformToMarkdown(QStringView text);
// The answer renderer's conversion: markdown with citation links.
QString toPureMarkdown(QStringView text);

} // namespace kestrum::markup
