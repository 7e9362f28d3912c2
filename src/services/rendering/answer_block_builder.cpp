#include "services/rendering/answer_block_builder.h"

#include "services/markup/styled_citations.h"
#include "services/rendering/math_text.h"
#include "services/rendering/tip_data.h"

#include <md4c.h>

#include <QStringBuilder>
#include <QStringDecoder>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace kestrum::rendering {

int citationChipWidth(const QString &label)
{
    // About 6.5 px a Latin letter and 11 px a Korean, Chinese or Japanese
    // one at 11 px; the chip cuts what does not fit.
    qreal width = 16;
    for (const QChar c : label)
        width += c.unicode() >= 0x1100 ? 11 : 6.5;
    return std::min(140, int(std::ceil(width)));
}

namespace {

// text.startsWith(prefix, Qt::CaseInsensitive) for a prefix of ASCII
// lower-case letters and signs; Qt's own comparison (which folds every
// character) only where the text's start is not ASCII.
bool startsWithCaseless(QStringView text, QLatin1StringView prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= 0x80)
            return text.startsWith(prefix, Qt::CaseInsensitive);
        const char16_t lower = c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
        if (lower != char16_t(uchar(prefix.at(i).toLatin1())))
            return false;
    }
    return true;
}

} // namespace

bool isOpenableLink(QStringView url)
{
    const QStringView trimmed = url.trimmed();
    return startsWithCaseless(trimmed, QLatin1StringView("http://"))
        || startsWithCaseless(trimmed, QLatin1StringView("https://"))
        || startsWithCaseless(trimmed, QLatin1StringView("mailto:"));
}

bool isLoadablePicture(QStringView url)
{
    const QStringView trimmed = url.trimmed();
    return startsWithCaseless(trimmed, QLatin1StringView("http://"))
        || startsWithCaseless(trimmed, QLatin1StringView("https://"));
}

namespace {

QString decodeEntity(QStringView entity)
{
    // "&name;", "&#123;" or "&#x1F;": what md4c reports as an entity.
    if (entity.size() >= 4 && entity.at(1) == u'#') {
        bool ok = false;
        const bool hex = entity.at(2) == u'x' || entity.at(2) == u'X';
        const uint code = entity.mid(hex ? 3 : 2, entity.size() - (hex ? 4 : 3)).toUInt(&ok, hex ? 16 : 10);
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return QString(QChar(0xFFFD));
        const char32_t c = code;
        return QString::fromUcs4(&c, 1);
    }
    struct Named {
        const char16_t *name;
        char16_t value;
    };
    static constexpr Named kNamed[] = {
        {u"&amp;", u'&'},        {u"&lt;", u'<'},         {u"&gt;", u'>'},        {u"&quot;", u'"'},
        {u"&apos;", u'\''},      {u"&nbsp;", u'\u00A0'},  {u"&copy;", u'\u00A9'}, {u"&reg;", u'\u00AE'},
        {u"&trade;", u'\u2122'}, {u"&hellip;", u'\u2026'}, {u"&mdash;", u'\u2014'}, {u"&ndash;", u'\u2013'},
        {u"&middot;", u'\u00B7'}, {u"&times;", u'\u00D7'}, {u"&deg;", u'\u00B0'},  {u"&euro;", u'\u20AC'},
        {u"&larr;", u'\u2190'},  {u"&rarr;", u'\u2192'},  {u"&laquo;", u'\u00AB'}, {u"&raquo;", u'\u00BB'},
    };
    for (const auto &named : kNamed) {
        if (entity == QStringView(named.name))
            return QString(QChar(named.value));
    }
    return entity.toString();
}

QString attributeText(const MD_ATTRIBUTE &attribute)
{
    QString out;
    if (attribute.text == nullptr)
        return out;
    // Most are one piece of plain text.
    if (attribute.size > 0 && attribute.substr_offsets[0] == 0 && attribute.substr_offsets[1] >= attribute.size
        && attribute.substr_types[0] == MD_TEXT_NORMAL)
        return QString::fromUtf8(attribute.text, qsizetype(attribute.size));
    for (int i = 0; attribute.substr_offsets[i] < attribute.size; ++i) {
        const MD_OFFSET start = attribute.substr_offsets[i];
        const MD_OFFSET end = attribute.substr_offsets[i + 1];
        const QString piece = QString::fromUtf8(attribute.text + start, qsizetype(end - start));
        switch (attribute.substr_types[i]) {
        case MD_TEXT_ENTITY:
            out += decodeEntity(piece);
            break;
        case MD_TEXT_NULLCHAR:
            out += QChar(0xFFFD);
            break;
        default:
            out += piece;
        }
    }
    return out;
}

// Whether `c` is one of the characters appendEscaped() writes otherwise.
bool needsEscape(char16_t c)
{
    return c == u'<' || c == u'>' || c == u'&' || c == u'"';
}

// Where the first character at or after `from` that needs escaping sits, or
// the size: eight characters at a time where the processor can.
qsizetype nextToEscape(QStringView text, qsizetype from)
{
    const char16_t *data = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = from;
#ifdef __SSE2__
    const __m128i lt = _mm_set1_epi16(u'<');
    const __m128i gt = _mm_set1_epi16(u'>');
    const __m128i amp = _mm_set1_epi16(u'&');
    const __m128i quote = _mm_set1_epi16(u'"');
    for (; i + 8 <= size; i += 8) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(chars, lt), _mm_cmpeq_epi16(chars, gt)),
                                          _mm_or_si128(_mm_cmpeq_epi16(chars, amp), _mm_cmpeq_epi16(chars, quote)));
        if (_mm_movemask_epi8(hits) != 0)
            break;
    }
