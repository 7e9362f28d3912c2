#include "services/markup/answer_markup_steps.h"

#include "services/markup/answer_text.h"
#include "services/markup/citation_tokenizer.h"
#include "services/markup/html_table_converter.h"

#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace kestrum::markup::steps {

namespace {

constexpr Case ci = Case::asciiInsensitive;

QString block(QStringView content)
{
    return QStringLiteral("\n\n") + content.toString() + QStringLiteral("\n\n");
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Elements "<open>…</close>": each open tag with everything up to the nearest
// close after it, left to right, as `<open>([\s\S]*?)</close>` matches them.
// `make` gets the open tag's attributes and the content and returns the
// replacement.
template <typename Finder, typename Make>
QString replaceClosed(const QString &text, Finder &open, const QRegularExpression &close, Make make)
{
    Rebuild out(text);
    NextMatch closes(text, close);
    qsizetype pos = 0;
    while (const std::optional<Span> o = open.next(pos)) {
        const std::optional<Span> c = closes.from(o->end);
        if (!c)
            break;
        out.replace(o->start, c->end, make(open.attributes(), text.sliced(o->end, c->start - o->end)));
        pos = c->end;
    }
    return out.finish();
}

// Open tags of one exact text (no attributes).
class ExactTag {
public:
    ExactTag(const QString &text, const QRegularExpression &re) : m_matches(text, re) {}
    std::optional<Span> next(qsizetype from) { return m_matches.from(from); }
    QStringView attributes() const { return {}; }

private:
    NextMatch m_matches;
};

// A tag "<name … attr="value" …>" as `<name[^>]*attr="([^"]+)"[^>]*>` finds
// it: the last attr=" before the tag's first ">" whose value is not empty and
// closed, the match running to the first ">" after the value.
class AttributeTag {
public:
    AttributeTag(const QString &text, const QRegularExpression &prefix, QLatin1StringView attribute)
        : m_text(text), m_prefixes(text, prefix), m_attribute(attribute), m_gt(text, u'>'), m_lastQuote(text, u'"')
    {
    }

    struct Found {
        Span tag;
        Span value;
    };

    std::optional<Found> next(qsizetype from)
    {
        while (true) {
            const std::optional<Span> p = m_prefixes.from(from);
            if (!p)
                return std::nullopt;
            const qsizetype g0 = m_gt.from(p->end);
            if (g0 < 0)
                return std::nullopt;
            if (g0 != m_memoGt) {
                m_memoGt = g0;
                m_memo = lastValid(p->end, g0);
            }
            if (m_memo && m_memo->value.start - m_attributeLength >= p->end)
                return Found{{p->start, m_memo->tag.end}, m_memo->value};
            from = p->start + 1;
        }
    }

private:
    std::optional<Found> lastValid(qsizetype from, qsizetype g0)
    {
        std::vector<qsizetype> starts;
        qsizetype at = from;
        m_attributeLength = m_attribute.size();
        for (qsizetype a = indexOfAsciiCaseless(m_text.first(g0), m_attribute, at); a >= 0;
             a = indexOfAsciiCaseless(m_text.first(g0), m_attribute, a + 1))
            starts.push_back(a + m_attributeLength);
        if (starts.empty())
            return std::nullopt;
        // The last value may run past the tag's first ">"; every other one
        // ends at the latest at the quote that opens the next.
        const qsizetype last = starts.back();
        const qsizetype q = m_lastQuote.from(last);
        if (q > last) {
            const qsizetype gt = q < g0 ? g0 : m_gt.from(q + 1);
            if (gt >= 0)
                return Found{{-1, gt + 1}, {last, q}};
        }
        for (auto it = starts.rbegin() + 1; it != starts.rend(); ++it) {
            const qsizetype valueEnd = m_text.indexOf(u'"', *it);
            if (valueEnd > *it)
                return Found{{-1, g0 + 1}, {*it, valueEnd}};
        }
        return std::nullopt;
    }

    QStringView m_text;
    NextMatch m_prefixes;
    QLatin1StringView m_attribute;
    NextChar m_gt;
    NextChar m_lastQuote;
    qsizetype m_memoGt = -1;
    qsizetype m_attributeLength = 0;
    std::optional<Found> m_memo;
};

} // namespace

QString unwrapFencedMarkup(const QString &view)
{
    const QString text = validUtf16(view);
    // ```html\s*\n?([\s\S]*?)``` and the same for xml: the blank after the
    // language is skipped and the fence's content runs to the next "```".
    static const QRegularExpression opening = pattern(u"```(?:html|xml)", ci);
    static const QRegularExpression fence = pattern(u"```");
    Rebuild out(text);
    NextMatch fences(text, fence);
    qsizetype pos = 0;
    while (const std::optional<Span> o = findNext(opening, text, pos)) {
        qsizetype from = o->end;
        while (from < text.size() && isSpace(text[from]))
            ++from;
        const std::optional<Span> c = fences.from(from);
        if (!c)
            break;
        out.replace(o->start, c->end, text.sliced(from, c->start - from));
        pos = c->end;
    }
    return out.finish();
}

QString tokensToCitationLinks(const QString &text)
{
    if (!CitationTokenizer::hasTokens(text))
        return text;
    static const QRegularExpression token = pattern(u"\u27E8CITE_(\\d+)\u27E9");
    QString out = text;
    out.replace(token, QStringLiteral("[\\1](citation://?title=source)"));
    return out;
}

QString artifacts(const QString &view)
{
    const QString text = validUtf16(view);
    static const QRegularExpression open = pattern(u"<varnArtifact>", ci);
    static const QRegularExpression close = pattern(u"</varnArtifact>", ci);
    ExactTag tags(text, open);
    return replaceClosed(text, tags, close, [](QStringView, QStringView content) { return block(trimmedView(content)); });
}

QString headings(const QString &view)
{
    const QString text = validUtf16(view);
    static const QRegularExpression open = pattern(u"<varnHeading>", ci);
    static const QRegularExpression close = pattern(u"</varnHeading>", ci);
    ExactTag tags(text, open);
    return replaceClosed(text, tags, close,
                         [](QStringView, QStringView content) { return QStringLiteral("\n\n### ") + trimmed(content) + QStringLiteral("\n\n"); });
}

QString contents(const QString &view)
{
    const QString text = validUtf16(view);
    static const QRegularExpression open = pattern(u"<varnContent>", ci);
    static const QRegularExpression close = pattern(u"</varnContent>", ci);
    ExactTag tags(text, open);
    const QString closed =
        replaceClosed(text, tags, close, [](QStringView, QStringView content) { return block(deIndent(content)); });
    // Still arriving: the content runs to the end of the text.
    const std::optional<Span> o = findNext(open, closed, 0);
    if (!o)
        return closed;
    return closed.first(o->start) + block(deIndent(QStringView(closed).sliced(o->end)));
}

QString paragraphs(const QString &view)
{
    const QString text = validUtf16(view);
    static const QRegularExpression open = pattern(u"<varnParagraph>", ci);
    static const QRegularExpression close = pattern(u"</varnParagraph>", ci);
    ExactTag tags(text, open);
    const QString closed =
        replaceClosed(text, tags, close, [](QStringView, QStringView content) { return block(trimmedView(content)); });
    // Still arriving: a paragraph runs to the next paragraph tag or the end.
    Rebuild out(closed);
    std::optional<Span> o = findNext(open, closed, 0);
    while (o) {
        const std::optional<Span> next = findNext(open, closed, o->end);
        const qsizetype end = next ? next->start : closed.size();
        out.replace(o->start, end, block(trimmedView(QStringView(closed).sliced(o->end, end - o->end))));
        o = next;
    }
    return out.finish();
}

QString tips(const QString &view)
{
    const QString text = validUtf16(view);
    static const QRegularExpression prefix = pattern(u"<varnTips", ci);
    static const QRegularExpression close = pattern(u"</varnTips>", ci);
    static const QRegularExpression icon = pattern(u"icon=\"([^\"]*)\"");
    static const QRegularExpression tipKey = pattern(u"tipKey=\"([^\"]*)\"");
    TagFinder tags(text, prefix);
    return replaceClosed(text, tags, close, [](QStringView attributes, QStringView content) {
        const QRegularExpressionMatch i = icon.match(attributes);
        const QRegularExpressionMatch k = tipKey.match(attributes);
        QString marker = QStringLiteral("\n\n[VARN_TIP:icon=") + (i.hasMatch() ? i.captured(1) : QStringLiteral("lightbulb"));
        if (k.hasMatch())
            marker += QStringLiteral(",key=") + k.captured(1);
        return marker + u']' + trimmed(content) + QStringLiteral("[/VARN_TIP]\n\n");
    });
}

namespace {

// Whether `text` holds `word` (lower-case ASCII) at `at`, in either case.
bool hasWordAt(QStringView text, qsizetype at, QLatin1StringView word)
{
    if (at < 0 || at + word.size() > text.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        char16_t c = text[at + i].unicode();
        if (c >= u'A' && c <= u'Z')
            c += 32;
        if (c != char16_t(word[i].unicode()))
            return false;
    }
    return true;
}

qsizetype skipSpace(QStringView text, qsizetype at)
{
    while (at < text.size() && isSpace(text[at]))
        ++at;
    return at;
}

// One pass of "<br>" forms, each with the blanks after it, to a line feed.
// `tag` reads one form at a "<" and gives where it ends (-1: not one).
template <typename Tag>
QString breakPass(const QString &text, Tag tag)
{
    Rebuild out(text);
    qsizetype lt = text.indexOf(u'<');
    while (lt >= 0) {
        const qsizetype end = tag(QStringView(text), lt);
        if (end < 0) {
            lt = text.indexOf(u'<', lt + 1);
            continue;
        }
        const qsizetype after = skipSpace(text, end);
        out.replace(lt, after, u"\n");
        lt = text.indexOf(u'<', after);
    }
    return out.finish();
}

QString breaksToLineFeeds(const QString &text)
{
    // In this order, as the patterns <br\s*>\s*</br>\s*, then </br>\s*,
    // then <br\s*/?>\s* read them; read by hand, since an answer may hold
    // a break every few characters.
    constexpr QLatin1StringView open("<br");
    constexpr QLatin1StringView close("</br>");
    // Every pass needs one of them, and no pass makes one.
    if (indexOfAsciiCaseless(text, open, 0) < 0 && indexOfAsciiCaseless(text, close, 0) < 0)
        return text;
    const QString pairs = breakPass(text, [&](QStringView t, qsizetype at) -> qsizetype {
        if (!hasWordAt(t, at, open))
            return -1;
        qsizetype i = skipSpace(t, at + open.size());
        if (i >= t.size() || t[i] != u'>')
            return -1;
        i = skipSpace(t, i + 1);
        return hasWordAt(t, i, close) ? i + close.size() : -1;
    });
    const QString closings = breakPass(pairs, [&](QStringView t, qsizetype at) -> qsizetype {
        return hasWordAt(t, at, close) ? at + close.size() : -1;
    });
    return breakPass(closings, [&](QStringView t, qsizetype at) -> qsizetype {
        if (!hasWordAt(t, at, open))
            return -1;
        qsizetype i = skipSpace(t, at + open.size());
        if (i < t.size() && t[i] == u'/')
            ++i;
        return i < t.size() && t[i] == u'>' ? i + 1 : -1;
    });
}

// The code of a code element. Its character references stay as written: the
// whole text is decoded once at the end, so "&amp;lt;" shows as "&lt;".
QString codeBlock(QStringView content)
{
    return QStringLiteral("\n\n```\n") + trimmed(removeTags(breaksToLineFeeds(content.toString()))) + QStringLiteral("\n```\n\n");
}

} // namespace

QString codeElements(const QString &view)
{
    const QString text = validUtf16(view);
    static const QRegularExpression prefix = pattern(u"<code", ci);
    static const QRegularExpression close = pattern(u"</code>", ci);
    TagFinder closedTags(text, prefix);
    const QString closed =
        replaceClosed(text, closedTags, close, [](QStringView, QStringView content) { return codeBlock(content); });
    // Still arriving: the code runs to the next code tag or the end.
    TagFinder tags(closed, prefix);
    Rebuild out(closed);
    std::optional<Span> o = tags.next(0);
    while (o) {
        const std::optional<Span> next = tags.next(o->end);
        const qsizetype end = next ? next->start : closed.size();
        out.replace(o->start, end, codeBlock(QStringView(closed).sliced(o->end, end - o->end)));
        o = next;
    }
    return out.finish();
}

QString emphasis(const QString &view)
{
    const QString text = validUtf16(view);
    static const QRegularExpression strongOpen = pattern(u"<strong", ci);
    static const QRegularExpression strongClose = pattern(u"</strong>", ci);
    static const QRegularExpression emOpen = pattern(u"<em", ci);
    static const QRegularExpression emClose = pattern(u"</em>", ci);
    TagFinder strong(text, strongOpen);
    const QString bold = replaceClosed(text, strong, strongClose,
                                       [](QStringView, QStringView content) { return QStringLiteral("**") + trimmed(content) + QStringLiteral("**"); });
    TagFinder em(bold, emOpen);
    return replaceClosed(bold, em, emClose,
                         [](QStringView, QStringView content) { return u'*' + trimmed(content) + u'*'; });
}

QString lineBreaks(const QString &text)
{
    return breaksToLineFeeds(text);
}

namespace {

// The attributes of one citation element, read as
// `<varnCitation[^>]*title="([^"]*)"[^>]*docid="([^"]*)"[^>]*>` and, failing
// that, `<varnCitation[^>]*title="([^"]*)"[^>]*>` read them: the last title
// (and the last docid after it) for which the tag still closes at `g`.
struct CitationAttributes {
    QStringView title;
    std::optional<QStringView> docId;
};

std::optional<CitationAttributes> readCitationAttributes(QStringView text, qsizetype from, qsizetype g)
{
    constexpr QLatin1StringView titleAttribute("title=\"");
    constexpr QLatin1StringView docIdAttribute("docid=\"");
    const QStringView attributes = text.first(g);
    qsizetype firstGt = text.indexOf(u'>', from);
    if (firstGt < 0 || firstGt > g)
        firstGt = g;
    qsizetype lastGt = g - 1;
    while (lastGt >= from && text[lastGt] != u'>')
        --lastGt;
    if (lastGt < from)
        lastGt = -1;
    const auto closingQuote = [&](qsizetype valueStart) {
        const qsizetype q = attributes.indexOf(u'"', valueStart);
        return q; // -1 when the value does not close before the tag's end
    };

    std::vector<qsizetype> titles;
    for (qsizetype t = indexOfAsciiCaseless(text.first(firstGt), titleAttribute, from); t >= 0;
         t = indexOfAsciiCaseless(text.first(firstGt), titleAttribute, t + 1))
        titles.push_back(t + titleAttribute.size());
    if (titles.empty())
        return std::nullopt;
    // Docids whose value closes after the last ">" inside the tag: the tag
    // then ends at `g`.
    std::vector<Span> docIds;
    for (qsizetype d = indexOfAsciiCaseless(attributes, docIdAttribute, from); d >= 0;
         d = indexOfAsciiCaseless(attributes, docIdAttribute, d + 1)) {
        const qsizetype q = closingQuote(d + docIdAttribute.size());
        if (q >= 0 && q > lastGt)
            docIds.push_back({d + docIdAttribute.size(), q});
    }
    for (auto t = titles.rbegin(); t != titles.rend(); ++t) {
        const qsizetype q1 = closingQuote(*t);
        if (q1 < 0)
            continue;
        qsizetype window = attributes.indexOf(u'>', q1 + 1);
        if (window < 0)
            window = g;
        // The last docid that starts inside (q1, window).
        const auto after = std::lower_bound(docIds.begin(), docIds.end(), window,
                                            [](const Span &d, qsizetype w) { return d.start - 7 < w; });
        if (after != docIds.begin()) {
            const Span &d = *(after - 1);
            if (d.start - 7 > q1)
                return CitationAttributes{text.sliced(*t, q1 - *t), text.sliced(d.start, d.end - d.start)};
        }
    }
    for (auto t = titles.rbegin(); t != titles.rend(); ++t) {
        const qsizetype q1 = closingQuote(*t);
        if (q1 >= 0 && q1 > lastGt)
            return CitationAttributes{text.sliced(*t, q1 - *t), std::nullopt};
    }
    return std::nullopt;
}

} // namespace

QString citationElements(const QString &view)
{
    const QString text = validUtf16(view);
    static const QRegularExpression prefix = pattern(u"<varnCitation", ci);
    static const QRegularExpression close = pattern(u"</varnCitation>", ci);
    Rebuild out(text);
    NextMatch closes(text, close);
    NextChar lt(text, u'<');
    qsizetype pos = 0;
    while (const std::optional<Span> p = findNext(prefix, text, pos)) {
        pos = p->start + 1;
        const std::optional<Span> c = closes.from(p->end);
        if (!c)
            break;
        // The content: digits right after the tag's ">".
        qsizetype digits = c->start;
        while (digits > p->end && isAsciiDigit(text[digits - 1]))
            --digits;
        if (digits == c->start || digits - 1 < p->end || text[digits - 1] != u'>')
            continue;
        const qsizetype g = digits - 1;
        // A citation's attributes hold no "<": another element starts there.
        const qsizetype nextLt = lt.from(p->end);
        if (nextLt >= 0 && nextLt < g)
            continue;
        const std::optional<CitationAttributes> a = readCitationAttributes(text, p->end, g);
        if (!a)
            continue;
        const QStringView number = QStringView(text).sliced(digits, c->start - digits);
        QString link = u'[' + number.toString() + QStringLiteral("](citation://");
        if (a->docId)
            link += encodeCitationComponent(trimmedView(*a->docId));
        link += QStringLiteral("?title=") + encodeCitationComponent(trimmedView(a->title)) + u')';
        out.replace(p->start, c->end, link);
        pos = c->end;
    }
    return out.finish();
}

QString bareCitationNumbers(const QString &text)
{
    // "[N]" not inside brackets or parentheses and not the text of a link:
    // "[1](https://…)" stays a link. N is ASCII digits; each "[N]" is
    // followed by its link, in one pass over the text.
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    QString out;
    qsizetype copied = 0;
    const qsizetype size = text.size();
    for (qsizetype open = text.indexOf(u'['); open >= 0; open = text.indexOf(u'[', open + 1)) {
        if (open > 0 && (text[open - 1] == u'(' || text[open - 1] == u'['))
            continue;
        qsizetype close = open + 1;
        while (close < size && isDigit(text[close]))
            ++close;
        if (close == open + 1 || close == size || text[close] != u']')
            continue;
        if (close + 1 < size && (text[close + 1] == u'(' || text[close + 1] == u')' || text[close + 1] == u']'))
            continue;
        if (copied == 0)
            out.reserve(size + 256);
        out += QStringView(text).sliced(copied, close + 1 - copied);
        out += u"(citation://?title=source)";
        copied = close + 1;
        open = close;
    }
    if (copied == 0)
        return text;
    out += QStringView(text).sliced(copied);
    return out;
}

namespace {

QString removeSources(const QString &view)
{
    const QString text = validUtf16(view);
    static const QRegularExpression open = pattern(u"<varnSources>", ci);
    static const QRegularExpression close = pattern(u"</varnSources>", ci);
    ExactTag tags(text, open);
    return replaceClosed(text, tags, close, [](QStringView, QStringView) { return QString(); });
}

bool isWebAddress(QStringView address)
{
    return address.startsWith(u"https://", Qt::CaseInsensitive) || address.startsWith(u"http://", Qt::CaseInsensitive);
}

QString images(const QString &view)
{
    const QString text = validUtf16(view);
    static const QRegularExpression prefix = pattern(u"<img", ci);
    AttributeTag tags(text, prefix, QLatin1StringView("src=\""));
    Rebuild out(text);
    qsizetype pos = 0;
    while (const std::optional<AttributeTag::Found> f = tags.next(pos)) {
        const QStringView address = trimmedView(QStringView(text).sliced(f->value.start, f->value.size()));
        // Only a web address becomes an image, which the views show by its
        // address and never fetch; any other source (javascript:, file:)
        // leaves nothing.
        out.replace(f->tag.start, f->tag.end,
                    isWebAddress(address) ? QStringLiteral("\n\n![](") + address.toString() + QStringLiteral(")\n\n") : QString());
        pos = f->tag.end;
    }
    return out.finish();
}

QString rules(const QString &text)
{
    // A text without "<hr" (in either case) has no rule to find.
    if (indexOfAsciiCaseless(text, QLatin1StringView("<hr"), 0) < 0)
        return text;
    static const QRegularExpression rule = pattern(u"<hr\\s*/?>", ci);
    QString out = text;
    out.replace(rule, QStringLiteral("\n\n---\n\n"));
    return out;
}

QString divisions(const QString &view)
{
    const QString text = validUtf16(view);
    static const QRegularExpression prefix = pattern(u"<div", ci);
    AttributeTag tags(text, prefix, QLatin1StringView("data-varn=\""));
    Rebuild out(text);
    qsizetype pos = 0;
    while (const std::optional<AttributeTag::Found> f = tags.next(pos)) {
        out.replace(f->tag.start, f->tag.end, {});
        pos = f->tag.end;
    }
    QString unwrapped = out.finish();
    // A division's end separates what stands before and after it.
    unwrapped.replace(QStringLiteral("</div>"), QStringLiteral("\n\n"));
    return unwrapped;
}

} // namespace

QString sourcesImagesRulesDivisions(const QString &text)
{
    return divisions(rules(images(removeSources(text))));
}

namespace {

// An item's text: without tags, trimmed. A view of the content itself when it
// holds no tag, else of `buffer`: a long list costs no allocation per item.
QStringView itemText(QStringView content, QString &buffer)
{
    if (!content.contains(u'<'))
        return trimmedView(content);
    buffer = removeTags(content);
    return trimmedView(buffer);
}

// The items of one list's content [from, to): each li tag with what
// follows it up to "</li>", the next li tag or the end of the content. The
// finders walk the whole text once over all lists.
QStringList listItems(const QString &text, qsizetype from, qsizetype to, TagFinder &items, NextMatch &closes)
{
    const auto itemAt = [&](qsizetype pos) -> std::optional<Span> {
        std::optional<Span> item = items.next(pos);
        if (!item || item->end > to)
            return std::nullopt;
        return item;
    };
    QStringList lines;
    std::optional<Span> o = itemAt(from);
    while (o) {
        const std::optional<Span> next = itemAt(o->end);
        const std::optional<Span> c = closes.from(o->end);
        qsizetype end = next ? next->start : to;
        if (c && c->start < end)
            end = c->start;
        QString buffer;
        const QString line = itemText(QStringView(text).sliced(o->end, end - o->end), buffer).toString();
        if (!line.isEmpty())
            lines.append(line);
        o = next;
    }
    return lines;
}

// The tags are found as literals (ASCII letters in either case), with no
// pattern machinery per item.
QString convertLists(const QString &text, QLatin1StringView prefix, QLatin1StringView close, bool numbered)
{
    TagFinder lists(text, prefix);
    NextMatch closes(text, close);
    TagFinder items(text, QLatin1StringView("<li"));
    NextMatch itemCloses(text, QLatin1StringView("</li>"));
    Rebuild out(text);
    qsizetype pos = 0;
    while (const std::optional<Span> o = lists.next(pos)) {
        // A list still arriving runs to the end of the text.
        const std::optional<Span> c = closes.from(o->end);
        const qsizetype contentEnd = c ? c->start : text.size();
        const qsizetype end = c ? c->end : text.size();
        QStringList lines = listItems(text, o->end, contentEnd, items, itemCloses);
        for (qsizetype i = 0; i < lines.size(); ++i)
            lines[i] = (numbered ? QString::number(i + 1) + QStringLiteral(". ") : QStringLiteral("- ")) + lines[i];
        out.replace(o->start, end, QStringLiteral("\n\n") + lines.join(u'\n') + QStringLiteral("\n\n"));
        pos = end;
    }
    return out.finish();
}

QString looseItems(const QString &view)
{
    const QString text = validUtf16(view);
    TagFinder items(text, QLatin1StringView("<li"));
    NextMatch closes(text, QLatin1StringView("</li>"));
    Rebuild out(text);
    QString buffer;
    std::optional<Span> o = items.next(0);
    while (o) {
        const std::optional<Span> next = items.next(o->end);
        const std::optional<Span> c = closes.from(o->end);
        qsizetype end = next ? next->start : text.size();
        if (c && c->start < end)
            end = c->start;
        const QStringView content = QStringView(text).sliced(o->end, end - o->end);
        if (!isBlank(content))
            out.replace(o->start, end, {u"\n\n- ", itemText(content, buffer), u"\n\n"});
        o = next;
    }
    return out.finish();
}

QString removeItemTags(const QString &view)
{
    const QString text = validUtf16(view);
    static const QRegularExpression prefix = pattern(u"</?li", ci);
    TagFinder tags(text, prefix);
    Rebuild out(text);
    qsizetype pos = 0;
    while (const std::optional<Span> t = tags.next(pos)) {
        out.replace(t->start, t->end, {});
        pos = t->end;
    }
    return out.finish();
}

} // namespace

QString lists(const QString &text)
{
    const QString bulleted = convertLists(validUtf16(text), QLatin1StringView("<ul"), QLatin1StringView("</ul>"), false);
    const QString numbered = convertLists(bulleted, QLatin1StringView("<ol"), QLatin1StringView("</ol>"), true);
    return removeItemTags(looseItems(numbered));
}

QString tables(const QString &view, bool allOrNothing)
{
    if (!view.contains(u"<table") || !view.contains(u"</table>"))
        return view;
    const QString text = validUtf16(view);
    static const QRegularExpression open = pattern(u"<table", ci);
    static const QRegularExpression close = pattern(u"</table>", ci);
    Rebuild out(text);
    NextMatch closes(text, close);
    qsizetype pos = 0;
    while (const std::optional<Span> o = findNext(open, text, pos)) {
        const std::optional<Span> c = closes.from(o->end);
        if (!c)
            break;
        const std::optional<QString> table = htmlTableToMarkdown(text.sliced(o->start, c->end - o->start));
        if (table)
            out.replace(o->start, c->end, QStringLiteral("\n\n") + *table + QStringLiteral("\n\n"));
        else if (allOrNothing)
            return text;
        pos = c->end;
    }
    return out.finish();
}

QString strayTags(const QString &view)
{
    const QString text = validUtf16(view);
    static const QRegularExpression prefix = pattern(u"</?(?:div|span|p|em|strong|h[1-6]|ul|ol)", ci);
    TagFinder tags(text, prefix);
    Rebuild out(text);
    qsizetype pos = 0;
    while (const std::optional<Span> t = tags.next(pos)) {
        // The tag's name: "p" but also "pre" or "param".
        qsizetype nameStart = t->start + 1;
        if (text[nameStart] == u'/')
            ++nameStart;
        qsizetype nameEnd = nameStart;
        while (nameEnd < t->end && text[nameEnd].isLetterOrNumber() && text[nameEnd].unicode() < 0x80)
            ++nameEnd;
        const QString name = text.sliced(nameStart, nameEnd - nameStart).toLower();
        const bool breaks = name == u"p" || name == u"div" || (name.size() == 2 && name[0] == u'h' && name[1] >= u'1'
                                                                && name[1] <= u'6');
        // Paragraphs, divisions and headings never run together.
        out.replace(t->start, t->end, breaks ? QStringLiteral("\n\n") : QString());
        pos = t->end;
    }
    return out.finish();
}

namespace {

qsizetype leadingSpace(QStringView line)
{
    qsizetype n = 0;
    while (n < line.size() && isSpace(line[n]))
        ++n;
    return n;
}

// Where the next "```" at or after `from` starts, or -1: found by its
// first character, which the library finds many at a time.
qsizetype indexOfFence(QStringView text, qsizetype from)
{
    for (qsizetype at = text.indexOf(u'`', from); at >= 0; at = text.indexOf(u'`', at + 1)) {
        if (at + 2 < text.size() && text[at + 1] == u'`' && text[at + 2] == u'`')
            return at;
    }
    return -1;
}

bool isFenceLine(QStringView line)
{
    return trimmedView(line).startsWith(u"```");
}

} // namespace

namespace {

// The lines of a text one after the other, without a list of them: a list
// of views of a long answer of short lines is larger than the answer.
class Lines {
public:
    explicit Lines(QStringView text) : m_text(text) {}
    // The next line, or nothing after the last.
    std::optional<QStringView> next()
    {
        if (m_start > m_text.size())
            return std::nullopt;
        // A plain loop: lines are short, and a library search per line
        // costs more than the line.
        const char16_t *data = m_text.utf16();
        qsizetype end = m_start;
        while (end < m_text.size() && data[end] != u'\n')
            ++end;
        const QStringView line = m_text.sliced(m_start, end - m_start);
        m_start = end + 1;
        return line;
    }
    // Where the line `next()` gave last started.
    qsizetype startOf(QStringView line) const { return line.data() - m_text.data(); }

private:
    QStringView m_text;
    qsizetype m_start = 0;
};

} // namespace

QString deIndent(QStringView text)
{
    qsizetype common = -1;
    Lines scan(text);
    while (const std::optional<QStringView> line = scan.next()) {
        if (isBlank(*line))
            continue;
        const qsizetype indent = leadingSpace(*line);
        common = common < 0 ? indent : std::min(common, indent);
    }
    if (common <= 0)
        return trimmedEnd(text);
    QString out;
    out.reserve(text.size());
    Lines lines(text);
    bool first = true;
    while (const std::optional<QStringView> line = lines.next()) {
        if (!first)
            out += u'\n';
        first = false;
        out += line->size() >= common ? line->sliced(common) : *line;
    }
    return trimmedEnd(out);
}

QString fixAccidentalCodeBlocks(const QString &text)
{
    if (text.isEmpty())
        return {};
    // Only a line indented by four blanks or more can change: a text
    // without one stays as it is, found by a look at each line's start.
    const QStringView all(text);
    bool indented = false;
    for (qsizetype at = 0; at < all.size();) {
        qsizetype n = 0;
        while (n < 4 && at + n < all.size() && all[at + n] != u'\n' && isSpace(all[at + n]))
            ++n;
        if (n == 4) {
            indented = true;
            break;
        }
        const qsizetype lf = all.indexOf(u'\n', at + n);
        if (lf < 0)
            break;
        at = lf + 1;
    }
    if (!indented)
        return text;
    static const QRegularExpression looksLikeCode = pattern(
        u"[{}();=<>\\[\\]]|->|=>|::|function\\s*\\(|def\\s+\\w+|class\\s+\\w+|import\\s+|const\\s+\\w+\\s*=");
    // One line as this step reads it: its leading blank measured once.
    struct Line {
        QStringView text;
        qsizetype indent = 0;
        bool indented() const { return indent >= 4 && indent < text.size(); } // not blank, four or more
        bool fence() const { return text.sliced(indent).startsWith(u"```"); }
    };
    const auto lineOf = [](std::optional<QStringView> line) -> std::optional<Line> {
        if (!line)
            return std::nullopt;
        return Line{*line, leadingSpace(*line)};
    };
    Rebuild out(text);
    Lines lines(text);
    bool inFence = false;
    bool previousIndented = false;
    std::optional<Line> line = lineOf(lines.next());
    while (line) {
        const std::optional<Line> following = lineOf(lines.next());
        if (line->fence()) {
            inFence = !inFence;
        } else if (!inFence && line->indent >= 4) {
            // Indented prose loses its indent unless it reads as code or
            // stands among other indented lines.
            const bool neighbour = previousIndented || (following && following->indented());
            if (!neighbour && !looksLikeCode.match(line->text.sliced(line->indent)).hasMatch()) {
                const qsizetype start = lines.startOf(line->text);
                out.replace(start, start + line->indent, {});
            }
        }
        previousIndented = line->indented();
        line = following;
    }
    return out.finish();
}

QString cleanUpStrayCodeBlockMarkers(const QString &text)
{
    if (text.isEmpty())
        return {};
    // A fence line holds "```": only the lines that do are read.
    const QStringView all(text);
    qsizetype count = 0;
    qsizetype start = -1;
    qsizetype end = -1;
    for (qsizetype at = indexOfFence(all, 0); at >= 0;) {
        const qsizetype lineStart = all.lastIndexOf(u'\n', at) + 1;
        qsizetype lineEnd = all.indexOf(u'\n', at);
        if (lineEnd < 0)
            lineEnd = all.size();
        if (isFenceLine(all.sliced(lineStart, lineEnd - lineStart))) {
            ++count;
            start = lineStart;
            end = lineEnd;
        }
        at = lineEnd < all.size() ? indexOfFence(all, lineEnd + 1) : -1;
    }
    if (count % 2 == 0)
        return text;
    // The last fence goes with one line feed next to it.
    if (end < text.size())
        ++end;
    else if (start > 0)
        --start;
    QString out = text.first(start);
    out += QStringView(text).sliced(end);
    return out;
}

namespace {

bool isHexDigit(QChar c)
{
    return isAsciiDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// The character of the reference &…; starting at `at` and where the
// reference ends; nothing when no reference starts there or it names no
// character (beyond the code points, or a surrogate alone).
std::optional<std::pair<QString, qsizetype>> referenceAt(QStringView text, qsizetype at)
{
    static const std::pair<QStringView, QStringView> named[] = {
        {u"nbsp;", u" "}, {u"amp;", u"&"}, {u"lt;", u"<"}, {u"gt;", u">"}, {u"quot;", u"\""}, {u"apos;", u"'"}};
    const QStringView rest = text.sliced(at + 1);
    for (const auto &[name, with] : named) {
        if (rest.startsWith(name))
            return std::pair{with.toString(), at + 1 + name.size()};
    }
    if (rest.isEmpty() || rest[0] != u'#')
        return std::nullopt;
    const bool hex = rest.size() > 1 && rest[1] == u'x';
    // "&#x…" that is no hexadecimal reference may still be no decimal one.
    const qsizetype from = hex ? 2 : 1;
    qsizetype end = from;
    while (end < rest.size() && (hex ? isHexDigit(rest[end]) : isAsciiDigit(rest[end])))
        ++end;
    if (end == from || end >= rest.size() || rest[end] != u';')
        return std::nullopt;
    QStringView digits = rest.sliced(from, end - from);
    while (digits.size() > 1 && digits[0] == u'0')
        digits = digits.sliced(1);
    bool ok = false;
    const uint code = digits.size() <= 8 ? digits.toUInt(&ok, hex ? 16 : 10) : 0;
    if (!ok || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    const char32_t c = code;
    return std::pair{QString::fromUcs4(&c, 1), at + 1 + end + 1};
}

} // namespace

QString decodeHtmlEntities(const QString &text)
{
    // One pass over the text: a reference that a decoded "&amp;" makes
    // ("&amp;lt;") is text, not a second reference. The forms are those of
    // &(?:(nbsp|amp|lt|gt|quot|apos)|#(\d+)|#x([0-9A-Fa-f]+)); with ASCII
    // digits, read by hand: an answer may hold a reference every few
    // characters.
    Rebuild out(text);
    qsizetype amp = text.indexOf(u'&');
    while (amp >= 0) {
        const std::optional<std::pair<QString, qsizetype>> reference = referenceAt(text, amp);
        if (!reference) {
            amp = text.indexOf(u'&', amp + 1);
            continue;
        }
        out.replace(amp, reference->second, reference->first);
        amp = text.indexOf(u'&', reference->second);
    }
    return out.finish();
}

QString unescapeMarkdown(const QString &text)
{
    static const QRegularExpression escape = pattern(u"\\\\([#*_\\[\\]])");
    QString out = text;
    out.replace(escape, QStringLiteral("\\1"));
    return out;
}

QString collapseBlankLines(const QString &text)
{
    // \n{3,} becomes \n\n, and the text is trimmed. Trimming first gives the
    // same text: a run of line feeds lies wholly inside or wholly outside
    // the blank edges. Read by hand: a search for "\n\n\n" per run costs
    // more than the run when runs come every few characters.
    const QStringView view = trimmedView(text);
    Rebuild out = view.size() == text.size() ? Rebuild(text) : Rebuild(view);
    const qsizetype size = view.size();
    const QChar *data = view.data();
    // Each run found by its first line feed, which the library finds many
    // characters at a time.
    for (qsizetype at = view.indexOf(u'\n'); at >= 0 && at < size; at = view.indexOf(u'\n', at)) {
        qsizetype end = at + 1;
        while (end < size && data[end] == u'\n')
            ++end;
        if (end - at >= 3)
            out.replace(at, end, u"\n\n");
        at = end;
    }
    return out.finish();
}

QString encodeCitationComponent(QStringView text)
{
    // A URI component: letters, digits and - _ . ! ~ * ' ( ) stay, the rest
    // as UTF-8 bytes in "%XX"; then the parentheses too, so a citation's
    // target never holds one.
    return QString::fromLatin1(QUrl::toPercentEncoding(text.toString(), QByteArrayLiteral("!~*'")));
}

QString removeTags(QStringView view)
{
    const QString text = validUtf16(view);
    // <[^>]+>: a "<" with at least one character before the next ">". Read
    // by hand: list items call this once each, and a pattern search per item
    // costs more than the item.
    qsizetype lt = text.indexOf(u'<');
    if (lt < 0)
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;
    while (lt >= 0) {
        const qsizetype gt = text.indexOf(u'>', lt + 1);
        if (gt < 0)
            break; // no tag closes after here
        if (gt == lt + 1) {
            lt = text.indexOf(u'<', lt + 1);
            continue;
        }
        out += QStringView(text).sliced(copied, lt - copied);
        copied = gt + 1;
        lt = text.indexOf(u'<', copied);
    }
    out += QStringView(text).sliced(copied);
    return out;
}

} // namespace kestrum::markup::steps
