/*
 * Finds, compares and identifies the nodes of a block tree, where a path lists the child index to
 * take at each level below the root. Paths shift when siblings change, so nodes also carry ids,
 * and a lazily built index maps an id back to its path. Assigning ids marks that index stale, and
 * the next lookup by id rebuilds it.
 */
#include "services/canvas_doc/document.h"

#include <QSet>

#include <algorithm>

namespace kestrum::canvas {

// Works by exclusion, so an unfamiliar type counts as holding text.
bool holdsText(const QString &type)
{
    return type != block::root && type != block::table && type != block::tableCell && type != block::divider
        && type != block::image;
}

// Ids are left out of the comparison, so a copy under new ids still matches.
bool Node::sameContent(const Node &other) const
{
    if (type != other.type || attributes != other.attributes || delta != other.delta
        || children.size() != other.children.size())
        return false;
    for (qsizetype i = 0; i < children.size(); ++i) {
        if (!children[i].sameContent(other.children[i]))
            return false;
    }
    return true;
}

bool operator<(const Position &a, const Position &b)
{
    // A block sorts before its own descendants: {1} < {1, 0} < {2}. Offsets decide only within one
    // path.
    if (a.path != b.path)
        return std::lexicographical_compare(a.path.begin(), a.path.end(), b.path.begin(), b.path.end());
    return a.offset < b.offset;
}

Document::Document() : m_root(block::root) {}

Document::Document(const QList<Node> &blocks) : m_root(block::root)
{
    m_root.children = blocks;
    assignIds(m_root.children);
}

const Node *Document::nodeAt(const Path &path) const
{
    // An empty path yields the root.
    const Node *node = &m_root;
    for (const int i : path) {
        if (i < 0 || i >= node->children.size())
            return nullptr;
        node = &node->children[i];
    }
    return node;
}

Node *Document::nodeAt(const Path &path)
{
    Node *node = &m_root;
    for (const int i : path) {
        if (i < 0 || i >= node->children.size())
            return nullptr;
        // Non-const indexing detaches a shared QList, so node pointers obtained earlier may no
        // longer point into this tree.
        node = &node->children[i];
    }
    return node;
}

void Document::rebuildIndex() const
{
    m_index.clear();
    Path path;
    auto visit = [&](auto &&self, const Node &node) -> void {
        for (int i = 0; i < node.children.size(); ++i) {
            path.append(i);
            m_index.insert(node.children[i].id, path);
            self(self, node.children[i]);
            path.removeLast();
        }
    };
    visit(visit, m_root);
    m_indexValid = true;
}

std::optional<Path> Document::pathOf(quint64 id) const
{
    if (!m_indexValid)
        rebuildIndex();
    const auto it = m_index.constFind(id);
    if (it == m_index.constEnd())
        return std::nullopt;
    return *it;
}

void Document::assignIds(QList<Node> &nodes)
{
    if (!m_indexValid)
        rebuildIndex();
    QSet<quint64> taken;
    auto give = [&](auto &&self, Node &node) -> void {
        // With m_nextId at 8 and an empty index, incoming ids 0, 12, 12 become 8, 12, 13.
        if (node.id == 0 || m_index.contains(node.id) || taken.contains(node.id))
            node.id = m_nextId++;
        m_nextId = std::max(m_nextId, node.id + 1);
        taken.insert(node.id);
        for (Node &child : node.children)
            self(self, child);
    };
    for (Node &node : nodes)
        give(give, node);
    m_indexValid = false;
}

QList<Path> Document::textBlocks() const
{
    QList<Path> out;
    Path path;
    auto visit = [&](auto &&self, const Node &node) -> void {
        for (int i = 0; i < node.children.size(); ++i) {
            path.append(i);
            // Cells are skipped but still descended into, so text inside tables is listed in
            // document order.
            if (holdsText(node.children[i].type))
                out.append(path);
            self(self, node.children[i]);
            path.removeLast();
        }
    };
    visit(visit, m_root);
    return out;
}

} // namespace kestrum::canvas
