#include "fuzz_targets.h"

#include "services/markup/answer_markup.h"
#include "services/markup/citation_parser.h"
#include "services/markup/citation_tokenizer.h"
#include "services/markup/content_parser.h"

#include <QString>

namespace kestrum::fuzz {

namespace {

void checkMarkdown(const QString &out, const char *variant)
{
    const std::string name(variant);
    check(!out.contains(u"\n\n\n"), name + ": three line feeds in a row");
    check(out.isEmpty() || (!out.front().isSpace() && !out.back().isSpace()), name + ": not trimmed");
}

} // namespace

// Any text: both conversions finish, are trimmed without runs of blank
// lines, the engine's leaves no citation link to tokenize, and the sources
// readers give well-formed entries.
void markup(QByteArrayView input)
{
    const QString text = QString::fromUtf8(input);
    const QString engine = markup::transformToMarkdown(text);
    checkMarkdown(engine, "engine");
    check(markup::CitationTokenizer::tokenize(engine).text == engine, "engine: a citation link left untokenized");
    const QString renderer = markup::toPureMarkdown(text);
    checkMarkdown(renderer, "renderer");
    // Without tags, fences or references nothing can take a backslash away:
    // the renderer keeps markdown escapes for the markdown view.
    if (!text.contains(u'<') && !text.contains(u'`') && !text.contains(u'&'))
        check(renderer.count(u'\\') == text.count(u'\\'), "renderer: a backslash was lost");

    const markup::CitationParseResult parsed = markup::CitationParser::parse(text);
    for (auto it = parsed.sources.cbegin(); it != parsed.sources.cend(); ++it) {
        check(!it.key().isEmpty() && it.key().size() <= 3, "sources: number of 1 to 3 digits");
        check(!it.value().isEmpty(), "sources: empty label");
    }
    for (const markup::ParsedSource &source : markup::ContentParser::parseContent(text).sources)
        check(source.url.startsWith(u"http") && source.docId.isEmpty(), "structured sources: web address only");
}

} // namespace kestrum::fuzz
