#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

class QXmlStreamReader;

namespace kestrum::office {

// The caps of one parsed part.
struct XmlLimits {
    int maxDepth = 256;
    int maxNodes = 2'000'000;
};

class XmlDocument;

namespace detail {

// Hands a part to a reader piece by piece as it asks for more, each
// comment as an empty one: the trees and streams keep none, and the reader
// would hold a long one whole and read it again from its start with every
// piece. A processing instruction, which it would read again so too, goes in
// one piece. A text or a CDATA section that fills a piece is cut at its
// end, by an empty comment or by ending the section and opening it again:
// the reader holds a text whole until its end, and reads it then as pieces
// that join again into the same text. Only what lies between markup is
// looked at byte by byte where it is that long; a tag or a text otherwise
// goes as it is, and so does everything after a declaration.
struct PartFeeder {
    explicit PartFeeder(QByteArrayView part)
        : bytes(part)
    {
    }

    QByteArrayView bytes;
    qsizetype at = 0; // the next byte to hand over

    bool done() const { return at >= bytes.size(); }
    // The next piece: at most `size` bytes (a few more where it cuts), or
    // more to end an instruction or to hold a "]]>" whole; at least one.
    QByteArray next(qsizetype size);

private:
    // The next "<!" at or after `at`, and the next "<?" (bytes.size() for
    // none), found once each.
    qsizetype nextMarkup();
    // Whether `cut`, in a stretch without a tag, stands in text: after the
    // end of the last tag, or after other markup.
    bool inText(qsizetype cut);

    qsizetype m_bang = -1;
    qsizetype m_query = -1;
    qsizetype m_sectionEnd = -1; // in a CDATA section: where its "]]>" starts
    bool m_reopen = false;       // a section cut at the end of the last piece goes on
    bool m_raw = false;          // after a declaration, everything goes as it is
    // The last tag handed over and how far it has been read for its end:
    // text stands after its ">" (or after other markup, `m_tag` -1 and
    // `m_afterMarkup` set).
    qsizetype m_tag = -1;
    qsizetype m_tagScan = 0;
    qsizetype m_tagEnd = -1;
    char m_tagQuote = 0;
    bool m_afterMarkup = false;
};

} // namespace detail

// One element of a parsed part (or none: `isNull`). Element names and
// attribute names are matched by their local name in any namespace, unless
// said otherwise.
class XmlElement {
public:
    XmlElement() = default;

    bool isNull() const { return m_doc == nullptr; }
    explicit operator bool() const { return m_doc != nullptr; }
    QStringView localName() const;
    bool is(QStringView local) const { return !isNull() && localName() == local; }

    // The first direct child element named `local` (any name when empty).
    XmlElement firstChild(QStringView local = {}) const;
    // The next sibling element named `local` (any name when empty).
    XmlElement nextSibling(QStringView local = {}) const;

    // The value of the attribute with that local name, in any namespace.
    bool hasAttribute(QStringView local) const;
    QString attribute(QStringView local) const;
    // The same, viewed in place (valid while the document lives).
    QStringView attributeView(QStringView local) const;
    // The value of the attribute with that local name in that namespace.
    bool hasAttributeNS(QStringView namespaceUri, QStringView local) const;
    QString attributeNS(QStringView namespaceUri, QStringView local) const;
    // Every attribute: f(local name, value).
    template<typename F>
    void forEachAttribute(F &&f) const;
    // The value of the attribute written exactly so, without a prefix.
    bool hasPlainAttribute(QStringView name) const;
    QString plainAttribute(QStringView name) const;

    // All text inside the element, in document order.
    QString text() const;
    // The same, piece by piece in place: f(QStringView), valid while the
    // document lives.
    template<typename F>
    void forEachText(F &&f) const;
    // Every descendant element named `local`, in document order.
    std::vector<XmlElement> all(QStringView local) const;
    // The first descendant element named `local`.
    XmlElement findFirst(QStringView local) const;

    template<typename F>
    void forEachChild(F &&f, QStringView local = {}) const
    {
        for (XmlElement child = firstChild(local); child; child = child.nextSibling(local))
            f(child);
    }

private:
    friend class XmlDocument;
    XmlElement(const XmlDocument *doc, int index)
        : m_doc(doc)
        , m_index(index)
    {
    }

