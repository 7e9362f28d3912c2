/*
 * Splits an answer at its first sources heading and turns the lines after it into a map from
 * citation number to short label. Both parse() overloads leave the search to parseSection(), which
 * hands each later line to parseEntry(). That method tries for a label in a fixed order: a
 * document name at the end of a web address, the host of that address, a file name, then the
 * cleaned title. A later step runs only when the earlier ones gave no label.
 */
#include "services/markup/citation_parser.h"

#include "services/markup/answer_text.h"

#include <QByteArray>
#include <QStringDecoder>

namespace kestrum::markup {

namespace {

constexpr Case ci = Case::asciiInsensitive;

// A percent-encoded name decoded as UTF-8; none when an escape or the bytes
// are malformed.
std::optional<QString> percentDecoded(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    const QByteArray raw = text.toUtf8();
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != '%') {
            bytes += raw[i];
            continue;
        }
        // Both hex digits must be there: "%4" at the end of the text gives none.
        if (i + 2 >= raw.size())
            return std::nullopt;
        bool ok = false;
        const int byte = raw.mid(i + 1, 2).toInt(&ok, 16);
        // toInt() also takes a sign, so "%+1" would pass without the digit checks.
        if (!ok || !isxdigit(uchar(raw[i + 1])) || !isxdigit(uchar(raw[i + 2])))
            return std::nullopt;
        bytes += char(byte);
        i += 2;
    }
    // Stateless makes a sequence cut off at the end an error instead of one to be continued. The
    // decoding runs when the QString is built, so hasError() is asked after that.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return decoded;
}

bool isTitleEdge(QChar c)
{
    return isSpace(c) || c == u'-' || c == u'\u2014' || c == u'\u2013' || c == u':' || c == u'|';
}

} // namespace

namespace {

std::optional<CitationParseResult> parseSection(QStringView text, qsizetype from)
{
    // The word alone is no heading: it needs hashes, bold marks or a colon. It must then end its
    // line or be followed by "[", so "Sources: [1] a.pdf" carries its first entry on the heading
    // line, while "Sources: see below" does not match.
    static const QRegularExpression header = [] {
        QRegularExpression re = pattern(
            u"^[ \\t]*(?:#{1,6}[ \\t]*(?:\\*\\*|__)?[ \\t]*Sources[ \\t]*:?[ \\t]*(?:\\*\\*|__)?|(?:\\*\\*|__)[ "
            u"\\t]*Sources[ \\t]*:?[ \\t]*(?:\\*\\*|__)|Sources[ \\t]*:)[ \\t]*(?=\\r?\\n|$|\\[)",
            ci);
        re.setPatternOptions(QRegularExpression::MultilineOption);
        re.optimize();
        return re;
    }();
    const QRegularExpressionMatch m = header.match(text, from);
    if (!m.hasMatch())
        return std::nullopt;
    CitationParseResult result{trimmed(text.first(m.capturedStart())), {}};
    // Runs to the end of the text. A line that is no entry is skipped and does not end the
    // section.
    for (QStringView line : text.sliced(m.capturedEnd()).split(u'\n')) {
        const std::optional<CitationParser::SourceEntry> entry = CitationParser::parseEntry(line);
        // The first label of a number wins; a later line with the same number is dropped.
        if (entry && !result.sources.contains(entry->number))
            result.sources.insert(entry->number, entry->label);
    }
    return result;
}

} // namespace

CitationParseResult CitationParser::parse(QStringView text)
{
    std::optional<CitationParseResult> section = parseSection(text, 0);
    return section ? std::move(*section) : CitationParseResult{text.toString(), {}};
}

CitationParseResult CitationParser::parse(const QString &text, qsizetype from)
{
    std::optional<CitationParseResult> section = parseSection(text, from);
    return section ? std::move(*section) : CitationParseResult{text, {}};
}

