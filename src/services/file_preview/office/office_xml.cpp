#include "services/file_preview/office/office_xml.h"

#include "services/file_preview/office/office_error.h"

#include <QHash>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <cstring>
#include <limits>

namespace kestrum::office {

namespace {

[[noreturn]] void fail(OfficeError::Kind kind, const QString &message)
{
    throw OfficeError(kind, message);
}

constexpr qsizetype kPiece = 64 * 1024;

// XML has no NUL character. QXmlStreamReader takes one for the end of what
// it was given: after brackets it may read past it, or drop it where a piece
// ends, so that one part would be refused or read by where its pieces end.
// A part that holds one is refused before it is read.
const QString kNulMessage = QStringLiteral("the part holds a NUL character");

bool holdsNul(QByteArrayView bytes)
{
    return bytes.indexOf('\0') >= 0;
}

// The next token of a part handed to `reader` in pieces: a reader given one
// large part copies what is left over and over, and holds the whole of it
// again, decoded. The reader takes the end of what it holds, once the root
// has closed, for the end of the part: the rest of the part is handed over
// all the same, and must hold nothing but what may follow the root. Given
// more after that end, the reader first answers a premature end once, then
// reads on.
QXmlStreamReader::TokenType readPiecewise(QXmlStreamReader &reader, detail::PartFeeder &feeder)
{
    bool resumed = false;
    for (;;) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndDocument && !feeder.done()) {
            reader.addData(feeder.next(kPiece));
            resumed = true;
            continue;
        }
        if (token != QXmlStreamReader::Invalid || reader.error() != QXmlStreamReader::PrematureEndOfDocumentError)
            return token;
        if (resumed) {
            resumed = false;
            continue;
        }
        if (feeder.done())
            return token;
        reader.addData(feeder.next(kPiece));
    }
}

// The end of the comment at `at` (one past its "-->"); -1 when it is not
// well formed ("--" inside, a control character, no end).
qsizetype commentEnd(QByteArrayView bytes, qsizetype at)
{
    for (qsizetype i = at + 4; i + 1 < bytes.size(); ++i) {
        const uchar c = uchar(bytes[i]);
        if (c == '-' && bytes[i + 1] == '-')
            return i + 2 < bytes.size() && bytes[i + 2] == '>' ? i + 3 : -1;
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return -1;
    }
    return -1;
}

// Where `c` stands at or after `from` preceded by "<" (bytes.size() for
// none).
qsizetype markupAfter(QByteArrayView bytes, char c, qsizetype from)
{
    for (;;) {
        const qsizetype found = bytes.indexOf(c, from);
        if (found < 0)
            return bytes.size();
        if (found > 0 && bytes[found - 1] == '<')
            return found - 1;
        from = found + 1;
    }
}

// A place before `cut` where a text may be cut without changing what it
// reads as: not inside a character (a UTF-8 sequence), a line end ("\r\n"),
// a reference or "]]>"; -1 when there is none near the end of [from, cut).
qsizetype cutBefore(QByteArrayView bytes, qsizetype from, qsizetype cut, bool section)
{
    constexpr qsizetype kLookBack = 64;
    const auto isNameByte = [](uchar c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '#' || c == '_'
            || c == '-' || c == '.' || c == ':';
    };
    for (qsizetype c = cut; c > from && c > cut - kLookBack; --c) {
        const uchar here = uchar(bytes[c]);
        const uchar before = uchar(bytes[c - 1]);
        if ((here & 0xC0) == 0x80 || before == '\r' || (!section && before == ']'))
            continue;
        if (!section) {
            // Back over a name to its "&", into what went before if need be.
            qsizetype i = c - 1;
            while (i > 0 && i > c - kLookBack && isNameByte(uchar(bytes[i])))
                --i;
            if (bytes[i] == '&')
                continue;
        }
        return c;
    }
    return -1;
}

