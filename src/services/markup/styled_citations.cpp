#include "services/markup/styled_citations.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace kestrum::markup {

namespace {

const QRegularExpression &emphasisPattern()
{
    static const QRegularExpression emphasis(
        QStringLiteral(R"((```[\s\S]*?```|`[^`\n]*`)|((?![*_~`\\])[\p{P}\p{S}])(\*+)(?=[^\s\p{P}\p{S}]))"),
        QRegularExpression::UseUnicodePropertiesOption);
    return emphasis;
}

bool inCitationGroup(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u',' || c.isSpace();
}

// The last place in `text` where it may be cut so that both passes make of
// the two parts what they make of the whole (0: none): after a blank that
// no match of either pass holds, before any backtick that opens no code
// span (an unclosed fence may yet close far on), and not after a "[" still
// followed by nothing but a citation group's digits, commas and blanks.
// A match ends in no blank and the passes look ahead by one character or
// by "(citation:", which holds none, so nothing reads across such a blank.
qsizetype safeCut(const QString &text)
{
    qsizetype limit = text.size();
    QList<std::pair<qsizetype, qsizetype>> spans;
    qsizetype covered = 0;
    const auto uncoveredTick = [&](qsizetype end) {
        const qsizetype tick = QStringView(text).first(end).indexOf(u'`', covered);
        if (tick >= 0)
            limit = std::min(limit, tick);
    };
    for (auto it = emphasisPattern().globalMatch(text); it.hasNext() && covered < limit;) {
        const QRegularExpressionMatch match = it.next();
        uncoveredTick(match.capturedStart());
        spans.append({match.capturedStart(), match.capturedEnd()});
        covered = match.capturedEnd();
    }
    if (covered < limit)
        uncoveredTick(text.size());
    qsizetype at = limit;
    while (at > 0) {
        qsizetype blank = at - 1;
        while (blank >= 0 && !text.at(blank).isSpace())
            --blank;
        if (blank < 0)
            return 0;
        const qsizetype cut = blank + 1;
        // Inside a match: before its start.
        const auto holding = std::find_if(spans.crbegin(), spans.crend(),
                                          [cut](const auto &span) { return span.first < cut && cut < span.second; });
        if (holding != spans.crend()) {
            at = holding->first;
            continue;
        }
        const qsizetype open = QStringView(text).first(cut).lastIndexOf(u'[');
        if (open >= 0
            && std::all_of(text.cbegin() + open + 1, text.cbegin() + cut, [](QChar c) { return inCitationGroup(c); })) {
            at = open;
            continue;
        }
        return cut;
    }
    return 0;
}

} // namespace

QString fixCjkEmphasis(const QString &text)
{
    const QRegularExpression &emphasis = emphasisPattern();
    QString out;
    out.reserve(text.size() + 8);
    qsizetype at = 0;
    for (auto it = emphasis.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(text).mid(at, match.capturedStart() - at);
        if (match.hasCaptured(1))
            out += match.captured(1);
        else
            out += match.captured(2) + QChar(0x200B) + match.captured(3);
        at = match.capturedEnd();
    }
    out += QStringView(text).mid(at);
    return out;
}

QString transformCitations(const QString &text, const QMap<QString, QString> &labels, int citationCount)
{
    static const QRegularExpression group(QStringLiteral(R"(\[(\d+(?:\s*,\s*\d+)*)\](?!\(citation:))"));
    QString out;
    out.reserve(text.size() + 16);
    qsizetype at = 0;
    for (auto it = group.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QStringList chips;
        for (const QString &part : match.captured(1).split(QLatin1Char(','))) {
            const QString number = part.trimmed();
            if (number.isEmpty())
                continue;
            bool isNumber = false;
            const int value = number.toInt(&isNumber);
            if (labels.contains(number) || (isNumber && value >= 1 && value <= citationCount))
                chips << QStringLiteral("[%1](%2%1)").arg(number, QStringView(kChipTargetPrefix));
        }
        out += QStringView(text).mid(at, match.capturedStart() - at);
        out += chips.isEmpty() ? match.captured(0) : chips.join(QLatin1Char(' '));
        at = match.capturedEnd();
    }
    out += QStringView(text).mid(at);
    return out;
}

QString styleCitations(const QString &text, const QMap<QString, QString> &labels, StyledCitationsCache *cache)
{
    const auto style = [&labels](const QString &part) { return transformCitations(fixCjkEmphasis(part), labels); };
    if (!cache)
        return style(text);
    if (cache->labels != labels || !text.startsWith(cache->source))
        *cache = {{}, {}, labels};
    const QString rest = text.sliced(cache->source.size());
    const qsizetype cut = safeCut(rest);
    if (cut > 0) {
        const QString head = rest.first(cut);
        cache->source += head;
        cache->styled += style(head);
    }
    return cache->styled + style(rest.sliced(cut));
}

} // namespace kestrum::markup
