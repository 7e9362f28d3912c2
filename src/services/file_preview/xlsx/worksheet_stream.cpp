/*
 * Walks the XML of a worksheet or of the shared strings in one forward pass, handing out rows,
 * cells, merged ranges and column widths through callbacks, or a list of strings. The readers are
 * templates over a tokenizer, either the byte-level one here or a wrapper around
 * office::XmlStream, so both follow the same sequence of starts, ends and depths. A reader
 * remembers the depth of the element it stands on and stops at the end reported at that depth,
 * which leaves the tokenizer there for its caller's next move. Malformed input leaves as an
 * OfficeError from wherever the pass has got to.
 */
#include "services/file_preview/xlsx/worksheet_stream.h"

#include "services/file_preview/office/office_error.h"
#include "services/file_preview/office/office_xml.h"

#include <cstring>
#include <vector>

namespace kestrum::xlsx {

using office::OfficeError;

namespace {

// Every syntax error of the byte tokenizer goes through here and so carries the Xml kind;
// excessive nesting is thrown separately as Limit. Being noreturn, it can end a branch that has no
// value to give, as the digit decoding in readReference does.
[[noreturn]] void malformed(const char *what)
{
    throw OfficeError(OfficeError::Kind::Xml, QString::fromLatin1(what));
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A name runs until white space or markup.
bool endsName(char c)
{
    // Quotes, "<" and "&" also end a name, so a broken tag stops at the offending byte and is
    // refused by the caller's next check instead of being swallowed into the name.
    return isSpace(c) || c == '>' || c == '/' || c == '=' || c == '<' || c == '"' || c == '\'' || c == '&';
}

// A name: not empty, no control character. Looser than XML (which also
// rules out some punctuation and leading digits), as QXmlStreamReader is
// in places: a name only ever selects what is read.
bool isName(QByteArrayView name)
{
    if (name.isEmpty())
        return false;
    // The cast matters where char is signed: bytes of a multi-byte UTF-8 character would be
    // negative, compare below 0x20 and get the name refused.
    for (const char c : name)
        if (uchar(c) < 0x20)
            return false;
    return true;
}

// Names here are ASCII: compared byte by byte.
bool sameName(QByteArrayView bytes, QStringView name)
{
    if (bytes.size() != name.size())
        return false;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (uchar(bytes[i]) != name[i].unicode())
            return false;
    return true;
}

// The part after the last colon, so "x:row" and "row" both read as "row". The prefix is dropped
// without being resolved to a namespace.
QByteArrayView localOf(QByteArrayView qualified)
{
    const qsizetype colon = qualified.lastIndexOf(':');
    return colon < 0 ? qualified : qualified.sliced(colon + 1);
}

bool isNamespaceDeclaration(QByteArrayView name)
{
    return name == "xmlns" || name.startsWith("xmlns:");
}

// A reference at `p` (on its "&"): the character it stands for; `p` moves
// past its ";". Only character references and the five predefined entities
// are read: no other entity exists without a document type declaration.
char32_t readReference(const char *&p, const char *end)
{
    // The ";" has to stand within 64 bytes counted from the "&", so a stray "&" in a long text
    // does not set off a search through the rest of the part.
    const char *limit = p + qMin<qsizetype>(end - p, 64);
    const char *semicolon = static_cast<const char *>(std::memchr(p, ';', size_t(limit - p)));
    if (!semicolon)
        malformed("an unfinished reference");
    const QByteArrayView body(p + 1, semicolon);
    p = semicolon + 1;
    if (body == "lt")
        return U'<';
    if (body == "gt")
        return U'>';
    if (body == "amp")
        return U'&';
    if (body == "quot")
        return U'"';
    if (body == "apos")
        return U'\'';
    if (!body.startsWith('#'))
        malformed("entity references are not read");
    // For "&#x41;" the body is "#x41": the digits start after two characters and read in base 16,
    // 4 and then 4 * 16 + 1 = 65, which is "A". "&#65;" skips one character and reads in base 10.
    // Only a lower-case "x" marks hexadecimal.
    const bool hex = body.size() > 1 && body[1] == 'x';
    const QByteArrayView digits = body.sliced(hex ? 2 : 1);
    if (digits.isEmpty())
        malformed("an empty character reference");
    char32_t code = 0;
    for (const char c : digits) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            malformed("a broken character reference");
        code = code * (hex ? 16 : 10) + char32_t(digit);
        // Tested after each digit, not once at the end: the code is at most 0x10FFFF before the
        // next multiplication, so the 32-bit value cannot wrap around to a valid character however
        // many digits follow.
        if (code > 0x10FFFF)
            malformed("a character reference past the last character");
    }
    // Surrogate values are halves of a UTF-16 pair and no characters by themselves; appendCode
    // builds such pairs from the full code.
    if (code == 0 || (code >= 0xD800 && code <= 0xDFFF))
        malformed("a character reference to no character");
    return code;
}

// QString holds UTF-16, so a code from 0x10000 up takes two units: U+1F600 becomes 0xD83D followed
// by 0xDE00.
void appendCode(QString &out, char32_t code)
{
    if (code < 0x10000) {
        out += QChar(char16_t(code));
    } else {
        out += QChar(QChar::highSurrogate(code));
        out += QChar(QChar::lowSurrogate(code));
    }
}

// Appends a run of raw bytes. `ascii` is the caller's promise that no byte is 0x80 or above, which
// allows a plain widening copy; with a wrong promise each byte of a multi-byte character would
// turn into a character of its own. Pass false when unsure, since UTF-8 decoding gives the same
// result for ASCII.
void appendBytes(QString &out, const char *begin, const char *end, bool ascii)
{
    if (begin == end)
        return;
    if (ascii) {
        out.append(QLatin1StringView(begin, end - begin));
        return;
    }
    // QString::fromUtf8 drops a byte-order mark at the start: here it is a
    // character of the text.
    while (end - begin >= 3 && std::memcmp(begin, "\xEF\xBB\xBF", 3) == 0) {
        out += QChar(0xFEFF);
        begin += 3;
    }
    out.append(QString::fromUtf8(begin, end - begin));
}

// Elements of a part split straight from its UTF-8 bytes, with the rules of
// office::XmlStream: the same moves, depths and local names, text and
// attribute values read as QXmlStreamReader gives them (line ends as line
// feeds, white space in attribute values as spaces), a document type
// declaration or any other entity refused, nesting capped.
class ByteTokenizer {
public:
    // Keeps pointers into the bytes and copies nothing: names, attributes and the stack of open
    // elements are all views, so the array must outlive the tokenizer and stay unmodified.
    explicit ByteTokenizer(const QByteArray &utf8, office::XmlLimits limits = {})
        : m_p(utf8.constData())
        , m_end(utf8.constData() + utf8.size())
        , m_limits(limits)
    {
        // The declaration is skipped unread, only at the very first byte; a later one is refused
        // in markup(). Checking the sixth byte keeps "<?xml-stylesheet" from being taken for it.
        if (m_end - m_p >= 6 && std::memcmp(m_p, "<?xml", 5) == 0 && (isSpace(m_p[5]) || m_p[5] == '?'))
            skipPast("?>");
    }