// The markup at a "<!" or "<?": a comment, well formed, with its end (one
// past its "-->"); a CDATA section with the start of its "]]>"; an
// instruction with its end (one past its "?>"), or a section or an
// instruction without an end, which goes whole to the part's end; a
// declaration or a broken comment, which the reader refuses (what follows
// is not looked at).
struct Markup {
    enum class Kind { Comment, Section, Instruction, Other } kind;
    qsizetype end = -1;
};

Markup markupAt(QByteArrayView bytes, qsizetype at)
{
    const QByteArrayView rest = bytes.sliced(at);
    if (rest.startsWith("<!--")) {
        const qsizetype end = commentEnd(bytes, at);
        return end < 0 ? Markup{Markup::Kind::Other} : Markup{Markup::Kind::Comment, end};
    }
    if (rest.startsWith("<![CDATA[")) {
        const qsizetype end = bytes.indexOf("]]>", at + 9);
        return end < 0 ? Markup{Markup::Kind::Instruction, bytes.size()} : Markup{Markup::Kind::Section, end};
    }
    if (rest.startsWith("<?")) {
        const qsizetype end = bytes.indexOf("?>", at + 2);
        return {Markup::Kind::Instruction, end < 0 ? bytes.size() : end + 2};
    }
    return {Markup::Kind::Other};
}

// How many "<" and "=" a part has, counted eight bytes at a time.
struct MarkupCount {
    qsizetype tags = 0;
    qsizetype equals = 0;
};

MarkupCount countMarkup(QByteArrayView bytes)
{
    constexpr quint64 kOnes = 0x0101010101010101ULL;
    constexpr quint64 kLow = 0x7F7F7F7F7F7F7F7FULL;
    constexpr quint64 kEven = 0x00FF00FF00FF00FFULL;
    // 1 in each byte of `word` that is the byte of `pattern`, 0 in the rest.
    const auto matches = [](quint64 word, quint64 pattern) {
        const quint64 x = word ^ pattern;
        return ~(((x & kLow) + kLow) | x | kLow) >> 7;
    };
    // The sum of the eight bytes of `counts`.
    const auto sum = [](quint64 counts) {
        const quint64 pairs = (counts & kEven) + ((counts >> 8) & kEven);
        return qsizetype((pairs * 0x0001000100010001ULL) >> 48);
    };
    MarkupCount count;
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i + 8 <= size) {
        // Each byte of the counts takes at most 255 words.
        quint64 tags = 0;
        quint64 equals = 0;
        for (int words = 0; words < 255 && i + 8 <= size; ++words, i += 8) {
            quint64 word;
            std::memcpy(&word, bytes.data() + i, 8);
            tags += matches(word, kOnes * '<');
            equals += matches(word, kOnes * '=');
        }
        count.tags += sum(tags);
        count.equals += sum(equals);
    }
    for (; i < size; ++i) {
        count.tags += bytes[i] == '<';
        count.equals += bytes[i] == '=';
    }
    return count;
}

// What a part's tree will hold, told from its markup before the reader reads
// it, so that an ordinary document's tables are made once at their size: a
// node at most for each "<" (up to the cap on nodes), an attribute for each
// "=", a character of text for each byte. The attributes and the text are
// capped, so that a part of megabytes of comments, of white space or of one
// text reserves little ahead; a part past a cap grows that table as the
// parse goes. What is reserved and never written takes no memory.
struct PartSize {
    qsizetype nodes = 0;
    qsizetype attributes = 0;
    qsizetype text = 0;
};

PartSize sizeOfPart(QByteArrayView bytes, const XmlLimits &limits)
{
    constexpr qsizetype kMaxAttributes = 1024 * 1024;
    constexpr qsizetype kMaxText = 1024 * 1024;
    const MarkupCount count = countMarkup(bytes);
    return {qMin(count.tags + 16, qsizetype(limits.maxNodes)), qMin(count.equals + 16, kMaxAttributes),
            qMin(bytes.size(), kMaxText)};
}

} // namespace

