#include "services/file_preview/office/office_xml.h"

#include "services/file_preview/office/office_error.h"

#include <QHash>
#include <QStringDecoder>
#include <QXmlStreamReader>

namespace kestrum::office {

namespace {

// Element and attribute names repeat a great deal: one copy of each.
class NameTable {
public:
    QString intern(QStringView name)
    {
        const auto found = m_names.constFind(name);
        if (found != m_names.constEnd())
            return found.value();
        const QString copy = name.toString();
        m_names.insert(QStringView(copy), copy);
        return copy;
    }

private:
    QHash<QStringView, QString> m_names;
};

[[noreturn]] void fail(OfficeError::Kind kind, const QString &message)
{
    throw OfficeError(kind, message);
}

} // namespace

XmlDocument XmlDocument::parse(const QByteArray &utf8, XmlLimits limits)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(utf8);
    if (decoder.hasError())
        fail(OfficeError::Kind::Encoding, QStringLiteral("the part is not valid UTF-8"));

    XmlDocument doc;
    NameTable names;
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(true);
    reader.setEntityExpansionLimit(1024);
    // The open elements and, for each, its last child so far.
    std::vector<int> open;
    std::vector<int> lastChild;
    auto append = [&](Node node) {
        if (int(doc.m_nodes.size()) >= limits.maxNodes)
            fail(OfficeError::Kind::Limit, QStringLiteral("the part has too many nodes"));
        const int index = int(doc.m_nodes.size());
        doc.m_nodes.push_back(std::move(node));
        if (!open.empty()) {
            int &last = lastChild.back();
            if (last < 0)
                doc.m_nodes[size_t(open.back())].firstChild = index;
            else
                doc.m_nodes[size_t(last)].next = index;
            last = index;
        }
        return index;
    };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            fail(OfficeError::Kind::Xml, QStringLiteral("document type declarations are not read"));
        case QXmlStreamReader::StartElement: {
            if (int(open.size()) >= limits.maxDepth)
                fail(OfficeError::Kind::Limit, QStringLiteral("the part nests too deeply"));
            Node node;
            node.name = names.intern(reader.name());
            node.attrBegin = int(doc.m_attributes.size());
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute &attribute : attributes)
                doc.m_attributes.push_back({names.intern(attribute.name()), names.intern(attribute.qualifiedName()),
                                            attribute.value().toString()});
            node.attrEnd = int(doc.m_attributes.size());
            const bool isRoot = open.empty();
            if (isRoot && doc.m_root >= 0)
                fail(OfficeError::Kind::Xml, QStringLiteral("more than one root element"));
            const int index = append(std::move(node));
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
                Node node;
                node.text = reader.text().toString();
                const int index = append(std::move(node));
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

XmlElement XmlDocument::root() const
{
    return XmlElement(this, m_root);
}

QStringView XmlElement::localName() const
{
    return m_doc->m_nodes[size_t(m_index)].name;
}

XmlElement XmlElement::firstChild(QStringView local) const
{
    if (isNull())
        return {};
    for (int child = m_doc->m_nodes[size_t(m_index)].firstChild; child >= 0; child = m_doc->m_nodes[size_t(child)].next) {
        const QString &name = m_doc->m_nodes[size_t(child)].name;
        if (!name.isEmpty() && (local.isEmpty() || name == local))
            return XmlElement(m_doc, child);
    }
    return {};
}

XmlElement XmlElement::nextSibling(QStringView local) const
{
    if (isNull())
        return {};
    for (int sibling = m_doc->m_nodes[size_t(m_index)].next; sibling >= 0; sibling = m_doc->m_nodes[size_t(sibling)].next) {
        const QString &name = m_doc->m_nodes[size_t(sibling)].name;
        if (!name.isEmpty() && (local.isEmpty() || name == local))
            return XmlElement(m_doc, sibling);
    }
    return {};
}

bool XmlElement::hasAttribute(QStringView local) const
{
    if (isNull())
        return false;
    const XmlDocument::Node &node = m_doc->m_nodes[size_t(m_index)];
    for (int i = node.attrBegin; i < node.attrEnd; ++i)
        if (m_doc->m_attributes[size_t(i)].localName == local)
            return true;
    return false;
}

QString XmlElement::attribute(QStringView local) const
{
    if (isNull())
        return {};
    const XmlDocument::Node &node = m_doc->m_nodes[size_t(m_index)];
    for (int i = node.attrBegin; i < node.attrEnd; ++i)
        if (m_doc->m_attributes[size_t(i)].localName == local)
            return m_doc->m_attributes[size_t(i)].value;
    return {};
}

bool XmlElement::hasPlainAttribute(QStringView name) const
{
    if (isNull())
        return false;
    const XmlDocument::Node &node = m_doc->m_nodes[size_t(m_index)];
    for (int i = node.attrBegin; i < node.attrEnd; ++i)
        if (m_doc->m_attributes[size_t(i)].qualifiedName == name)
            return true;
    return false;
}

QString XmlElement::plainAttribute(QStringView name) const
{
    if (isNull())
        return {};
    const XmlDocument::Node &node = m_doc->m_nodes[size_t(m_index)];
    for (int i = node.attrBegin; i < node.attrEnd; ++i)
        if (m_doc->m_attributes[size_t(i)].qualifiedName == name)
            return m_doc->m_attributes[size_t(i)].value;
    return {};
}

QString XmlElement::text() const
{
    QString out;
    if (isNull())
        return out;
    const auto &nodes = m_doc->m_nodes;
    for (int i = m_index + 1; i < nodes[size_t(m_index)].end; ++i)
        if (nodes[size_t(i)].name.isEmpty())
            out += nodes[size_t(i)].text;
    return out;
}

std::vector<XmlElement> XmlElement::all(QStringView local) const
{
    std::vector<XmlElement> found;
    if (isNull())
        return found;
    const auto &nodes = m_doc->m_nodes;
    for (int i = m_index + 1; i < nodes[size_t(m_index)].end; ++i)
        if (nodes[size_t(i)].name == local)
            found.push_back(XmlElement(m_doc, i));
    return found;
}

XmlElement XmlElement::findFirst(QStringView local) const
{
    if (isNull())
        return {};
    const auto &nodes = m_doc->m_nodes;
    for (int i = m_index + 1; i < nodes[size_t(m_index)].end; ++i)
        if (nodes[size_t(i)].name == local)
            return XmlElement(m_doc, i);
    return {};
}

} // namespace kestrum::office