    // Moves to the next start or end of an element; false at the end of a complete part. An end is
    // reported at the depth of its own element and the depth drops only on the following call:
    // `<a><b/></a>` gives start 1, start 2, end 2, end 1, then false. The readers depend on this
    // to recognise the end of the element they started on.
    bool next()
    {
        if (!m_start && m_depth > 0)
            --m_depth;
        // The end of a tag that closed itself: reported without moving in the bytes and without
        // touching m_open, where such an element was never pushed.
        if (m_pendingEnd) {
            m_pendingEnd = false;
            m_start = false;
            return true;
        }
        for (;;) {
            // Text between elements is dropped here but still checked, so a broken reference in
            // text nobody reads fails the part as well.
            content(nullptr);
            if (m_p == m_end) {
                if (!m_open.empty())
                    malformed("the part ends early");
                if (!m_sawRoot)
                    malformed("the part has no root element");
                return false;
            }
            switch (markup(nullptr)) {
            case Markup::Start:
                m_start = true;
                return true;
            case Markup::End:
                m_start = false;
                return true;
            case Markup::Other:
                break;
            }
        }
    }

    bool isStart() const { return m_start; }
    int depth() const { return m_depth; }
    // The name and the attributes belong to the last start tag read; an end leaves them as they
    // were. Test isStart() first.
    bool is(QStringView local) const { return sameName(m_local, local); }

    // Needed beside attr(), which gives empty text both for a missing attribute and for an empty
    // one.
    bool has(QStringView local) const { return find(local) != nullptr; }