namespace detail {

qsizetype PartFeeder::nextMarkup()
{
    if (m_bang < at)
        m_bang = markupAfter(bytes, '!', at);
    if (m_query < at)
        m_query = markupAfter(bytes, '?', at);
    return qMin(m_bang, m_query);
}

bool PartFeeder::inText(qsizetype cut)
{
    if (m_tag < 0)
        return m_afterMarkup;
    // The tag's end, read on from where the last look stopped: a tag of
    // megabytes is read once.
    if (m_tagEnd < 0) {
        for (; m_tagScan < cut; ++m_tagScan) {
            const char c = bytes[m_tagScan];
            if (m_tagQuote) {
                if (c == m_tagQuote)
                    m_tagQuote = 0;
            } else if (c == '"' || c == '\'') {
                m_tagQuote = c;
            } else if (c == '>') {
                m_tagEnd = m_tagScan + 1;
                break;
            }
        }
    }
    return m_tagEnd >= 0 && m_tagEnd <= cut;
}

QByteArray PartFeeder::next(qsizetype size)
{
    QByteArray piece;
    piece.reserve(size + 16);
    if (m_reopen) {
        piece.append("<![CDATA[");
        m_reopen = false;
    }
    while (piece.size() < size && at < bytes.size()) {
        const qsizetype room = size - piece.size();
        if (m_raw) {
            const qsizetype end = qMin(bytes.size(), at + room);
            piece.append(bytes.sliced(at, end - at));
            at = end;
            continue;
        }
        if (m_sectionEnd >= 0) {
            // A CDATA section's text; one too long for the piece is ended
            // here and opened again at the start of the next.
            if (m_sectionEnd - at > room) {
                const qsizetype cut = cutBefore(bytes, at, at + room, true);
                if (cut > at) {
                    piece.append(bytes.sliced(at, cut - at)).append("]]>");
                    at = cut;
                    m_reopen = true;
                    return piece;
                }
                if (!piece.isEmpty())
                    return piece; // the next piece has the room to cut it
            }
            const qsizetype end = m_sectionEnd + 3;
            piece.append(bytes.sliced(at, end - at));
            at = end;
            m_sectionEnd = -1;
            m_tag = -1;
            m_afterMarkup = true;
            continue;
        }
        const qsizetype markup = nextMarkup();
        if (markup == at) {
            const Markup found = markupAt(bytes, at);
            switch (found.kind) {
            case Markup::Kind::Comment:
                // A comment goes as an empty one: the reader would hold it whole.
                piece.append("<!---->");
                at = found.end;
                break;
            case Markup::Kind::Section:
                piece.append(bytes.sliced(at, 9));
                at += 9;
                m_sectionEnd = found.end;
                continue;
            case Markup::Kind::Instruction:
                piece.append(bytes.sliced(at, found.end - at));
                at = found.end;
                break;
            case Markup::Kind::Other:
                m_raw = true;
                continue;
            }
            m_tag = -1;
            m_afterMarkup = true;
            continue;
        }
        // Tags and texts up to the next markup, as they are. A piece that
        // ended inside a "]]>" would let the reader miss it: it ends before
        // the brackets.
        qsizetype end = qMin(markup, at + room);
        if (end < markup) {
            qsizetype before = end;
            for (int i = 0; i < 2 && before > at && bytes[before - 1] == ']'; ++i)
                --before;
            if (before > at) {
                end = before;
            } else if (before < end && !piece.isEmpty()) {
                return piece; // the next piece begins with the brackets
            } else if (before < end) {
                // A piece too small for more than brackets: it takes them
                // all and what follows them.
                while (end < markup && bytes[end] == ']')
                    ++end;
                end = qMin(markup, end + 1);
            }
        }
        const QByteArrayView plain = bytes.sliced(at, end - at);
        const qsizetype lt = plain.lastIndexOf('<');
        if (lt >= 0) {
            m_tag = at + lt;
            m_tagScan = m_tag + 1;
            m_tagEnd = -1;
            m_tagQuote = 0;
        } else if (end - at == room && end < bytes.size()) {
            // A piece's worth without a tag: a text that long is cut at the
            // piece's end, where it stands in text.
            const qsizetype cut = cutBefore(bytes, at, end, false);
            if (cut > at && inText(cut)) {
                piece.append(bytes.sliced(at, cut - at)).append("<!---->");
                at = cut;
                return piece;
            }
        }
        piece.append(plain);
        at = end;
    }
    return piece;
}

} // namespace detail

