/*
 * Holds stateless text rules for code and diagram blocks: dropping the last line break, naming the
 * language, numbering lines and judging whether a diagram is ready to draw. highlightLanguage
 * builds on normalizeLanguage, and codeLineCount expects text that flattenCode has already
 * handled.
 */
#include "services/rendering/code_text.h"

#include "services/markup/content_parser.h"

#include <QStringList>

namespace kestrum::rendering {

QString flattenCode(QStringView code)
{
    // Tested first, since the single-character case below would take the LF and leave the CR
    // behind.
    if (code.endsWith(u"\r\n"))
        return code.chopped(2).toString();
    if (code.endsWith(u'\n') || code.endsWith(u'\r'))
        return code.chopped(1).toString();
    return code.toString();
}

QString normalizeLanguage(QStringView language)
{
    const QString word = language.trimmed().toString().toLower();
    if (word.isEmpty())
        return QStringLiteral("plaintext");
    struct Alias {
        const char16_t *alias;
        const char16_t *language;
    };
    // Compared with a trimmed, lower-cased word, so an alias must be written in lower case to
    // match.
    static constexpr Alias kAliases[] = {
        {u"jsx", u"javascript"}, {u"js", u"javascript"},        {u"ts", u"typescript"}, {u"py", u"python"},
        {u"rb", u"ruby"},        {u"sh", u"bash"},              {u"shell", u"bash"},    {u"zsh", u"bash"},
        {u"yml", u"yaml"},       {u"md", u"markdown"},          {u"objc", u"objectivec"},
        {u"objective-c", u"objectivec"},                        {u"kt", u"kotlin"},     {u"rs", u"rust"},
        {u"cs", u"csharp"},      {u"c#", u"csharp"},            {u"f#", u"fsharp"},     {u"fs", u"fsharp"},
        {u"text", u"plaintext"}, {u"txt", u"plaintext"},        {u"plain", u"plaintext"},
    };
    for (const auto &alias : kAliases) {
        if (word == QStringView(alias.alias))
            return QString::fromUtf16(alias.language);
    }
    return word;
}

QString highlightLanguage(QStringView language)
{
    // Aliases are resolved before the parser is asked, so "py" is looked up as "python".
    const QString normalized = normalizeLanguage(language);
    if (normalized == u"plaintext" || !markup::ContentParser::isLanguageSupported(normalized))
        return QString();
    return normalized;
}

int codeLineCount(QStringView flattenedCode)
{
    // Line breaks plus one: "a\nb" has one break and two lines, and an empty text counts as one
    // line.
    return int(flattenedCode.count(u'\n')) + 1;
}

QString lineCountLabel(int lines)
{
    return QString::number(lines) + (lines == 1 ? QStringLiteral(" line") : QStringLiteral(" lines"));
}

QString lineNumbers(int lines)
{
    // The last number is the widest and sets the width: with 12 lines, 1 is written as " 1".
    const int width = int(QString::number(lines).size());
    QStringList numbers;
    numbers.reserve(lines);
    for (int i = 1; i <= lines; ++i)
        numbers << QString::number(i).rightJustified(width, u' ');
    return numbers.join(u'\n');
}

bool mermaidLooksComplete(QStringView source)
{
    const QStringView trimmed = source.trimmed();
    if (trimmed.isEmpty())
        return false;
    if (trimmed.size() > 30)
        return true;
    if (trimmed.size() <= 15)
        return false;
    static constexpr const char16_t *kKeywords[] = {
        u"graph", u"flowchart", u"sequenceDiagram", u"classDiagram", u"stateDiagram", u"erDiagram",
        u"journey", u"gantt", u"pie", u"mindmap", u"timeline", u"gitGraph",
    };
    // Texts of 16 to 30 characters get here. "graph TD\nA --> B" has 16 and starts with a keyword,
    // so it passes. Lines are not trimmed one by one, so an indented keyword on a later line does
    // not count.
    for (const QStringView line : trimmed.split(u'\n')) {
        for (const char16_t *keyword : kKeywords) {
            if (line.startsWith(QStringView(keyword), Qt::CaseInsensitive))
                return true;
        }
    }
    return false;
}

} // namespace kestrum::rendering