#endif
    for (; i < size; ++i) {
        if (needsEscape(data[i]))
            return i;
    }
    return size;
}

CellAlign cellAlign(MD_ALIGN align)
{
    switch (align) {
    case MD_ALIGN_LEFT:
        return CellAlign::Left;
    case MD_ALIGN_CENTER:
        return CellAlign::Center;
    case MD_ALIGN_RIGHT:
        return CellAlign::Right;
    default:
        return CellAlign::Default;
    }
}

// What QUrl::fromPercentEncoding gives for `text` (as UTF-8), without the
// two conversions when there is nothing to decode.
QString percentDecoded(QStringView text)
{
    if (text.isEmpty())
        return QString();
    if (!text.contains(u'%'))
        return text.toString();
    return QUrl::fromPercentEncoding(text.toUtf8());
}

// The decimal digits of a number (as QString::number writes them), kept
// here rather than in a string of their own.
class Decimal {
public:
    explicit Decimal(int n)
    {
        unsigned magnitude = n < 0 ? 0u - unsigned(n) : unsigned(n);
        do {
            m_digits[--m_start] = char16_t(u'0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (n < 0)
            m_digits[--m_start] = u'-';
    }
    QStringView view() const { return QStringView(m_digits + m_start, kCapacity - m_start); }

private:
    static constexpr qsizetype kCapacity = 12;
    char16_t m_digits[kCapacity];
    qsizetype m_start = kCapacity;
};

// A string literal as a view, its length known from its type.
template <size_t N>
constexpr QStringView literal(const char16_t (&text)[N])
{
    return QStringView(text, qsizetype(N - 1));
}

// A text being written: characters appended in place, its room kept from
// one block to the next; a string of its own size is made of it once it is
// whole.
class TextBuffer {
public:
    TextBuffer() = default;
    TextBuffer(const TextBuffer &) = delete;
    TextBuffer &operator=(const TextBuffer &) = delete;
    ~TextBuffer() { std::free(m_data); }

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    QStringView view() const { return QStringView(m_data, m_size); }
    // The text as a string of its own (a null one when empty, as a string
    // that was never written is).
    QString toString() const
    {
        return m_size == 0 ? QString() : QString(reinterpret_cast<const QChar *>(m_data), m_size);
    }
    void clear() { m_size = 0; }

    // Room for `count` more characters: where they go. setEnd() then says
    // where the written ones end.
    Q_ALWAYS_INLINE char16_t *room(qsizetype count)
    {
        if (m_capacity - m_size < count)
            grow(count);
        return m_data + m_size;
    }
    void setEnd(const char16_t *end) { m_size = end - m_data; }

    Q_ALWAYS_INLINE void append(QStringView text)
    {
        if (text.isEmpty())
            return;
        std::memcpy(room(text.size()), text.utf16(), size_t(text.size()) * sizeof(char16_t));
        m_size += text.size();
    }
    template <size_t N>
    Q_ALWAYS_INLINE void append(const char16_t (&text)[N])
    {
        append(literal(text));
    }
    Q_ALWAYS_INLINE void append(char16_t c)
    {
        *room(1) = c;
        ++m_size;
    }
    TextBuffer &operator+=(QStringView text)
    {
        append(text);
        return *this;
    }
    TextBuffer &operator+=(const QString &text)
    {
        append(QStringView(text));
        return *this;
    }
    TextBuffer &operator+=(char16_t c)
    {
        append(c);
        return *this;
    }
    TextBuffer &operator+=(QChar c)
    {
        append(c.unicode());
        return *this;
    }

private:
    Q_DECL_COLD_FUNCTION Q_NEVER_INLINE void grow(qsizetype count)
    {
        const qsizetype capacity = std::max({m_capacity * 2, m_size + count, qsizetype(256)});
        auto *data = static_cast<char16_t *>(std::realloc(m_data, size_t(capacity) * sizeof(char16_t)));
        if (data == nullptr)
            qBadAlloc();
        m_data = data;
        m_capacity = capacity;
    }

    char16_t *m_data = nullptr;
    qsizetype m_size = 0;
    qsizetype m_capacity = 0;
};

// Appends `text` with <, >, & and " escaped (what toHtmlEscaped does).
void appendEscaped(TextBuffer &out, QStringView text)
{
    qsizetype from = 0;
    for (qsizetype i = nextToEscape(text, 0); i < text.size(); i = nextToEscape(text, i + 1)) {
        const char16_t c = text.at(i).unicode();
        out.append(text.mid(from, i - from));
        if (c == u'<')
            out.append(u"&lt;");
        else if (c == u'>')
            out.append(u"&gt;");
        else if (c == u'&')
            out.append(u"&amp;");
        else
            out.append(u"&quot;");
        from = i + 1;
    }
    out.append(text.sliced(from));
}

// Whether `text` holds a character other than white space (what
// !text.trimmed().isEmpty() says), read from its first character on.
bool hasNonSpace(QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 ? !(u == u' ' || (u >= u'\t' && u <= u'\r')) : !c.isSpace())
            return true;
    }
    return false;
}