XmlDocument XmlDocument::parse(const QByteArray &utf8, XmlLimits limits)
{
    // Checked in place: decoding the whole part first would hold it twice
    // more (as text, then as the reader's own copy).
    QByteArrayView bytes(utf8);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    if (!bytes.isValidUtf8())
        fail(OfficeError::Kind::Encoding, QStringLiteral("the part is not valid UTF-8"));
    if (holdsNul(bytes))
        fail(OfficeError::Kind::Xml, kNulMessage);

    XmlDocument doc;
    // Made once the root has begun (a part refused before it reserves
    // nothing), at the size sizeOfPart gives.
    bool reserved = false;
    auto reserve = [&] {
        const PartSize size = sizeOfPart(bytes, limits);
        doc.m_text.reserve(size.text);
        doc.m_nodes.reserve(size.nodes);
        doc.m_attributes.reserve(size.attributes);
        reserved = true;
    };
    // Element and attribute names repeat a great deal: one copy of each.
    QHash<QStringView, int> names;
    auto intern = [&](QStringView name) {
        const auto found = names.constFind(name);
        if (found != names.constEnd())
            return found.value();
        const int id = int(doc.m_names.size());
        doc.m_names.push_back(name.toString());
        names.insert(QStringView(doc.m_names.back()), id);
        return id;
    };
    int noNamespace = -1; // the empty name, once interned
    detail::PartFeeder feeder{bytes};
    auto keepText = [&](QStringView value, int &begin, int &end) {
        const qsizetype need = doc.m_text.size() + value.size();
        if (need > std::numeric_limits<int>::max() / 2)
            fail(OfficeError::Kind::Limit, QStringLiteral("the document is too large to show: a part holds too much text"));
        // Past what was reserved, the text is made room for at once to the
        // most the rest of the part can add (a character a byte, a piece
        // besides in the reader), so that it moves once.
        if (need > doc.m_text.capacity())
            doc.m_text.reserve(need + (bytes.size() - feeder.at) + kPiece);
        begin = int(doc.m_text.size());
        doc.m_text.append(value);
        end = int(doc.m_text.size());
    };
    QXmlStreamReader reader;
    reader.setNamespaceProcessing(true);
    reader.setEntityExpansionLimit(1024);
    // Text first fixes the encoding to UTF-8, whatever the part declares.
    reader.addData(QString());
    // The open elements and, for each, its last child so far.
    std::vector<int> open;
    std::vector<int> lastChild;
    auto append = [&](const Node &node) {
        if (int(doc.m_nodes.size()) >= limits.maxNodes)
            fail(OfficeError::Kind::Limit,
                 QStringLiteral("the document is too large to show: a part holds more than %L1 elements and texts")
                     .arg(limits.maxNodes));
        const int index = int(doc.m_nodes.size());
        doc.m_nodes.push_back(node);
        if (!open.empty()) {
            int &last = lastChild.back();
            if (last >= 0)
                doc.m_nodes[size_t(last)].next = index;
            last = index;
        }
        return index;
    };
    for (;;) {
        const QXmlStreamReader::TokenType token = readPiecewise(reader, feeder);
        if (token == QXmlStreamReader::Invalid || reader.atEnd())
            break;
        switch (token) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            fail(OfficeError::Kind::Xml, QStringLiteral("document type declarations are not read"));
        case QXmlStreamReader::StartElement: {
            if (int(open.size()) >= limits.maxDepth)
                fail(OfficeError::Kind::Limit, QStringLiteral("the part nests too deeply"));
            if (!reserved)
                reserve();
            Node node;
            node.name = intern(reader.name());
            node.begin = int(doc.m_attributes.size());
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute &attribute : attributes) {
                // Most attributes have neither a prefix, which makes their
                // qualified name the local one (of the same length), nor a
                // namespace: one name to look up, not three.
                const QStringView local = attribute.name();
                const QStringView qualified = attribute.qualifiedName();
                const QStringView uri = attribute.namespaceUri();
                const int localId = intern(local);
                if (uri.isEmpty() && noNamespace < 0)
                    noNamespace = intern(uri);
                Attribute stored{localId, qualified.size() == local.size() ? localId : intern(qualified),
                                 uri.isEmpty() ? noNamespace : intern(uri), 0, 0};
                keepText(attribute.value(), stored.valueBegin, stored.valueEnd);
                doc.m_attributes.push_back(stored);
            }
            node.finish = int(doc.m_attributes.size());
            const bool isRoot = open.empty();
            if (isRoot && doc.m_root >= 0)
                fail(OfficeError::Kind::Xml, QStringLiteral("more than one root element"));
            const int index = append(node);
            if (isRoot)
                doc.m_root = index;
            open.push_back(index);
            lastChild.push_back(-1);
            break;
        }
        case QXmlStreamReader::EndElement:
            doc.m_nodes[size_t(open.back())].end = int(doc.m_nodes.size());
            open.pop_back();
            lastChild.pop_back();
            break;
        case QXmlStreamReader::Characters:
            if (!open.empty()) {
                // Text comes in pieces as the part is fed (and around
                // comments): one node holds a run of them.
                const int last = lastChild.back();
                if (last >= 0 && doc.m_nodes[size_t(last)].name < 0 && doc.m_nodes[size_t(last)].finish == doc.m_text.size()) {
                    int begin = 0;
                    keepText(reader.text(), begin, doc.m_nodes[size_t(last)].finish);
                    break;
                }
                Node node;
                keepText(reader.text(), node.begin, node.finish);
                const int index = append(node);
                doc.m_nodes[size_t(index)].end = index + 1;
            }
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        fail(OfficeError::Kind::Xml, reader.errorString());
    if (doc.m_root < 0)
        fail(OfficeError::Kind::Xml, QStringLiteral("the part has no root element"));
    // Room reserved or grown past what the text took goes back (in place).
    if (doc.m_text.capacity() - doc.m_text.size() > doc.m_text.size() / 8 + 4096)
        doc.m_text.squeeze();
    return doc;
}