std::optional<CitationParser::SourceEntry> CitationParser::parseEntry(QStringView line)
{
    static const QRegularExpression marker = pattern(u"^(?:[-*+][ \\t]+)?");
    // Group 1 holds the number of "[12]", group 2 that of "12." or "12)". A line that opens with
    // "2024." has too many digits and is no entry.
    static const QRegularExpression number = pattern(u"^(?:\\[(\\d{1,3})\\]|(\\d{1,3})[.)])[ \\t]*");
    static const QRegularExpression url = pattern(u"https?://([^\\s/<>()\\[\\]\"]+)([^\\s<>()\\[\\]\"]*)");
    static const QRegularExpression document = pattern(
        u"/([^/]+\\.(?:pdf|docx?|xlsx?|pptx?|txt|md|csv|hwpx?|rtf|odt|ods|odp|zip))\\z", ci);
    // Takes the shortest start that ends in an extension and is followed by the end, a spaced dash
    // or bar, or a bracket, comma or semicolon: "plan.v2.pdf - page 3" gives "plan.v2.pdf". The
    // extension starts with a letter, so "1.5" is none.
    static const QRegularExpression fileName =
        pattern(u"^(.+?\\.[A-Za-z][A-Za-z0-9]{0,7})(?=\\z|\\s+[\u2014\u2013\\-|]\\s|\\s*[(,;])");

    QStringView rest = trimmedView(line);
    if (rest.isEmpty())
        return std::nullopt;
    // The bullet is optional in the pattern, so it matches any line and the end is 0 without one.
    rest = rest.sliced(marker.match(rest).capturedEnd());
    const QRegularExpressionMatch n = number.match(rest);
    if (!n.hasMatch())
        return std::nullopt;
    const QString digits = n.capturedLength(1) > 0 ? n.captured(1) : n.captured(2);
    rest = trimmedView(rest.sliced(n.capturedEnd()));
    if (rest.isEmpty())
        return std::nullopt;

    const QRegularExpressionMatch u = url.match(rest);
    if (u.hasMatch()) {
        const QRegularExpressionMatch d = document.match(u.capturedView(2));
        if (d.hasMatch()) {
            // "Q1%20plan.pdf" becomes "Q1 plan.pdf"; a name with broken escapes is used as
            // written.
            const std::optional<QString> decoded = percentDecoded(d.capturedView(1));
            const QString label = trimmed(decoded ? QStringView(*decoded) : d.capturedView(1));
            if (!label.isEmpty())
                return SourceEntry{digits, label};
        }
        QStringView host = u.capturedView(1);
        if (host.startsWith(u"www."))
            host = host.sliced(4);
        if (!host.isEmpty())
            return SourceEntry{digits, host.toString()};
    }
    // Must come before cleanTitle(), which drops underscores inside words too and would make
    // "ab.pdf" of "a_b.pdf".
    const QRegularExpressionMatch f = fileName.match(rest);
    if (f.hasMatch())
        return SourceEntry{digits, unquote(f.capturedView(1))};
    const QString label = cleanTitle(rest);
    if (label.isEmpty())
        return std::nullopt;
    return SourceEntry{digits, label};
}

// Links shrink to their text first, then emphasis marks go, and only then are the edges cut, since
// marks could hide a dash or blank there. Quotes come off last, once they are outermost.
QString CitationParser::cleanTitle(QStringView text)
{
    static const QRegularExpression link = pattern(u"\\[([^\\]]*)\\]\\([^)]*\\)");
    static const QRegularExpression marks = pattern(u"\\*\\*|__|[*_`]");
    QString t = text.toString();
    t.replace(link, QStringLiteral("\\1"));
    t.remove(marks);
    QStringView v(t);
    while (!v.isEmpty() && isTitleEdge(v.front()))
        v = v.sliced(1);
    while (!v.isEmpty() && isTitleEdge(v.back()))
        v.chop(1);
    return unquote(v);
}

QString CitationParser::unquote(QStringView text)
{
    const QStringView t = trimmedView(text);
    // A lone quotation mark is both first and last character and would ask for a slice of length
    // -1 below.
    if (t.size() < 2)
        return t.toString();
    static constexpr std::pair<char16_t, char16_t> pairs[] = {
        {u'"', u'"'}, {u'\'', u'\''}, {u'\u201C', u'\u201D'}, {u'\u2018', u'\u2019'}, {u'\u00AB', u'\u00BB'}};
    for (const auto &[open, close] : pairs) {
        if (t.front() == QChar(open) && t.back() == QChar(close))
            return trimmed(t.sliced(1, t.size() - 2));
    }
    return t.toString();
}

} // namespace kestrum::markup