    // Decodes the value on each call, so unread attributes cost no string. startTag() has already
    // checked the references in it, and they are decoded again here. Runs are cut only at ASCII
    // bytes, which never occur inside a multi-byte UTF-8 character, so each run decodes on its
    // own.
    QString attr(QStringView local) const
    {
        const Attribute *attribute = find(local);
        if (!attribute)
            return {};
        QString out;
        if (attribute->plain) {
            appendBytes(out, attribute->begin, attribute->end, false);
            return out;
        }
        const char *p = attribute->begin;
        const char *run = p;
        while (p < attribute->end) {
            const char c = *p;
            if (c == '&') {
                appendBytes(out, run, p, false);
                // A line end or tab written as a reference, such as "&#10;", is appended as that
                // character; only the raw bytes handled below turn into spaces.
                appendCode(out, readReference(p, attribute->end));
                run = p;
            } else if (c == '\r' || c == '\n' || c == '\t') {
                appendBytes(out, run, p, false);
                out += u' ';
                // A carriage return with its line feed is one line end and gives one space, not
                // two.
                p += c == '\r' && p + 1 < attribute->end && p[1] == '\n' ? 2 : 1;
                run = p;
            } else {
                ++p;
            }
        }
        appendBytes(out, run, p, false);
        return out;
    }

    // The text of the current element, that of nested elements included: `<t>a<b>c</b></t>` reads
    // as "ac". Call it on a start, after taking the attributes, since a nested tag replaces them.
    // It stops on the element's own end, as if next() had reported it, so the following next()
    // lowers the depth.
    QString readText()
    {
        QString out;
        if (m_pendingEnd) {
            m_pendingEnd = false;
            m_start = false;
            return out;
        }
        const int depth = m_depth;
        for (;;) {
            content(&out);
            if (m_p == m_end)
                malformed("the part ends early");
            switch (markup(&out)) {
            case Markup::Start:
                // A nested tag that closed itself has no end tag to come, so its depth is taken
                // back at once; otherwise the element's own end would never match `depth`.
                if (m_pendingEnd) {
                    m_pendingEnd = false;
                    --m_depth;
                }
                break;
            case Markup::End:
                // Compared before lowering: an end tag at the starting depth closes the element
                // being read, a deeper one closes something nested in it.
                if (m_depth == depth) {
                    m_start = false;
                    return out;
                }
                --m_depth;
                break;
            case Markup::Other:
                break;
            }
        }
    }

private:
    enum class Markup { Start, End, Other };
    struct Attribute {
        QByteArrayView local;
        const char *begin;
        const char *end;
        bool plain; // no reference, no white space other than spaces
    };

    // The first match in document order wins. Prefixes are ignored, so "r:id" is found as "id".
    const Attribute *find(QStringView local) const
    {
        for (const Attribute &attribute : m_attributes)
            if (sameName(attribute.local, local))
                return &attribute;
        return nullptr;
    }

    void skipSpaces()
    {
        while (m_p < m_end && isSpace(*m_p))
            ++m_p;
    }

    // Moves past the next `marker`; its absence is a malformed part.
    const char *skipPast(const char *marker)
    {
        const size_t length = std::strlen(marker);
        const QByteArrayView rest(m_p, m_end);
        const qsizetype at = rest.indexOf(QByteArrayView(marker, qsizetype(length)));
        if (at < 0)
            malformed("the part ends early");
        const char *found = m_p + at;
        m_p = found + length;
        // Where the marker begins, which is where the text of a CDATA section ends; the other
        // callers only need the move.
        return found;
    }

    // Character data up to the next "<" or the end, appended to `out` when
    // given. Outside the root only white space may stand.
    void content(QString *out)
    {
        const char *run = m_p;
        // Holds for the current run only and is set again after each flush, so one accented letter
        // does not send the rest of a long text through UTF-8 decoding.
        bool ascii = true;
        const bool outside = m_open.empty();
        while (m_p < m_end) {
            const uchar c = uchar(*m_p);
            if (c == '<')
                break;
            if (c >= 0x80) {
                ascii = false;
                ++m_p;
                continue;
            }
            if (outside && !isSpace(char(c)))
                malformed("text outside the root element");
            if (c == '&') {
                if (out)
                    appendBytes(*out, run, m_p, ascii);
                const char32_t code = readReference(m_p, m_end);
                if (out)
                    appendCode(*out, code);
                run = m_p;
                ascii = true;
            } else if (c == '\r') {
                if (out) {
                    appendBytes(*out, run, m_p, ascii);
                    *out += u'\n';
                }
                // A carriage return, alone or with a line feed after it, has given one line feed:
                // "a\r\nb" reads as "a\nb".
                m_p += m_p + 1 < m_end && m_p[1] == '\n' ? 2 : 1;
                run = m_p;
                ascii = true;
            } else if (c < 0x20 && c != '\t' && c != '\n') {
                malformed("a control character in the text");
            } else {
                ++m_p;
            }
        }
        if (out)
            appendBytes(*out, run, m_p, ascii);
    }