const XmlDocument::Attribute *XmlDocument::findAttribute(int node, QStringView name, bool qualified) const
{
    const Node &n = m_nodes[size_t(node)];
    for (int i = n.begin; i < n.finish; ++i) {
        const Attribute &attribute = m_attributes[size_t(i)];
        if (nameOf(qualified ? attribute.qualifiedName : attribute.localName) == name)
            return &attribute;
    }
    return nullptr;
}

const XmlDocument::Attribute *XmlDocument::findAttributeNS(int node, QStringView namespaceUri, QStringView local) const
{
    const Node &n = m_nodes[size_t(node)];
    for (int i = n.begin; i < n.finish; ++i) {
        const Attribute &attribute = m_attributes[size_t(i)];
        if (nameOf(attribute.localName) == local && nameOf(attribute.namespaceUri) == namespaceUri)
            return &attribute;
    }
    return nullptr;
}

bool XmlElement::hasAttributeNS(QStringView namespaceUri, QStringView local) const
{
    return !isNull() && m_doc->findAttributeNS(m_index, namespaceUri, local);
}

QString XmlElement::attributeNS(QStringView namespaceUri, QStringView local) const
{
    if (isNull())
        return {};
    const XmlDocument::Attribute *found = m_doc->findAttributeNS(m_index, namespaceUri, local);
    return found ? m_doc->textOf(found->valueBegin, found->valueEnd).toString() : QString();
}

XmlElement XmlDocument::root() const
{
    return XmlElement(this, m_root);
}

QStringView XmlElement::localName() const
{
    const int name = m_doc->m_nodes[size_t(m_index)].name;
    return name < 0 ? QStringView() : m_doc->nameOf(name);
}

