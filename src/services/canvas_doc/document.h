#pragma once

// The block document of a canvas: a tree of blocks under one root. Every
// block has a type, attributes and a delta (its text; empty for blocks
// without text), and children: the nested items of a list item, the cells of
// a table (each holding paragraphs). Blocks carry ids that stay with them
// through edits, so a view can keep the item it shows for a block.
//
// Types: "paragraph", "heading" ("level" 1-6), "bulleted_list",
// "numbered_list" ("number"), "todo_list" ("checked"), "quote", "code"
// ("language"), "table" ("rowsLen", "colsLen") with "table_cell" children
// ("rowPosition", "colPosition", "textAlign"), "divider", "image" ("url").
// Any block may carry "align" and "bgColor".

#include "services/canvas_doc/delta.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace kestrum::canvas {

namespace block {
inline const QString root = QStringLiteral("page");
inline const QString paragraph = QStringLiteral("paragraph");
inline const QString heading = QStringLiteral("heading");
inline const QString bulletedList = QStringLiteral("bulleted_list");
inline const QString numberedList = QStringLiteral("numbered_list");
inline const QString todoList = QStringLiteral("todo_list");
inline const QString quote = QStringLiteral("quote");
inline const QString code = QStringLiteral("code");
inline const QString table = QStringLiteral("table");
inline const QString tableCell = QStringLiteral("table_cell");
inline const QString divider = QStringLiteral("divider");
inline const QString image = QStringLiteral("image");
} // namespace block

// Whether blocks of a type hold text the person edits.
bool holdsText(const QString &type);

struct Node {
    quint64 id = 0;
    QString type;
    QVariantMap attributes;
    Delta delta;
    QList<Node> children;

    Node() = default;
    Node(const QString &type, const Delta &delta = {}, const QVariantMap &attributes = {})
        : type(type), attributes(attributes), delta(delta)
    {
    }
    // Type, attributes, text and children equal; ids are not compared.
    bool sameContent(const Node &other) const;
};

// A block's place: the index in its parent's children at every level.
using Path = QList<int>;

struct Position {
    Path path;
    qsizetype offset = 0;
    bool operator==(const Position &other) const = default;
};
// Document order: by path, then offset.
bool operator<(const Position &a, const Position &b);

struct Selection {
    Position start;
    Position end;
    Selection() = default;
    explicit Selection(const Position &at) : start(at), end(at) {}
    Selection(const Position &start, const Position &end) : start(start), end(end) {}
    bool isCollapsed() const { return start == end; }
    bool isBackward() const { return end < start; }
    // Start before end.
    Selection normalized() const { return isBackward() ? Selection(end, start) : *this; }
    bool operator==(const Selection &other) const = default;
};

class Document {
public:
    Document();
    // A document of these top-level blocks; every block gets an id.
    explicit Document(const QList<Node> &blocks);

    const Node &root() const { return m_root; }
    const QList<Node> &blocks() const { return m_root.children; }

    const Node *nodeAt(const Path &path) const;
    Node *nodeAt(const Path &path);
    // The path of the block with this id.
    std::optional<Path> pathOf(quint64 id) const;

    // Gives the nodes and their descendants ids: fresh ones where they have
    // none or where another block (of the document or of `nodes`) already
    // holds theirs. Call before adding them.
    void assignIds(QList<Node> &nodes);
    // To be called after blocks were added or removed.
    void structureChanged() { m_indexValid = false; }
    Node &rootForEdit() { return m_root; }

    // Every block that holds text, in document order.
    QList<Path> textBlocks() const;

    // Same blocks, ids not compared.
    bool sameContent(const Document &other) const { return m_root.sameContent(other.m_root); }

private:
    void rebuildIndex() const;

    Node m_root;
    quint64 m_nextId = 1;
    mutable QHash<quint64, Path> m_index;
    mutable bool m_indexValid = false;
};

} // namespace kestrum::canvas