    // The markup at "<": a tag, or a comment, processing instruction or
    // CDATA section (its text appended to `out` when given).
    Markup markup(QString *out)
    {
        // Relies on content() having stopped at a "<" and not at the end; both callers test for
        // the end in between.
        ++m_p;
        if (m_p == m_end)
            malformed("the part ends early");
        if (*m_p == '/') {
            ++m_p;
            const char *name = m_p;
            while (m_p < m_end && !endsName(*m_p))
                ++m_p;
            const QByteArrayView qualified(name, m_p);
            skipSpaces();
            if (m_p == m_end || *m_p != '>' || !isName(qualified))
                malformed("a broken end tag");
            ++m_p;
            // Compares full names, prefix included: `<x:row>` is closed by `</x:row>`, not by
            // `</row>`. The depth is left to the caller, since next() lowers it later than
            // readText() does.
            if (m_open.empty() || m_open.back() != qualified)
                malformed("an end tag that closes no open element");
            m_open.pop_back();
            return Markup::End;
        }
        if (*m_p == '?') {
            ++m_p;
            const char *target = m_p;
            // endsName() does not stop at "?", so it is tested here; otherwise the name in
            // `<?name?>` would run on into the closing mark.
            while (m_p < m_end && !endsName(*m_p) && *m_p != '?')
                ++m_p;
            const QByteArrayView name(target, m_p);
            if (!isName(name) || name == "xml")
                malformed("a misplaced declaration");
            skipPast("?>");
            return Markup::Other;
        }
        if (*m_p == '!') {
            const QByteArrayView rest(m_p, m_end);
            if (rest.startsWith("!--")) {
                // Steps over the opening dashes before searching, so they cannot serve as the
                // closing ones: `<!-->` is still an open comment.
                m_p += 3;
                skipPast("-->");
                return Markup::Other;
            }
            if (rest.startsWith("![CDATA[")) {
                if (m_open.empty())
                    malformed("a CDATA section outside the root element");
                m_p += 8;
                const char *begin = m_p;
                const char *end = skipPast("]]>");
                if (out) {
                    for (const char *p = begin; p < end;) {
                        const char *cr = static_cast<const char *>(std::memchr(p, '\r', size_t(end - p)));
                        appendBytes(*out, p, cr ? cr : end, false);
                        if (!cr)
                            break;
                        *out += u'\n';
                        p = cr + (cr + 1 < end && cr[1] == '\n' ? 2 : 1);
                    }
                }
                return Markup::Other;
            }
            malformed("document type declarations are not read");
        }
        // The tag is read in full before the checks below, so m_pendingEnd already tells whether
        // it closed itself.
        startTag();
        if (m_open.empty()) {
            if (m_sawRoot)
                malformed("more than one root element");
        }
        // Tested before counting the new element: with a maxDepth of 3 a third level passes and a
        // fourth throws, also when that element closes itself.
        if (m_depth >= m_limits.maxDepth)
            throw OfficeError(OfficeError::Kind::Limit, QStringLiteral("the part nests too deeply"));
        if (m_open.empty())
            m_sawRoot = true;
        ++m_depth;
        // Only elements with an end tag to come are pushed, as only an end tag pops.
        if (!m_pendingEnd)
            m_open.push_back(m_qualified);
        return Markup::Start;
    }