XmlElement XmlElement::firstChild(QStringView local) const
{
    if (isNull())
        return {};
    const auto &nodes = m_doc->m_nodes;
    const int first = nodes[size_t(m_index)].end > m_index + 1 ? m_index + 1 : -1;
    for (int child = first; child >= 0; child = nodes[size_t(child)].next) {
        const int name = nodes[size_t(child)].name;
        if (name >= 0 && (local.isEmpty() || m_doc->nameOf(name) == local))
            return XmlElement(m_doc, child);
    }
    return {};
}

XmlElement XmlElement::nextSibling(QStringView local) const
{
    if (isNull())
        return {};
    const auto &nodes = m_doc->m_nodes;
    for (int sibling = nodes[size_t(m_index)].next; sibling >= 0; sibling = nodes[size_t(sibling)].next) {
        const int name = nodes[size_t(sibling)].name;
        if (name >= 0 && (local.isEmpty() || m_doc->nameOf(name) == local))
            return XmlElement(m_doc, sibling);
    }
    return {};
}

bool XmlElement::hasAttribute(QStringView local) const
{
    return !isNull() && m_doc->findAttribute(m_index, local, false);
}

QString XmlElement::attribute(QStringView local) const
{
    if (isNull())
        return {};
    const XmlDocument::Attribute *found = m_doc->findAttribute(m_index, local, false);
    return found ? m_doc->textOf(found->valueBegin, found->valueEnd).toString() : QString();
}

QStringView XmlElement::attributeView(QStringView local) const
{
    if (isNull())
        return {};
    const XmlDocument::Attribute *found = m_doc->findAttribute(m_index, local, false);
    return found ? m_doc->textOf(found->valueBegin, found->valueEnd) : QStringView();
}

bool XmlElement::hasPlainAttribute(QStringView name) const
{
    return !isNull() && m_doc->findAttribute(m_index, name, true);
}

QString XmlElement::plainAttribute(QStringView name) const
{
    if (isNull())
        return {};
    const XmlDocument::Attribute *found = m_doc->findAttribute(m_index, name, true);
    return found ? m_doc->textOf(found->valueBegin, found->valueEnd).toString() : QString();
}

QString XmlElement::text() const
{
    QString out;
    if (isNull())
        return out;
    const auto &nodes = m_doc->m_nodes;
    for (int i = m_index + 1; i < nodes[size_t(m_index)].end; ++i)
        if (nodes[size_t(i)].name < 0)
            out += m_doc->textOf(nodes[size_t(i)].begin, nodes[size_t(i)].finish);
    return out;
}

std::vector<XmlElement> XmlElement::all(QStringView local) const
{
    std::vector<XmlElement> found;
    if (isNull())
        return found;
    const auto &nodes = m_doc->m_nodes;
    for (int i = m_index + 1; i < nodes[size_t(m_index)].end; ++i)
        if (nodes[size_t(i)].name >= 0 && m_doc->nameOf(nodes[size_t(i)].name) == local)
            found.push_back(XmlElement(m_doc, i));
    return found;
}

std::vector<XmlElement> XmlDocument::all(QStringView local) const
{
    const XmlElement top = root();
    std::vector<XmlElement> found;
    if (top.is(local))
        found.push_back(top);
    std::vector<XmlElement> below = top.all(local);
    found.insert(found.end(), below.begin(), below.end());
    return found;
}

XmlElement XmlElement::findFirst(QStringView local) const
{
    if (isNull())
        return {};
    const auto &nodes = m_doc->m_nodes;
    for (int i = m_index + 1; i < nodes[size_t(m_index)].end; ++i)
        if (nodes[size_t(i)].name >= 0 && m_doc->nameOf(nodes[size_t(i)].name) == local)
            return XmlElement(m_doc, i);
    return {};
}

