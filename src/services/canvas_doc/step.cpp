/*
 * Builds the five kinds of document change and carries them out. Each builder fills the fields its
 * kind needs, and `apply` checks the path and range before it touches anything, records what is
 * about to be lost, makes the change and returns the opposite step through the same builders.
 * Inverses of several steps have to be applied last to first, because the paths and offsets of
 * each one count from the document as its step left it.
 */
#include "services/canvas_doc/step.h"

namespace kestrum::canvas {

Step Step::replaceText(const Path &path, qsizetype from, qsizetype to, const Delta &text)
{
    Step s;
    s.kind = Kind::ReplaceText;
    s.path = path;
    s.from = from;
    s.to = to;
    s.text = text;
    return s;
}

Step Step::insertNodes(const Path &path, const QList<Node> &nodes)
{
    Step s;
    s.kind = Kind::InsertNodes;
    s.path = path;
    s.nodes = nodes;
    return s;
}

Step Step::deleteNodes(const Path &path, int count)
{
    Step s;
    s.kind = Kind::DeleteNodes;
    s.path = path;
    s.count = count;
    return s;
}

Step Step::setAttributes(const Path &path, const QVariantMap &attributes)
{
    Step s;
    s.kind = Kind::SetAttributes;
    s.path = path;
    s.attributes = attributes;
    return s;
}

Step Step::setType(const Path &path, const QString &type)
{
    Step s;
    s.kind = Kind::SetType;
    s.path = path;
    s.type = type;
    return s;
}

std::optional<Step> Step::apply(Document &document) const
{
    switch (kind) {
    case Kind::ReplaceText: {
        Node *node = path.isEmpty() ? nullptr : document.nodeAt(path);
        // Offsets must keep 0 <= from <= to <= length; an empty range is a plain insertion.
        if (!node || !holdsText(node->type) || from < 0 || to < from || to > node->delta.length())
            return std::nullopt;
        const Delta removed = node->delta.slice(from, to);
        node->delta = node->delta.replaced(from, to, text);
        // Replacing [1, 3) of "hello" with "XYZ" gives "hXYZlo"; the inverse then covers [1, 4)
        // and puts "el" back.
        return replaceText(path, from, from + text.length(), removed);
    }
    case Kind::InsertNodes: {
        if (path.isEmpty() || nodes.isEmpty())
            return std::nullopt;
        Node *parent = document.nodeAt(path.first(path.size() - 1));
        const int at = path.last();
        // The last path entry is a place among the parent's children; one equal to their number
        // appends.
        if (!parent || at < 0 || at > parent->children.size())
            return std::nullopt;
        QList<Node> added = nodes;
        document.assignIds(added);
        for (qsizetype i = 0; i < added.size(); ++i)
            parent->children.insert(at + i, added[i]);
        document.structureChanged();
        return deleteNodes(path, int(added.size()));
    }
    case Kind::DeleteNodes: {
        if (path.isEmpty() || count <= 0)
            return std::nullopt;
        Node *parent = document.nodeAt(path.first(path.size() - 1));
        const int at = path.last();
        if (!parent || at < 0 || at + count > parent->children.size())
            return std::nullopt;
        // Copied out before the removal, since the inverse has to carry the nodes.
        const QList<Node> removed = parent->children.mid(at, count);
        parent->children.remove(at, count);
        document.structureChanged();
        return insertNodes(path, removed);
    }
    case Kind::SetAttributes: {
        Node *node = path.isEmpty() ? nullptr : document.nodeAt(path);
        if (!node)
            return std::nullopt;
        QVariantMap before;
        // A key the block lacks is recorded with an invalid, thus null, value: undoing `level` = 2
        // on a block without `level` removes the key again.
        for (auto it = attributes.begin(); it != attributes.end(); ++it)
            before.insert(it.key(), node->attributes.value(it.key()));
        node->attributes = mergedAttributes(node->attributes, attributes);
        return setAttributes(path, before);
    }
    case Kind::SetType: {
        Node *node = path.isEmpty() ? nullptr : document.nodeAt(path);
        if (!node || type.isEmpty() || type == block::root)
            return std::nullopt;
        const QString before = node->type;
        node->type = type;
        return setType(path, before);
    }
    }
    return std::nullopt;
}

} // namespace kestrum::canvas