// What an open span wrote, so its end writes the matching close.
enum class OpenSpan { Plain, Tag, Citation, Picture, Math };

struct SpanRecord {
    OpenSpan kind = OpenSpan::Plain;
    // A literal's text.
    QStringView close;
    QString href;
};

struct Picture {
    QString url;
    QString alt;
};

class Walker {
public:
    Walker(const BuildOptions &options, int &badges, QList<AnswerBlock> &out)
        : m_options(options), m_badges(badges), m_out(out)
    {
    }

    int enterBlock(MD_BLOCKTYPE type, void *detail)
    {
        ++m_depth;
        if (m_depth == 1)
            return startTopLevel(type, detail);
        if (m_depth == 0)
            return 0; // the document itself
        if (m_tableRows && (type == MD_BLOCK_TH || type == MD_BLOCK_TD) && m_depth == m_tableCellDepth) {
            m_cellHtml.clear();
            m_cellPlain.clear();
            m_cellAlign = cellAlign(static_cast<MD_BLOCK_TD_DETAIL *>(detail)->align);
            m_html = &m_cellHtml;
            m_plain = &m_cellPlain;
            return 0;
        }
        if (m_tableRows && type == MD_BLOCK_TR) {
            m_tableRows->append(QList<TableCell>());
            return 0;
        }
        if (m_tableRows && (type == MD_BLOCK_THEAD || type == MD_BLOCK_TBODY))
            return 0;
        nestedOpen(type, detail);
        return 0;
    }

    int leaveBlock(MD_BLOCKTYPE type, void *detail)
    {
        --m_depth;
        if (m_depth == 0) {
            finishTopLevel(type);
            return 0;
        }
        if (m_depth < 0)
            return 0;
        if (m_tableRows && (type == MD_BLOCK_TH || type == MD_BLOCK_TD) && m_depth + 1 == m_tableCellDepth) {
            if (!m_tableRows->isEmpty())
                m_tableRows->last().append(TableCell{m_cellHtml.toString(), trimmedText(m_cellPlain), m_cellAlign});
            if (type == MD_BLOCK_TH)
                m_sawHeaderCell = true;
            m_html = &m_blockHtml;
            m_plain = &m_blockPlain;
            return 0;
        }
        if (m_tableRows && type == MD_BLOCK_TR) {
            if (m_sawHeaderCell)
                ++m_block.table.headerRows;
            m_sawHeaderCell = false;
            return 0;
        }
        if (m_tableRows && (type == MD_BLOCK_THEAD || type == MD_BLOCK_TBODY))
            return 0;
        nestedClose(type, detail);
        return 0;
    }

    int enterSpan(MD_SPANTYPE type, void *detail)
    {
        SpanRecord record;
        if (m_pictureDepth > 0) {
            // Inside a picture's alternative text only words count.
            m_spans.push_back(record);
            return 0;
        }
        switch (type) {
        case MD_SPAN_EM:
            record = {OpenSpan::Tag, literal(u"</i>"), {}};
            m_html->append(u"<i>");
            break;
        case MD_SPAN_STRONG:
            record = {OpenSpan::Tag, literal(u"</b>"), {}};
            m_html->append(u"<b>");
            break;
        case MD_SPAN_DEL:
            record = {OpenSpan::Tag, literal(u"</s>"), {}};
            m_html->append(u"<s>");
            break;
        case MD_SPAN_U:
            record = {OpenSpan::Tag, literal(u"</u>"), {}};
            m_html->append(u"<u>");
            break;
        case MD_SPAN_CODE:
            record = {OpenSpan::Tag, literal(u"</span>"), {}};
            m_html->append(u"<span style=\"font-family: monospace; color: #C7254E; "
                           u"background-color: #F3F4F6;\">");
            break;
        case MD_SPAN_LATEXMATH:
        case MD_SPAN_LATEXMATH_DISPLAY:
            record = {OpenSpan::Math, QString(), {}};
            m_inMath = true;
            m_math.clear();
            if (type == MD_SPAN_LATEXMATH_DISPLAY)
                m_displayMath = true;
            break;
        case MD_SPAN_A: {
            QString href = attributeText(static_cast<MD_SPAN_A_DETAIL *>(detail)->href);
            // A bare "www." address is a web address.
            if (startsWithCaseless(href, QLatin1StringView("www.")))
                href.prepend(QStringLiteral("http://"));
            if (startsWithCaseless(href, QLatin1StringView("citation://"))
                || href.startsWith(QStringView(markup::kChipTargetPrefix))) {
                record = {OpenSpan::Citation, QString(), href};
                m_citationNumber.clear();
                m_inCitation = true;
            } else if (isOpenableLink(href)) {
                record = {OpenSpan::Tag, literal(u"</a>"), {}};
                m_html->append(u"<a href=\"");
                appendEscaped(*m_html, QStringView(href).trimmed());
                m_html->append(u"\">");
            }
            break;
        }
        case MD_SPAN_IMG: {
            const QString src = attributeText(static_cast<MD_SPAN_IMG_DETAIL *>(detail)->src);
            record = {OpenSpan::Picture, QString(), src};
            ++m_pictureDepth;
            m_pictureAlt.clear();
            break;
        }
        default:
            break;
        }
        m_spans.push_back(record);
        return 0;
    }

