/*
 * Unwraps an answer from its JSON envelope and reads the numbered lines of its sources block into
 * titles and addresses. parseContent() first calls extractContentFromJson(), then looks for the
 * artifact and sources tags in what comes back; a missing tag gives an empty result. The language
 * check stands apart and shares no data with them.
 */
#include "services/markup/content_parser.h"

#include "core/json.h"
#include "core/logging.h"
#include "services/markup/answer_text.h"

#include <QSet>

namespace kestrum::markup {

namespace {

// A cheap look at both ends that spares plain text the parser; it does not prove that the text is
// JSON.
bool looksLikeObject(QStringView text)
{
    const QStringView t = trimmedView(text);
    return t.startsWith(u'{') && t.endsWith(u'}');
}

} // namespace

QString ContentParser::extractContentFromJson(const QString &text)
{
    if (!looksLikeObject(text))
        return text;
    json::Json outer;
    try {
        outer = json::parse(text);
    } catch (const std::exception &error) {
        qCDebug(lcApp) << "JSON parsing error:" << error.what();
        return text;
    }
    if (!outer.is_object() || !outer.contains("response"))
        return text;
    const json::Json &response = outer["response"];
    // A null response leaves the caller with the whole envelope, while other values that are no
    // string come back as JSON text.
    if (response.is_null())
        return text;
    if (!response.is_string())
        return QString::fromUtf8(json::dump(response));
    const QString value = json::toQString(response.get<std::string>());
    // The string may be an envelope again. One more level is opened, and if that fails to parse or
    // has no string response, the outer value stands.
    if (!looksLikeObject(value))
        return value;
    try {
        const json::Json inner = json::parse(value);
        if (inner.is_object() && inner.contains("response") && inner["response"].is_string())
            return json::toQString(inner["response"].get<std::string>());
    } catch (const std::exception &) {
    }
    return value;
}

ParsedContent ContentParser::parseContent(QStringView text)
{
    const QString content = extractContentFromJson(text.toString());
    if (!content.contains(u"<varnArtifact>"))
        return {};
    const qsizetype open = content.indexOf(u"<varnSources>");
    if (open < 0)
        return {};
    // 13 is the length of the opening tag, so the slice starts right behind it.
    const qsizetype from = open + 13;
    const qsizetype close = content.indexOf(u"</varnSources>", from);
    if (close < 0)
        return {};
    // The address runs to a blank where it can, so hyphens inside it stay: "1. U - A - B" with an
    // address U gives the title "A - B". The number is matched but not kept.
    static const QRegularExpression line = pattern(u"^(\\d+)\\.\\s*(https?://[^\\s]+)\\s*-\\s*(.*)\\z");
    ParsedContent result;
    for (QStringView l : QStringView(content).sliced(from, close - from).split(u'\n')) {
        const QStringView t = trimmedView(l);
        if (t.isEmpty())
            continue;
        const QRegularExpressionMatch m = line.match(t);
        if (m.hasMatch())
            result.sources.append({m.captured(3), m.captured(2), QString()});
    }
    return result;
}

bool ContentParser::isLanguageSupported(QStringView language)
{
    static const QSet<QString> names = {
        u"javascript"_qs, u"typescript"_qs, u"html"_qs,       u"css"_qs,        u"scss"_qs,     u"less"_qs,
        u"json"_qs,       u"xml"_qs,        u"python"_qs,     u"java"_qs,       u"kotlin"_qs,   u"scala"_qs,
        u"ruby"_qs,       u"php"_qs,        u"go"_qs,         u"rust"_qs,       u"csharp"_qs,   u"fsharp"_qs,
        u"perl"_qs,       u"lua"_qs,        u"r"_qs,          u"julia"_qs,      u"swift"_qs,    u"objectivec"_qs,
        u"dart"_qs,       u"c"_qs,          u"cpp"_qs,        u"cmake"_qs,      u"makefile"_qs, u"asm"_qs,
        u"bash"_qs,       u"powershell"_qs, u"shell"_qs,      u"sql"_qs,        u"plsql"_qs,    u"pgsql"_qs,
        u"yaml"_qs,       u"toml"_qs,       u"ini"_qs,        u"properties"_qs, u"dockerfile"_qs, u"markdown"_qs,
        u"latex"_qs,      u"tex"_qs,        u"graphql"_qs,    u"protobuf"_qs,   u"thrift"_qs,   u"nginx"_qs,
        u"apache"_qs,     u"vim"_qs,        u"plaintext"_qs};
    // Only the case is folded. Short forms are not resolved, so "js" is not supported though
    // "JavaScript" is.
    return names.contains(language.toString().toLower());
}

} // namespace kestrum::markup