    const XmlDocument *m_doc = nullptr;
    int m_index = -1;
};

// A part parsed into a tree. The bytes must be well-formed UTF-8 (checked
// first, never replaced) and well-formed XML without a document type
// declaration or a NUL character; nesting and node count are capped. Errors
// are OfficeError: Encoding, Xml, or Limit. The part is read in pieces
// (wherever they end, it reads the same), never decoded whole: besides the
// bytes, the tree holds its texts once (two bytes a character)
// and 20 bytes a node and an attribute, in tables made at the size the
// part's markup gives up to a cap (a part past it grows them as it goes).
class XmlDocument {
public:
    static XmlDocument parse(const QByteArray &utf8, XmlLimits limits = {});

    XmlElement root() const;
    // Every element named `local` in the document, the root included.
    std::vector<XmlElement> all(QStringView local) const;
    // The characters of all its texts and attribute values.
    qsizetype textSize() const { return m_text.size(); }

private:
    friend class XmlElement;

    // Names and texts live in shared tables: a node holds numbers only.
    // Nodes are in document order, so an element's first child, when it has
    // one, is the node after it.
    struct Node {
        int name = -1; // index into m_names; -1 for text
        int begin = 0; // text: the range of m_text; element: of m_attributes
        int finish = 0;
        int next = -1;
        int end = 0; // one past the last node of the subtree
    };
    struct Attribute {
        int localName;
        int qualifiedName;
        int namespaceUri;
        int valueBegin;
        int valueEnd;
    };

    QStringView nameOf(int id) const { return m_names[size_t(id)]; }
    QStringView textOf(int begin, int end) const { return QStringView(m_text).sliced(begin, end - begin); }
    const Attribute *findAttribute(int node, QStringView name, bool qualified) const;
    const Attribute *findAttributeNS(int node, QStringView namespaceUri, QStringView local) const;

    QList<Node> m_nodes;
    QList<Attribute> m_attributes;
    std::vector<QString> m_names;
    QString m_text;
    int m_root = -1;
};

template<typename F>
void XmlElement::forEachAttribute(F &&f) const
{
    if (isNull())
        return;
    const XmlDocument::Node &node = m_doc->m_nodes[size_t(m_index)];
    for (int i = node.begin; i < node.finish; ++i) {
        const XmlDocument::Attribute &attribute = m_doc->m_attributes[size_t(i)];
        f(m_doc->nameOf(attribute.localName), m_doc->textOf(attribute.valueBegin, attribute.valueEnd));
    }
}

template<typename F>
void XmlElement::forEachText(F &&f) const
{
    if (isNull())
        return;
    const auto &nodes = m_doc->m_nodes;
    for (int i = m_index + 1; i < nodes[size_t(m_index)].end; ++i)
        if (nodes[size_t(i)].name < 0)
            f(m_doc->textOf(nodes[size_t(i)].begin, nodes[size_t(i)].finish));
}

// A part as well-formed UTF-8 without a leading byte-order mark. Strict:
// malformed UTF-8 is an OfficeError (Encoding). Lenient: malformed sequences
// become U+FFFD.
QByteArray utf8Part(const QByteArray &bytes, bool lenient);

// A part read element by element, without building a tree, under the rules
// of XmlDocument::parse: no document type declaration, entity or NUL
// character, nesting capped; errors are OfficeError (Xml, Limit). Names are
// local names.
class XmlStream {
public:
    // `utf8`: well-formed UTF-8 (see utf8Part), whatever the part declares.
    explicit XmlStream(const QByteArray &utf8, XmlLimits limits = {});
    ~XmlStream();
    XmlStream(const XmlStream &) = delete;
    XmlStream &operator=(const XmlStream &) = delete;

    // Moves to the next start or end of an element; false at the end of the
    // part (which must then be complete).
    bool next();
    bool isStart() const { return m_start; }
    // Nesting of the current element: 1 for the root.
    int depth() const { return m_depth; }
    QStringView name() const;
    // An attribute by local name in any namespace (empty when absent); valid
    // until the next move.
    QStringView attribute(QStringView local) const;
    bool hasAttribute(QStringView local) const;
    // All text inside the current (started) element; the stream then stands
    // at its end.
    QString readText();

private:
    // The next token; the text is handed over in pieces as the reader asks.
    int readNext();

    std::unique_ptr<QXmlStreamReader> m_reader;
    QByteArray m_bytes;
    detail::PartFeeder m_feeder;
    XmlLimits m_limits;
    int m_depth = 0;
    bool m_start = false;
    bool m_sawRoot = false;
    bool m_holdsNul = false;
};

} // namespace kestrum::office
