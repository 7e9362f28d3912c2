#pragma once

// A block document as short text lines, so tests compare whole documents:
// one line per block, indented by depth, "type attr=value…: text" with each
// run that has attributes written "[text|attr=value,…]".

#include "services/canvas_doc/document.h"

#include <QStringList>

namespace kestrum::canvas::testing {

inline QString describeValue(const QVariant &v)
{
    return v.typeId() == QMetaType::Bool ? (v.toBool() ? QStringLiteral("true") : QStringLiteral("false"))
                                         : v.toString();
}

inline QString describeAttributes(const QVariantMap &attributes, QChar separator)
{
    QStringList out;
    for (auto it = attributes.begin(); it != attributes.end(); ++it)
        out.append(it.key() + u'=' + describeValue(it.value()));
    return out.join(separator);
}

inline void describeInto(const QList<Node> &nodes, int depth, QStringList *out)
{
    for (const Node &node : nodes) {
        QString line = QString(depth * 2, u' ') + node.type;
        if (!node.attributes.isEmpty())
            line += u' ' + describeAttributes(node.attributes, u' ');
        QString text;
        for (const TextRun &run : node.delta.runs())
            text += run.attributes.isEmpty() ? run.text
                                             : u'[' + run.text + u'|' + describeAttributes(run.attributes, u',') + u']';
        if (!text.isEmpty())
            line += QStringLiteral(": ") + text;
        out->append(line);
        describeInto(node.children, depth + 1, out);
    }
}

inline QString describe(const QList<Node> &nodes)
{
    QStringList out;
    describeInto(nodes, 0, &out);
    return out.join(u'\n');
}

inline QString describe(const Document &document)
{
    return describe(document.blocks());
}

} // namespace kestrum::canvas::testing