    // A start tag after its "<": name and attributes; a tag that closes
    // itself leaves its end pending.
    void startTag()
    {
        const char *name = m_p;
        while (m_p < m_end && !endsName(*m_p))
            ++m_p;
        if (!isName(QByteArrayView(name, m_p)))
            malformed("a tag without a proper name");
        m_qualified = QByteArrayView(name, m_p);
        m_local = localOf(m_qualified);
        m_attributes.clear();
        for (;;) {
            const char *beforeSpace = m_p;
            skipSpaces();
            if (m_p == m_end)
                malformed("the part ends early");
            if (*m_p == '>') {
                ++m_p;
                return;
            }
            if (*m_p == '/') {
                if (m_p + 1 == m_end || m_p[1] != '>')
                    malformed("a broken tag");
                m_p += 2;
                m_pendingEnd = true;
                return;
            }
            // Reached only when another attribute follows, so `a="1"b="2"` is refused while ">"
            // and "/>" may touch the value before them.
            if (m_p == beforeSpace)
                malformed("attributes without space between them");
            const char *attributeName = m_p;
            while (m_p < m_end && !endsName(*m_p))
                ++m_p;
            if (!isName(QByteArrayView(attributeName, m_p)))
                malformed("a broken attribute");
            const QByteArrayView qualified(attributeName, m_p);
            skipSpaces();
            if (m_p == m_end || *m_p != '=')
                malformed("an attribute without a value");
            ++m_p;
            skipSpaces();
            if (m_p == m_end || (*m_p != '"' && *m_p != '\''))
                malformed("an attribute value without quotes");
            const char quote = *m_p++;
            const char *begin = m_p;
            bool plain = true;
            while (m_p < m_end && *m_p != quote) {
                const uchar c = uchar(*m_p);
                if (c == '<')
                    malformed("\"<\" in an attribute value");
                if (c == '&') {
                    plain = false;
                    // Called for its checks and for moving past the reference; the character is
                    // dropped. An unfinished reference cannot reach over the closing quote to a
                    // later ";", because the quote would be part of its body, which then matches
                    // no entity and no number.
                    readReference(m_p, m_end);
                    continue;
                }
                if (c < 0x20) {
                    if (c != '\t' && c != '\n' && c != '\r')
                        malformed("a control character in an attribute value");
                    plain = false;
                }
                ++m_p;
            }
            if (m_p == m_end)
                malformed("the part ends early");
            const char *end = m_p++;
            // Namespace declarations are checked like other attributes but not kept. By its local
            // name "xmlns:r" would be "r" and could answer for a cell's or a row's reference.
            if (!isNamespaceDeclaration(qualified))
                m_attributes.push_back({localOf(qualified), begin, end, plain});
        }
    }