    int leaveSpan(MD_SPANTYPE type, void *)
    {
        if (m_spans.empty())
            return 0;
        const SpanRecord record = std::move(m_spans.back());
        m_spans.pop_back();
        switch (record.kind) {
        case OpenSpan::Tag:
            *m_html += record.close;
            break;
        case OpenSpan::Citation:
            m_inCitation = false;
            writeBadge(record.href);
            break;
        case OpenSpan::Math:
            m_inMath = false;
            if (type == MD_SPAN_LATEXMATH && !looksLikeMaths(m_math)) {
                // Text between two prices: shown as written.
                const QString written = u'$' + m_math + u'$';
                appendEscaped(*m_html, written);
                *m_plain += written;
                m_textOutsideMath = true;
                break;
            }
            m_html->append(u"<span style=\"font-family: serif;\">");
            *m_html += mathToHtml(m_math);
            m_html->append(u"</span>");
            *m_plain += m_math;
            break;
        case OpenSpan::Picture:
            if (type == MD_SPAN_IMG && m_pictureDepth > 0 && --m_pictureDepth == 0)
                writePicture(record.href);
            break;
        case OpenSpan::Plain:
            break;
        }
        return 0;
    }

    int text(MD_TEXTTYPE type, const MD_CHAR *chars, MD_SIZE size)
    {
        if (m_depth < 1)
            return 0;
        QString entity;
        QStringView words;
        switch (type) {
        case MD_TEXT_NULLCHAR:
            words = u"\uFFFD";
            break;
        case MD_TEXT_BR:
            words = u"\n";
            break;
        case MD_TEXT_SOFTBR:
            words = m_options.keepLineBreaks || m_inCodeBlock ? QStringView(u"\n") : QStringView(u" ");
            break;
        case MD_TEXT_ENTITY:
            entity = decodeEntity(decoded(chars, size));
            words = entity;
            break;
        default:
            words = decoded(chars, size);
        }
        if (m_inMath) {
            m_math += words;
            return 0;
        }
        if (m_inCitation) {
            m_citationNumber += words;
            return 0;
        }
        if (m_pictureDepth > 0) {
            m_pictureAlt += words;
            return 0;
        }
        if (m_inCodeBlock) {
            m_blockPlain += words;
            if (m_codeIsNested)
                appendEscaped(*m_html, words);
            return 0;
        }
        if (!m_textOutsideMath && hasNonSpace(words))
            m_textOutsideMath = true;
        if (words == u"\n" && type != MD_TEXT_CODE) {
            *m_plain += words;
            m_html->append(u"<br/>");
        } else if (type == MD_TEXT_NORMAL && m_depth == 1 && m_spans.empty() && m_block.kind == BlockKind::Paragraph) {
            appendParagraphText(words);
        } else {
            *m_plain += words;
            appendEscaped(*m_html, words);
            m_sinceCut += words.size();
        }
        return 0;
    }

private:
    // A piece of md4c's text in UTF-16 (as QString::fromUtf8 gives it), in
    // a buffer kept for the next piece: valid until the next call.
    QStringView decoded(const MD_CHAR *chars, MD_SIZE size)
    {
        m_decoded.clear();
        if (size == 0)
            return QStringView();
        // No more UTF-16 units than bytes, and a little room for the decoder.
        char16_t *const first = m_decoded.room(qsizetype(size) + 4);
        m_decoded.setEnd(decodeUtf8(reinterpret_cast<const uchar *>(chars), qsizetype(size), first));
        return m_decoded.view();
    }

    // Writes the UTF-16 of `size` bytes of UTF-8 at `out`, returns the end.
    // ASCII and well-formed two- and three-byte characters (what answers are
    // written in) are decoded here; from the first byte of anything else on
    // Qt's decoder takes the rest (keeping a byte order mark there, as
    // fromUtf8 drops one only at the start).
    char16_t *decodeUtf8(const uchar *chars, qsizetype size, char16_t *out)
    {
        const uchar *in = chars;
        const uchar *const end = chars + size;
        while (in < end) {
#ifdef __SSE2__
            // Sixteen ASCII bytes at a time.
            while (end - in >= 16) {
                const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
                if (_mm_movemask_epi8(bytes) != 0)
                    break;
                const __m128i zero = _mm_setzero_si128();
                _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_unpacklo_epi8(bytes, zero));
                _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 8), _mm_unpackhi_epi8(bytes, zero));
                in += 16;
                out += 16;
            }
            if (in == end)
                break;
