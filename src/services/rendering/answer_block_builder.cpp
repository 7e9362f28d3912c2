#include "services/rendering/answer_block_builder.h"

#include "services/markup/styled_citations.h"
#include "services/rendering/math_text.h"
#include "services/rendering/tip_data.h"

#include <md4c.h>

#include <QStringBuilder>
#include <QStringDecoder>
#include <QStringTokenizer>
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

QString escaped(QStringView text)
{
    return text.toString().toHtmlEscaped();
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

// Appends `text` with <, >, & and " escaped (what toHtmlEscaped does),
// without a copy of its own.
void appendEscaped(QString &out, QStringView text)
{
    qsizetype from = 0;
    for (qsizetype i = nextToEscape(text, 0); i < text.size(); i = nextToEscape(text, i + 1)) {
        const char16_t c = text.at(i).unicode();
        const char16_t *entity = c == u'<' ? u"&lt;" : c == u'>' ? u"&gt;" : c == u'&' ? u"&amp;" : u"&quot;";
        out.append(text.mid(from, i - from));
        out.append(QStringView(entity));
        from = i + 1;
    }
    out.append(text.mid(from));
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

// What an open span wrote, so its end writes the matching close.
enum class OpenSpan { Plain, Tag, Citation, Picture, Math };

struct SpanRecord {
    OpenSpan kind = OpenSpan::Plain;
    QString close;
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
                m_tableRows->last().append(TableCell{m_cellHtml, m_cellPlain.trimmed(), m_cellAlign});
            if (type == MD_BLOCK_TH)
                m_sawHeaderCell = true;
            m_html = &m_block.html;
            m_plain = &m_block.plain;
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
            record = {OpenSpan::Tag, QStringLiteral("</i>"), {}};
            *m_html += QStringLiteral("<i>");
            break;
        case MD_SPAN_STRONG:
            record = {OpenSpan::Tag, QStringLiteral("</b>"), {}};
            *m_html += QStringLiteral("<b>");
            break;
        case MD_SPAN_DEL:
            record = {OpenSpan::Tag, QStringLiteral("</s>"), {}};
            *m_html += QStringLiteral("<s>");
            break;
        case MD_SPAN_U:
            record = {OpenSpan::Tag, QStringLiteral("</u>"), {}};
            *m_html += QStringLiteral("<u>");
            break;
        case MD_SPAN_CODE:
            record = {OpenSpan::Tag, QStringLiteral("</span>"), {}};
            *m_html += QStringLiteral("<span style=\"font-family: monospace; color: #C7254E; "
                                      "background-color: #F3F4F6;\">");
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
                record = {OpenSpan::Tag, QStringLiteral("</a>"), {}};
                *m_html += QStringLiteral("<a href=\"") + escaped(href.trimmed()) + QStringLiteral("\">");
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
        const SpanRecord record = m_spans.back();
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
                *m_html += escaped(written);
                *m_plain += written;
                m_textOutsideMath = true;
                break;
            }
            *m_html += QStringLiteral("<span style=\"font-family: serif;\">") + mathToHtml(m_math)
                + QStringLiteral("</span>");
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
            m_block.plain += words;
            if (m_codeIsNested)
                appendEscaped(*m_html, words);
            return 0;
        }
        if (!words.trimmed().isEmpty())
            m_textOutsideMath = true;
        if (words == u"\n" && type != MD_TEXT_CODE) {
            *m_plain += words;
            *m_html += QStringLiteral("<br/>");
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
        if (size == 0)
            return QStringView();
        m_decoded.resize(qsizetype(size));
        QChar *out = m_decoded.data();
        // Most pieces are ASCII, or start so: those characters are widened
        // here, the decoder takes the rest (keeping a byte order mark there,
        // as fromUtf8 drops one only at the start).
        qsizetype ascii = 0;
        while (ascii < qsizetype(size) && uchar(chars[ascii]) < 0x80) {
            out[ascii] = QChar(char16_t(uchar(chars[ascii])));
            ++ascii;
        }
        const QChar *end = out + ascii;
        if (ascii < qsizetype(size)) {
            QStringDecoder &decoder = ascii == 0 ? m_utf8 : m_utf8Within;
            end = decoder.appendToBuffer(out + ascii, QByteArrayView(chars + ascii, qsizetype(size) - ascii));
        }
        return QStringView(m_decoded.constData(), end - m_decoded.constData());
    }

    int startTopLevel(MD_BLOCKTYPE type, void *detail)
    {
        m_block = AnswerBlock();
        // The block's texts grow in the room the last block's took, and are
        // copied out once they are whole (settleTexts()).
        m_block.html.swap(m_spareHtml);
        m_block.plain.swap(m_sparePlain);
        m_html = &m_block.html;
        m_plain = &m_block.plain;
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
            m_block.html += QStringLiteral("<ul>");
            break;
        case MD_BLOCK_OL: {
            m_block.kind = BlockKind::List;
            m_block.level = 1;
            const unsigned start = static_cast<MD_BLOCK_OL_DETAIL *>(detail)->start;
            m_block.html += start == 1 ? QStringLiteral("<ol>")
                                       : QStringLiteral("<ol start=\"%1\">").arg(start);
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

    // A text of the block as a string of its own size; its room stays here
    // for the next block.
    static void settle(QString &text, QString &spare)
    {
        spare.swap(text);
        text = spare.isEmpty() ? QString() : QString(spare.constData(), spare.size());
        spare.resize(0);
    }

    void settleTexts()
    {
        settle(m_block.html, m_spareHtml);
        settle(m_block.plain, m_sparePlain);
    }

    void finishTopLevel(MD_BLOCKTYPE type)
    {
        if (type == MD_BLOCK_UL)
            m_block.html += QStringLiteral("</ul>");
        else if (type == MD_BLOCK_OL)
            m_block.html += QStringLiteral("</ol>");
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
        m_out.append(m_block);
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
            *m_html += QStringLiteral("<p>");
            break;
        case MD_BLOCK_H: {
            const unsigned level = static_cast<MD_BLOCK_H_DETAIL *>(detail)->level;
            *m_html += QStringLiteral("<h%1>").arg(level);
            break;
        }
        case MD_BLOCK_UL:
            *m_html += QStringLiteral("<ul>");
            break;
        case MD_BLOCK_OL: {
            const unsigned start = static_cast<MD_BLOCK_OL_DETAIL *>(detail)->start;
            *m_html += start == 1 ? QStringLiteral("<ol>") : QStringLiteral("<ol start=\"%1\">").arg(start);
            break;
        }
        case MD_BLOCK_LI: {
            const auto *item = static_cast<MD_BLOCK_LI_DETAIL *>(detail);
            *m_html += QStringLiteral("<li>");
            if (item->is_task)
                *m_html += (item->task_mark == ' ' ? QStringLiteral("\u2610 ") : QStringLiteral("\u2611 "));
            break;
        }
        case MD_BLOCK_QUOTE:
            *m_html += QStringLiteral("<blockquote>");
            break;
        case MD_BLOCK_CODE:
            *m_html += QStringLiteral("<pre>");
            m_inCodeBlock = true;
            m_codeIsNested = true;
            break;
        case MD_BLOCK_HR:
            *m_html += QStringLiteral("<hr/>");
            break;
        case MD_BLOCK_TABLE:
            *m_html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"6\">");
            break;
        case MD_BLOCK_TR:
            *m_html += QStringLiteral("<tr>");
            break;
        case MD_BLOCK_TH:
            *m_html += QStringLiteral("<th>");
            break;
        case MD_BLOCK_TD:
            *m_html += QStringLiteral("<td>");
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
            *m_html += QStringLiteral("</p>");
            break;
        case MD_BLOCK_H:
            *m_html += QStringLiteral("</h%1>").arg(static_cast<MD_BLOCK_H_DETAIL *>(detail)->level);
            break;
        case MD_BLOCK_UL:
            *m_html += QStringLiteral("</ul>");
            break;
        case MD_BLOCK_OL:
            *m_html += QStringLiteral("</ol>");
            break;
        case MD_BLOCK_LI:
            *m_html += QStringLiteral("</li>");
            break;
        case MD_BLOCK_QUOTE:
            *m_html += QStringLiteral("</blockquote>");
            break;
        case MD_BLOCK_CODE:
            *m_html += QStringLiteral("</pre>");
            m_inCodeBlock = false;
            m_codeIsNested = false;
            break;
        case MD_BLOCK_TABLE:
            *m_html += QStringLiteral("</table>");
            break;
        case MD_BLOCK_TR:
            *m_html += QStringLiteral("</tr>");
            break;
        case MD_BLOCK_TH:
            *m_html += QStringLiteral("</th>");
            break;
        case MD_BLOCK_TD:
            *m_html += QStringLiteral("</td>");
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
        const QString number = m_citationNumber.trimmed();
        bool isNumber = !number.isEmpty();
        for (const QChar c : number)
            isNumber = isNumber && c >= u'0' && c <= u'9';
        if (!isNumber) {
            // Not a citation after all: its words, without a link.
            *m_html += escaped(m_citationNumber);
            *m_plain += m_citationNumber;
            return;
        }
        // citation://<document>?title=<title>, or a chip's "#cite-<n>"
        CitationRef citation;
        citation.number = number;
        citation.key = number % u'_' % Decimal(m_badges++).view();
        const QStringView target =
            href.startsWith(QStringView(markup::kChipTargetPrefix)) ? QStringView() : QStringView(href).mid(11);
        const qsizetype question = target.indexOf(u'?');
        citation.docId = percentDecoded(target.left(question));
        if (question >= 0) {
            for (const QStringView item : qTokenize(target.mid(question + 1), u'&')) {
                if (item.startsWith(u"title="))
                    citation.title = title(item.mid(6));
            }
        }
        const auto label = m_options.citationLabels.constFind(number);
        // Each badge's mark-up is put together and appended at once.
        if (label != m_options.citationLabels.cend()) {
            // A chip with the source's label: "@<width>@<label>".
            const int width = citationChipWidth(*label);
            const int height = m_options.badgeHeight + 4;
            *m_html += QLatin1StringView("<a href=\"citation:") % citation.key
                % QLatin1StringView("\"><img src=\"image://badge/@") % Decimal(width).view() % u'@'
                % QString::fromLatin1(QUrl::toPercentEncoding(*label)) % QLatin1StringView("\" width=\"")
                % Decimal(width + 4).view() % QLatin1StringView("\" height=\"") % Decimal(height).view()
                % QLatin1StringView("\" style=\"vertical-align: middle\"/></a>");
            if (citation.title.isEmpty())
                citation.title = *label;
        } else {
            const int height = m_options.badgeHeight;
            const int width = height + (int(number.size()) - 1) * (height * 5 / 9);
            *m_html += QLatin1StringView("<a href=\"citation:") % citation.key
                % QLatin1StringView("\"><img src=\"image://badge/") % number % QLatin1StringView("\" width=\"")
                % Decimal(width + 4).view() % QLatin1StringView("\" height=\"") % Decimal(height).view()
                % QLatin1StringView("\" style=\"vertical-align: middle\"/></a>");
        }
        *m_plain += u'[' % number % u']';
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
        *m_html += escaped(m_pictureAlt);
        *m_plain += m_pictureAlt;
    }

    const BuildOptions &m_options;
    int &m_badges;
    QList<AnswerBlock> &m_out;

    int m_depth = -1;
    AnswerBlock m_block;
    QString *m_html = nullptr;
    QString *m_plain = nullptr;
    QString m_decoded;
    QStringDecoder m_utf8{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
    QStringDecoder m_utf8Within{QStringDecoder::Utf8,
                                QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom};
    // Empty strings with the room of the last block's texts.
    QString m_spareHtml;
    QString m_sparePlain;
    std::vector<SpanRecord> m_spans;

    bool m_inCodeBlock = false;
    bool m_codeIsNested = false;

    QList<QList<TableCell>> *m_tableRows = nullptr;
    int m_tableCellDepth = 0;
    QString m_cellHtml;
    QString m_cellPlain;
    CellAlign m_cellAlign = CellAlign::Default;
    bool m_sawHeaderCell = false;

    bool m_inCitation = false;
    QString m_citationNumber;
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

    for (qsizetype i = first; i < out.size(); ++i)
        seal(out[i]);
}

} // namespace kestrum::rendering