    const char *m_p;
    const char *m_end;
    office::XmlLimits m_limits;
    int m_depth = 0;
    bool m_start = false;
    bool m_pendingEnd = false;
    bool m_sawRoot = false;
    QByteArrayView m_qualified;
    QByteArrayView m_local;
    std::vector<Attribute> m_attributes;
    // Full names of the elements still waiting for an end tag, outermost first. Empty means
    // outside the root, before or after it; m_sawRoot tells the two apart.
    std::vector<QByteArrayView> m_open;
};

// office::XmlStream under the tokenizer's names.
class QtTokenizer {
public:
    explicit QtTokenizer(const QByteArray &utf8)
        : m_xml(utf8)
    {
    }
    bool next() { return m_xml.next(); }
    bool isStart() const { return m_xml.isStart(); }
    int depth() const { return m_xml.depth(); }
    bool is(QStringView local) const { return m_xml.name() == local; }
    bool has(QStringView local) const { return m_xml.hasAttribute(local); }
    // Returns an owned string, as ByteTokenizer does, so the templates may move on while holding
    // it.
    QString attr(QStringView local) const { return m_xml.attribute(local).toString(); }
    QString readText() { return m_xml.readText(); }

private:
    office::XmlStream m_xml;
};

// The text of every `t` element inside the current element.
template<typename Xml>
QString textOfAllT(Xml &xml)
{
    // Takes `t` at any level below, joined in document order. readText() ends on the `t` itself,
    // which lies deeper, so only the end of the element this began on stops the loop.
    QString text;
    const int depth = xml.depth();
    while (xml.next()) {
        if (xml.isStart()) {
            if (xml.is(u"t"))
                text += xml.readText();
        } else if (xml.depth() == depth) {
            break;
        }
    }
    return text;
}

// Reads one cell, from its start to its own end. The attributes are taken first because the first
// child replaces them. `<c r="B2" t="s"><v>5</v></c>` gives ref "B2", type "s" and value "5", all
// as raw text; nothing is converted here.
template<typename Xml>
RawCell readCell(Xml &xml)
{
    RawCell cell;
    cell.hasRef = xml.has(u"r");
    cell.ref = xml.attr(u"r");
    cell.hasStyle = xml.has(u"s");
    cell.style = xml.attr(u"s");
    cell.type = xml.attr(u"t");
    const int depth = xml.depth();
    while (xml.next()) {
        if (!xml.isStart()) {
            if (xml.depth() == depth)
                break;
            continue;
        }
        // Only direct children count: a `v` or `f` inside some other child is not the cell's. Of
        // repeated children the first is kept.
        if (xml.depth() != depth + 1)
            continue;
        if (xml.is(u"v") && !cell.hasValue) {
            cell.hasValue = true;
            cell.value = xml.readText();
        } else if (xml.is(u"f") && !cell.hasFormula) {
            cell.hasFormula = true;
            // Both attributes are taken before readText(), which may move over nested tags and
            // lose them.
            cell.formulaShared = xml.attr(u"t") == u"shared";
            cell.formulaIndex = xml.attr(u"si");
            cell.formula = xml.readText();
        } else if (xml.is(u"is") && !cell.hasInline) {
            cell.hasInline = true;
            cell.inlineText = textOfAllT(xml);
        }
    }
    return cell;
}

// Turns the moves into events in document order. Callbacks may be empty, and their element is then
// passed over. Elements are recognised by local name, not by their parent.
template<typename Xml>
void scan(Xml &xml, const WorksheetEvents &events)
{
    // -1 stands for "outside a row" and equals no depth. A self-closing row still gives rowStart
    // and then rowEnd.
    int rowDepth = -1;
    while (xml.next()) {
        if (!xml.isStart()) {
            if (xml.depth() == rowDepth) {
                rowDepth = -1;
                if (events.rowEnd)
                    events.rowEnd();
            }
            continue;
        }
        if (rowDepth >= 0) {
            if (xml.is(u"c")) {
                // Read even when nobody listens, which moves past the cell's content to its end.
                const RawCell cell = readCell(xml);
                if (events.cell)
                    events.cell(cell);
            }
            continue;
        }
        if (xml.is(u"row")) {
            rowDepth = xml.depth();
            if (events.rowStart)
                events.rowStart(xml.attr(u"r"), xml.attr(u"ht"));
        } else if (xml.is(u"mergeCell")) {
            if (events.mergeCell && xml.has(u"ref"))
                events.mergeCell(xml.attr(u"ref"));
        } else if (xml.is(u"col")) {
            if (events.column)
                events.column(xml.attr(u"min"), xml.attr(u"max"), xml.attr(u"width"));
        }
    }
}

// One entry for each `si`, empty ones included, because cells refer to these strings by position
// and a skipped entry would shift all later ones. With `everyText` each `t` counts, phonetic text
// too; without it only a direct `t` and those directly in an `r` run.
template<typename Xml>
QStringList sharedStrings(Xml &xml, bool everyText)
{
    QStringList strings;
    while (xml.next()) {
        if (!xml.isStart() || !xml.is(u"si"))
            continue;
        if (everyText) {
            strings.append(textOfAllT(xml));
            continue;
        }
        QString direct;
        QString runs;
        bool inRun = false;
        const int depth = xml.depth();
        while (xml.next()) {
            if (!xml.isStart()) {
                if (xml.depth() == depth)
                    break;
                continue;
            }
            if (xml.depth() == depth + 1) {
                // Set anew at each direct child, so a `t` one level further down counts only while
                // its parent is a run: a `t` inside `rPh` is left out.
                inRun = xml.is(u"r");
                if (xml.is(u"t"))
                    direct += xml.readText();
            } else if (xml.depth() == depth + 2 && inRun && xml.is(u"t")) {
                runs += xml.readText();
            }
        }
        // Direct text comes first wherever it stood among the runs. Two runs "To" and "tal" with
        // no direct text give "Total".
        const QString value = direct + runs;
        strings.append(value);
    }
    return strings;
}

} // namespace

// Events go out while the part is still being read, so a malformed end throws after earlier rows
// were delivered; the receiver must be ready to discard them. An exception thrown by a callback
// passes through and ends the scan.
void scanWorksheet(const QByteArray &utf8, const WorksheetEvents &events, XmlTokenizer tokenizer)
{
    if (tokenizer == XmlTokenizer::QtReader) {
        QtTokenizer xml(utf8);
        scan(xml, events);
    } else {
        ByteTokenizer xml(utf8);
        scan(xml, events);
    }
}

// Gives the full list or throws; a malformed part yields no partial list.
QStringList readSharedStrings(const QByteArray &utf8, bool everyText, XmlTokenizer tokenizer)
{
    if (tokenizer == XmlTokenizer::QtReader) {
        QtTokenizer xml(utf8);
        return sharedStrings(xml, everyText);
    }
    ByteTokenizer xml(utf8);
    return sharedStrings(xml, everyText);
}

} // namespace kestrum::xlsx
