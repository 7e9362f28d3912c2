#include "services/file_preview/office/office_xml.h"

#include "services/file_preview/office/office_error.h"

#include <QHash>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <limits>

namespace kestrum::office {

namespace {

[[noreturn]] void fail(OfficeError::Kind kind, const QString &message)
{
    throw OfficeError(kind, message);
}

// The next token of a part handed to `reader` in pieces: a reader given one
// large part copies what is left over and over, and holds the whole of it
// again, decoded.
QXmlStreamReader::TokenType readPiecewise(QXmlStreamReader &reader, detail::PartFeeder &feeder)
{
    constexpr qsizetype kPiece = 64 * 1024;
    for (;;) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token != QXmlStreamReader::Invalid || reader.error() != QXmlStreamReader::PrematureEndOfDocumentError
            || feeder.done())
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

// One run of a part, from a place where text or markup starts: a run of
// text, a comment, a CDATA section, a processing instruction, a tag, or a
// declaration or a broken comment (the reader refuses both; what follows is
// not looked at).
struct Run {
    enum class Kind { Text, Comment, Section, Instruction, Tag, Other } kind;
    qsizetype end;      // one past the run
    int equals = 0;     // a tag: the "=" outside its quotes
};

Run runAt(QByteArrayView bytes, qsizetype at)
{
    const qsizetype lt = bytes.indexOf('<', at);
    if (lt != at)
        return {Run::Kind::Text, lt < 0 ? bytes.size() : lt};
    const QByteArrayView rest = bytes.sliced(at);
    const auto through = [&](Run::Kind kind, qsizetype from, QByteArrayView close) {
        const qsizetype found = bytes.indexOf(close, from);
        return Run{kind, found < 0 ? bytes.size() : found + close.size()};
    };
    if (rest.startsWith("<!--")) {
        const qsizetype end = commentEnd(bytes, at);
        return end < 0 ? Run{Run::Kind::Other, bytes.size()} : Run{Run::Kind::Comment, end};
    }
    if (rest.startsWith("<![CDATA["))
        return through(Run::Kind::Section, at + 9, "]]>");
    if (rest.startsWith("<?"))
        return through(Run::Kind::Instruction, at + 2, "?>");
    if (rest.startsWith("<!"))
        return {Run::Kind::Other, bytes.size()};
    // A tag, up to its ">" outside the quotes of its values.
    Run run{Run::Kind::Tag, bytes.size()};
    char quote = 0;
    for (qsizetype i = at + 1; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '=') {
            ++run.equals;
        } else if (c == '>') {
            run.end = i + 1;
            break;
        }
    }
    return run;
}

// What a part's tree will hold at most, counted from its runs before the
// reader reads it, so that its tables are made once at their size: a table
// that grows moves what it holds and leaves the memory it moved from
// behind. Text and elements count inside the root only; comments and
// instructions not at all; the count stops where the part goes wrong. A
// part of megabytes of comments, or one refused at its first character,
// counts next to nothing.
struct PartSize {
    qsizetype nodes = 1;
    qsizetype attributes = 0;
    qsizetype text = 0; // characters: at most a byte of the part each
};

PartSize sizeOfPart(QByteArrayView bytes)
{
    PartSize size;
    qsizetype depth = 0;
    for (qsizetype at = 0; at < bytes.size();) {
        const Run run = runAt(bytes, at);
        switch (run.kind) {
        case Run::Kind::Text:
        case Run::Kind::Section:
            if (depth > 0) {
                ++size.nodes;
                size.text += run.end - at;
            }
            break;
        case Run::Kind::Tag:
            if (run.end - at < 3)
                return size;
            if (bytes[at + 1] == '/') {
                --depth;
            } else {
                ++size.nodes;
                size.attributes += run.equals;
                size.text += run.end - at;
                if (bytes[run.end - 2] != '/')
                    ++depth;
            }
            break;
        case Run::Kind::Comment:
        case Run::Kind::Instruction:
            break;
        case Run::Kind::Other:
            return size;
        }
        at = run.end;
    }
    return size;
}

} // namespace

namespace detail {

QByteArray PartFeeder::next(qsizetype size)
{
    QByteArray piece;
    while (piece.size() < size && at < bytes.size()) {
        if (at >= passUntil) {
            const Run run = raw ? Run{Run::Kind::Other, bytes.size()} : runAt(bytes, at);
            if (run.kind == Run::Kind::Comment) {
                // A comment goes as an empty one: the reader would hold it whole.
                piece.append("<!---->");
                at = passUntil = run.end;
                continue;
            }
            raw = run.kind == Run::Kind::Other;
            whole = run.kind == Run::Kind::Section || run.kind == Run::Kind::Instruction;
            passUntil = run.end;
        }
        const qsizetype end = whole ? passUntil : qMin(passUntil, at + (size - piece.size()));
        piece.append(bytes.sliced(at, end - at));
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

    XmlDocument doc;
    // Made at the size the part's runs give (sizeOfPart), never by the
    // part's own size; they grow as the parse goes where that falls short.
    const PartSize size = sizeOfPart(bytes);
    doc.m_text.reserve(size.text);
    doc.m_nodes.reserve(qMin<qsizetype>(size.nodes, limits.maxNodes));
    doc.m_attributes.reserve(size.attributes);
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
    auto keepText = [&](QStringView value, int &begin, int &end) {
        if (doc.m_text.size() + value.size() > std::numeric_limits<int>::max() / 2)
            fail(OfficeError::Kind::Limit, QStringLiteral("the document is too large to show: a part holds too much text"));
        begin = int(doc.m_text.size());
        doc.m_text.append(value);
        end = int(doc.m_text.size());
    };
    QXmlStreamReader reader;
    reader.setNamespaceProcessing(true);
    reader.setEntityExpansionLimit(1024);
    // Text first fixes the encoding to UTF-8, whatever the part declares.
    reader.addData(QString());
    detail::PartFeeder feeder{bytes};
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
            Node node;
            node.name = intern(reader.name());
            node.begin = int(doc.m_attributes.size());
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute &attribute : attributes) {
                Attribute stored{intern(attribute.name()), intern(attribute.qualifiedName()), intern(attribute.namespaceUri()), 0, 0};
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
{
    m_reader->setNamespaceProcessing(true);
    m_reader->setEntityExpansionLimit(1024);
    // Text first fixes the encoding to UTF-8, whatever the part declares.
    m_reader->addData(QString());
}

int XmlStream::readNext()
{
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
