#include "services/markup/answer_text.h"

namespace kestrum::markup {

namespace {

// The white space of isSpace() as the items of a character class.
constexpr QStringView kSpaceItems =
    u"\\t\\n\\x{0B}\\f\\r \\x{A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}\\x{202F}\\x{205F}\\x{3000}\\x{FEFF}";

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

} // namespace

bool isSpace(QChar c)
{
    const char16_t u = c.unicode();
    if (u <= 0x20)
        return u == 0x20 || (u >= 0x09 && u <= 0x0D);
    return u == 0xA0 || u == 0x1680 || (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F
        || u == 0x205F || u == 0x3000 || u == 0xFEFF;
}

bool isBlank(QStringView text)
{
    for (QChar c : text) {
        if (!isSpace(c))
            return false;
    }
    return true;
}

QStringView trimmedView(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isSpace(text[start]))
        ++start;
    while (end > start && isSpace(text[end - 1]))
        --end;
    return text.sliced(start, end - start);
}

QString trimmed(QStringView text)
{
    return trimmedView(text).toString();
}

QString trimmedEnd(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && isSpace(text[end - 1]))
        --end;
    return text.first(end).toString();
}

QString trimmedStart(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && isSpace(text[start]))
        ++start;
    return text.sliced(start).toString();
}

QRegularExpression pattern(QStringView source, Case letterCase)
{
    QString out;
    out.reserve(source.size() * 2);
    bool inClass = false;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        if (c == u'\\' && i + 1 < source.size()) {
            const QChar e = source[i + 1];
            ++i;
            if (e == u's') {
                if (inClass)
                    out += kSpaceItems;
                else
                    out += u'[' + kSpaceItems.toString() + u']';
            } else if (e == u'x' && i + 1 < source.size() && source[i + 1] == u'{') {
                const qsizetype close = source.indexOf(u'}', i);
                out += source.sliced(i - 1, close - i + 2);
                i = close;
            } else {
                out += c;
                out += e;
            }
            continue;
        }
        if (inClass) {
            if (c == u']')
                inClass = false;
            out += c;
            continue;
        }
        if (c == u'[') {
            inClass = true;
            out += c;
            // A leading "]" or "^]" belongs to the class.
            if (i + 1 < source.size() && source[i + 1] == u'^') {
                out += u'^';
                ++i;
            }
            if (i + 1 < source.size() && source[i + 1] == u']') {
                out += u']';
                ++i;
            }
            continue;
        }
        if (letterCase == Case::asciiInsensitive && isAsciiLetter(c)) {
            out += u'[';
            out += c.toLower();
            out += c.toUpper();
            out += u']';
            continue;
        }
        out += c;
    }
    QRegularExpression re(out);
    re.optimize();
    Q_ASSERT_X(re.isValid(), "markup::pattern", qPrintable(re.errorString() + QStringLiteral(": ") + out));
    return re;
}

QString validUtf16(QStringView text)
{
    QString out = text.toString();
    QChar *data = nullptr;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        if (!c.isSurrogate())
            continue;
        if (c.isHighSurrogate() && i + 1 < out.size() && out.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (!data)
            data = out.data();
        data[i] = QChar::ReplacementCharacter;
    }
    return out;
}

QString validUtf16(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!c.isSurrogate())
            continue;
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        return validUtf16(QStringView(text));
    }
    return text;
}

std::optional<Span> findNext(const QRegularExpression &re, const QString &text, qsizetype from)
{
    if (from > text.size())
        return std::nullopt;
    const QRegularExpressionMatch m =
        re.match(text, from, QRegularExpression::NormalMatch, QRegularExpression::DontCheckSubjectStringMatchOption);
    if (!m.hasMatch())
        return std::nullopt;
    return Span{m.capturedStart(), m.capturedEnd()};
}

qsizetype indexOfAsciiCaseless(QStringView text, QLatin1StringView needle, qsizetype from)
{
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    const qsizetype n = needle.size();
    for (qsizetype i = std::max<qsizetype>(from, 0); i + n <= text.size(); ++i) {
        qsizetype k = 0;
        while (k < n && lower(text[i + k].unicode()) == lower(char16_t(needle[k].unicode())))
            ++k;
        if (k == n)
            return i;
    }
    return -1;
}

qsizetype NextChar::from(qsizetype position)
{
    if (m_found != -2 && position >= m_askedFrom && (m_found == -1 || position <= m_found))
        return m_found;
    m_askedFrom = position;
    m_found = position >= m_text.size() ? -1 : m_text.indexOf(m_c, position);
    return m_found;
}

std::optional<Span> NextMatch::from(qsizetype position)
{
    if (m_asked && position >= m_askedFrom && (!m_found || position <= m_found->start))
        return m_found;
    m_asked = true;
    m_askedFrom = position;
    if (m_re) {
        m_found = findNext(*m_re, m_text, position);
    } else {
        const qsizetype at = position > m_text.size() ? -1 : indexOfAsciiCaseless(m_text, m_literal, position);
        m_found = at < 0 ? std::nullopt : std::optional<Span>(Span{at, at + m_literal.size()});
    }
    return m_found;
}

void Rebuild::replace(qsizetype start, qsizetype end, QStringView with)
{
    if (!m_changed)
        m_out.reserve(m_text.size() + with.size());
    m_out += m_text.sliced(m_copied, start - m_copied);
    m_out += with;
    m_copied = end;
    m_changed = true;
}

void Rebuild::replace(qsizetype start, qsizetype end, std::initializer_list<QStringView> pieces)
{
    replace(start, end, QStringView());
    for (QStringView piece : pieces)
        m_out += piece;
}

QString Rebuild::finish()
{
    if (!m_changed)
        return m_source ? *m_source : m_text.toString();
    m_out += m_text.sliced(m_copied);
    return std::move(m_out);
}

std::optional<Span> TagFinder::next(qsizetype from)
{
    if (m_exhausted)
        return std::nullopt;
    const std::optional<Span> prefix = m_prefixes.from(from);
    if (!prefix) {
        m_exhausted = true;
        return std::nullopt;
    }
    const qsizetype gt = m_gt.from(prefix->end);
    if (gt < 0) {
        m_exhausted = true;
        return std::nullopt;
    }
    m_attributes = m_text.sliced(prefix->end, gt - prefix->end);
    return Span{prefix->start, gt + 1};
}

} // namespace kestrum::markup