#endif
            const uchar lead = *in;
            if (lead < 0x80) {
                *out++ = char16_t(lead);
                ++in;
                continue;
            }
            if (lead >= 0xC2 && lead <= 0xDF && end - in >= 2 && (in[1] & 0xC0) == 0x80) {
                *out++ = char16_t(((lead & 0x1F) << 6) | (in[1] & 0x3F));
                in += 2;
                continue;
            }
            if ((lead & 0xF0) == 0xE0 && end - in >= 3 && (in[1] & 0xC0) == 0x80 && (in[2] & 0xC0) == 0x80) {
                const char16_t c = char16_t(((lead & 0x0F) << 12) | ((in[1] & 0x3F) << 6) | (in[2] & 0x3F));
                // Not written longer than it needs, not half of a pair, not
                // a byte order mark at the start.
                if (c >= 0x800 && (c < 0xD800 || c > 0xDFFF) && !(c == 0xFEFF && in == chars)) {
                    *out++ = c;
                    in += 3;
                    continue;
                }
            }
            QStringDecoder &decoder = in == chars ? m_utf8 : m_utf8Within;
            const QChar *written = decoder.appendToBuffer(reinterpret_cast<QChar *>(out),
                                                          QByteArrayView(in, end - in));
            return reinterpret_cast<char16_t *>(const_cast<QChar *>(written));
        }
        return out;
    }

    int startTopLevel(MD_BLOCKTYPE type, void *detail)
    {
        m_block = AnswerBlock();
        // The block's texts grow in the room the last block's took, and are
        // copied out once they are whole (settleTexts()).
        m_blockHtml.clear();
        m_blockPlain.clear();
        m_html = &m_blockHtml;
        m_plain = &m_blockPlain;
        m_pictures.clear();
        m_textOutsidePictures = false;
        m_displayMath = false;
        m_textOutsideMath = false;
        m_cuts.clear();
        m_sinceCut = 0;
        m_lastChar = QChar();
        switch (type) {
        case MD_BLOCK_P:
            m_block.kind = BlockKind::Paragraph;
            break;
        case MD_BLOCK_H:
            m_block.kind = BlockKind::Heading;
            m_block.level = int(static_cast<MD_BLOCK_H_DETAIL *>(detail)->level);
            break;
        case MD_BLOCK_UL:
            m_block.kind = BlockKind::List;
            m_blockHtml.append(u"<ul>");
            break;
        case MD_BLOCK_OL: {
            m_block.kind = BlockKind::List;
            m_block.level = 1;
            const unsigned start = static_cast<MD_BLOCK_OL_DETAIL *>(detail)->start;
            if (start == 1)
                m_blockHtml.append(u"<ol>");
            else
                m_blockHtml += QStringLiteral("<ol start=\"%1\">").arg(start);
            break;
        }
        case MD_BLOCK_QUOTE:
            m_block.kind = BlockKind::Quote;
            break;
        case MD_BLOCK_CODE: {
            const auto *code = static_cast<MD_BLOCK_CODE_DETAIL *>(detail);
            m_block.kind = BlockKind::Code;
            m_block.language = attributeText(code->lang);
            m_inCodeBlock = true;
            m_codeIsNested = false;
            break;
        }
        case MD_BLOCK_HR:
            m_block.kind = BlockKind::Rule;
            break;
        case MD_BLOCK_TABLE:
            m_block.kind = BlockKind::Table;
            m_tableRows = &m_block.table.rows;
            m_tableCellDepth = 4; // table > thead/tbody > tr > th/td
            break;
        default:
            // Raw HTML blocks do not come with raw HTML off.
            m_block.kind = BlockKind::Paragraph;
            break;
        }
        return 0;
    }

    // The block's texts as strings of their own size; their room stays
    // here for the next block.
    void settleTexts()
    {
        m_block.html = m_blockHtml.toString();
        m_block.plain = m_blockPlain.toString();
    }

    // The text without white space at either end.
    static QString trimmedText(const TextBuffer &text)
    {
        const QStringView trimmed = text.view().trimmed();
        return trimmed.isEmpty() ? QString() : trimmed.toString();
    }

    void finishTopLevel(MD_BLOCKTYPE type)
    {
        if (type == MD_BLOCK_UL)
            m_blockHtml.append(u"</ul>");
        else if (type == MD_BLOCK_OL)
            m_blockHtml.append(u"</ol>");
        settleTexts();
        switch (type) {
        case MD_BLOCK_CODE:
            m_inCodeBlock = false;
            // A fence's last line break is not part of the code.
            if (m_block.plain.endsWith(u'\n'))
                m_block.plain.chop(1);
            if (m_block.language.trimmed().compare(u"mermaid", Qt::CaseInsensitive) == 0) {
                m_block.kind = BlockKind::Diagram;
                m_block.plain = m_block.plain.trimmed();
            }
            break;
        case MD_BLOCK_TABLE: {
            m_tableRows = nullptr;
            TableData &table = m_block.table;
            table.columns = table.rows.isEmpty() ? 0 : int(table.rows.first().size());
            for (auto &row : table.rows) {
                row.resize(table.columns);
            }
            QStringList words;
            for (const auto &row : std::as_const(table.rows)) {
                for (const auto &cell : row)
                    words << cell.plain;
            }
            m_block.plain = words.join(u' ');
            break;
        }
        case MD_BLOCK_P:
            if (finishParagraphAsPictures())
                return;
            finishParagraphAsTip();
            // A paragraph of display maths only stands centred.
            if (m_block.kind == BlockKind::Paragraph && m_displayMath && !m_textOutsideMath)
                m_block.html = QStringLiteral("<div align=\"center\">") + m_block.html + QStringLiteral("</div>");
            else if (m_block.kind == BlockKind::Paragraph && !m_cuts.isEmpty())
                return finishParagraphInPieces();
            break;
        default:
            break;
        }
        if (m_block.kind != BlockKind::Code && m_block.kind != BlockKind::Diagram)
            m_block.plain = m_block.plain.trimmed();
        m_out.append(std::move(m_block));
    }

    // Pictures of a paragraph follow it as blocks of their own; a paragraph
    // of pictures only is replaced by them.
    bool finishParagraphAsPictures()
    {
        if (m_pictures.isEmpty())
            return false;
        if (m_textOutsidePictures || !m_block.plain.trimmed().isEmpty()) {
            m_block.plain = m_block.plain.trimmed();
            m_out.append(m_block);
        }
        for (const Picture &picture : std::as_const(m_pictures)) {
            AnswerBlock block;
            block.kind = BlockKind::Image;
            block.url = picture.url;
            block.plain = picture.alt;
            m_out.append(block);
        }
        return true;
    }

    void finishParagraphAsTip()
    {
        if (!VarnTipsParser::hasTips(m_block.plain))
            return;
        if (const auto tip = VarnTipsParser::parseTip(m_block.plain)) {
            m_block.kind = BlockKind::Tip;
            m_block.tip = *tip;
            m_block.html.clear();
            m_block.citations.clear();
            m_block.plain = tip->text;
        }
    }

    void nestedOpen(MD_BLOCKTYPE type, void *detail)
    {
        switch (type) {
        case MD_BLOCK_P:
            m_html->append(u"<p>");
            break;
        case MD_BLOCK_H: {
            const unsigned level = static_cast<MD_BLOCK_H_DETAIL *>(detail)->level;
            m_html->append(u"<h");
            m_html->append(Decimal(int(level)).view());
            m_html->append(u'>');
            break;
        }
        case MD_BLOCK_UL:
            m_html->append(u"<ul>");
            break;
        case MD_BLOCK_OL: {
            const unsigned start = static_cast<MD_BLOCK_OL_DETAIL *>(detail)->start;
            if (start == 1)
                m_html->append(u"<ol>");
            else
                *m_html += QStringLiteral("<ol start=\"%1\">").arg(start);
            break;
        }
        case MD_BLOCK_LI: {
            const auto *item = static_cast<MD_BLOCK_LI_DETAIL *>(detail);
            m_html->append(u"<li>");
            if (item->is_task)
                m_html->append(item->task_mark == ' ' ? literal(u"\u2610 ") : literal(u"\u2611 "));
            break;
        }
        case MD_BLOCK_QUOTE:
            m_html->append(u"<blockquote>");
            break;
        case MD_BLOCK_CODE:
            m_html->append(u"<pre>");
            m_inCodeBlock = true;
            m_codeIsNested = true;
            break;
        case MD_BLOCK_HR:
            m_html->append(u"<hr/>");
            break;
        case MD_BLOCK_TABLE:
            m_html->append(u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"6\">");
            break;
        case MD_BLOCK_TR:
            m_html->append(u"<tr>");
            break;
        case MD_BLOCK_TH:
            m_html->append(u"<th>");
            break;
        case MD_BLOCK_TD:
            m_html->append(u"<td>");
            break;
        default:
            break;
        }
        *m_plain += u' ';
    }

    void nestedClose(MD_BLOCKTYPE type, void *detail)
    {
        switch (type) {
        case MD_BLOCK_P:
            m_html->append(u"</p>");
            break;
        case MD_BLOCK_H:
            m_html->append(u"</h");
            m_html->append(Decimal(int(static_cast<MD_BLOCK_H_DETAIL *>(detail)->level)).view());
            m_html->append(u'>');
            break;
        case MD_BLOCK_UL:
            m_html->append(u"</ul>");
            break;
        case MD_BLOCK_OL:
            m_html->append(u"</ol>");
            break;
        case MD_BLOCK_LI:
            m_html->append(u"</li>");
            break;
        case MD_BLOCK_QUOTE:
            m_html->append(u"</blockquote>");
            break;
        case MD_BLOCK_CODE:
            m_html->append(u"</pre>");
            m_inCodeBlock = false;
            m_codeIsNested = false;
            break;
        case MD_BLOCK_TABLE:
            m_html->append(u"</table>");
            break;
        case MD_BLOCK_TR:
            m_html->append(u"</tr>");
            break;
        case MD_BLOCK_TH:
            m_html->append(u"</th>");
            break;
        case MD_BLOCK_TD:
            m_html->append(u"</td>");
            break;
        default:
            break;
        }
        *m_plain += u' ';
    }

    // A long paragraph's text, with the places it is cut at (see
    // kParagraphPieceChars): after a sentence's end and its space, after a
    // full stop of Chinese or Japanese; failing that, at a space, and in a
    // text without any, between two characters. Only text outside every
    // span is cut, so each piece is rich text of its own.
    void appendParagraphText(QStringView words)
    {
        if (m_sinceCut + words.size() < kParagraphPieceChars) {
            // No cut comes within these words.
            m_sinceCut += words.size();
            if (!words.isEmpty())
                m_lastChar = words.back();
            m_plain->append(words);
            appendEscaped(*m_html, words);
            return;
        }
        qsizetype from = 0;
        for (qsizetype i = 0; i < words.size(); ++i) {
            const QChar c = words.at(i);
            ++m_sinceCut;
            const QChar before = std::exchange(m_lastChar, c);
            bool cut = false;
            if (m_sinceCut >= kParagraphPieceChars && !c.isHighSurrogate()) {
                const bool sentenceEnd = c == u' ' && (before == u'.' || before == u'!' || before == u'?');
                const bool fullStop = c == u'\u3002' || c == u'\uFF01' || c == u'\uFF1F';
                cut = sentenceEnd || fullStop || (m_sinceCut >= 2 * kParagraphPieceChars && c == u' ')
                    || m_sinceCut >= 3 * kParagraphPieceChars;
            }
            if (!cut)
                continue;
            const QStringView part = words.mid(from, i + 1 - from);
            *m_plain += part;
            appendEscaped(*m_html, part);
            m_cuts.append({m_html->size(), m_plain->size(), m_block.citations.size()});
            m_sinceCut = 0;
            from = i + 1;
        }
        const QStringView rest = words.mid(from);
        *m_plain += rest;
        appendEscaped(*m_html, rest);
    }

    // The paragraph as one block per piece, each after the first continuing
    // the one before it.
    void finishParagraphInPieces()
    {
        const AnswerBlock whole = m_block;
        Cut start{0, 0, 0};
        QList<Cut> ends = m_cuts;
        ends.append({whole.html.size(), whole.plain.size(), whole.citations.size()});
        for (const Cut &end : std::as_const(ends)) {
            AnswerBlock piece = whole;
            piece.html = whole.html.mid(start.html, end.html - start.html);
            piece.plain = whole.plain.mid(start.plain, end.plain - start.plain).trimmed();
            piece.citations = whole.citations.mid(start.citations, end.citations - start.citations);
            piece.continued = start.html > 0;
            if (!piece.html.isEmpty())
                m_out.append(std::move(piece));
            start = end;
        }
    }

    void writeBadge(const QString &href)
    {
        const QStringView numberView = m_citationNumber.view().trimmed();
        bool isNumber = !numberView.isEmpty();
        for (const QChar c : numberView)
            isNumber = isNumber && c >= u'0' && c <= u'9';
        if (!isNumber) {
            // Not a citation after all: its words, without a link.
            appendEscaped(*m_html, m_citationNumber.view());
            *m_plain += m_citationNumber.view();
            return;
        }
        // citation://<document>?title=<title>, or a chip's "#cite-<n>"
        CitationRef citation;
        citation.number = numberView.toString();
        const QString &number = citation.number;
        citation.key = number % u'_' % Decimal(m_badges++).view();
        const QStringView target =
            href.startsWith(QStringView(markup::kChipTargetPrefix)) ? QStringView() : QStringView(href).mid(11);
        const qsizetype question = target.indexOf(u'?');
        citation.docId = percentDecoded(target.left(question));
        if (question >= 0) {
            // The items of the query, "&" between them.
            QStringView query = target.sliced(question + 1);
            for (;;) {
                const qsizetype amp = query.indexOf(u'&');
                const QStringView item = amp < 0 ? query : query.first(amp);
                if (item.size() >= 6 && item.first(6) == literal(u"title="))
                    citation.title = title(item.sliced(6));
                if (amp < 0)
                    break;
                query = query.sliced(amp + 1);
            }
        }
        const auto label = m_options.citationLabels.constFind(number);
        // Each badge's mark-up is put together and appended at once.
        if (label != m_options.citationLabels.cend()) {
            // A chip with the source's label: "@<width>@<label>".
            const int width = citationChipWidth(*label);
            const int height = m_options.badgeHeight + 4;
            m_html->append(u"<a href=\"citation:");
            m_html->append(citation.key);
            m_html->append(u"\"><img src=\"image://badge/@");
            m_html->append(Decimal(width).view());
            m_html->append(u'@');
            m_html->append(QString::fromLatin1(QUrl::toPercentEncoding(*label)));
            m_html->append(u"\" width=\"");
            m_html->append(Decimal(width + 4).view());
            m_html->append(u"\" height=\"");
            m_html->append(Decimal(height).view());
            m_html->append(u"\" style=\"vertical-align: middle\"/></a>");
            if (citation.title.isEmpty())
                citation.title = *label;
        } else {
            const int height = m_options.badgeHeight;
            const int width = height + (int(number.size()) - 1) * (height * 5 / 9);
            m_html->append(u"<a href=\"citation:");
            m_html->append(citation.key);
            m_html->append(u"\"><img src=\"image://badge/");
            m_html->append(number);
            m_html->append(u"\" width=\"");
            m_html->append(Decimal(width + 4).view());
            m_html->append(u"\" height=\"");
            m_html->append(Decimal(height).view());
            m_html->append(u"\" style=\"vertical-align: middle\"/></a>");
        }
        m_plain->append(u'[');
        m_plain->append(number);
        m_plain->append(u']');
        // Blocks with badges mostly have a few.
        if (m_block.citations.isEmpty())
            m_block.citations.reserve(4);
        m_block.citations.append(std::move(citation));
    }

    // The title of a citation's target, decoded; the same title as the last
    // badge's is that one's string again (answers cite a few sources often).
    QString title(QStringView encoded)
    {
        if (m_lastTitle.first != encoded) {
            m_lastTitle.first = encoded.toString();
            m_lastTitle.second = percentDecoded(encoded);
        }
        return m_lastTitle.second;
    }

    void writePicture(const QString &src)
    {
        if (isLoadablePicture(src)) {
            m_pictures.append({src.trimmed(), m_pictureAlt});
            return;
        }
        // Not loaded: its alternative text stands in its place.
        m_textOutsidePictures = true;
        appendEscaped(*m_html, m_pictureAlt);
        *m_plain += m_pictureAlt;
    }

    const BuildOptions &m_options;
    int &m_badges;
    QList<AnswerBlock> &m_out;

    int m_depth = -1;
    AnswerBlock m_block;
    // The block's texts while it is written, then those of a table cell.
    TextBuffer m_blockHtml;
    TextBuffer m_blockPlain;
    TextBuffer *m_html = nullptr;
    TextBuffer *m_plain = nullptr;
    TextBuffer m_decoded;
    QStringDecoder m_utf8{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
    QStringDecoder m_utf8Within{QStringDecoder::Utf8,
                                QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom};
    std::vector<SpanRecord> m_spans;

    bool m_inCodeBlock = false;
    bool m_codeIsNested = false;

    QList<QList<TableCell>> *m_tableRows = nullptr;
    int m_tableCellDepth = 0;
    TextBuffer m_cellHtml;
    TextBuffer m_cellPlain;
    CellAlign m_cellAlign = CellAlign::Default;
    bool m_sawHeaderCell = false;

    bool m_inCitation = false;
    TextBuffer m_citationNumber;
    // The last title decoded: as written in the target, and decoded.
    std::pair<QString, QString> m_lastTitle;

    bool m_inMath = false;
    QString m_math;
    bool m_displayMath = false;
    bool m_textOutsideMath = false;

    int m_pictureDepth = 0;
    QString m_pictureAlt;
    QList<Picture> m_pictures;
    bool m_textOutsidePictures = false;

    // Where a long paragraph is cut: the ends of its pieces in its html,
    // its plain text and its citations.
    struct Cut {
        qsizetype html;
        qsizetype plain;
        qsizetype citations;
    };
    QList<Cut> m_cuts;
    qsizetype m_sinceCut = 0;
    QChar m_lastChar;
};

} // namespace