QByteArray utf8Part(const QByteArray &bytes, bool lenient)
{
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    if (view.isValidUtf8())
        return view.size() == bytes.size() ? bytes : view.toByteArray();
    if (!lenient)
        fail(OfficeError::Kind::Encoding, QStringLiteral("the part is not valid UTF-8"));
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return QString(decoder.decode(view)).toUtf8();
}

XmlStream::XmlStream(const QByteArray &utf8, XmlLimits limits)
    : m_reader(std::make_unique<QXmlStreamReader>())
    , m_bytes(utf8)
    , m_feeder{m_bytes}
    , m_limits(limits)
    , m_holdsNul(holdsNul(m_bytes))
{
    m_reader->setNamespaceProcessing(true);
    m_reader->setEntityExpansionLimit(1024);
    // Text first fixes the encoding to UTF-8, whatever the part declares.
    m_reader->addData(QString());
}

int XmlStream::readNext()
{
    if (m_holdsNul)
        fail(OfficeError::Kind::Xml, kNulMessage);
    return readPiecewise(*m_reader, m_feeder);
}

XmlStream::~XmlStream() = default;

bool XmlStream::next()
{
    if (!m_start && m_depth > 0)
        --m_depth; // the element that ended last
    for (;;) {
        switch (readNext()) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            fail(OfficeError::Kind::Xml, QStringLiteral("document type declarations are not read"));
        case QXmlStreamReader::StartElement:
            if (m_depth >= m_limits.maxDepth)
                fail(OfficeError::Kind::Limit, QStringLiteral("the part nests too deeply"));
            if (m_depth == 0) {
                if (m_sawRoot)
                    fail(OfficeError::Kind::Xml, QStringLiteral("more than one root element"));
                m_sawRoot = true;
            }
            ++m_depth;
            m_start = true;
            return true;
        case QXmlStreamReader::EndElement:
            m_start = false;
            return true;
        case QXmlStreamReader::Invalid:
            fail(OfficeError::Kind::Xml, m_reader->errorString());
        case QXmlStreamReader::EndDocument:
            if (!m_sawRoot)
                fail(OfficeError::Kind::Xml, QStringLiteral("the part has no root element"));
            return false;
        default:
            if (m_reader->atEnd()) {
                if (m_reader->hasError())
                    fail(OfficeError::Kind::Xml, m_reader->errorString());
                if (!m_sawRoot)
                    fail(OfficeError::Kind::Xml, QStringLiteral("the part has no root element"));
                return false;
            }
            break;
        }
    }
}

QStringView XmlStream::name() const
{
    return m_reader->name();
}

QStringView XmlStream::attribute(QStringView local) const
{
    const QXmlStreamAttributes attributes = m_reader->attributes();
    for (const QXmlStreamAttribute &attribute : attributes)
        if (attribute.name() == local)
            return attribute.value();
    return {};
}

bool XmlStream::hasAttribute(QStringView local) const
{
    const QXmlStreamAttributes attributes = m_reader->attributes();
    for (const QXmlStreamAttribute &attribute : attributes)
        if (attribute.name() == local)
            return true;
    return false;
}

QString XmlStream::readText()
{
    QString out;
    const int depth = m_depth;
    for (;;) {
        switch (readNext()) {
        case QXmlStreamReader::Characters:
            out += m_reader->text();
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            fail(OfficeError::Kind::Xml, QStringLiteral("document type declarations are not read"));
        case QXmlStreamReader::StartElement:
            if (m_depth >= m_limits.maxDepth)
                fail(OfficeError::Kind::Limit, QStringLiteral("the part nests too deeply"));
            ++m_depth;
            break;
        case QXmlStreamReader::EndElement:
            if (m_depth == depth) {
                m_start = false;
                return out;
            }
            --m_depth;
            break;
        case QXmlStreamReader::Invalid:
            fail(OfficeError::Kind::Xml, m_reader->errorString());
        default:
            if (m_reader->atEnd())
                fail(OfficeError::Kind::Xml, m_reader->hasError() ? m_reader->errorString() : QStringLiteral("the part ends early"));
            break;
        }
    }
}

} // namespace kestrum::office
