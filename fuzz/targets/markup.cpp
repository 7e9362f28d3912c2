#include "fuzz_targets.h"

#include "services/classic_chat/answer_canvas.h"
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
// lines, the engine's leaves no citation link to tokenize, the sources
// readers give well-formed entries, and a finished answer's canvas rules
// take only what the answer holds.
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

    // A finished answer's canvas: its title and id are the text's own, and
    // what is saved is a part of the answer.
    if (const auto title = classic_chat::answerTitleOf(text))
        check(text.contains(*title), "canvas title: not the answer's own");
    if (const auto id = classic_chat::canvasIdOf(text))
        check(!id->isEmpty() && text.contains(QStringLiteral("docId=\"") + *id + u'"'), "canvas id: not an attribute of the answer");
    const QString body = classic_chat::canvasBodyOf(text);
    check(text.contains(body), "canvas body: not a part of the answer");
    if (!classic_chat::closesCanvas(text))
        check(body == text, "canvas body: taken from an element never closed");
}

} // namespace kestrum::fuzz