void AnswerBlockBuilder::build(QStringView markdown, QList<AnswerBlock> &out)
{
    const QByteArray utf8 = markdown.toUtf8();
    const qsizetype first = out.size();
    // About one block for every three lines, so that the list of blocks
    // seldom grows.
    out.reserve(out.size() + std::count(utf8.cbegin(), utf8.cend(), '\n') / 3 + 8);
    Walker walker(m_options, m_badges, out);

    MD_PARSER parser{};
    parser.abi_version = 0;
    parser.flags = MD_DIALECT_GITHUB | MD_FLAG_NOHTML | MD_FLAG_LATEXMATHSPANS;
    parser.enter_block = [](MD_BLOCKTYPE type, void *detail, void *self) {
        return static_cast<Walker *>(self)->enterBlock(type, detail);
    };
    parser.leave_block = [](MD_BLOCKTYPE type, void *detail, void *self) {
        return static_cast<Walker *>(self)->leaveBlock(type, detail);
    };
    parser.enter_span = [](MD_SPANTYPE type, void *detail, void *self) {
        return static_cast<Walker *>(self)->enterSpan(type, detail);
    };
    parser.leave_span = [](MD_SPANTYPE type, void *detail, void *self) {
        return static_cast<Walker *>(self)->leaveSpan(type, detail);
    };
    parser.text = [](MD_TEXTTYPE type, const MD_CHAR *text, MD_SIZE size, void *self) {
        return static_cast<Walker *>(self)->text(type, text, size);
    };
    md_parse(utf8.constData(), MD_SIZE(utf8.size()), &parser, &walker);
    // Many lines in few blocks (a long code block): the room is given back.
    if (out.capacity() - out.size() > out.size() / 2 + 16)
        out.squeeze();

    for (qsizetype i = first; i < out.size(); ++i)
        seal(out[i]);
}

} // namespace kestrum::rendering
